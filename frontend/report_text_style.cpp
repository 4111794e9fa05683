/*
 * Sets the report font and colours on a rich-text view.
 */
#include "report_text_style.h"

void ApplyReportTextStyle(TRichEdit* view) {
    view->Font->Name = "Courier";
    view->Font->Height = -16;
    view->Font->Color = RGBColor(237, 233, 143);
    view->Color = RGBColor(1, 118, 156);
}
