/*
 * Checks the raw bytes of a profile in stages, each relying on the one before: byte-order mark,
 * even length, decoding, no zero character, then line by line. The section count and the
 * in-section flag live in the outer loop and are updated by the line parser. The first problem
 * ends the read, so the content may then be partly filled.
 */
#include "LongRunConfigFile.h"

#include "TestSupport.h"

#include <set>

namespace longrun {

namespace {

const std::set<std::wstring> AUDIO_KEYS = {L"Mic_Device", L"Speaker_Device", L"Mic_Volume", L"Speaker_Volume"};

bool IsNumber(const std::wstring& wstrValue)
{
    // An empty value and a lone "-" both leave nAt at the end, so neither passes; "-5" does. The
    // size of the number is not limited.
    size_t nAt = !wstrValue.empty() && wstrValue[0] == L'-' ? 1 : 0;
    if (nAt == wstrValue.size())
        return false;
    for (; nAt < wstrValue.size(); ++nAt) {
        if (wstrValue[nAt] < L'0' || wstrValue[nAt] > L'9')
            return false;
    }
    return true;
}

std::wstring DecodeUtf16(const std::string& strBytes)
{
    std::wstring wstrText;
    // Starts after the two mark bytes, low byte first: 41 00 becomes 'A'. The unsigned casts keep
    // bytes from 80 up from being sign-extended into the other half.
    for (size_t i = 2; i + 1 < strBytes.size(); i += 2)
        wstrText.push_back(static_cast<wchar_t>(static_cast<unsigned char>(strBytes[i]) |
                                                (static_cast<unsigned char>(strBytes[i + 1]) << 8)));
    return wstrText;
}

// One line of the file; what is wrong with it, empty when it is valid.
std::string ReadLine(const std::wstring& wstrLine, int& nAudioSections, bool& bInAudio, ConfigFileContent& content)
{
    if (wstrLine.empty() || wstrLine[0] == L';')
        return std::string();
    if (wstrLine[0] == L'[') {
        if (wstrLine.back() != L']' || wstrLine != L"[Audio]")
            return "unexpected section line \"" + ToUtf8(wstrLine) + "\"";
        // A repeated section passes here; only the count checked after the last line rejects it.
        ++nAudioSections;
        bInAudio = true;
        return std::string();
    }
    const size_t nEquals = wstrLine.find(L'=');
    if (!bInAudio || nEquals == std::wstring::npos || nEquals == 0)
        return "a line that is no profile line: \"" + ToUtf8(wstrLine) + "\"";
    const std::wstring wstrKey = wstrLine.substr(0, nEquals);
    const std::wstring wstrValue = wstrLine.substr(nEquals + 1);
    if (AUDIO_KEYS.count(wstrKey) == 0)
        return "an unexpected key \"" + ToUtf8(wstrKey) + "\"";
    // emplace keeps the first value and reports a repeat. Keys already in the map count too, so
    // the caller must pass empty content.
    if (!content.mapAudio.emplace(ToUtf8(wstrKey), ToUtf8(wstrValue)).second)
        return "the key " + ToUtf8(wstrKey) + " twice";
    if ((wstrKey == L"Mic_Volume" || wstrKey == L"Speaker_Volume") && !IsNumber(wstrValue))
        return ToUtf8(wstrKey) + " holds \"" + ToUtf8(wstrValue) + "\"";
    return std::string();
}

} // namespace

std::string ReadConfigFile(const std::wstring& wstrPath, ConfigFileContent& content)
{
    const std::string strBytes = ReadTextFile(wstrPath);
    if (strBytes.size() < 2 || strBytes.compare(0, 2, "\xFF\xFE", 2) != 0)
        return "config.ini is missing or lost its byte-order mark";
    // Decoding would silently drop an odd last byte.
    if (strBytes.size() % 2 != 0)
        return "config.ini has an odd number of bytes";
    const std::wstring wstrText = DecodeUtf16(strBytes);
    if (wstrText.find(L'\0') != std::wstring::npos)
        return "config.ini holds a zero character";
    int nAudioSections = 0;
    bool bInAudio = false;
    size_t nStart = 0;
    while (nStart < wstrText.size()) {
        size_t nEnd = wstrText.find(L'\n', nStart);
        if (nEnd == std::wstring::npos)
            nEnd = wstrText.size();
        std::wstring wstrLine = wstrText.substr(nStart, nEnd - nStart);
        if (!wstrLine.empty() && wstrLine.back() == L'\r')
            wstrLine.pop_back();
        const std::string strProblem = ReadLine(wstrLine, nAudioSections, bInAudio, content);
        if (!strProblem.empty())
            return "config.ini has " + strProblem;
        // Without a final line feed, nEnd is the text's size, so this steps past it and ends the
        // loop.
        nStart = nEnd + 1;
    }
    if (nAudioSections != 1)
        return "config.ini has " + std::to_string(nAudioSections) + " [Audio] sections";
    return std::string();
}

} // namespace longrun
