// The windows of a layout: a container over the owner's client area that
// follows the owner's size, one real window per control (a panel for a
// class without a window of its own), and the user's input turned into the
// notifications sent to the owner on its thread.
#pragma once
#include "SkinObjects.h"

namespace zorvi {

// False when the owner is no window or the container cannot be made.
bool CreateFormWindows(SkinForm& form);
void ActivateForm(SkinForm& form);

// Input as the control's window reports it to its parent (the same road as a
// real click, choice, release or key). False without a window of that kind.
bool ClickButton(Control& ctrl);
bool ChooseComboItem(Control& ctrl, int nIndex);
bool ReleaseSlider(Control& ctrl, int nPos);
bool PressKey(HWND hWnd, int nVirtualKey);

// Whether a user could act on the control: its window is shown and enabled,
// and so is every window it lies in.
bool UserCanReach(const Control& ctrl);
// A key as the keyboard gives it: posted to the window that has the focus on
// the thread of the newest layout, when that window lies in the layout, and
// to the layout's own window otherwise. False without a layout window.
bool PostKeyToFocus(int nVirtualKey);

} // namespace zorvi
