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
// The skin file (.skn) holds the skin's pictures in later versions; for now
// every line in it other than a comment or a blank is reported and ignored.
#pragma once
#include "SkinObjects.h"

namespace zorvi {

// Reads a whole file; false when it cannot be opened.
bool ReadSkinFile(const std::wstring& wstrPath, std::string& strContent);
// The layouts of a layout file's text; every error is reported as a
// diagnostic line that starts with strFileName.
std::map<std::wstring, LayoutDef> ParseLayouts(const std::string& strContent, const std::string& strFileName);
void CheckSkinImages(const std::string& strContent, const std::string& strFileName);

} // namespace zorvi
