// The long run on a controller of the component's own code, so that the
// checks on the microphone's state can read its members between steps.
#include "AudioApp.h"
#include "ControllerHarness.h"
#include "LongRun.h"

#include <gtest/gtest.h>

namespace longrun {

namespace {

const uint64_t SEED = 20270107;
const int STEPS = 3000;

Snapshot TakeSnapshot(const CAudioCtrl* pCtrl)
{
    Snapshot snapshot;
    if (pCtrl == nullptr)
        return snapshot;
    snapshot.bValid = true;
    snapshot.nMicStatus = pCtrl->micCurrentStatus;
    snapshot.nMicPrivilege = pCtrl->micprivilege;
    snapshot.nActive = pCtrl->ActiveconfHandle;
    snapshot.nMyUserID = pCtrl->myUserID;
    snapshot.bInitialized = pCtrl->m_bInitialize;
    snapshot.bAudioStarted = pCtrl->m_bConfAudioStarted;
    snapshot.bConfMute = pCtrl->confmute;
    snapshot.nMixMethod = pCtrl->mix_method;
    snapshot.nOperatorID = pCtrl->operator_id;
    snapshot.nMaxOpenMic = pCtrl->m_nMaxOpenMicCount;
    return snapshot;
}

} // namespace

TEST(LongRun, WhiteBoxController)
{
    // The wizard's dialog is the program's own.
    g_AudioApp.m_hResInstance = GetModuleHandleW(nullptr);
    ControllerHarness host(std::wstring(), nullptr, ComponentHarness::CREATE_LATER);
    ExpectWholeRun(
        host, "white-box controller", [&host] { return TakeSnapshot(host.Members()); }, SEED, STEPS,
        "LongRun.WhiteBoxController");
}

} // namespace longrun
