// Demo host: starts the update service, scripts the simulated SDK, loads
// Amblex.dll from its folder, describes the component, creates a controller
// against the host stand-in, sends it host commands, plays a conference and
// deletes it, printing the SDK calls and the component's commands step by
// step; then prints the configuration file, "confaudio.ini", the messages
// the update service received and the trace lines the component wrote.
#include "DemoConference.h"
#include "DemoConfig.h"
#include "DemoFiles.h"
#include "DemoHostCommands.h"
#include "DemoSdk.h"
#include "DemoUpdateService.h"
#include "LoadedHarness.h"
#include "SupportFiles.h"

#include <objidl.h>
#include <gdiplus.h>
#include <cstdio>
#include <string>

namespace {

std::wstring PrepareTraceFile()
{
    std::wstring wstrPath = demo::FreshTempFile(L"AmblexDemo_trace.txt");
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrPath.c_str());
    if (GetEnvironmentVariableW(L"MC_TRACE_LEVEL", nullptr, 0) == 0)
        SetEnvironmentVariableW(L"MC_TRACE_LEVEL", L"3");
    return wstrPath;
}

void DescribeComponent(confhost::ComponentLibrary& library)
{
    const int nComID = static_cast<int>(confhost::CONF_COM_IID_AUDIO);
    confhost::ComInfo info = {};
    bool bFound = library.GetComponentInfo(nComID, &info);
    printf("GetComponentInfo(%d): %s\n", nComID, bFound ? "found" : "not found");
    if (bFound)
        printf("  size %u, id %u, name \"%s\", alias \"%s\", flag %u\n", info.nSize, info.nComID, info.szComName,
               info.szComAlias, info.nComFlag);
}

void PrintCommands(const confhost::ComMgr& comMgr)
{
    printf("Commands the component sent while it was created:\n");
    for (const confhost::HostCommand& cmd : comMgr.Commands())
        printf("  sender %u -> target 0x%X: command %u, wParam %lu, lParam %ld, data %p, length %u\n", cmd.nSenderID,
               cmd.nTargetID, cmd.nCmdID, static_cast<unsigned long>(cmd.wParam), static_cast<long>(cmd.lParam),
               cmd.pData, cmd.nDataLen);
}

// The controller made by the DLL for the host, which sends it commands and
// plays a conference with it, then deletes it.
void RunController(LoadedHarness& host)
{
    DescribeComponent(host.Library());
    host.m_Attendee.m_Mgr.m_Native.m_nUserID = 1001;
    const bool bCreated = host.Create();
    confhost::ComponentView* pController = host.Controller();
    printf("CreateComponentInstance(%u): controller %p\n", confhost::CONF_COM_IID_AUDIO,
           static_cast<void*>(pController));
    if (bCreated)
        printf("  component id %u, name \"%s\"\n", pController->GetComID(), pController->GetComInfo()->szComName);
    PrintCommands(host.m_ComMgr);
    if (!bCreated)
        return;
    demo::SendHostCommands(host);
    demo::PlayConference(host);
    host.Delete();
    printf("DeleteComponentInstance: done\n");
}

bool RunComponent(const std::wstring& wstrExeDir)
{
    // A real host starts GDI+ before it loads its components.
    Gdiplus::GdiplusStartupInput gdiplusInput;
    ULONG_PTR gdiplusToken = 0;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
    bool bLoaded = false;
    {
        LoadedHarness host(demo::WriteLanguageFolder(), nullptr, ComponentHarness::CREATE_LATER);
        bLoaded = host.Loaded();
        if (bLoaded)
            RunController(host);
        else
            printf("Amblex.dll could not be loaded from %ls\n", wstrExeDir.c_str());
    }
    Gdiplus::GdiplusShutdown(gdiplusToken);
    return bLoaded;
}

} // namespace

int main()
{
    std::wstring wstrTraceFile = PrepareTraceFile();
    std::wstring wstrExeDir = support::ExeFolder();

    demo::UpdateServiceProcess updateService;
    updateService.Start(wstrExeDir);
    demo::EnsureDefaultConfig(wstrExeDir);
    demo::ScriptSdk();

    bool bLoaded = RunComponent(wstrExeDir);

    demo::PrintConfig(wstrExeDir);
    updateService.StopAndReport();
    printf("Trace lines:\n");
    demo::PrintFile(wstrTraceFile, "(no trace lines)");
    return bLoaded ? 0 : 1;
}
