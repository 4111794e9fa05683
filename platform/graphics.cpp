/*
 * Converts between Windows-style colour numbers and Qt colours, and implements a canvas that
 * paints onto a QImage surface. Each drawing call first appends a CanvasOp with its raw arguments,
 * then paints onto surface_ clipped to its bounds, then calls Changed so OnChanged can show the
 * result. LineTo starts from the pen position left by MoveTo, LineTo and TextOut. TFont reports
 * each property write through Changed to OnChange. Until ResizeSurface gives the surface a size,
 * operations are recorded but nothing is painted.
 */
#include "graphics.h"

#include "desktop_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>

QColor ToQColor(TColor color) {
    // Non-negative values pack red in the low byte, then green, then blue; e.g. clRed 0x0000FF
    // gives QColor(255, 0, 0). The top byte is ignored.
    if (color >= 0) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    // When there is no QApplication, the default QPalette is used instead of the application's.
    const QPalette palette = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::palette() : QPalette();
    switch (color) {
    case clBtnFace: return palette.color(QPalette::Button);
    case clWindowText: return palette.color(QPalette::WindowText);
    case clInfoBk: return palette.color(QPalette::ToolTipBase);
    case clWindow: return palette.color(QPalette::Base);
    case clInactiveBorder: return QColor(212, 208, 200);
    // Any other negative value falls back to the window background colour.
    default: return palette.color(QPalette::Window);
    }
}

namespace {

// The inverse of ToQColor's packing; alpha is dropped, so the result is never negative.
TColor ToTColor(QRgb rgb) { return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace

QFont ToQFont(const TFont& font) { return DesktopFont(font.Name, font.Height, font.Bold); }

// Each property writes into its backing field and then calls Changed, so every single write
// notifies OnChange once.
TFont::TFont()
    : Name(name_, [this] { Changed(); }),
      Height(height_, [this] { Changed(); }),
      Color(color_, [this] { Changed(); }),
      Bold(bold_, [this] { Changed(); }) {}

// Copies the fields directly rather than through the properties, so OnChange fires once, not four
// times. OnChange itself is not copied, so this font keeps its own listener.
TFont& TFont::operator=(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    bold_ = other.bold_;
    Changed();
    return *this;
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

// Pen, Brush and Font point at the canvas's own members.
TCanvas::TCanvas() : Pen(&pen_), Brush(&brush_), Font(&font_) {}

void TCanvas::Plot(int x, int y, TColor color) {
    // Points outside the surface are dropped, as are all points on a null surface.
    if (x < 0 || y < 0 || x >= surface_.width() || y >= surface_.height()) return;
    surface_.setPixel(x, y, ToQColor(color).rgb());
}

void TCanvas::Changed() {
    if (OnChanged) OnChanged();
}

void TCanvas::MoveTo(int x, int y) {
    // Recorded but not reported through Changed, since nothing is painted.
    operations_.push_back({CanvasOp::MoveTo, x, y, 0, 0, Pen->Color, {}});
    penPos_ = {x, y};
}

namespace {

// Clips the segment to the rectangle [left, right] x [top, bottom]
// (Liang-Barsky); false when nothing of it lies inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right, double bottom) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    // One p, q pair for each edge (left, right, top, bottom): the point at parameter t is inside
    // edge i when t * p[i] <= q[i].
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside if its start is outside; otherwise
        // this edge does not limit t.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p enters across this edge and raises the start parameter; positive p leaves and
        // lowers the end parameter.
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new start goes into temporaries because the new end must be computed from the unclipped
    // x0 and y0.
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

}  // namespace

// Bresenham from the pen position; the end point itself is not drawn, so
// joined lines never paint their common point twice.
void TCanvas::LineTo(int x, int y) {
    // Recorded even when the line is then clipped away entirely.
    operations_.push_back({CanvasOp::LineTo, x, y, 0, 0, Pen->Color, {}});
    const QRgb rgb = ToQColor(Pen->Color).rgb();
    const long long w = surface_.width(), h = surface_.height();
    long long x0 = penPos_.x, y0 = penPos_.y, x1 = x, y1 = y;
    bool drawEnd = false;
    constexpr long long kLongLine = 1 << 15;
    if (std::llabs(x1 - x0) > kLongLine || std::llabs(y1 - y0) > kLongLine) {
        // A line far longer than any window: walk only the part near the
        // surface, so that wild coordinates cannot stall the program.
        double fx0 = static_cast<double>(x0), fy0 = static_cast<double>(y0);
        double fx1 = static_cast<double>(x1), fy1 = static_cast<double>(y1);
        // Clipped to a box slightly larger than the surface; plot still discards the margin
        // pixels. A line wholly outside moves the pen but does not call Changed.
        if (!ClipSegment(fx0, fy0, fx1, fy1, -2.0, -2.0, static_cast<double>(w + 1), static_cast<double>(h + 1))) {
            penPos_ = {x, y};
            return;
        }
        // When clipping moved the end, that point lies inside the true line and must be plotted;
        // only an unchanged end keeps the rule of not drawing the end point.
        drawEnd = !(std::llround(fx1) == x1 && std::llround(fy1) == y1);
        x0 = std::llround(fx0); y0 = std::llround(fy0);
        x1 = std::llround(fx1); y1 = std::llround(fy1);
    }
    // All-octant Bresenham, with dy negated so one error term serves both axes. Example (0,0) to
    // (3,1): dx 3, dy -1, error 2; the loop plots (0,0), (1,0) and (2,1), then stops at (3,1).
    const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long long error = dx + dy;
    auto plot = [&](long long px, long long py) {
        if (px >= 0 && py >= 0 && px < w && py < h) surface_.setPixel(static_cast<int>(px), static_cast<int>(py), rgb);
    };
    while (!(x0 == x1 && y0 == y1)) {
        plot(x0, y0);
        const long long e2 = 2 * error;
        if (e2 >= dy) { error += dy; x0 += sx; }
        if (e2 <= dx) { error += dx; y0 += sy; }
    }
    if (drawEnd) plot(x1, y1);
    // The pen moves to the requested point, not to the clipped one.
    penPos_ = {x, y};
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    operations_.push_back({CanvasOp::Rectangle, x1, y1, x2, y2, Pen->Color, {}});
    // Corners may come in any order. A rectangle under one pixel wide or high is recorded but not
    // drawn.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // Clip to the surface before walking the pixels.
    const int left = std::max(x1, 0), top = std::max(y1, 0);
    const int right = std::min(x2, surface_.width()), bottom = std::min(y2, surface_.height());
    const QRgb pen = ToQColor(Pen->Color).rgb();
    const QRgb brush = ToQColor(Brush->Color).rgb();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Edges are tested against the unclipped rectangle, so a side cut off by the surface
            // shows no outline. E.g. Rectangle(0,0,3,3): only (1,1) gets the brush colour.
            const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            surface_.setPixel(x, y, edge ? pen : brush);
        }
    Changed();
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    CanvasOp op{CanvasOp::TextOut, x, y, 0, 0, Font->Color, text};
    operations_.push_back(std::move(op));
    // An empty text or a null surface is recorded only: no painting, no pen move, no Changed.
    if (surface_.isNull() || text.empty()) return;
    QFont font = ToQFont(*Font);
    // Antialiasing is switched off on both the font and the painter, so glyph edges are not
    // blended.
    font.setStyleStrategy(QFont::NoAntialias);
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(font);
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    // Text is drawn opaque on the brush colour, with its top left corner at
    // the point.
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(Brush->Color));
    painter.setPen(ToQColor(Font->Color));
    // drawText places the baseline; adding the ascent puts the text's top at y.
    painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    painter.end();
    penPos_ = {x + metrics.horizontalAdvance(qtext), y};
    Changed();
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    operations_.push_back({CanvasOp::Pixel, x, y, 0, 0, color, {}});
    Plot(x, y, color);
    Changed();
}

TColor TCanvas::GetPixel(int x, int y) const {
    // Off the surface returns -1, which no real pixel can give.
    if (x < 0 || y < 0 || x >= surface_.width() || y >= surface_.height()) return -1;
    return ToTColor(surface_.pixel(x, y));
}

void TCanvas::ResizeSurface(int width, int height, TColor background) {
    // Negative sizes clamp to 0, which makes a null image.
    width = std::max(width, 0);
    height = std::max(height, 0);
    // At the same size the existing picture is kept: background is ignored and Changed is not
    // called.
    if (!surface_.isNull() && surface_.width() == width && surface_.height() == height) return;
    surface_ = QImage(width, height, QImage::Format_RGB32);
    surface_.fill(ToQColor(background));
    Changed();
}

void TCanvas::ClearSurface(TColor background) {
    // With a null surface this does nothing and does not call Changed.
    if (surface_.isNull()) return;
    surface_.fill(ToQColor(background));
    Changed();
}
