// How controls look: the images, text formats and margins their properties
// hold, drawn into their real windows. Classes without a picture or a text
// format set keep the system's own look.
#pragma once
#include "SkinObjects.h"

#include <commctrl.h>

namespace zorvi {

// The control's window, or every layout's windows, paint again; a window
// that is not shown is left alone, since showing it paints it whole.
void RepaintControl(const Control& ctrl);
void RepaintForms();
// A slider's level bar after its level changed from nOldLevel.
void RepaintLevel(const Control& ctrl, short nOldLevel);

// A font's new record; its painting font is made again from it.
void SetFontRecord(SkinFont& font, const DUIFontData& data);

// Draws the image into rc by its geometry, blended by its alpha.
void DrawImage(HDC hDC, const RECT& rc, SkinImage& image);

// Owner-drawn statics and buttons, a combo box's items and closed box, the
// slider's channel, level and thumb, and the panels of other classes.
void PaintStatic(const Control& ctrl, const DRAWITEMSTRUCT& dis);
void PaintButton(const Control& ctrl, const DRAWITEMSTRUCT& dis);
void PaintComboItem(const Control& ctrl, const DRAWITEMSTRUCT& dis);
// Paints the window of a combo box with a picture of its box; false, with
// nothing done, without one: the system paints it.
bool PaintComboBox(const Control& ctrl);
LRESULT PaintSliderStage(const Control& ctrl, const NMCUSTOMDRAW& draw);
// Paints the window of a slider with pictures of its channel and thumb, as
// its custom draw does, only where it needs painting; false, with nothing
// done, without both pictures: the trackbar paints it (PaintSliderStage).
bool PaintSlider(const Control& ctrl);
void PaintPanel(const Control& ctrl, HDC hDC);

} // namespace zorvi
