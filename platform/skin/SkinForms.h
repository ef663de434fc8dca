// Building a layout of a resource on a window.
#pragma once
#include "SkinObjects.h"

namespace zorvi {

// Null when hOwner is no window.
SkinForm* BuildForm(SkinResource& res, const LayoutDef& def, HWND hOwner);

} // namespace zorvi
