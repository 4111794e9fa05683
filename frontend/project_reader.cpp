// "Projekt": a saved project goes back into the three input grids, through
// "eingabe.dat" with its decimal points turned into commas.
#include "input_grids.h"
#include "main_window.h"
#include "separator_conversion.h"
#include "working_files.h"

#include <string>
#include <vector>

namespace {

// Mirrors the network writer's first line: a leading 1, then the pipe, node, pump and known-head
// counts; only indices 1 to 3 are read below.
constexpr int HeaderTokens = 5;

// Any run of spaces, tabs or line ends separates tokens, and a line without a token adds nothing,
// so the writer's empty separator lines disappear: a line of five tab-separated counts followed by
// an empty line gives exactly five tokens.
std::vector<std::string> SplitIntoTokens(const std::vector<std::string>& lines) {
    std::vector<std::string> tokens;
    for (const std::string& line : lines) {
        std::size_t pos = 0;
        while ((pos = line.find_first_not_of(" \t\r\n\v\f", pos)) != std::string::npos) {
            const std::size_t end = line.find_first_of(" \t\r\n\v\f", pos);
            tokens.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            // At the line's end, end is npos, and the next search from npos finds nothing, which
            // ends the loop.
            pos = end;
        }
    }
    return tokens;
}

// Hands out the file's tokens in order. A file that ends too early is
// reported once, at the first token it lacks, and reading stops there.
class ProjectTokens {
public:
    explicit ProjectTokens(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}

    bool Take(AnsiString& token, const AnsiString& place) {
        if (next_ >= tokens_.size()) {
            Application->MessageBox("Die Projektdatei ist unvollständig: es fehlen Daten ab " + place +
                                        ".\nDie bis dahin gelesenen Zellen wurden übernommen.",
                                    "Fehler", MB_ICONSTOP);
            return false;
        }
        token = tokens_[next_++];
        return true;
    }

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
};

AnsiString CellPlace(const char* table, int rowLabel, int col) {
    return AnsiString("Tabelle \"") + table + "\", Zeile " + std::to_string(rowLabel) + ", Spalte " +
           std::to_string(col);
}

// The writer puts (null) into some empty cells; this turns it into ---, which the writer's head
// checks already read as empty. It is applied only to pump support rows and node cells.
AnsiString WithoutNull(const AnsiString& token) { return token == "(null)" ? AnsiString("---") : token; }

// Records beyond the shown rows would be kept where nobody sees them and
// left out of the next network file, so such a file is not read further.
bool FitsTable(int count, int capacity, const char* table, const char* elements) {
    // Capacity counts data rows only: a grid of 201 rows has 200, so 200 records fit and 201 stop
    // the reading.
    if (count <= capacity) return true;
    Application->MessageBox("Die Projektdatei enthält " + std::to_string(count) + " " + elements +
                                ", die Tabelle \"" + table + "\" fasst aber nur " + std::to_string(capacity) +
                                ".\nDie Datei wird nicht weiter gelesen.",
                            "Fehler", MB_ICONSTOP);
    return false;
}

void ReadIntoGrids(TForm1* form, ProjectTokens& tokens) {
    AnsiString header[HeaderTokens];
    for (AnsiString& token : header)
        if (!tokens.Take(token, "dem Dateikopf")) return;
    AnsiString token;

    // The file holds pipes, then pumps, then nodes, so header[3] is used before header[2].
    const int pipeCount = StrToInt(header[1]);
    if (!FitsTable(pipeCount, form->StringGrid1->RowCount() - 1, "Rohr", "Rohre")) return;
    for (int r = 1; r <= pipeCount; ++r) {
        for (int c = 1; c <= PipeGrid::LastColumn; ++c) {
            if (!tokens.Take(token, CellPlace("Rohr", r, c))) return;
            form->StringGrid1->Cells[c][r] = token;
        }
    }

    const int pumpCount = StrToInt(header[3]);
    if (!FitsTable(pumpCount, PumpGrid::ShownBlocks(form->StringGrid2), "Pumpe", "Pumpen")) return;
    for (int k = 1; k <= pumpCount; ++k) {
        // The head row r+1 and the flow row r+2 follow, as in the writer.
        const int r = PumpGrid::NumberRow(k);
        for (int c = 1; c <= PumpGrid::NumberRowLastColumn; ++c) {
            if (!tokens.Take(token, CellPlace("Pumpe", k, c))) return;
            form->StringGrid2->Cells[c][r] = token;
        }
        // The support count has no cell: the writer computes it anew.
        if (!tokens.Take(token, "Pumpe " + std::to_string(k) + ", Anzahl der Stützstellen")) return;
        for (int row = r + 1; row <= r + 2; ++row) {
            for (int c = 1; c <= PumpGrid::SupportPoints; ++c) {
                if (!tokens.Take(token, CellPlace("Pumpe", k, c))) return;
                form->StringGrid2->Cells[c][row] = WithoutNull(token);
            }
        }
    }

    const int nodeCount = StrToInt(header[2]);
    if (!FitsTable(nodeCount, form->StringGrid3->RowCount() - 1, "Knoten", "Knoten")) return;
    for (int r = 1; r <= nodeCount; ++r) {
        for (int c = 1; c <= NodeGrid::LastColumn; ++c) {
            if (!tokens.Take(token, CellPlace("Knoten", r, c))) return;
            form->StringGrid3->Cells[c][r] = WithoutNull(token);
        }
    }
}

}  // namespace

void TForm1::Projekt2Click(TObject*) {
    RichEdit1->Hide();
    PageControl1->ActivePage = TabSheet1;

    OpenDialog2->Options = 0;
    if (!OpenDialog2->Execute()) return;

    // The file buttons stay off while the project is loaded; CancelInput gives them back.
    EnableFileButtons(false);
    Speichern1->Enabled = false;
    SpeichernUnter1->Enabled = false;

    // The chosen file is copied into eingabe.dat through the text view, so the conversion below
    // works on that working copy.
    RichEdit1->Lines->LoadFromFile(OpenDialog2->FileName);
    WorkingFiles::RefuseUnsafe(WorkingFiles::Network);
    RichEdit1->Lines->SaveToFile(WorkingFiles::Network);
    ConvertInputFile(this, cmLoadProject);

    // The network writer later offers this name and its folder in the save dialog.
    CurrentFileName = OpenDialog2->FileName;
    ShowInStatusBar(CurrentFileName);
    PageControl1->Show();
    // The reset comes before the read, so cells that a short or refused file does not reach keep
    // their reset contents.
    ResetInputGrids(this);

    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(WorkingFiles::Network);
    } catch (const EFOpenError&) {
        return;  // the grids stay as reset
    }
    ProjectTokens tokens(SplitIntoTokens(lines));
    ReadIntoGrids(this, tokens);
}
