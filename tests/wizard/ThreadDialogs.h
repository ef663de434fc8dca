// The wizard's dialog as the tests find it among the windows of the thread.
#pragma once
#include <windows.h>

#include <vector>

// The top-level dialogs ("#32770") of the calling thread that are still
// windows.
std::vector<HWND> ThreadDialogs();
