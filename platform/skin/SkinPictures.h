// Pictures and images. A picture is decoded from its PNG file by GDI+, which
// the process has started (the library never starts it), when it is first
// needed; it is handed out as a new 32-bit premultiplied DIB section each
// time it is exported.
#pragma once
#include "SkinObjects.h"

namespace zorvi {

// The largest picture decoded or exported, at 4 bytes a pixel: above what a
// caller may refuse (64 MiB), so that such a picture can be handed out.
constexpr unsigned long long kMaxPictureBytes = 256ull << 20;
// The only depth a picture is exported with.
constexpr LONG kExportDepth = 32;

SkinPicture* NewPicture(const std::wstring& wstrName, const std::wstring& wstrFile);
// Decodes the picture unless it is already; false when it cannot be, which
// is reported once.
bool DecodePicture(SkinPicture& picture);
// A new DIB section of the picture, every pixel weighed by nAlpha / 255;
// null when the picture has no pixels.
HBITMAP ExportPicture(SkinPicture& picture, LONG nAlpha);
// The picture as one DIB section kept for painting; null without pixels.
HBITMAP PaintBitmap(SkinPicture& picture);

// An image of the skin (held by the resource) or a created one (held by its
// creator until released).
SkinImage* NewImage(SkinResource& res, SkinPicture* pPicture, const std::wstring& wstrName, bool bCreated);
// A new image of the picture in that file, read now and decoded when first
// needed (a file of another kind than PNG is decoded now); null when the
// file is no picture: not a whole PNG file, or one GDI+ cannot decode.
SkinImage* CreateImageFromFile(SkinResource& res, const std::wstring& wstrPath);
// A property takes or lets go of its reference.
void HoldImage(SkinImage* pImage);
void DropImage(SkinImage* pImage);

} // namespace zorvi
