// Language text resources: one language file per component, read by key.
#pragma once
#include <string>

class TextResource {
public:
    explicit TextResource(const std::wstring& wstrPath);

    // The text of a key ("\n" in the file stands for a line feed); empty
    // when it cannot be read.
    std::wstring GetResInfo(const std::wstring& wstrSection, const std::wstring& wstrKey);

    const std::wstring& GetPath() const { return m_strPath; }

private:
    std::wstring m_strPath;
};

// The host's text-resource manager, as the component sees it: the host owns
// it, and its layout (two wide strings) is shared with the host.
class TextResourceMgr {
public:
    // A new text resource for m_strLanguagePath + wstrName + ".elp"; the
    // caller owns it.
    TextResource* CreateTextResource(std::wstring wstrName);

private:
    std::wstring m_strReserved;
    std::wstring m_strLanguagePath; // ends with a backslash
};
