// The skin files of the stand-in, plain UTF-8 text, one record per line:
//
//   # a comment; blank lines are skipped
//   layout <name> <left> <top> <right> <bottom>
//   control <class> <name> <parent> <H> <HS> <V> <VS> <P0> ... <P9> <visible> "<text>"
//
// A layout line starts a layout: its name and its extent (the form
// rectangle). Each control line belongs to the layout above it; <parent> is
// "-" at the top level or the name of a control listed before it in that
// layout. H, HS, V and VS are the horizontal mode, horizontal size mode,
// vertical mode and vertical size mode, P0 to P9 the position record,
// <visible> 1 or 0, and the text is quoted (\" and \\ stand for " and \).
// Names and classes are case-sensitive. A line in error drops the whole
// layout it belongs to; the other layouts are kept.
//
// A control's class properties follow its control line (ClassProps.h, the
// positions in SkinContract.h), each named by its getter:
//
//   prop <control> <getter> <index>... <value>...
//
// with as many index arguments as the getter takes (a VARIANT_BOOL one -1 or
// 0; a LogoObj's image, the state) and the value of its kind: an image, text
// format or drop list by name ("-" for none); a number of its width; a
// flag and four unsigned margins; four 32-bit values; a flag and two
// unsigned sizes (ScrollContainer 193); a state from 0 to 3 (LogoObj 197).
//
// The skin image file (.skn) defines what the properties name, read before
// the layout file; a line in error is reported and ignored:
//
//   picture <name> "<file>"     a PNG file, relative to the .skn's folder
//   image <name> <picture> <alpha> <G0> ... <G8>
//   font <name> <height> <width> <weight> <italic> <underline> "<face>"
//   textformat <name> <font|-> <left> <top> <right> <bottom>
//   droplist <name>
//   listprop <drop list> <getter> <index>... <value>...
//
// An image is a picture with the alpha it is exported and drawn with (0 to
// 255) and its geometry record (SkinContract.h). A font's height and width
// are a LOGFONT's, its face at most 13 characters. A drop list's properties
// are those of a combo box's List getters.
#pragma once
#include "SkinObjects.h"

namespace zorvi {

// Reads a whole file; false when it cannot be opened.
bool ReadSkinFile(const std::wstring& wstrPath, std::string& strContent);
// The layouts of a layout file's text, their properties naming the objects
// of res; every error is reported as a diagnostic line that starts with
// strFileName.
std::map<std::wstring, LayoutDef> ParseLayouts(const std::string& strContent, const std::string& strFileName,
                                               const SkinResource& res);
// The objects of a skin image file's text into res; wstrFolder is the
// file's folder, with its trailing separator.
void ParseSkinImageFile(const std::string& strContent, const std::string& strFileName, const std::wstring& wstrFolder,
                        SkinResource& res);

} // namespace zorvi
