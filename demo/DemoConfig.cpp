#include "DemoConfig.h"
#include "DemoFiles.h"

#include <windows.h>
#include <cstdio>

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
    FILE* pFile = _wfopen(wstrPath.c_str(), L"wb");
    if (pFile == nullptr) {
        printf("config.ini: could not be written beside the demo\n");
        return;
    }
    fputs("[Audio]\r\n", pFile);
    fclose(pFile);
    printf("config.ini: wrote a default one with an empty [Audio] section\n");
}

void PrintConfig(const std::wstring& wstrExeDir)
{
    printf("config.ini beside the demo:\n");
    if (FileExists(wstrExeDir + L"oemc.ini"))
        printf("(an oemc.ini lies beside the demo: it may place the configuration file elsewhere)\n");
    PrintFile(ConfigPath(wstrExeDir), "(no config.ini)");
}

} // namespace demo
