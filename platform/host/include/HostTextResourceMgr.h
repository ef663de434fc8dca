// The host's text-resource manager: it knows the conference's language folder.
#pragma once
#include <string>

namespace confhost {

class TextResourceMgr {
public:
    // wstrLanguagePath ends with a backslash.
    explicit TextResourceMgr(const std::wstring& wstrLanguagePath = std::wstring())
        : m_strLanguagePath(wstrLanguagePath)
    {
    }
    void SetLanguagePath(const std::wstring& wstrLanguagePath) { m_strLanguagePath = wstrLanguagePath; }
    const std::wstring& LanguagePath() const { return m_strLanguagePath; }

private:
    std::wstring m_strReserved;
    std::wstring m_strLanguagePath;
};
static_assert(sizeof(TextResourceMgr) == 2 * sizeof(std::wstring), "two wide strings");

} // namespace confhost
