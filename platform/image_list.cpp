/*
 * Builds the icons of an image list. Each icon is taken from the desktop icon theme by name. Its
 * fallback is either a stock pixmap from the style or a 16 by 16 picture drawn through
 * TImagePainter, which converts colours and points and forwards to a QPainter. Icons are kept in
 * the order added and looked up by index.
 */
#include "image_list.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

constexpr int kImageSize = 16;

QStyle::StandardPixmap StylePixmap(TStockImage image) {
    switch (image) {
    case siFile: return QStyle::SP_FileIcon;
    case siOpen: return QStyle::SP_DialogOpenButton;
    case siSave: return QStyle::SP_DialogSaveButton;
    case siClose: return QStyle::SP_DialogCloseButton;
    case siHelp: return QStyle::SP_DialogHelpButton;
    case siNewFolder: return QStyle::SP_FileDialogNewFolder;
    case siRun: return QStyle::SP_MediaPlay;
    case siOpenFolder: return QStyle::SP_DirOpenIcon;
    }
    // Reached only for values outside the enum.
    return QStyle::SP_FileIcon;
}

// The picture is drawn before fromTheme is called, so it is built even when the theme has the
// icon. painter.end() finishes the drawing before the pixmap is wrapped.
QIcon Drawn(const std::function<void(TImagePainter&)>& draw) {
    QPixmap pixmap(kImageSize, kImageSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    TImagePainter image(painter);
    draw(image);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

void TImagePainter::SetPen(TColor color, double width) { painter_.setPen(QPen(ToQColor(color), width)); }

void TImagePainter::SetBrush(TColor color) { painter_.setBrush(ToQColor(color)); }

void TImagePainter::Line(TPointF from, TPointF to) {
    painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void TImagePainter::Ellipse(TPointF centre, double radiusX, double radiusY) {
    painter_.drawEllipse(QPointF(centre.x, centre.y), radiusX, radiusY);
}

void TImagePainter::Rectangle(double left, double top, double width, double height) {
    painter_.drawRect(QRectF(left, top, width, height));
}

void TImagePainter::Polyline(std::initializer_list<TPointF> points) {
    std::vector<QPointF> corners;
    for (const TPointF& p : points) corners.emplace_back(p.x, p.y);
    // Draws open segments; the shape is not closed.
    painter_.drawPolyline(corners.data(), static_cast<int>(corners.size()));
}

TImageList::TImageList(TComponent* Owner) : TComponent(Owner) {}

void TImageList::AddThemed(const char* themeName, TStockImage standIn) {
    icons_.push_back(QIcon::fromTheme(themeName, QApplication::style()->standardIcon(StylePixmap(standIn))));
}

void TImageList::AddThemed(const char* themeName, const std::function<void(TImagePainter&)>& draw) {
    icons_.push_back(QIcon::fromTheme(themeName, Drawn(draw)));
}

QIcon TImageList::Icon(int index) const {
    // Out-of-range indices give a null icon.
    if (index < 0 || index >= Count()) return QIcon();
    return icons_[static_cast<std::size_t>(index)];
}
