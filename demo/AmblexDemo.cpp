// Demo host: starts the update service, scripts the simulated SDK, loads
// Amblex.dll from its folder, describes the component, creates a controller
// against the host stand-in, sends it host commands, plays a conference and
// deletes it, printing the SDK calls and the component's commands step by
// step; then prints the configuration file, "confaudio.ini", the messages
// the update service received and the trace lines the component wrote.
#include "AmblexLoader.h"
#include "DemoConference.h"
#include "DemoConfig.h"
#include "DemoFiles.h"
#include "DemoHostCommands.h"
#include "DemoSdk.h"
#include "DemoUpdateService.h"
#include "HostAttendee.h"
#include "HostComMgr.h"

#include <objidl.h>
#include <gdiplus.h>
#include <cstdio>
#include <string>

namespace {

const int COMPONENT_ID_AUDIO = 4;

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
    confhost::ComInfo info = {};
    bool bFound = library.GetComponentInfo(COMPONENT_ID_AUDIO, &info);
    printf("GetComponentInfo(%d): %s\n", COMPONENT_ID_AUDIO, bFound ? "found" : "not found");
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

void RunController(confhost::ComponentLibrary& library)
{
    confhost::ComMgr comMgr;
    confhost::AttendeeComponent attendee;
    attendee.m_Mgr.m_Native.m_nUserID = 1001;
    comMgr.RegisterComponent(confhost::HOST_COM_IID_ATTENDEE, &attendee);
    comMgr.OwnTextResourceMgr().SetLanguagePath(demo::WriteLanguageFolder());

    confhost::ComCreateInfo createInfo = {};
    createInfo.pIComMgr = &comMgr;
    confhost::ComponentView* pController = library.CreateComponentInstance(COMPONENT_ID_AUDIO, &createInfo);
    printf("CreateComponentInstance(%d): controller %p\n", COMPONENT_ID_AUDIO, static_cast<void*>(pController));
    if (pController != nullptr)
        printf("  component id %u, name \"%s\"\n", pController->GetComID(), pController->GetComInfo()->szComName);
    PrintCommands(comMgr);
    if (pController == nullptr)
        return;
    comMgr.RegisterController(COMPONENT_ID_AUDIO, pController);
    demo::SendHostCommands(comMgr);
    demo::PlayConference(comMgr);
    comMgr.Unregister(COMPONENT_ID_AUDIO);
    library.DeleteComponentInstance(pController);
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
        confhost::ComponentLibrary library;
        bLoaded = library.Load(wstrExeDir + L"Amblex.dll");
        if (bLoaded) {
            DescribeComponent(library);
            RunController(library);
        } else {
            printf("Amblex.dll could not be loaded from %ls\n", wstrExeDir.c_str());
        }
    }
    Gdiplus::GdiplusShutdown(gdiplusToken);
    return bLoaded;
}

} // namespace

int main()
{
    std::wstring wstrTraceFile = PrepareTraceFile();
    std::wstring wstrExeDir = confhost::HostExeDirectory();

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
