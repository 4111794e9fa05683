#include "frontend_fixture.h"
#include "input_grids.h"
#include "pump_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PumpChartTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        Form4 = new TForm4(Application);
    }

    // Fills the support points from the front: flows[i] into Q(i+1),
    // heads[i] into h(i+1); the other fields keep their stored blank.
    static void Enter(const std::vector<std::string>& flows, const std::vector<std::string>& heads) {
        const auto flowFields = FieldsOf(Form1, PumpGrid::FlowFields);
        const auto headFields = FieldsOf(Form1, PumpGrid::HeadFields);
        for (std::size_t i = 0; i < flows.size(); ++i) flowFields[i]->Text = flows[i];
        for (std::size_t i = 0; i < heads.size(); ++i) headFields[i]->Text = heads[i];
    }

    static const std::vector<CanvasOp>& Drawn() { return Form4->Canvas->Operations(); }

    static std::vector<CanvasOp> OfKind(CanvasOp::Kind kind) {
        std::vector<CanvasOp> ops;
        std::copy_if(Drawn().begin(), Drawn().end(), std::back_inserter(ops),
                     [kind](const CanvasOp& op) { return op.kind == kind; });
        return ops;
    }
};

void ExpectOp(const CanvasOp& op, CanvasOp::Kind kind, int x1, int y1, TColor color) {
    EXPECT_EQ(op.kind, kind);
    EXPECT_EQ(op.x1, x1);
    EXPECT_EQ(op.y1, y1);
    EXPECT_EQ(op.color, color);
}

TEST_F(PumpChartTest, StoredForm) {
    EXPECT_EQ(Form4->Caption.Get(), "Pumpenkennlinie");
    const TRect client = Form4->ClientRect.Get();
    EXPECT_EQ(client.Width(), 599);
    EXPECT_EQ(client.Height(), 453);
    EXPECT_EQ(Form4->Label1->Caption.Get(), "h [m]");
    EXPECT_EQ(Form4->Label2->Caption.Get(), "Q [l/s]");
    EXPECT_EQ(Form4->Button1->Caption.Get(), "Zeichnen");
    EXPECT_EQ(Form4->Button1->Left.Get(), 512);
    EXPECT_EQ(Form4->Button1->Top.Get(), 328);
    EXPECT_TRUE(Drawn().empty());  // nothing drawn before "Zeichnen"
}

// Client area 599 x 453; points (0, 50), (20, 45), (40, 30).
TEST_F(PumpChartTest, WorkedExample) {
    Enter({"0", "20", "40"}, {"50", "45", "30"});
    Form4->Button1->Click();
    EXPECT_TRUE(ui.exceptions.empty());
    EXPECT_TRUE(ui.messageBoxes.empty());

    const std::vector<CanvasOp>& ops = Drawn();
    // Two axes, 800 curve samples, four operations per point.
    ASSERT_EQ(ops.size(), 4u + 800u + 3u * 4u);
    ExpectOp(ops[0], CanvasOp::MoveTo, 59, 407, clBlack);
    ExpectOp(ops[1], CanvasOp::LineTo, 509, 407, clBlack);  // flow axis
    ExpectOp(ops[2], CanvasOp::MoveTo, 59, 407, clBlack);
    ExpectOp(ops[3], CanvasOp::LineTo, 59, 67, clBlack);  // head axis
    ExpectOp(ops[4], CanvasOp::MoveTo, 59, 135, clRed);   // the curve starts at the first point
    for (std::size_t s = 1; s < 800; ++s) {
        EXPECT_EQ(ops[4 + s].kind, CanvasOp::LineTo) << s;
        EXPECT_EQ(ops[4 + s].color, clRed) << s;
    }
    ExpectOp(ops[4 + 100], CanvasOp::LineTo, 239, 163, clRed);  // through the second point
    for (std::size_t s = 200; s < 800; ++s) {  // and ends at the third
        EXPECT_EQ(ops[4 + s].x1, 419) << s;
        EXPECT_EQ(ops[4 + s].y1, 244) << s;
    }

    struct Marker {
        int left, top, right, bottom, x, y;
        const char* flowText;
        const char* headText;
        int headY;
    };
    const Marker markers[3] = {{57, 133, 61, 137, 59, 135, "0,00", "50,00", 135},
                               {237, 161, 241, 165, 239, 163, "20,00", "45,00", 163},
                               {417, 242, 421, 246, 419, 244, "40,00", "30,00", 244}};
    for (int m = 0; m < 3; ++m) {
        const Marker& expected = markers[m];
        const CanvasOp* op = &ops[804 + 4 * m];
        SCOPED_TRACE(m);
        EXPECT_EQ(op[0].kind, CanvasOp::Rectangle);
        EXPECT_EQ(op[0].color, clRed);
        EXPECT_EQ((std::vector<int>{op[0].x1, op[0].y1, op[0].x2, op[0].y2}),
                  (std::vector<int>{expected.left, expected.top, expected.right, expected.bottom}));
        ExpectOp(op[1], CanvasOp::Pixel, expected.x, expected.y, clBlue);
        EXPECT_EQ(op[2].kind, CanvasOp::TextOut);
        EXPECT_EQ(op[2].x1, expected.x);
        EXPECT_EQ(op[2].y1, 412);
        EXPECT_EQ(op[2].text, expected.flowText);
        EXPECT_EQ(op[3].kind, CanvasOp::TextOut);
        EXPECT_EQ(op[3].x1, 24);
        EXPECT_EQ(op[3].y1, expected.headY);
        EXPECT_EQ(op[3].text, expected.headText);
    }

    // What the window shows: the blue centres, the red box outlines over the
    // curve, the black axes.
    TCanvas* canvas = Form4->Canvas;
    EXPECT_EQ(canvas->GetPixel(59, 135), clBlue);
    EXPECT_EQ(canvas->GetPixel(239, 163), clBlue);
    EXPECT_EQ(canvas->GetPixel(419, 244), clBlue);
    EXPECT_EQ(canvas->GetPixel(237, 161), clRed);
    EXPECT_EQ(canvas->GetPixel(300, 407), clBlack);
    EXPECT_EQ(canvas->GetPixel(59, 300), clBlack);
}

// h4 empty, h5 filled: four points are drawn, the fourth with head 0; the
// fifth is read but not drawn.
TEST_F(PumpChartTest, GapAmongHeadFields) {
    Enter({"0", "20", "40", "50", "60"}, {"50", "45", "30", " ", "10"});
    Form4->Button1->Click();
    EXPECT_TRUE(ui.exceptions.empty());

    EXPECT_EQ(OfKind(CanvasOp::Rectangle).size(), 4u);
    const std::vector<CanvasOp> pixels = OfKind(CanvasOp::Pixel);
    ASSERT_EQ(pixels.size(), 4u);
    // Qmax is now 50: Q4 lands at 60 % of the width, on the flow axis.
    EXPECT_EQ(pixels[3].x1, 419);
    EXPECT_EQ(pixels[3].y1, 407);
    const std::vector<CanvasOp> texts = OfKind(CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[6].text, "50,00");
    EXPECT_EQ(texts[7].text, "0,00");
    EXPECT_EQ(PumpCurvePoints[4].Flow, 60.0f);
    EXPECT_EQ(PumpCurvePoints[4].Head, 10.0f);
    // The curve ends at the fourth point.
    const CanvasOp& lastSample = Drawn()[4 + 799];
    EXPECT_EQ(lastSample.x1, 419);
    EXPECT_EQ(lastSample.y1, 407);
}

// "---", " " and "" mean no value; anything else is a number. A lone decimal
// separator reads as 0, blanks around a number are allowed.
TEST_F(PumpChartTest, NoValueTexts) {
    Enter({",", " 20 ", "40", "---", "", "7"}, {"50", "45", "12,5", "---", "", " "});
    Form4->Button1->Click();
    EXPECT_TRUE(ui.exceptions.empty());

    EXPECT_EQ(OfKind(CanvasOp::Rectangle).size(), 3u);
    const std::vector<CanvasOp> texts = OfKind(CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "0,00");
    EXPECT_EQ(texts[2].text, "20,00");
    EXPECT_EQ(texts[5].text, "12,50");
    EXPECT_EQ(PumpCurvePoints[3].Flow, 0.0f);
    EXPECT_EQ(PumpCurvePoints[5].Flow, 7.0f);  // read, though not drawn
}

// A text that is no number stops the drawing before anything is drawn, also
// in a field whose point would not be drawn.
TEST_F(PumpChartTest, ConversionErrorStopsTheDrawing) {
    struct Case {
        TEdit* TForm1::*field;
        std::string text;
    };
    const Case cases[] = {
        {&TForm1::Q7, "1,2,3"},
        {&TForm1::h2, "  "},     // two blanks are not "no value"
        {&TForm1::Q2, "1e39"},   // beyond single precision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form4->Canvas->ClearOperations();
        ui.exceptions.clear();
        Enter({"0", "20", "40", " ", " ", "6", " ", " "}, {"50", "45", "30", " ", " ", " ", " ", " "});
        (Form1->*c.field)->Text = c.text;
        Form4->Button1->Click();
        ASSERT_EQ(ui.exceptions.size(), 1u);
        EXPECT_EQ(ui.exceptions[0], "'" + c.text + "' ist kein gültiger Gleitkommawert");
        EXPECT_TRUE(Drawn().empty());
    }
}

TEST_F(PumpChartTest, ValuesReadBeforeABadFieldStay) {
    Enter({"0", "20", "40", " ", " ", "6", "x"}, {"50", "45", "30"});
    Form4->Button1->Click();
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(PumpCurvePoints[5].Flow, 6.0f);
    EXPECT_EQ(PumpCurvePoints[0].Head, 0.0f);  // heads come after all flows
}

// Without a flow or a head other than 0 there is no scale: a stop box says
// why, and nothing is drawn.
TEST_F(PumpChartTest, ZeroScaleShowsStopBox) {
    struct Case {
        std::vector<std::string> flows, heads;
        std::string message;
    };
    const Case cases[] = {
        {{"0", "0", "0"}, {"50", "45", "30"},
         "Alle Förderströme Q der Stützwerte sind 0: die Kennlinie kann nicht gezeichnet werden"},
        {{"0", "20", "40"}, {"0", "0,0", "-0"},
         "Alle Förderhöhen h der Stützwerte sind 0: die Kennlinie kann nicht gezeichnet werden"},
        // No head field filled at all: no point to draw.
        {{"10", "20", "40"}, {" ", " ", " "},
         "Alle Förderhöhen h der Stützwerte sind 0: die Kennlinie kann nicht gezeichnet werden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ui.messageBoxes.clear();
        ui.messageBoxAnswers.push_back(IDOK);
        Enter(c.flows, c.heads);
        Form4->Button1->Click();
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text, c.message);
        EXPECT_EQ(ui.messageBoxes[0].caption, "Eingabefehler");
        EXPECT_EQ(ui.messageBoxes[0].flags, 0x10);
        EXPECT_TRUE(ui.exceptions.empty());
        EXPECT_TRUE(Drawn().empty());
    }
}

// The largest values land at 60 % of the width and height whatever their
// sign: a negative largest flow turns the flow scale round.
TEST_F(PumpChartTest, NegativeLargestFlowReversesScale) {
    Enter({"0", "-20", "-40"}, {"50", "45", "30"});
    Form4->Button1->Click();
    const std::vector<CanvasOp> pixels = OfKind(CanvasOp::Pixel);
    ASSERT_EQ(pixels.size(), 3u);
    EXPECT_EQ(pixels[2].x1, 419);
    EXPECT_EQ(pixels[2].y1, 244);
}

// A resized window gets the chart at its new size; the titles and the
// button keep their places.
TEST_F(PumpChartTest, RedrawAfterResize) {
    Enter({"0", "20", "40"}, {"50", "45", "30"});
    Form4->SetFormBounds(231, 181, 408, 327);  // client 400 x 300
    Form4->Button1->Click();
    const std::vector<CanvasOp>& ops = Drawn();
    ASSERT_GE(ops.size(), 4u);
    ExpectOp(ops[0], CanvasOp::MoveTo, 40, 270, clBlack);
    ExpectOp(ops[1], CanvasOp::LineTo, 340, 270, clBlack);
    ExpectOp(ops[3], CanvasOp::LineTo, 40, 45, clBlack);
    EXPECT_EQ(Form4->Label1->Left.Get(), 24);
    EXPECT_EQ(Form4->Label1->Top.Get(), 64);
    EXPECT_EQ(Form4->Label2->Left.Get(), 504);
    EXPECT_EQ(Form4->Button1->Top.Get(), 328);
}

// "Kennlinie" on the pump page opens the window; "Zeichnen" in it draws
// onto that window from the main window's fields.
TEST_F(PumpChartTest, OpenedFromThePumpPage) {
    Enter({"0", "20", "40"}, {"50", "45", "30"});
    std::size_t drawn = 0;
    ui.modalScripts.push_back([&drawn](TForm& form) {
        auto& chart = dynamic_cast<TForm4&>(form);
        EXPECT_EQ(Form4, &chart);
        chart.Button1->Click();
        drawn = chart.Canvas->Operations().size();
        return mrCancel;
    });
    Form1->Button1->Click();
    ASSERT_EQ(ui.modalCaptions.size(), 1u);
    EXPECT_EQ(ui.modalCaptions[0], "Pumpenkennlinie");
    EXPECT_EQ(drawn, 816u);
}

}  // namespace
