/*
 * Prepares the files the component reads and prints the configuration afterwards. The default
 * configuration has to be written before the component is loaded, and the language folder's path
 * is handed to the host; PrintConfig belongs after the run, when it shows what was stored.
 */
#include "DemoConfig.h"
#include "DemoFiles.h"
#include "SupportFiles.h"

#include <windows.h>
#include <cstdio>

namespace demo {

namespace {

// The folder must end with a backslash, as the file name is simply appended.
std::wstring ConfigPath(const std::wstring& wstrExeDir)
{
    return wstrExeDir + L"config.ini";
}

} // namespace

void EnsureDefaultConfig(const std::wstring& wstrExeDir)
{
    std::wstring wstrPath = ConfigPath(wstrExeDir);
    // An existing file is never overwritten, so settings from an earlier run carry over into this
    // one.
    if (support::FileExists(wstrPath)) {
        printf("config.ini: already beside the demo, kept as it is\n");
        return;
    }
    // UTF-16LE with a byte-order mark, as an installed client's: the
    // profile functions then keep device names outside the ANSI code page.
    if (!support::WriteUtf16File(wstrPath, L"[Audio]\r\n")) {
        printf("config.ini: could not be written beside the demo\n");
        return;
    }
    printf("config.ini: wrote a default one (UTF-16LE) with an empty [Audio] section\n");
}

std::wstring WriteLanguageFolder()
{
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    const std::wstring wstrFolder = std::wstring(wszTemp) + L"AmblexDemo_language\\";
    // The result is not needed: the call also fails when the folder is already there, and a folder
    // that could not be made shows as a failed write below.
    CreateDirectoryW(wstrFolder.c_str(), nullptr);
    const bool bWritten =
        support::WriteUtf16File(wstrFolder + L"Audio.elp",
                                L"[ConfAudioDUI_Text]\r\n"
                                L"strVoiceUserReachMax=The conference has as many voice users as it may\r\n"
                                L"strNegotiateFaliled=The audio could not be negotiated\r\n"
                                L"strStopPrivateVChat=The private voice chat has ended\r\n");
    printf("Audio.elp: %s in the host's language folder %ls\n", bWritten ? "written" : "could not be written",
           wstrFolder.c_str());
    // Returned even when the write failed; the printed line is the only sign of that.
    return wstrFolder;
}

void PrintConfig(const std::wstring& wstrExeDir)
{
    printf("config.ini beside the demo:\n");
    if (support::FileExists(wstrExeDir + L"oemc.ini"))
        printf("(an oemc.ini lies beside the demo: it may place the configuration file elsewhere)\n");
    PrintFile(ConfigPath(wstrExeDir), "(no config.ini)");
    printf("confaudio.ini beside the demo:\n");
    PrintFile(wstrExeDir + L"confaudio.ini", "(no confaudio.ini)");
}

} // namespace demo
