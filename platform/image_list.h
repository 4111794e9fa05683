// The pictures of actions, menu items and tool buttons: taken from the
// desktop's icon theme by name, with a stand-in where the theme lacks one.
#pragma once

#include "components.h"
#include "graphics.h"

#include <QIcon>
#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

// Pictures every style has.
enum TStockImage { siFile, siOpen, siSave, siClose, siHelp, siNewFolder, siRun, siOpenFolder };

struct TPointF {
    double x = 0;
    double y = 0;
};

// Draws one small picture, smoothed, in pixel coordinates of its 16 by 16
// square. Shapes are outlined with the pen and filled with the brush, which
// is none until one is set.
class TImagePainter {
public:
    explicit TImagePainter(QPainter& painter) : painter_(painter) {}
    void SetPen(TColor color, double width);
    void SetBrush(TColor color);
    void Line(TPointF from, TPointF to);
    void Ellipse(TPointF centre, double radiusX, double radiusY);
    void Rectangle(double left, double top, double width, double height);
    void Polyline(std::initializer_list<TPointF> points);

private:
    QPainter& painter_;
};

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* Owner);
    // The theme's picture of that name, else the style's stock picture.
    void AddThemed(const char* themeName, TStockImage standIn);
    // The theme's picture of that name, else the drawing.
    void AddThemed(const char* themeName, const std::function<void(TImagePainter&)>& draw);
    QIcon Icon(int index) const;  // an empty icon for an index it lacks
    int Count() const { return static_cast<int>(icons_.size()); }

private:
    std::vector<QIcon> icons_;
};
