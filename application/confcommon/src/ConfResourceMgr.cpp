/*
 * Builds the paths of language files and looks up their texts by section and key. TextResourceMgr
 * merely joins the path, so a missing file shows up first in GetResInfo, as an empty text. Each
 * lookup goes to the profile call again; this code keeps no texts.
 */
#include "ConfResourceMgr.h"

#include "ConfGlobalUtil.h"
#include "ConfTrace.h"

#include <windows.h>

namespace {
const DWORD RES_INFO_BUFFER_UNITS = 260;
const wchar_t* const LANGUAGE_FILE_EXTENSION = L".elp";

// Each backslash-"n" pair becomes one line feed, left to right; the line
// feeds put in are not searched again.
void ReplaceLineFeedEscapes(std::wstring& wstrText)
{
    std::wstring::size_type nPos = 0;
    while ((nPos = wstrText.find(L"\\n", nPos)) != std::wstring::npos) {
        // Two characters become one: the four characters a, backslash, n, b turn into three. The
        // step after it moves past the new line feed.
        wstrText.replace(nPos, 2, 1, L'\n');
        ++nPos;
    }
}
} // namespace

TextResource::TextResource(const std::wstring& wstrPath) : m_strPath(wstrPath) {}

std::wstring TextResource::GetResInfo(const std::wstring& wstrSection, const std::wstring& wstrKey)
{
    if (wstrSection.empty()) {
        TRACE_WARN("TextResource::GetResInfo ==> section is empty string!");
        return std::wstring();
    }
    if (wstrKey.empty())
        return std::wstring();

    // Longer texts are cut to 259 characters, before the escapes are replaced.
    wchar_t wszText[RES_INFO_BUFFER_UNITS] = {0};
    DWORD dwRead = GetPrivateProfileStringW(wstrSection.c_str(), wstrKey.c_str(), L"", wszText,
                                            RES_INFO_BUFFER_UNITS, m_strPath.c_str());
    // A key that is present but empty also reads 0 characters and is traced; the method still
    // returns normally.
    if (dwRead == 0) {
        TRACE_ERR("GetResInfo  failed! section name: " << wstring_2_utf8(wstrSection)
                  << ", key name: " << wstring_2_utf8(wstrKey));
    }
    std::wstring wstrText(wszText);
    ReplaceLineFeedEscapes(wstrText);
    return wstrText;
}

TextResource* TextResourceMgr::CreateTextResource(std::wstring wstrName)
{
    std::wstring wstrPath = m_strLanguagePath;
    wstrPath += wstrName;
    wstrPath += LANGUAGE_FILE_EXTENSION;
    return new TextResource(wstrPath);
}
