#include "tool_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <functional>

namespace {

constexpr int kIconSize = 16;

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

QIcon Standard(QStyle::StandardPixmap pixmap) {
    return QApplication::style()->standardIcon(pixmap);
}

QIcon DrawnScissors() {
    return Drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.2));
        p.drawLine(QPointF(4, 1), QPointF(10, 11));
        p.drawLine(QPointF(12, 1), QPointF(6, 11));
        p.setPen(QPen(QColor(0, 0, 160), 1.4));
        p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
    });
}

QIcon DrawnCopy() {
    return Drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        p.setPen(QPen(QColor(0, 0, 160), 1));
        for (int y = 7; y <= 12; y += 2) p.drawLine(QPointF(8.5, y + 0.5), QPointF(12.5, y + 0.5));
    });
}

QIcon DrawnPaste() {
    return Drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(160, 110, 40));
        p.drawRect(QRectF(2.5, 2.5, 10, 12));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(5.5, 1.5, 4, 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 7.5, 7, 7));
    });
}

QIcon DrawnSection() {
    return Drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
        p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
        p.setPen(QPen(QColor(0, 0, 200), 1.5));
        const QPointF heads[] = {{3, 4}, {6, 6}, {9, 5}, {12, 9}, {15, 11}};
        p.drawPolyline(heads, 5);
    });
}

}  // namespace

void AddToolIcons(TImageList* images) {
    images->Add(QIcon::fromTheme("document-new", Standard(QStyle::SP_FileIcon)));
    images->Add(QIcon::fromTheme("document-open", Standard(QStyle::SP_DialogOpenButton)));
    images->Add(QIcon::fromTheme("document-save", Standard(QStyle::SP_DialogSaveButton)));
    images->Add(QIcon::fromTheme("application-exit", Standard(QStyle::SP_DialogCloseButton)));
    images->Add(QIcon::fromTheme("edit-cut", DrawnScissors()));
    images->Add(QIcon::fromTheme("edit-copy", DrawnCopy()));
    images->Add(QIcon::fromTheme("edit-paste", DrawnPaste()));
    images->Add(QIcon::fromTheme("help-contents", Standard(QStyle::SP_DialogHelpButton)));
    images->Add(QIcon::fromTheme("folder-new", Standard(QStyle::SP_FileDialogNewFolder)));
    images->Add(QIcon::fromTheme("system-run", Standard(QStyle::SP_MediaPlay)));
    images->Add(QIcon::fromTheme("x-office-spreadsheet", DrawnSection()));
    images->Add(QIcon::fromTheme("folder-open", Standard(QStyle::SP_DirOpenIcon)));
}
