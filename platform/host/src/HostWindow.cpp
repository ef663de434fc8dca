#include "HostWindow.h"

namespace confhost {

namespace {

support::WindowShape ParentShape()
{
    support::WindowShape shape;
    shape.x = 80;
    shape.y = 60;
    shape.nWidth = 900;
    shape.nHeight = 700;
    shape.pwszTitle = L"Conference";
    shape.dwStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    shape.nBackground = COLOR_APPWORKSPACE;
    return shape;
}

} // namespace

HostParentWindow::HostParentWindow() : support::OwnerWindow(ParentShape()) {}

} // namespace confhost
