/*
 * Tests the drawing layer behind TForm. A form whose outer bounds are 607 by 480 gets a 599 by 453
 * client area and drawing surface: the frame takes 8 across and 27 down, and a menu bar takes 19
 * more. Drawing calls paint that surface, which can be read pixel by pixel, and log each call with
 * its arguments. The tests pin the edge rules: LineTo leaves out its end point, Rectangle stops
 * one pixel short of its second corner, and pixels out of range read as -1.
 */
#include "scripted_interaction.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The form has no owner, and canvas stays bound to its canvas until the form is reset; the white
// background makes untouched pixels read clWhite.
class CanvasTest : public ::testing::Test {
protected:
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TCanvas& canvas = *form->Canvas;
    void SetUp() override {
        form->SetFormBounds(231, 181, 607, 480);
        form->Color = clWhite;
    }
};

TEST_F(CanvasTest, ClientAreaIsTheOuterSizeLessTheFrame) {
    const TRect client = form->ClientRect;
    EXPECT_EQ(client.Left, 0);
    EXPECT_EQ(client.Top, 0);
    EXPECT_EQ(client.Right, 599);
    EXPECT_EQ(client.Bottom, 453);
    EXPECT_EQ(canvas.Surface().width(), 599);
    EXPECT_EQ(canvas.Surface().height(), 453);
    EXPECT_EQ(form->Width, 607);

    auto* menu = new TMainMenu(form.get());
    EXPECT_EQ(form->ClientRect.Get().Bottom, 453);  // not the form's menu until it is set
    form->Menu = menu;  // a menu bar takes 19 more
    EXPECT_EQ(form->ClientRect.Get().Bottom, 434);
    EXPECT_EQ(form->Height, 480);
    delete menu;  // the form loses it
    EXPECT_EQ(form->Menu.Get(), nullptr);
    EXPECT_EQ(form->ClientRect.Get().Bottom, 453);

    // A menu that outlives its form forgets it.
    TMainMenu kept(nullptr);
    form->Menu = &kept;
    // The form is destroyed while kept is still its menu; kept itself is destroyed later, at the
    // end of the scope.
    form.reset();
}

TEST_F(CanvasTest, ADialogFrameCannotBeResizedByTheUserButByTheProgram) {
    form->BorderStyle = bsDialog;
    // With a dialog frame the minimum and maximum sizes are both the client size: 306 - 8 = 298
    // and 240 - 27 = 213.
    form->SetFormBounds(10, 20, 306, 240);
    QWidget* window = form->Widget();
    EXPECT_EQ(window->minimumSize(), QSize(298, 213));
    EXPECT_EQ(window->maximumSize(), QSize(298, 213));
    EXPECT_EQ(form->ClientRect.Get().Right, 298);

    // Going back to a sizeable frame lifts both limits without changing the outer width.
    form->BorderStyle = bsSizeable;
    EXPECT_LT(window->minimumWidth(), 298);
    EXPECT_GT(window->maximumWidth(), 298);
    EXPECT_EQ(form->Width, 306);
}

TEST_F(CanvasTest, LineToStopsBeforeItsEndPoint) {
    canvas.Pen->Color = clBlack;
    canvas.MoveTo(59, 407);
    canvas.LineTo(509, 407);
    EXPECT_EQ(canvas.Pixels[59][407], clBlack);
    EXPECT_EQ(canvas.Pixels[508][407], clBlack);
    EXPECT_EQ(canvas.Pixels[509][407], clWhite);
    canvas.LineTo(509, 67);  // on from the pen position
    EXPECT_EQ(canvas.Pixels[509][407], clBlack);
    EXPECT_EQ(canvas.Pixels[509][68], clBlack);
    EXPECT_EQ(canvas.Pixels[509][67], clWhite);

    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 5);
    EXPECT_EQ(canvas.Pixels[0][0], clBlack);
    EXPECT_EQ(canvas.Pixels[10][5], clWhite);

    // Coordinates far outside the surface are still drawn across its width.
    canvas.MoveTo(-2000000000, 5);  // wild coordinates neither crash nor stall
    canvas.LineTo(2000000000, 5);
    EXPECT_EQ(canvas.Pixels[300][5], clBlack);
    EXPECT_EQ(canvas.Pixels[-1][5], -1);
}

TEST_F(CanvasTest, RectangleCoversUpToItsSecondCornerAndPixelsSetOne) {
    canvas.Pen->Color = clRed;
    canvas.Brush->Color = clWhite;
    canvas.Pixels[59][135] = clBlue;
    // Pen outline covers x 57 to 60 and y 133 to 136; the brush fills inside, covering the blue
    // set before, which is why it is set again after.
    canvas.Rectangle(57, 133, 61, 137);
    canvas.Pixels[59][135] = clBlue;

    EXPECT_EQ(canvas.Pixels[57][133], clRed);
    EXPECT_EQ(canvas.Pixels[60][136], clRed);
    EXPECT_EQ(canvas.Pixels[60][134], clRed);
    EXPECT_EQ(canvas.Pixels[61][135], clWhite);
    EXPECT_EQ(canvas.Pixels[59][137], clWhite);
    EXPECT_EQ(canvas.Pixels[58][134], clWhite);  // filled with the brush
    EXPECT_EQ(canvas.Pixels[59][135], clBlue);
}

TEST_F(CanvasTest, EveryOperationIsRecordedWithItsArguments) {
    // Clears what is already in the log; setting the pen colour adds no entry, so only five are
    // counted.
    canvas.ClearOperations();
    canvas.Pen->Color = clRed;
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.Rectangle(5, 6, 7, 8);
    canvas.Pixels[9][10] = clBlue;
    canvas.TextOut(24, 135, "50,00");

    const auto& ops = canvas.Operations();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, CanvasOp::MoveTo);
    EXPECT_EQ(ops[1].kind, CanvasOp::LineTo);
    EXPECT_EQ(ops[1].x1, 3);
    EXPECT_EQ(ops[1].color, clRed);
    EXPECT_EQ(ops[2].kind, CanvasOp::Rectangle);
    EXPECT_EQ(ops[2].x2, 7);
    EXPECT_EQ(ops[2].y2, 8);
    EXPECT_EQ(ops[3].kind, CanvasOp::Pixel);
    EXPECT_EQ(ops[3].color, clBlue);
    EXPECT_EQ(ops[4].kind, CanvasOp::TextOut);
    EXPECT_EQ(ops[4].text, "50,00");
    EXPECT_EQ(ops[4].y1, 135);

    // The text's top left corner is at the point: ink below and right of it.
    bool inked = false;
    // Scans a 36 by 15 area below and to the right of the text point.
    for (int x = 24; x < 60; ++x)
        for (int y = 135; y < 150; ++y) inked = inked || canvas.Pixels[x][y] != clWhite;
    EXPECT_TRUE(inked);
    for (int x = 0; x < 24; ++x) EXPECT_EQ(canvas.Pixels[x][140], clWhite);
}

TEST_F(CanvasTest, ResizingTheClientAreaLosesTheDrawing) {
    canvas.Pixels[5][5] = clBlue;
    form->SetFormBounds(231, 181, 607, 480);  // same size: kept
    EXPECT_EQ(canvas.Pixels[5][5], clBlue);
    // A new size rebuilds the surface blank: 500 - 8 = 492 across.
    form->SetFormBounds(231, 181, 500, 400);
    EXPECT_EQ(canvas.Pixels[5][5], clWhite);
    EXPECT_EQ(form->ClientRect.Get().Right, 492);
}

}  // namespace
