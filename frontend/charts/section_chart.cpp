#include "section_chart.h"

#include "working_files.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
    Name = "Form3";
    Caption = "Form3";
    SetFormBounds(192, 128, 793, 429);
    Font->Name = "MS Sans Serif";
    Font->Height = -11;  // 8 points

    Button1 = new TButton(this);
    Button1->Name = "Button1";
    Button1->SetParent(this);
    Button1->SetBounds(8, 8, 75, 25);
    Button1->Caption = "Button1";
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };

    Loaded();
}

namespace {

// The head list splits on white space: the count, then one head per node.
// Only the order of the tokens matters.
std::vector<std::string_view> SplitTokens(const std::string& text) {
    std::vector<std::string_view> tokens;
    const std::string_view all(text);
    std::size_t pos = 0;
    while (true) {
        pos = all.find_first_not_of(" \t\r\n\f\v", pos);
        if (pos == std::string_view::npos) break;
        std::size_t end = all.find_first_of(" \t\r\n\f\v", pos);
        if (end == std::string_view::npos) end = all.size();
        tokens.push_back(all.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

// Numbers are read with the decimal point whatever the user's locale.
std::optional<int> ReadCount(std::string_view token) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

std::optional<double> ReadHead(std::string_view token) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void ShowSectionError(const char* text) {
    Application->MessageBox(text, "Fehler", MB_ICONSTOP);
}

}  // namespace

void TForm3::Button1Click(TObject*) {
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(WorkingFiles::SectionHeads);
    } catch (const EFOpenError&) {
        ShowSectionError("Die Die Graphikeingabedatei konnte nicht geöffnet werden");
        return;
    }
    std::string content;
    for (const std::string& line : lines) content += line + '\n';
    const std::vector<std::string_view> tokens = SplitTokens(content);

    // A list the solver did not write completely draws nothing: every
    // scale below divides by the count and by the largest head.
    const std::optional<int> count = tokens.empty() ? std::nullopt : ReadCount(tokens[0]);
    if (!count) {
        ShowSectionError("Die Knotenanzahl in der Graphikeingabedatei ist nicht lesbar");
        return;
    }
    const int n = *count;
    if (n <= 0) {
        ShowSectionError("Die Graphikeingabedatei enthält keine Knoten");
        return;
    }
    if (n > MaxSectionHeads) {
        ShowSectionError("Die Graphikeingabedatei enthält zu viele Knoten (mehr als 32767)");
        return;
    }
    std::vector<double> a;
    a.reserve(n);
    for (int i = 0; i < n; ++i) {
        const std::optional<double> head =
            static_cast<std::size_t>(i) + 1 < tokens.size() ? ReadHead(tokens[i + 1]) : std::nullopt;
        if (!head) {
            ShowSectionError("Die Graphikeingabedatei enthält weniger lesbare Druckhöhen als Knoten");
            return;
        }
        a.push_back(*head);
    }

    // The extremes by magnitude, sign kept; on equal magnitude the first one
    // visited stays.
    double big = 0.0;
    double small = a[0];
    for (int i = 0; i < n; ++i) {
        if (std::fabs(a[i]) > std::fabs(big)) big = a[i];
        if (std::fabs(a[i]) < std::fabs(small)) small = a[i];
    }
    if (big == 0.0) {
        ShowSectionError("Alle Druckhöhen in der Graphikeingabedatei sind 0");
        return;
    }

    const TRect client = ClientRect;
    const int L = client.Left, B = client.Bottom;
    const float W = static_cast<float>(client.Right - client.Left);
    const float H = static_cast<float>(client.Bottom - client.Top);
    const float x0 = L + 0.2 * W;
    const float y0 = B - 0.2 * H;
    // Every head lies within the size of the largest one, so v / big is
    // between -1 and 1 and the positions stay within a few client heights
    // and widths of the window. Dividing the head first keeps a tiny largest
    // head from making the scale H / big infinite.
    auto Y = [&](double v) { return y0 - (H * 0.8) * (v / big); };
    auto X = [&](int i) { return x0 + ((W / n) * 0.8) * i; };
    auto trunc = [](double v) { return static_cast<int>(v); };

    // Base line to the level of the smallest head, and two lines below the base line.
    Canvas->MoveTo(trunc(x0 - 0.1 * W), trunc(y0));
    Canvas->LineTo(trunc(x0 + 0.75 * W), trunc(Y(small)));
    Canvas->MoveTo(trunc(x0 - 0.1 * W), trunc(y0 + 0.05 * H));
    Canvas->LineTo(trunc(x0 + 0.75 * W), trunc(y0 + 0.05 * H));
    Canvas->MoveTo(trunc(x0 - 0.1 * W), trunc(y0 + 0.1 * H));
    Canvas->LineTo(trunc(x0 + 0.75 * W), trunc(y0 + 0.1 * H));

    // The profile: one path from the base line over every node's head and
    // back down to the base line.
    Canvas->MoveTo(trunc(x0), trunc(y0));
    for (int i = 0; i < n; ++i) Canvas->LineTo(trunc(X(i)), trunc(Y(a[i])));
    Canvas->LineTo(trunc(X(n - 1)), trunc(y0));
}
