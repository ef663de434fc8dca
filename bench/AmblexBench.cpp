// Benchmark: Amblex.dll loaded through the host stand-in against the
// simulated SDK, each figure timed beside the bare platform work it stands
// for, at trace level 0. Prints medians of several rounds and the ratios.
#include "BenchFigures.h"
#include "LoadedHarness.h"
#include "SupportFiles.h"
#include "vako_sim.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

using namespace confhost;

const uint32_t CONFERENCE = 1001;
const uint32_t BARE_CONFERENCE = 999;
const int ROUNDS = 7;
const double RATIO_GOAL = 1.10;
const double OWN_COST_GOAL_MICROS = 20.0;

typedef int32_t(__cdecl* PFN_SetVolume)(uint32_t confHandle, int32_t nVolume);
typedef void(__cdecl* PFN_Callback)(uint32_t, uint32_t, uint32_t, uint32_t, void*, int32_t);
typedef int32_t(__cdecl* PFN_RegisterCallback)(uint32_t confHandle, uint32_t comID, PFN_Callback pfn);

void __cdecl BareCallback(uint32_t, uint32_t, uint32_t, uint32_t, void*, int32_t) {}

std::wstring ExpandedAppData()
{
    wchar_t wszAppData[MAX_PATH] = {0};
    ExpandEnvironmentStringsW(L"%appdata%", wszAppData, MAX_PATH);
    return wszAppData;
}

// An installation as a client has it: the OEM file beside the program names
// a configuration folder under %appdata%, holding a Unicode "config.ini".
struct BenchInstallation {
    BenchInstallation()
    {
        wstrOemPath = support::ExeFolder() + L"oemc.ini";
        support::WriteTextFile(wstrOemPath, "[loginfo]\r\nconfig_file_directory=%appdata%\\AmblexBench\r\n");
        wstrConfigDir = ExpandedAppData() + L"\\AmblexBench";
        CreateDirectoryW(wstrConfigDir.c_str(), nullptr);
        wstrConfigPath = wstrConfigDir + L"\\config.ini";
        support::WriteUtf16File(wstrConfigPath, L"[Audio]\r\nMic_Volume=50\r\n");
    }
    ~BenchInstallation()
    {
        DeleteFileW(wstrOemPath.c_str());
        DeleteFileW(wstrConfigPath.c_str());
        RemoveDirectoryW(wstrConfigDir.c_str());
    }

    std::wstring wstrOemPath;
    std::wstring wstrConfigDir;
    std::wstring wstrConfigPath;
};

// The platform work behind every configuration access done by hand: the
// executable's path, the OEM file's folder value, its expansion and the
// existence tests of the folder and the file.
std::wstring ResolveConfigFileDirectly()
{
    const std::wstring wstrOem = support::ExeFolder() + L"oemc.ini";
    wchar_t wszValue[128] = {0};
    GetPrivateProfileStringW(L"loginfo", L"config_file_directory", L"", wszValue, 127, wstrOem.c_str());
    wchar_t wszAppData[260] = {0};
    ExpandEnvironmentStringsW(L"%appdata%", wszAppData, 260);
    const std::wstring wstrRest = std::wstring(wszValue).substr(wcslen(L"%appdata%"));
    const std::wstring wstrDir = std::wstring(wszAppData) + wstrRest;
    GetFileAttributesW(wstrDir.c_str());
    const std::wstring wstrPath = wstrDir + L"\\config.ini";
    GetFileAttributesW(wstrPath.c_str());
    return wstrPath;
}

class Bench {
public:
    bool Start()
    {
        vako_sim_reset();
        const char* const apszMics[] = {"Bench Microphone"};
        const uint32_t aIds[] = {101};
        vako_sim_set_devices(0, 1, apszMics, aIds);
        m_Host.m_ConfMgr.AnswerConfFlags(0);
        if (!m_Host.Create())
            return false;
        m_Host.Join(CONFERENCE, ReadyText().ConfType(1));

        HMODULE hSdk = GetModuleHandleW(L"vako_conf_sdk.dll");
        m_pfnSetMicVolume = reinterpret_cast<PFN_SetVolume>(
            reinterpret_cast<void*>(GetProcAddress(hSdk, "vako_conf_audio_set_system_mic_volume")));
        PFN_RegisterCallback pfnRegister = reinterpret_cast<PFN_RegisterCallback>(
            reinterpret_cast<void*>(GetProcAddress(hSdk, "vako_conf_reg_component_callback")));
        if (m_pfnSetMicVolume == nullptr || pfnRegister == nullptr)
            return false;
        pfnRegister(BARE_CONFERENCE, CONF_COM_IID_AUDIO, BareCallback);
        // The first report opens the pool; the ones timed are only logged.
        m_Host.Fire(CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
        return true;
    }

    void Stop() { m_Host.Delete(); }

    // The volume changes at every call, so that the component never skips it.
    static int Volume(int nIteration) { return 40 + nIteration % 2; }

    BenchFigure VolumeCommand()
    {
        return MeasureBeside([this](int i) { m_Host.Send(AUDIO_CMD_ID_SET_VOLUME, Volume(i), 0); },
                             [this](int i) {
                                 const std::wstring wstrPath = ResolveConfigFileDirectly();
                                 m_pfnSetMicVolume(CONFERENCE, Volume(i));
                                 wchar_t wszValue[32] = {0};
                                 swprintf(wszValue, 32, L"%d", Volume(i));
                                 WritePrivateProfileStringW(L"Audio", L"Mic_Volume", wszValue, wstrPath.c_str());
                             },
                             200, ROUNDS);
    }

    BenchFigure DeviceQuery()
    {
        int nVolume = 0;
        return MeasureBeside(
            [this, &nVolume](int) { m_Host.Send(AUDIO_CMD_ID_GET_VOLUME, reinterpret_cast<WPARAM>(&nVolume), 0); },
            [&nVolume](int) {
                const std::wstring wstrPath = ResolveConfigFileDirectly();
                nVolume = static_cast<int>(GetPrivateProfileIntW(L"Audio", L"Mic_Volume", -1, wstrPath.c_str()));
            },
            500, ROUNDS);
    }

    BenchFigure ActiveConferenceEvent()
    {
        return MeasureBeside([this](int) { m_Host.Fire(CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4); },
                             [this](int) { m_Host.Fire(BARE_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4); },
                             20000, ROUNDS);
    }

private:
    LoadedHarness m_Host{std::wstring(), nullptr, ComponentHarness::CREATE_LATER};
    PFN_SetVolume m_pfnSetMicVolume = nullptr;
};

void PrintRatio(const char* pszName, const BenchFigure& figure)
{
    const double dRatio = figure.dComponentMicros / figure.dBareMicros;
    printf("  %-44s component %9.2f us   bare %9.2f us   ratio %.3f (goal <= %.2f: %s)\n", pszName,
           figure.dComponentMicros, figure.dBareMicros, dRatio, RATIO_GOAL, dRatio <= RATIO_GOAL ? "met" : "MISSED");
}

void PrintOwnCost(const char* pszName, const BenchFigure& figure)
{
    const double dOwn = figure.dComponentMicros - figure.dBareMicros;
    printf("  %-44s component %9.2f us   bare %9.2f us   own cost %.2f us (goal < %.0f us: %s)\n", pszName,
           figure.dComponentMicros, figure.dBareMicros, dOwn, OWN_COST_GOAL_MICROS,
           dOwn < OWN_COST_GOAL_MICROS ? "met" : "MISSED");
}

} // namespace

int main()
{
    // Level 0: only error lines would be written, as in a quiet client.
    SetEnvironmentVariableW(L"MC_TRACE_LEVEL", L"0");
    BenchInstallation installation;
    Bench bench;
    if (!bench.Start()) {
        printf("Amblex.dll or the simulated SDK could not be set up\n");
        bench.Stop();
        return 1;
    }
    printf("Amblex benchmark: medians of %d rounds per figure, trace level 0\n", ROUNDS);
    PrintRatio("volume command / SDK call + write", bench.VolumeCommand());
    PrintRatio("device query / profile reads", bench.DeviceQuery());
    PrintOwnCost("SDK event of the active conference", bench.ActiveConferenceEvent());
    bench.Stop();
    return 0;
}
