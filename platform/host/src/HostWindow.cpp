/*
 * Passes a fixed place, size, title and style to the support library's window.
 */
#include "HostWindow.h"

namespace confhost {

HostParentWindow::HostParentWindow()
    : support::OwnerWindow(
          support::WindowShape(80, 60, 900, 700, L"Conference", WS_OVERLAPPEDWINDOW | WS_VISIBLE, COLOR_APPWORKSPACE))
{}

} // namespace confhost
