// Demo host: loads Amblex.dll from its folder, describes the component,
// creates a controller against the host stand-in, deletes it, and prints the
// commands the component sent and the trace lines it wrote.
#include "AmblexLoader.h"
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
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    std::wstring wstrPath = std::wstring(wszTemp) + L"AmblexDemo_trace.txt";
    DeleteFileW(wstrPath.c_str());
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrPath.c_str());
    if (GetEnvironmentVariableW(L"MC_TRACE_LEVEL", nullptr, 0) == 0)
        SetEnvironmentVariableW(L"MC_TRACE_LEVEL", L"3");
    return wstrPath;
}

void PrintFile(const std::wstring& wstrPath)
{
    FILE* pFile = _wfopen(wstrPath.c_str(), L"rb");
    if (pFile == nullptr) {
        printf("(no trace lines)\n");
        return;
    }
    char szBuf[4096];
    size_t n;
    while ((n = fread(szBuf, 1, sizeof(szBuf), pFile)) > 0)
        fwrite(szBuf, 1, n, stdout);
    fclose(pFile);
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

void RunController(confhost::ComponentLibrary& library, const std::wstring& wstrExeDir)
{
    confhost::ComMgr comMgr;
    confhost::AttendeeComponent attendee;
    attendee.m_Mgr.m_Native.m_nUserID = 1001;
    comMgr.RegisterComponent(confhost::HOST_COM_IID_ATTENDEE, &attendee);
    comMgr.OwnTextResourceMgr().SetLanguagePath(wstrExeDir + L"language\\en-US\\");

    confhost::ComCreateInfo createInfo = {};
    createInfo.pIComMgr = &comMgr;
    confhost::ComponentView* pController = library.CreateComponentInstance(COMPONENT_ID_AUDIO, &createInfo);
    printf("CreateComponentInstance(%d): controller %p\n", COMPONENT_ID_AUDIO, static_cast<void*>(pController));
    if (pController != nullptr) {
        comMgr.RegisterController(COMPONENT_ID_AUDIO, pController);
        printf("  component id %u, name \"%s\"\n", pController->GetComID(), pController->GetComInfo()->szComName);
    }
    printf("Commands the component sent:\n");
    for (const confhost::HostCommand& cmd : comMgr.Commands())
        printf("  sender %u -> target 0x%X: command %u, wParam %lu, lParam %ld, data %p, length %u\n", cmd.nSenderID,
               cmd.nTargetID, cmd.nCmdID, static_cast<unsigned long>(cmd.wParam), static_cast<long>(cmd.lParam),
               cmd.pData, cmd.nDataLen);
    if (pController != nullptr) {
        comMgr.Unregister(COMPONENT_ID_AUDIO);
        library.DeleteComponentInstance(pController);
        printf("DeleteComponentInstance: done\n");
    }
}

} // namespace

int main()
{
    std::wstring wstrTraceFile = PrepareTraceFile();

    // A real host starts GDI+ before it loads its components.
    Gdiplus::GdiplusStartupInput gdiplusInput;
    ULONG_PTR gdiplusToken = 0;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);

    std::wstring wstrExeDir = confhost::HostExeDirectory();
    int nResult = 0;
    {
        confhost::ComponentLibrary library;
        if (library.Load(wstrExeDir + L"Amblex.dll")) {
            DescribeComponent(library);
            RunController(library, wstrExeDir);
        } else {
            printf("Amblex.dll could not be loaded from %ls\n", wstrExeDir.c_str());
            nResult = 1;
        }
    }

    Gdiplus::GdiplusShutdown(gdiplusToken);
    printf("Trace lines:\n");
    PrintFile(wstrTraceFile);
    return nResult;
}
