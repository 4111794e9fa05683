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

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view word, std::size_t i) {
    while (i < word.size() && IsDigit(word[i])) ++i;
    return i;
}

// Whole-word decimal integer; saturates far beyond any 16-bit value.
std::optional<long long> ParseWholeNumber(std::string_view word) {
    std::size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    if (i == word.size()) return std::nullopt;
    long long value = 0;
    for (; i < word.size(); ++i) {
        if (!IsDigit(word[i])) return std::nullopt;
        if (value < 1'000'000'000) value = value * 10 + (word[i] - '0');
    }
    return negative ? -value : value;
}

// Leading integer of the word as a formatted read takes it; 0 without one.
long long LeadingInteger(std::string_view word) {
    std::size_t end = 0;
    if (end < word.size() && (word[end] == '+' || word[end] == '-')) ++end;
    end = SkipDigits(word, end);
    const auto value = ParseWholeNumber(word.substr(0, end));
    return value.value_or(0);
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

// The word as the message names it; a very long word is cut.
std::string QuotedWord(std::string_view word) {
    constexpr std::size_t Shown = 27;
    if (word.size() <= Shown) return "\"" + std::string(word) + "\"";
    return "\"" + std::string(word.substr(0, Shown)) + "...\"";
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
    // strtod on a checked word: the program never changes the C locale,
    // so "." is the separator.
    const double value = std::strtod(std::string(word).c_str(), nullptr);
    if (!std::isfinite(value))
        throw InputError(Format("Eingabefehler: Zahl %s in der %d-ten Zeile der %s liegt ausserhalb des Wertebereichs!",
                                QuotedWord(word).c_str(), line, section));
    return RecordWord{word, value};
}

int16_t ReadCount(WordReader& words, const char* what) {
    std::string_view word;
    if (!words.Next(word)) throw InputError("Eingabefehler: Datei endet im Dateikopf!");
    const auto value = ParseWholeNumber(word);
    if (!value || *value < 0 || *value > Max16BitCount)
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
void CheckNodeOrder(double startNode, double endNode, int line, bool isPump) {
    if (startNode < endNode) return;
    if (isPump)
        throw NodeOrderStop(Format("Knotenanfangsnr. muss kleiner Knotenendnr sein!"
                                   "Abbruch in der %hd-ten Zeile der Pumpenkennwerteeingabe",
                                   static_cast<int16_t>(line)));
    throw NodeOrderStop(Format("Knotenanfangsnr. mu\xDF kleiner Knotenendnr sein!"
                               "Abbruch in der %hd-ten Zeile der Rohrkennwerteeingabe",
                               static_cast<int16_t>(line)));
}

void ReadPipe(NetworkState& state, WordReader& words, int index) {
    const int line = index + 1;
    std::array<double, PipeWordCount> value{};
    for (double& v : value) v = NextRecordWord(words, line, PipeSection).Value;
    PipeRecord& pipe = state.Pipes[static_cast<std::size_t>(index)];
    pipe.Number = value[0];
    pipe.StartNode = value[1];
    pipe.EndNode = value[2];
    pipe.Length = value[3];
    pipe.Diameter = value[4];
    pipe.Roughness = value[5];
    pipe.Flow = 0.1 * pipe.Diameter;  // start value: a tenth of the mm figure, in l/s
    CheckNodeOrder(pipe.StartNode, pipe.EndNode, line, false);

    CheckNodeIndices(pipe.StartNode, pipe.EndNode, state.NodeCount, line, PipeSection);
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

// The pump element needs support flows it can place a working flow between
// (rising, so no segment has zero width) and a curve that falls overall, so
// that a slope can always be found for it.
void CheckPumpCurve(const PumpRecord& pump, int line) {
    const double count = pump.SupportCount;
    if (!(count >= MinSupportPoints && count <= SupportPointCount && count == std::floor(count)))
        throw InputError(Format("Eingabefehler: Anzahl der Stuetzwerte in der %d-ten Zeile der Pumpenkennwerteeingabe "
                                "muss eine ganze Zahl von 2 bis 8 sein!",
                                line));
    const int n = static_cast<int>(count);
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
    std::array<double, PumpWordCount> value{};
    for (double& v : value) v = NextRecordWord(words, line, PumpSection).Value;
    PumpRecord& pump = state.Pumps[static_cast<std::size_t>(index)];
    pump.Number = value[0];
    pump.StartNode = value[1];
    pump.EndNode = value[2];
    pump.SupportCount = value[3];
    for (int k = 0; k < SupportPointCount; ++k) {
        pump.SupportHead[k] = value[static_cast<std::size_t>(4 + k)];
        pump.SupportFlow[k] = value[static_cast<std::size_t>(4 + SupportPointCount + k)];
    }
    pump.Flow = PumpStartFlow(pump);
    CheckNodeOrder(pump.StartNode, pump.EndNode, line, true);

    CheckNodeIndices(pump.StartNode, pump.EndNode, state.NodeCount, line, PumpSection);
    CheckPumpCurve(pump, line);
}

void ReadNode(NetworkState& state, WordReader& words, int index) {
    const int line = index + 1;
    const RecordWord number = NextRecordWord(words, line, NodeSection);
    const RecordWord head = NextRecordWord(words, line, NodeSection);
    const double inflow = NextRecordWord(words, line, NodeSection).Value;
    const double withdrawal = NextRecordWord(words, line, NodeSection).Value;
    NextRecordWord(words, line, NodeSection);  // geodetic height: carried, not used

    // The known head belongs to the node named in the record, the inflow to
    // the record's position; both must be the same node.
    const auto node = ParseWholeNumber(number.Text);
    if (!node || *node != index)
        throw InputError(Format("Eingabefehler: Knotennummer der %d-ten Zeile der Knoteneingabe muss %d sein!", line, index));

    if (!IsNoValueWord(head.Text)) {
        state.KnownHeads.push_back(KnownHead{head.Value, static_cast<int16_t>(index)});
        state.NodeHead[static_cast<std::size_t>(index)] = head.Value;
    }
    state.NetInflow[static_cast<std::size_t>(index)] = std::fabs(inflow) - std::fabs(withdrawal);
}

bool ReadHeader(NetworkState& state, WordReader& words) {
    std::string_view word;
    state.RunFlag = 0;
    if (!words.Next(word) || LeadingInteger(word) != 1) return false;
    state.RunFlag = 1;
    state.PipeCount = ReadCount(words, "Anzahl der Straenge");
    state.NodeCount = ReadCount(words, "Anzahl der Knoten");
    state.PumpCount = ReadCount(words, "Anzahl der Pumpen");
    state.KnownHeadCount = ReadCount(words, "Anzahl der bekannten Druckhoehen");
    return true;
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
    NetworkState state;
    WordReader words(text);
    if (!ReadHeader(state, words)) return state;
    AllocateNetworkArrays(state);
    ReadRecords(state, words);
    return state;
}

}  // namespace tovikal
