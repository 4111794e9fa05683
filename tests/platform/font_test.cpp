// A control's font shows as soon as one of its parts is set.
#include "ui.h"

#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Font, EachChangeShowsAtOnceOnTheControlAndTheWindowsCanvas) {
    auto form = std::make_unique<TForm>(nullptr);
    auto* label = new TLabel(form.get());
    label->Caption = "Version 1.0";
    const int plainWidth = label->Width;

    label->Font->Height = -19;
    EXPECT_EQ(QFontInfo(label->Widget()->font()).pixelSize(), 17);
    label->Font->Bold = true;
    EXPECT_TRUE(label->Widget()->font().bold());
    EXPECT_GT(label->Width.Get(), plainWidth);  // a label sizes itself to its text
    label->Font->Color = clRed;
    EXPECT_EQ(label->Widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    form->Font->Color = clBlue;  // the window draws with its own font
    EXPECT_EQ(form->Canvas->Font->Color.Get(), clBlue);
}

}  // namespace
