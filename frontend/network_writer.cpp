// "Fertigstellen": the three input grids become the network file
// "eingabe.dat"; then the network may be kept as a project file.
#include "code_page_check.h"
#include "input_grids.h"
#include "main_window.h"
#include "separator_conversion.h"
#include "working_files.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Non-empty and nothing but white space: such a cell would yield no token.
bool IsBlankOnly(const AnsiString& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsWhiteSpace(c)) return false;
    return true;
}

// White space between two other characters: such a cell would yield
// several tokens.
bool HasInnerWhiteSpace(const AnsiString& text) {
    const auto first = text.find_first_not_of(" \t\n\r\v\f");
    if (first == std::string::npos) return false;
    const auto last = text.find_last_not_of(" \t\n\r\v\f");
    for (auto i = first; i < last; ++i)
        if (IsWhiteSpace(text[i])) return true;
    return false;
}

bool HoldsData(const AnsiString& text) { return !text.empty() && !IsBlankOnly(text); }

// A key cell that ends its table.
bool IsEmptyKey(const AnsiString& text) { return text == " " || text.empty(); }

// A known-head cell that the solver takes as "no known head" once written.
bool IsNoKnownHead(const AnsiString& text) {
    return text.empty() || IsBlankOnly(text) || text == "---" || text == "(null)";
}

// A support head that ends the pump curve.
bool IsNoHead(const AnsiString& text) { return text.empty() || IsBlankOnly(text) || text == "---"; }

enum class EmptyCell { WrittenAsNull, WrittenAsDashes };

AnsiString TokenOf(const AnsiString& text, EmptyCell empty) {
    if (IsBlankOnly(text)) return "---";
    if (text.empty()) return empty == EmptyCell::WrittenAsNull ? "(null)" : "---";
    return text;
}

struct CellRefusal {
    AnsiString where;
    AnsiString text;
};

// Collects the tokens of one line; remembers the first cell that would
// break the file into more tokens than it has cells.
class LineBuilder {
public:
    void Add(const AnsiString& text, EmptyCell empty, const AnsiString& where) {
        if (!refusal_ && HasInnerWhiteSpace(text)) refusal_ = CellRefusal{where, text};
        // A cell edited in place in its grid may hold any character.
        codePage_.Look(text, where);
        line_ += TokenOf(text, empty);
        line_ += '\t';
    }
    std::string Take() { return std::exchange(line_, std::string()); }
    const std::optional<CellRefusal>& Refusal() const { return refusal_; }
    const CodePageCheck& CodePage() const { return codePage_; }

private:
    std::string line_;
    std::optional<CellRefusal> refusal_;
    CodePageCheck codePage_;
};

AnsiString CellPlace(const char* table, int rowLabel, int col, const AnsiString& heading) {
    return AnsiString("Tabelle \"") + table + "\", Zeile " + std::to_string(rowLabel) + ", Spalte " +
           std::to_string(col) + " (" + heading + ")";
}

// The rows up to the first whose number (column 1) is empty.
int CountRows(TStringGrid* grid) {
    for (int r = 1; r < grid->RowCount(); ++r)
        if (IsEmptyKey(grid->Cells[1][r])) return r - 1;
    return grid->RowCount() - 1;
}

int CountPumpBlocks(TStringGrid* grid) {
    int blocks = 0;
    for (int r = 1; r < grid->RowCount(); r += PumpGrid::RowsPerBlock) {
        if (IsEmptyKey(grid->Cells[PumpGrid::Number][r])) break;
        ++blocks;
    }
    return blocks;
}

int CountKnownHeads(TStringGrid* nodes, int nodeCount) {
    int known = 0;
    for (int r = 1; r <= nodeCount; ++r)
        if (!IsNoKnownHead(nodes->Cells[NodeGrid::KnownHead][r])) ++known;
    return known;
}

// The filled heads in front of the first empty one; 8 when all are filled.
// An empty first head does not end the count, so the result is never 0.
int SupportCount(TStringGrid* pumps, int headRow) {
    int n = 0;
    for (int c = 1; c <= PumpGrid::SupportPoints; ++c) {
        if (IsNoHead(pumps->Cells[c][headRow]) && n < 1) n = c - 1;
        if (n < 1 && c == PumpGrid::SupportPoints) n = PumpGrid::SupportPoints;
    }
    return n;
}

bool RowHoldsData(TStringGrid* grid, int row) {
    for (int c = 1; c < grid->ColCount(); ++c)
        if (HoldsData(grid->Cells[c][row])) return true;
    return false;
}

// The first shown row from the table's end on that still holds data, or 0.
int FirstRowLeftOut(TStringGrid* grid, int firstRowLeftOut) {
    for (int r = firstRowLeftOut; r < grid->RowCount(); ++r)
        if (RowHoldsData(grid, r)) return r;
    return 0;
}

void WarnOfRowsLeftOut(const char* table, const char* key, int emptyKeyRow, int dataRow) {
    const AnsiString text = AnsiString("In der Tabelle \"") + table + "\" stehen ab Zeile " + std::to_string(dataRow) +
                            " noch Daten, aber Zeile " + std::to_string(emptyKeyRow) + " hat keine " + key +
                            ".\nDie Tabelle endet dort: diese Zeilen wurden nicht in die Eingabedatei "
                            "geschrieben und werden nicht berechnet.";
    Application->MessageBox(text, "Eingabefehler", MB_ICONSTOP);
}

}  // namespace

void TForm1::FertigstellenClick(TObject*) {
    const int pipeCount = CountRows(StringGrid1);
    const int nodeCount = CountRows(StringGrid3);
    const int pumpCount = CountPumpBlocks(StringGrid2);
    const int knownHeadCount = CountKnownHeads(StringGrid3, nodeCount);

    std::vector<std::string> lines;
    LineBuilder line;
    lines.push_back("1\t" + std::to_string(pipeCount) + "\t" + std::to_string(nodeCount) + "\t" +
                    std::to_string(pumpCount) + "\t" + std::to_string(knownHeadCount));
    lines.emplace_back();

    for (int r = 1; r <= pipeCount; ++r) {
        for (int c = 1; c <= PipeGrid::LastColumn; ++c)
            line.Add(StringGrid1->Cells[c][r], EmptyCell::WrittenAsNull,
                     CellPlace("Rohr", r, c, StringGrid1->Cells[c][0]));
        lines.push_back(line.Take());
    }
    lines.emplace_back();
    lines.emplace_back();

    for (int block = 1; block <= pumpCount; ++block) {
        const int numberRow = PumpGrid::NumberRow(block), headRow = numberRow + 1, flowRow = numberRow + 2;
        for (int c = 1; c <= PumpGrid::NumberRowLastColumn; ++c)
            line.Add(StringGrid2->Cells[c][numberRow], EmptyCell::WrittenAsNull,
                     CellPlace("Pumpe", block, c, StringGrid2->Cells[c][0]));
        std::string numberLine = line.Take();
        numberLine += std::to_string(SupportCount(StringGrid2, headRow));  // no TAB after the count
        lines.push_back(numberLine);
        for (int c = 1; c <= PumpGrid::SupportPoints; ++c)
            line.Add(StringGrid2->Cells[c][headRow], EmptyCell::WrittenAsDashes,
                     CellPlace("Pumpe", block, c, "h" + std::to_string(c)));
        lines.push_back(line.Take());
        for (int c = 1; c <= PumpGrid::SupportPoints; ++c)
            line.Add(StringGrid2->Cells[c][flowRow], EmptyCell::WrittenAsNull,
                     CellPlace("Pumpe", block, c, "Q" + std::to_string(c)));
        lines.push_back(line.Take());
        lines.emplace_back();
    }
    lines.emplace_back();
    lines.emplace_back();

    // Column 5 has a blank title: the message names it as its field's label.
    static const char* const nodeHeadings[] = {"", "Knotnum", "bek. Druck", "Zugabe", "Entnahme", "h geo"};
    for (int r = 1; r <= nodeCount; ++r) {
        for (int c = 1; c <= NodeGrid::LastColumn; ++c)
            line.Add(StringGrid3->Cells[c][r], EmptyCell::WrittenAsDashes, CellPlace("Knoten", r, c, nodeHeadings[c]));
        lines.push_back(line.Take());
    }

    if (const auto& refusal = line.Refusal()) {
        Application->MessageBox("Die Zelle in " + refusal->where + " enthält Leerzeichen: \"" + refusal->text +
                                    "\".\nBitte korrigieren Sie die Zelle; die Eingabedatei wurde nicht geschrieben.",
                                "Eingabefehler", MB_ICONSTOP);
        return;
    }
    if (!line.CodePage().MayWrite()) return;

    // A link or other non-file planted in its place is refused with the
    // file-creation error itself, before anything is written.
    WorkingFiles::RefuseUnsafe(WorkingFiles::Network);
    try {
        WriteTextLines(WorkingFiles::Network, lines);
    } catch (const EFCreateError&) {
        Application->MessageBox(AnsiString("Die Eingabedatei ") + WorkingFiles::Network +
                                    " kann im Arbeitsordner nicht erstellt werden.\n"
                                    "Die Eingabedaten wurden nicht gespeichert.",
                                "Fehler", MB_ICONSTOP);
        return;
    }

    if (int row = FirstRowLeftOut(StringGrid1, pipeCount + 1))
        WarnOfRowsLeftOut("Rohr", "Strangnr.", pipeCount + 1, row);
    for (int block = pumpCount + 1; block <= PumpGrid::ShownBlocks(StringGrid2); ++block) {
        const int numberRow = PumpGrid::NumberRow(block);
        if (RowHoldsData(StringGrid2, numberRow) || RowHoldsData(StringGrid2, numberRow + 1) ||
            RowHoldsData(StringGrid2, numberRow + 2)) {
            WarnOfRowsLeftOut("Pumpe", "Pumpennr.", pumpCount + 1, block);
            break;
        }
    }
    if (int row = FirstRowLeftOut(StringGrid3, nodeCount + 1))
        WarnOfRowsLeftOut("Knoten", "Knotnum", nodeCount + 1, row);

    SaveDialog2->FileName = CurrentFileName;
    SaveDialog2->InitialDir = ExtractFilePath(CurrentFileName);
    if (SaveDialog2->Execute()) ConvertInputFile(this, cmSaveProject);
}
