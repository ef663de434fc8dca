// What a control holds and shows: each change goes to the model first and
// then to the control's window, when it has one.
#pragma once
#include "SkinObjects.h"

namespace zorvi {

// Where the layout values put a control in a parent of that size. Per axis
// (P2, P3, P4 across, P7, P8, P9 down), with mode M and size mode S:
//   M 0: anchored at the near edge, P2 from it; S 3 size P4, S 1 up to P4
//        from the far edge, otherwise P4 percent of the parent
//   M 1: centred, moved by P2; S 3 size P4, otherwise P4 percent
//   M 2: anchored at the far edge, P3 from it; S 3 size P4, S 0 from P4
//        off the near edge, otherwise P4 percent
//   any other M: the whole parent
// P0, P1, P5 and P6 are kept but do not place anything.
RECT PlaceInParent(const LayoutValues& layout, LONG nParentWidth, LONG nParentHeight);
// As a real skin library does, a layout whose windows are not shown is only
// recorded: the control and its children are placed at once while the
// form's windows are shown, and otherwise the whole form once, when they
// are shown (PlacePending).
void RequestPlacement(Control& ctrl);
void RequestPlacement(SkinForm& form);
// What was put off: the rectangles worked out and the windows moved.
void PlacePending(SkinForm& form);
// The rectangles of a form whose placement was put off, worked out without
// moving its windows (for the test exports).
void UpdatePendingRects(SkinForm& form);
// The rectangles of every control worked out, before the windows are made.
void PlaceRects(SkinForm& form);
// The rectangle of the control's window in its parent: the placed one, and
// a combo box's with its drop-down list below.
RECT WindowRect(const Control& ctrl);
// The height of a combo box's closed box, inside its border.
LONG ComboItemHeight(const Control& ctrl);
// A combo box's closed box made that high, as when its window was made or
// moved; nothing for other classes.
void FitComboBox(const Control& ctrl);
// The placed rectangle in the client coordinates of the layout's window.
RECT RectInForm(const Control& ctrl);

void SetControlText(Control& ctrl, const std::wstring& wstrText);
void SetControlPosition(Control& ctrl, const DUIPosition& pos);
// The new item's index.
int AddComboItem(Control& ctrl, const std::wstring& wstrText, int nData);
void RemoveComboItems(Control& ctrl);
// An index outside the items selects none and empties the box, as a real
// combo box does.
void SetComboSelection(Control& ctrl, int nIndex);
// The selection as the combo box's window has it now, shown in the box.
void TakeComboSelection(Control& ctrl);
// False, with nothing changed, when the minimum is above the maximum.
bool SetSliderRange(Control& ctrl, int nMin, int nMax);
// Kept within the range.
void SetSliderPos(Control& ctrl, int nPos);
// The thumb's position as the trackbar has it now.
void TakeSliderPos(Control& ctrl);
void SetSliderLevel(Control& ctrl, short nLevel);
// How much of a channel that long a level of the control fills, the level
// kept within its range.
LONG LevelExtent(const Control& ctrl, short nLevel, LONG nChannel);

} // namespace zorvi
