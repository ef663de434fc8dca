#include "SkinObjects.h"

#include "SupportText.h"

namespace zorvi {

std::string Utf8(const std::wstring& wstr)
{
    return support::ToUtf8(wstr);
}

// Empty for text that is not UTF-8.
std::wstring Wide(const std::string& str)
{
    return support::FromStrictUtf8(str);
}

} // namespace zorvi
