// Colours, points, rectangles, fonts and the drawing canvas.
#pragma once

#include "ansistring.h"
#include "property.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

// Colours as 0x00BBGGRR, the Windows way.
using TColor = std::int32_t;
constexpr TColor RGBColor(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
// System colours: negative values, resolved from the palette when drawn.
constexpr TColor clBtnFace = -15;
constexpr TColor clWindowText = -8;
constexpr TColor clInfoBk = -24;
constexpr TColor clInactiveBorder = -11;
constexpr TColor clWindow = -5;

struct TPoint {
    int x = 0;
    int y = 0;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// A face, size, colour and weight. Every change is reported to OnChange,
// through which a control shows its new font at once.
class TFont {
public:
    TFont();
    TFont(const TFont&) = delete;
    // Takes over the other font's face, size, colour and weight: one change.
    TFont& operator=(const TFont& other);

    TextProperty Name;
    Property<int> Height;  // negative: character height in pixels
    Property<TColor> Color;
    Property<bool> Bold;
    std::function<void()> OnChange;

private:
    void Changed();
    AnsiString name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clWindowText;
    bool bold_ = false;
};

class TPen {
public:
    TColor Color = clBlack;
};

class TBrush {
public:
    TColor Color = clWhite;
};

// One recorded drawing operation, with the integer arguments it was given.
struct CanvasOp {
    enum Kind { MoveTo, LineTo, Rectangle, Pixel, TextOut } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Rectangle: both corners; others: x1, y1
    TColor color = clBlack;              // pen colour, or the pixel's colour
    AnsiString text;                     // TextOut only
};

// Draws straight onto a window's surface (an image the window shows). What
// is drawn is not part of the window's own painting: it is lost when the
// window's client area is resized. Every operation is also recorded.
class TCanvas {
public:
    TCanvas();
    TPen* Pen;
    TBrush* Brush;
    TFont* Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Covers (x1, y1) up to, not including, (x2, y2): outline in the pen
    // colour, inside filled with the brush colour.
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const AnsiString& text);
    void SetPixel(int x, int y, TColor color);
    TColor GetPixel(int x, int y) const;

    // `Canvas->Pixels[x][y] = clBlue`
    class PixelRef {
    public:
        PixelRef(TCanvas* canvas, int x, int y) : canvas_(canvas), x_(x), y_(y) {}
        PixelRef& operator=(TColor color) { canvas_->SetPixel(x_, y_, color); return *this; }
        operator TColor() const { return canvas_->GetPixel(x_, y_); }
    private:
        TCanvas* canvas_;
        int x_, y_;
    };
    class PixelColumn {
    public:
        PixelColumn(TCanvas* canvas, int x) : canvas_(canvas), x_(x) {}
        PixelRef operator[](int y) const { return PixelRef(canvas_, x_, y); }
    private:
        TCanvas* canvas_;
        int x_;
    };
    class PixelGrid {
    public:
        explicit PixelGrid(TCanvas* canvas) : canvas_(canvas) {}
        PixelColumn operator[](int x) const { return PixelColumn(canvas_, x); }
    private:
        TCanvas* canvas_;
    };
    PixelGrid Pixels{this};

    // Test access: what was drawn, in order, and the surface itself.
    const std::vector<CanvasOp>& Operations() const { return operations_; }
    void ClearOperations() { operations_.clear(); }
    const QImage& Surface() const { return surface_; }

    // Used by the window that owns the canvas.
    void ResizeSurface(int width, int height, TColor background);
    void ClearSurface(TColor background);
    std::function<void()> OnChanged;

private:
    void Plot(int x, int y, TColor color);
    void Changed();

    std::vector<CanvasOp> operations_;
    QImage surface_;
    TPoint penPos_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};

QColor ToQColor(TColor color);
// The font as Qt draws it: the carried face for the stored one (see
// desktop_fonts.h), its height, bold or not.
class QFont;
QFont ToQFont(const TFont& font);
