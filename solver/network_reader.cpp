#include "network_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "pump_element.h"
#include "solver_stops.h"
#include "text_output.h"

namespace tovikal {

namespace {

constexpr long long Max16BitCount = 32767;
constexpr int MinSupportPoints = 2;
constexpr int PipeWordCount = 6;
constexpr int PumpWordCount = 20;

const char* const PipeSection = "Rohrkennwerteeingabe";
const char* const PumpSection = "Pumpenkennwerteeingabe";
const char* const NodeSection = "Knoteneingabe";

// Per word of a record, the name of a place that only a number can fill
// (a count, a node), checked as the word is read; nullptr elsewhere. The
// measured values (a pipe's length, diameter and ks, a pump's first n
// support points) are checked once the record's nodes and count are known
// to be right; the record's own number, shown in the echo only, takes a
// no-value word as 0.
constexpr const char* StartNodeField = "Knotenanfangsnr.";
constexpr const char* EndNodeField = "Knotenendnr.";
constexpr std::array<const char*, PipeWordCount> PipeNumberPlaces = {nullptr, StartNodeField, EndNodeField};
constexpr std::array<const char*, PumpWordCount> PumpNumberPlaces = {nullptr, StartNodeField, EndNodeField,
                                                                     "Anzahl der Stuetzwerte"};
constexpr std::size_t FirstSupportHeadWord = 4;
constexpr std::size_t FirstSupportFlowWord = FirstSupportHeadWord + SupportPointCount;

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Old DOS editors close a file with a Ctrl-Z.
constexpr char EndOfFileMark = '\x1A';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view word, std::size_t i) {
    while (i < word.size() && IsDigit(word[i])) ++i;
    return i;
}

// A comma between two digits is a decimal comma that no conversion has
// turned into a point; the message says so rather than "no number".
bool HasDecimalComma(std::string_view word) {
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (word[i] == ',' && IsDigit(word[i - 1]) && IsDigit(word[i + 1])) return true;
    return false;
}

// Optional sign, digits with at most one point (at least one digit), then
// an optional exponent with digits: the whole word, so that "10o.5",
// "0x10", "nan" or "1e" are no numbers at all rather than a leading part.
bool IsDecimalNumber(std::string_view word) {
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    const std::size_t integerStart = i;
    i = SkipDigits(word, i);
    std::size_t digits = i - integerStart;
    if (i < word.size() && word[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = SkipDigits(word, i);
        digits += i - fractionStart;
    }
    if (digits == 0) return false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        i = SkipDigits(word, i);
        if (i == exponentStart) return false;
    }
    return i == word.size();
}

// The words the front end writes for a cell without a value.
bool IsNoValueWord(std::string_view word) { return word == "---" || word == "(null)"; }

// Bytes that would not show as a character: the control codes, DEL and
// the five codes that Windows-1252 leaves unassigned.
bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The word as the message names it: a very long word is cut, and each
// control byte is shown as \xHH, so that none vanishes on the console or
// in the report (a NUL would even end the message there).
std::string QuotedWord(std::string_view word) {
    constexpr std::size_t Shown = 27;
    std::string quoted = "\"";
    for (char c : word.substr(0, Shown))
        quoted += IsControlByte(c) ? Format("\\x%02X", static_cast<unsigned char>(c)) : std::string(1, c);
    quoted += word.size() > Shown ? "...\"" : "\"";
    return quoted;
}

// The value of a word that IsDecimalNumber accepts. The program never
// changes the C locale, so "." is the separator.
double DecimalValue(std::string_view word) { return std::strtod(std::string(word).c_str(), nullptr); }

// A number word and its finite value, as in every value place; nothing for
// any other word.
std::optional<double> NumberValue(std::string_view word) {
    if (!IsDecimalNumber(word)) return std::nullopt;
    const double value = DecimalValue(word);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsWhole(double value) { return value == std::floor(value); }

// A no-value word where the file needs a number that cannot be "not
// given" (a count, a node, a measured value): taken as 0 it would make up a
// node, a count or a figure the user did not write.
std::string MissingNumber(const char* field, const std::string& place, std::string_view word) {
    return Format("Eingabefehler: %s %s fehlt, dort steht %s!", field, place.c_str(), QuotedWord(word).c_str());
}

// A word of a pipe, pump or node record and its value; a no-value word
// counts as 0.
struct RecordWord {
    std::string_view Text;
    double Value = 0;
};

RecordWord NextRecordWord(WordReader& words, int line, const char* section) {
    std::string_view word;
    if (!words.Next(word)) throw InputError(Format("Eingabefehler: Datei endet in der %d-ten Zeile der %s!", line, section));
    if (IsNoValueWord(word)) return RecordWord{word, 0.0};
    if (HasDecimalComma(word))
        throw InputError(Format("Eingabefehler: Zahl %s in der %d-ten Zeile der %s hat ein Dezimalkomma statt eines Punktes!",
                                QuotedWord(word).c_str(), line, section));
    if (!IsDecimalNumber(word))
        throw InputError(Format("Eingabefehler: Wort %s in der %d-ten Zeile der %s ist keine Zahl!", QuotedWord(word).c_str(),
                                line, section));
    const double value = DecimalValue(word);
    if (!std::isfinite(value))
        throw InputError(Format("Eingabefehler: Zahl %s in der %d-ten Zeile der %s liegt ausserhalb des Wertebereichs!",
                                QuotedWord(word).c_str(), line, section));
    return RecordWord{word, value};
}

void CheckGiven(const RecordWord& word, int line, const char* section, const char* field) {
    if (IsNoValueWord(word.Text))
        throw InputError(MissingNumber(field, Format("in der %d-ten Zeile der %s", line, section), word.Text));
}

// A word of a record where only a number has a meaning.
double NextNumber(WordReader& words, int line, const char* section, const char* field) {
    const RecordWord word = NextRecordWord(words, line, section);
    CheckGiven(word, line, section, field);
    return word.Value;
}

// The words of a record in order, each as its place in numberPlaces
// demands.
template <std::size_t N>
std::array<RecordWord, N> ReadRecordWords(WordReader& words, int line, const char* section,
                                          const std::array<const char*, N>& numberPlaces) {
    std::array<RecordWord, N> word{};
    for (std::size_t w = 0; w < N; ++w) {
        word[w] = NextRecordWord(words, line, section);
        if (numberPlaces[w] != nullptr) CheckGiven(word[w], line, section, numberPlaces[w]);
    }
    return word;
}

// A count of the header: a number word like any other, whose value is whole.
int16_t ReadCount(WordReader& words, const char* what) {
    std::string_view word;
    if (!words.Next(word)) throw InputError("Eingabefehler: Datei endet im Dateikopf!");
    if (IsNoValueWord(word)) throw InputError(MissingNumber(what, "im Dateikopf", word));
    const auto value = NumberValue(word);
    if (!value || !IsWhole(*value) || *value < 0 || *value > Max16BitCount)
        throw InputError(Format("Eingabefehler: %s im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!", what));
    return static_cast<int16_t>(*value);
}

bool IsNodeIndex(double node, int nodeCount) {
    return node >= 0 && node < nodeCount && node == std::floor(node);
}

void CheckNodeIndices(double startNode, double endNode, int nodeCount, int line, const char* section) {
    if (!IsNodeIndex(startNode, nodeCount) || !IsNodeIndex(endNode, nodeCount))
        throw InputError(Format("Eingabefehler: Knotennummer in der %d-ten Zeile der %s ist keine ganze Zahl von 0 bis %d!",
                                line, section, nodeCount - 1));
}

// The node-order stop compares the indices as read, before truncation.
// Its two texts differ in "muss" and "mu\xDF" as they always have.
void CheckNodeOrder(double startNode, double endNode, int line, bool isPump) {
    if (startNode < endNode) return;
    const auto record = static_cast<int16_t>(line);  // at most the 16-bit count of its records
    if (isPump)
        throw NodeOrderStop("Knotenanfangsnr. muss kleiner Knotenendnr sein!",
                            Format("Abbruch in der %hd-ten Zeile der Pumpenkennwerteeingabe", record));
    throw NodeOrderStop("Knotenanfangsnr. mu\xDF kleiner Knotenendnr sein!",
                        Format("Abbruch in der %hd-ten Zeile der Rohrkennwerteeingabe", record));
}

void ReadPipe(NetworkState& state, WordReader& words, int index) {
    const int line = index + 1;
    const auto word = ReadRecordWords(words, line, PipeSection, PipeNumberPlaces);
    PipeRecord& pipe = state.Pipes[static_cast<std::size_t>(index)];
    pipe.Number = word[0].Value;
    pipe.StartNode = word[1].Value;
    pipe.EndNode = word[2].Value;
    pipe.Length = word[3].Value;
    pipe.Diameter = word[4].Value;
    pipe.Roughness = word[5].Value;
    pipe.Flow = 0.1 * pipe.Diameter;  // start value: a tenth of the mm figure, in l/s
    CheckNodeOrder(pipe.StartNode, pipe.EndNode, line, false);

    CheckNodeIndices(pipe.StartNode, pipe.EndNode, state.NodeCount, line, PipeSection);
    CheckGiven(word[3], line, PipeSection, "Laenge");
    CheckGiven(word[4], line, PipeSection, "Durchmesser");
    CheckGiven(word[5], line, PipeSection, "kswert");
    if (!(pipe.Length > 0))
        throw InputError(Format("Eingabefehler: Laenge in der %d-ten Zeile der Rohrkennwerteeingabe muss groesser 0 sein!", line));
    if (!(pipe.Diameter > 0))
        throw InputError(Format("Eingabefehler: Durchmesser in der %d-ten Zeile der Rohrkennwerteeingabe muss groesser 0 sein!", line));
    if (pipe.Roughness < 0)
        throw InputError(Format("Eingabefehler: kswert in der %d-ten Zeile der Rohrkennwerteeingabe darf nicht negativ sein!", line));
    // A roughness as high as the bore leaves no flow section that the
    // friction law describes; its head losses would be meaningless.
    if (!(pipe.Roughness < pipe.Diameter))
        throw InputError(Format("Eingabefehler: kswert in der %d-ten Zeile der Rohrkennwerteeingabe muss kleiner als der "
                                "Durchmesser sein!",
                                line));
}

// The count of support points in use, checked before it becomes an
// integer: a count like 1e10 has no int that could hold it.
int CheckedSupportCount(double count, int line) {
    if (!(count >= MinSupportPoints && count <= SupportPointCount && count == std::floor(count)))
        throw InputError(Format("Eingabefehler: Anzahl der Stuetzwerte in der %d-ten Zeile der Pumpenkennwerteeingabe "
                                "muss eine ganze Zahl von 2 bis 8 sein!",
                                line));
    return static_cast<int>(count);
}

// The first n heads and flows are the measured curve; the places behind
// them are placeholders, where a no-value word stands for 0.
void CheckSupportPointsGiven(const std::array<RecordWord, PumpWordCount>& word, int n, int line) {
    for (int k = 0; k < n; ++k)
        CheckGiven(word[FirstSupportHeadWord + static_cast<std::size_t>(k)], line, PumpSection,
                   Format("Stuetzwert h%d", k + 1).c_str());
    for (int k = 0; k < n; ++k)
        CheckGiven(word[FirstSupportFlowWord + static_cast<std::size_t>(k)], line, PumpSection,
                   Format("Stuetzwert Q%d", k + 1).c_str());
}

// The pump element needs support flows it can place a working flow between
// (rising, so no segment has zero width) and a curve that falls overall, so
// that a slope can always be found for it.
void CheckPumpCurve(const PumpRecord& pump, int n, int line) {
    bool rising = pump.SupportFlow[0] >= 0;
    for (int k = 1; k < n; ++k) rising = rising && pump.SupportFlow[k] > pump.SupportFlow[k - 1];
    if (!rising)
        throw InputError(Format("Eingabefehler: Stuetzwerte Q in der %d-ten Zeile der Pumpenkennwerteeingabe "
                                "muessen ab 0 oder mehr streng steigen!",
                                line));
    if (!(pump.SupportHead[0] > pump.SupportHead[n - 1]))
        throw InputError(Format("Eingabefehler: letzte Stuetzhoehe h in der %d-ten Zeile der Pumpenkennwerteeingabe "
                                "muss kleiner als h1 sein!",
                                line));
}

void ReadPump(NetworkState& state, WordReader& words, int index) {
    const int line = index + 1;
    const auto word = ReadRecordWords(words, line, PumpSection, PumpNumberPlaces);
    PumpRecord& pump = state.Pumps[static_cast<std::size_t>(index)];
    pump.Number = word[0].Value;
    pump.StartNode = word[1].Value;
    pump.EndNode = word[2].Value;
    pump.SupportCount = word[3].Value;
    for (std::size_t k = 0; k < SupportPointCount; ++k) {
        pump.SupportHead[k] = word[FirstSupportHeadWord + k].Value;
        pump.SupportFlow[k] = word[FirstSupportFlowWord + k].Value;
    }
    CheckNodeOrder(pump.StartNode, pump.EndNode, line, true);

    CheckNodeIndices(pump.StartNode, pump.EndNode, state.NodeCount, line, PumpSection);
    const int n = CheckedSupportCount(pump.SupportCount, line);
    CheckSupportPointsGiven(word, n, line);
    CheckPumpCurve(pump, n, line);
    // The start flow takes the count as an integer: only now is it known to
    // be one.
    pump.Flow = PumpStartFlow(pump);
}

void ReadNode(NetworkState& state, WordReader& words, int index) {
    const int line = index + 1;
    const double number = NextNumber(words, line, NodeSection, "Knotennummer");
    const RecordWord head = NextRecordWord(words, line, NodeSection);
    const double inflow = NextRecordWord(words, line, NodeSection).Value;
    const double withdrawal = NextRecordWord(words, line, NodeSection).Value;
    NextRecordWord(words, line, NodeSection);  // geodetic height: carried, not used

    // The known head belongs to the node named in the record, the inflow to
    // the record's position; both must be the same node.
    if (number != index)
        throw InputError(Format("Eingabefehler: Knotennummer der %d-ten Zeile der Knoteneingabe muss %d sein!", line, index));

    if (!IsNoValueWord(head.Text)) {
        state.KnownHeads.push_back(KnownHead{head.Value, static_cast<int16_t>(index)});
        state.NodeHead[static_cast<std::size_t>(index)] = head.Value;
    }
    state.NetInflow[static_cast<std::size_t>(index)] = std::fabs(inflow) - std::fabs(withdrawal);
}

// UTF-16 and UTF-32 text: a byte-order mark of either, or the NUL bytes
// that either puts beside every letter of Windows-1252.
bool IsWideText(std::string_view firstWord) {
    return firstWord.starts_with("\xFF\xFE") || firstWord.starts_with("\xFE\xFF") ||
           firstWord.find('\0') != std::string_view::npos;
}

// The first word says that there is a network to compute: it must be a
// number word of the value 1. A file without it is no network file, and
// ending quietly would let the report of an earlier run pass for this one.
void ReadHeader(NetworkState& state, WordReader& words) {
    std::string_view word;
    if (!words.Next(word)) throw InputError("Eingabefehler: Datei ist leer!");
    if (IsWideText(word)) throw InputError("Eingabefehler: Datei ist UTF-16- oder UTF-32-Text statt Windows-1252!");
    if (NumberValue(word) != 1.0)
        throw InputError(Format("Eingabefehler: Erstes Wort %s im Dateikopf muss 1 sein!", QuotedWord(word).c_str()));
    state.PipeCount = ReadCount(words, "Anzahl der Straenge");
    state.NodeCount = ReadCount(words, "Anzahl der Knoten");
    state.PumpCount = ReadCount(words, "Anzahl der Pumpen");
    state.KnownHeadCount = ReadCount(words, "Anzahl der bekannten Druckhoehen");
}

void AllocateNetworkArrays(NetworkState& state) {
    state.Pipes.assign(static_cast<std::size_t>(state.PipeCount), PipeRecord{});
    state.Pumps.assign(static_cast<std::size_t>(state.PumpCount), PumpRecord{});
    state.KnownHeads.clear();
    state.KnownHeads.reserve(static_cast<std::size_t>(state.KnownHeadCount));
    state.NodeHead.assign(static_cast<std::size_t>(state.NodeCount), 0.0);
    state.NetInflow.assign(static_cast<std::size_t>(state.NodeCount), 0.0);
}

// A record added by hand without raising the header's count would
// otherwise be left out of a result that looks complete.
void CheckNothingFollows(const NetworkState& state, WordReader& words) {
    std::string_view word;
    if (!words.Next(word)) return;
    if (state.NodeCount == 0)
        throw InputError(Format("Eingabefehler: Text %s hinter dem Dateikopf, der keine Knoten nennt!", QuotedWord(word).c_str()));
    throw InputError(Format("Eingabefehler: Text %s hinter der %d-ten Zeile der Knoteneingabe, der letzten laut Dateikopf!",
                            QuotedWord(word).c_str(), state.NodeCount));
}

void ReadRecords(NetworkState& state, WordReader& words) {
    for (int i = 0; i < state.PipeCount; ++i) ReadPipe(state, words, i);
    for (int k = 0; k < state.PumpCount; ++k) ReadPump(state, words, k);
    for (int j = 0; j < state.NodeCount; ++j) ReadNode(state, words, j);
    CheckNothingFollows(state, words);
    const std::size_t carried = state.KnownHeads.size();
    if (carried != static_cast<std::size_t>(state.KnownHeadCount))
        throw InputError(Format("Eingabefehler: Anzahl der bekannten Druckhoehen = %d, aber %zu Knoten mit bekannter Druckhoehe!",
                                state.KnownHeadCount, carried));
}

}  // namespace

WordReader::WordReader(std::string_view text) : text_(text) {}

bool WordReader::Next(std::string_view& word) {
    while (position_ < text_.size() && IsWhiteSpace(text_[position_])) ++position_;
    if (position_ == text_.size()) return false;
    const std::size_t start = position_;
    while (position_ < text_.size() && !IsWhiteSpace(text_[position_])) ++position_;
    word = text_.substr(start, position_ - start);
    return true;
}

std::string ReadNetworkFile(const char* path) {
    const std::string failure = Format("Eingabefehler: Datei %s fehlt oder kann nicht gelesen werden!", path);
    // Without O_NONBLOCK a FIFO would be opened only once a writer comes;
    // the type is then known before the first read.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw InputError(failure);
    struct stat status {};
    bool failed = fstat(fd, &status) != 0 || !S_ISREG(status.st_mode);
    std::string text;
    char buffer[4096];
    while (!failed) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (failed) throw InputError(failure);
    return text;
}

std::string FormatInputEcho(const NetworkState& state) {
    const char* const asterisks = "\n***************************************************************";
    const char* const dashes = "\n------------------------------------------------------------------";
    std::string echo;
    echo += asterisks;
    echo += "\nDrucknetzeberechnung nach der Finite Elemente Methode ";
    echo += "\nVersion 2.0, 01.02.01";
    echo += asterisks;
    echo += "\n\n";
    echo += dashes;
    echo += "\nEingabedaten:";
    echo += dashes;
    echo += "\n";
    echo += Format("\nAnzahl der Straenge =             %hd", state.PipeCount);
    echo += Format("\nAnzahl der Knoten =               %hd", state.NodeCount);
    echo += Format("\nAnzahl der Pumpen =               %hd", state.PumpCount);
    echo += Format("\nAnzahl der bekannten Druckhoehen =%hd", state.KnownHeadCount);
    echo += "\n\n";
    if (state.PipeCount > 0) {
        echo += "\nStrangnr.|  KNA-KNE  |   Laenge  |Durchmesser|kswert|";
        echo += "\n   [-]   |    [-]    |    [m]    |    [mm]   | [mm] |";
        for (const PipeRecord& pipe : state.Pipes)
            echo += Format("\n %4.0lf    | %4.lf-%-4.0lf |%11.2lf|%11.2lf|%6.2lf|", pipe.Number, pipe.StartNode, pipe.EndNode,
                           pipe.Length, pipe.Diameter, pipe.Roughness);
    }
    for (const PumpRecord& pump : state.Pumps) {
        echo += "\n\n";
        echo += "\nPumpennr.| KNA-KNE |";
        echo += Format("\n %4.0lf    |%4.lf-%-4.0lf|", pump.Number, pump.StartNode, pump.EndNode);
        echo += "\n";
        echo += "\nh [m]    |\t";
        for (int t = 0; t < SupportPointCount && t < pump.SupportCount; ++t) echo += Format("%8.2lf|", pump.SupportHead[t]);
        echo += "\nQ [l/s]  |\t";
        for (int t = 0; t < SupportPointCount && t < pump.SupportCount; ++t) echo += Format("%8.2lf|", pump.SupportFlow[t]);
    }
    echo += "\n\n";
    echo += "Knotennummern mit ihren bekannten Druckhoehen in mNN:\n";
    for (const KnownHead& known : state.KnownHeads) echo += Format("|%3hd     |%11.2lf|\n", known.Node, known.Head);
    echo += "\n\n";
    echo += "Wassereinspeisung (+) bzw. Entnahmen (-) in [l/s] je Knoten:\n";
    for (int j = 0; j < state.NodeCount; ++j)
        echo += Format("|  %hd     |%11.2lf|\n", static_cast<int16_t>(j), state.NetInflow[static_cast<std::size_t>(j)]);
    return echo;
}

NetworkState ParseNetwork(std::string_view text) {
    // Windows editors may open a file with a UTF-8 byte-order mark; it is
    // no word of the network.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // A Ctrl-Z at the end is no word; one anywhere else is refused like
    // any other stray byte.
    while (!text.empty() && (text.back() == EndOfFileMark || IsWhiteSpace(text.back()))) text.remove_suffix(1);
    NetworkState state;
    WordReader words(text);
    ReadHeader(state, words);
    AllocateNetworkArrays(state);
    ReadRecords(state, words);
    return state;
}

}  // namespace tovikal
