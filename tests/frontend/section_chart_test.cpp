#include "frontend_fixture.h"
#include "section_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A line as the canvas recorded it: what kind, and where.
struct Step {
    CanvasOp::Kind kind;
    int x;
    int y;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << (step.kind == CanvasOp::MoveTo ? "MoveTo(" : step.kind == CanvasOp::LineTo ? "LineTo(" : "Op(")
         << step.x << ", " << step.y << ")";
}

class SectionChartTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        Form3 = new TForm3(Application);
        Form3->SetFormBounds(192, 128, 423, 330);  // client 415 x 303
    }

    static std::vector<Step> Drawn() {
        std::vector<Step> steps;
        for (const CanvasOp& op : Form3->Canvas->Operations()) steps.push_back({op.kind, op.x1, op.y1});
        return steps;
    }
};

constexpr auto M = CanvasOp::MoveTo;
constexpr auto D = CanvasOp::LineTo;

TEST_F(SectionChartTest, StoredForm) {
    const TForm3* window = new TForm3(Application);  // as stored, not resized
    EXPECT_EQ(window->Caption.Get(), "Form3");
    EXPECT_EQ(window->ClientRect.Get().Width(), 785);
    EXPECT_EQ(window->ClientRect.Get().Height(), 402);
    EXPECT_EQ(window->Button1->Caption.Get(), "Button1");
    EXPECT_EQ(window->Button1->Left.Get(), 8);
    EXPECT_EQ(window->Button1->Top.Get(), 8);
}

// Heads 100, 80, 90 as the solver writes them, in a 415 x 303 client area.
TEST_F(SectionChartTest, WorkedExample) {
    WriteWorkingFile("graphein.dat", "3\r\n \r\n    100.000\r\n     80.000\r\n     90.000");
    Form3->Button1->Click();
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_TRUE(ui.exceptions.empty());
    const std::vector<Step> expected = {
        {M, 41, 242}, {D, 394, 48},   // sloping line up to the smallest head
        {M, 41, 257}, {D, 394, 257},  // two lines below the base line
        {M, 41, 272}, {D, 394, 272},
        {M, 83, 242}, {D, 83, 0},     // profile: up to the first head,
        {D, 193, 48}, {D, 304, 24},   // over the nodes,
        {D, 304, 242},                // down to the base line
    };
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(Form3->Canvas->GetPixel(200, 257), clBlack);  // the default black pen
}

TEST_F(SectionChartTest, SingleHead) {
    WriteWorkingFile("graphein.dat", "1\n \n     50.000");
    Form3->Button1->Click();
    const std::vector<Step> expected = {
        {M, 41, 242}, {D, 394, 0}, {M, 41, 257}, {D, 394, 257}, {M, 41, 272}, {D, 394, 272},
        {M, 83, 242}, {D, 83, 0},  {D, 83, 242},
    };
    EXPECT_EQ(Drawn(), expected);
}

// The head of largest magnitude decides the scale with its sign: when all
// heads are negative the profile still rises above the base line.
TEST_F(SectionChartTest, NegativeHeads) {
    WriteWorkingFile("graphein.dat", "2\n \n -100.0\n -50.0");
    Form3->Button1->Click();
    const std::vector<Step> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[7], (Step{D, 83, 0}));
    EXPECT_EQ(drawn[8], (Step{D, 249, 121}));
}

// A largest head so small that the window height divided by it is no
// longer a number: the heads are scaled by their ratio to the largest one,
// so every pixel is where the worked example's rules put it.
TEST_F(SectionChartTest, TinyHeads) {
    WriteWorkingFile("graphein.dat", "2\n \n 1e-307\n 5e-308");
    Form3->Button1->Click();
    EXPECT_TRUE(ui.messageBoxes.empty());
    const std::vector<Step> expected = {
        {M, 41, 242}, {D, 394, 121}, {M, 41, 257}, {D, 394, 257}, {M, 41, 272},
        {D, 394, 272}, {M, 83, 242}, {D, 83, 0},   {D, 249, 121}, {D, 249, 242},
    };
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(SectionChartTest, MissingFile) {
    ui.messageBoxAnswers.push_back(IDOK);
    Form3->Button1->Click();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Die Die Graphikeingabedatei konnte nicht geöffnet werden");
    EXPECT_EQ(ui.messageBoxes[0].caption, "Fehler");
    EXPECT_EQ(ui.messageBoxes[0].flags, 0x10);
    EXPECT_TRUE(Drawn().empty());
}

// A head list the solver did not write completely draws nothing; a stop box
// names what is wrong.
TEST_F(SectionChartTest, UnusableHeadList) {
    struct Case {
        std::string content;
        std::string message;
    };
    const std::string noCount = "Die Knotenanzahl in der Graphikeingabedatei ist nicht lesbar";
    const std::string noNodes = "Die Graphikeingabedatei enthält keine Knoten";
    const std::string tooFew = "Die Graphikeingabedatei enthält weniger lesbare Druckhöhen als Knoten";
    const std::vector<Case> cases = {
        {"", noCount},
        {"drei\n 1.0 2.0 3.0", noCount},
        {"99999999999\n 1.0", noCount},
        {"0\n ", noNodes},
        {"-2\n 1.0 2.0", noNodes},
        {"3\n \n 1.0\n 2.0", tooFew},
        {"3\n \n 1.0\n x\n 2.0", tooFew},
        {"2\n \n 1.0\n nan", tooFew},
        {"2\n \n 1.0\n 1e999", tooFew},
        {"40000\n \n 1.0", "Die Graphikeingabedatei enthält zu viele Knoten (mehr als 32767)"},
        {"3\n \n 0.000\n 0.000\n -0.0", "Alle Druckhöhen in der Graphikeingabedatei sind 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ui.messageBoxes.clear();
        ui.messageBoxAnswers.push_back(IDOK);
        WriteWorkingFile("graphein.dat", c.content);
        Form3->Button1->Click();
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text, c.message);
        EXPECT_EQ(ui.messageBoxes[0].caption, "Fehler");
        EXPECT_EQ(ui.messageBoxes[0].flags, 0x10);
        EXPECT_TRUE(ui.exceptions.empty());
        EXPECT_TRUE(Drawn().empty());
    }
}

// "Längsschnitt" opens a new window of its own, shows it modally and deletes
// it after it was closed; its button draws on that window.
TEST_F(SectionChartTest, OpenedByLaengsschnitt) {
    WriteWorkingFile("graphein.dat", "3\r\n \r\n    100.000\r\n     80.000\r\n     90.000");
    const std::size_t windowsBefore = Application->Components().size();
    std::size_t drawn = 0;
    ui.modalScripts.push_back([&](TForm& form) {
        auto& section = dynamic_cast<TForm3&>(form);
        EXPECT_EQ(Form3, &section);
        EXPECT_TRUE(section.Canvas->Operations().empty());  // nothing until the button is pressed
        section.Button1->Click();
        drawn = section.Canvas->Operations().size();
        return mrCancel;
    });
    Form1->Action6->Execute();
    ASSERT_EQ(ui.modalCaptions.size(), 1u);
    EXPECT_EQ(ui.modalCaptions[0], "Form3");
    EXPECT_EQ(drawn, 11u);
    EXPECT_EQ(Application->Components().size(), windowsBefore);
    EXPECT_EQ(Form3, nullptr);
}

}  // namespace
