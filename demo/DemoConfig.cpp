#include "DemoConfig.h"
#include "DemoFiles.h"

#include <windows.h>
#include <cstdio>
#include <cwchar>

namespace demo {

namespace {

std::wstring ConfigPath(const std::wstring& wstrExeDir)
{
    return wstrExeDir + L"config.ini";
}

} // namespace

void EnsureDefaultConfig(const std::wstring& wstrExeDir)
{
    std::wstring wstrPath = ConfigPath(wstrExeDir);
    if (FileExists(wstrPath)) {
        printf("config.ini: already beside the demo, kept as it is\n");
        return;
    }
    // UTF-16LE with a byte-order mark, as an installed client's: the
    // profile functions then keep device names outside the ANSI code page.
    static const wchar_t s_wszDefault[] = L"\xFEFF[Audio]\r\n";
    FILE* pFile = _wfopen(wstrPath.c_str(), L"wb");
    if (pFile == nullptr ||
        fwrite(s_wszDefault, sizeof(wchar_t), wcslen(s_wszDefault), pFile) != wcslen(s_wszDefault)) {
        printf("config.ini: could not be written beside the demo\n");
        if (pFile != nullptr)
            fclose(pFile);
        return;
    }
    fclose(pFile);
    printf("config.ini: wrote a default one (UTF-16LE) with an empty [Audio] section\n");
}

void PrintConfig(const std::wstring& wstrExeDir)
{
    printf("config.ini beside the demo:\n");
    if (FileExists(wstrExeDir + L"oemc.ini"))
        printf("(an oemc.ini lies beside the demo: it may place the configuration file elsewhere)\n");
    PrintFile(ConfigPath(wstrExeDir), "(no config.ini)");
    printf("confaudio.ini beside the demo:\n");
    PrintFile(wstrExeDir + L"confaudio.ini", "(no confaudio.ini)");
}

} // namespace demo
