/*
 * Fills the main window's image list in image-index order, pairing each desktop theme icon name
 * with either a standard style icon or one of the small drawings here, laid out on a 16 by 16
 * grid.
 */
#include "tool_icons.h"

namespace {

constexpr TColor kDarkBlue = RGBColor(0, 0, 160);

// Two crossed blades above two ring handles.
void DrawScissors(TImagePainter& p) {
    p.SetPen(clBlack, 1.2);
    p.Line({4, 1}, {10, 11});
    p.Line({12, 1}, {6, 11});
    p.SetPen(kDarkBlue, 1.4);
    p.Ellipse({4.5, 12.5}, 2.5, 2.5);
    p.Ellipse({11.5, 12.5}, 2.5, 2.5);
}

void DrawCopy(TImagePainter& p) {
    p.SetPen(clBlack, 1);
    p.SetBrush(clWhite);
    // Read as left, top, width and height, the front sheet spans 6.5 to 14.5 and overlaps the back
    // one.
    p.Rectangle(1.5, 1.5, 8, 10);
    p.Rectangle(6.5, 4.5, 8, 10);
    p.SetPen(kDarkBlue, 1);
    // y takes 7, 9 and 11, giving three text lines at 7.5, 9.5 and 11.5.
    for (int y = 7; y <= 12; y += 2) p.Line({8.5, y + 0.5}, {12.5, y + 0.5});
}

void DrawPaste(TImagePainter& p) {
    p.SetPen(clBlack, 1);
    p.SetBrush(RGBColor(160, 110, 40));
    p.Rectangle(2.5, 2.5, 10, 12);
    p.SetBrush(RGBColor(200, 200, 200));
    p.Rectangle(5.5, 1.5, 4, 3);
    p.SetBrush(clWhite);
    p.Rectangle(7.5, 7.5, 7, 7);
}

void DrawSection(TImagePainter& p) {
    p.SetPen(clBlack, 1);
    p.Line({1.5, 1}, {1.5, 14.5});
    p.Line({1.5, 14.5}, {15, 14.5});
    p.SetPen(RGBColor(0, 0, 200), 1.5);
    p.Polyline({{3, 4}, {6, 6}, {9, 5}, {12, 9}, {15, 11}});
}

}  // namespace

void AddToolIcons(TImageList* images) {
    images->AddThemed("document-new", siFile);
    images->AddThemed("document-open", siOpen);
    images->AddThemed("document-save", siSave);
    images->AddThemed("application-exit", siClose);
    images->AddThemed("edit-cut", DrawScissors);
    images->AddThemed("edit-copy", DrawCopy);
    images->AddThemed("edit-paste", DrawPaste);
    images->AddThemed("help-contents", siHelp);
    images->AddThemed("folder-new", siNewFolder);
    images->AddThemed("system-run", siRun);
    images->AddThemed("x-office-spreadsheet", DrawSection);
    images->AddThemed("folder-open", siOpenFolder);
}
