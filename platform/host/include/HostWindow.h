// The host's main window: visible and framed, on the thread that makes it
// (the thread of the controller the host creates), the parent of the
// component's windows. The host runs that thread's messages with the
// support library's loops while it waits for something.
#pragma once
#include "SupportWindow.h"

namespace confhost {

class HostParentWindow : public support::OwnerWindow {
public:
    HostParentWindow();
};

} // namespace confhost
