// The controller's own members: initial state, the global controller, the
// host link without and with a host, text resources and destruction.
#include "AudioCtrl.h"
#include "ConfResourceMgr.h"
#include "ControllerHarness.h"
#include "wizard/AudioWiz.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives CAudioCtrl directly, without the DLL's exports, and reads its members, its trace lines
// and the commands that reach the host. A plain CAudioCtrl stands for a controller without a host;
// LinkedController goes through CreateCtrlView with a harness that plays the host. The global
// pointer g_AudioCtrl and the SDK module handle are shared by the whole process: each constructor
// and destructor changes them, so a test has to destroy its controllers before the next one
// starts.
const wchar_t* const LANGUAGE_PATH = L"C:\\client\\language\\en-US\\";

// A controller made through CreateCtrlView with the host's language folder;
// the host's log keeps what the creation sent.
struct LinkedController {
    // The harness is told not to create the view by itself, so the result of Create() can be kept
    // in bCreated and asserted by the test, which a constructor cannot do.
    LinkedController() : harness(LANGUAGE_PATH, nullptr, ComponentHarness::CREATE_LATER)
    {
        bCreated = harness.Create();
    }
    // The harness owns the controller, so this pointer must not be used after harness.Delete().
    CAudioCtrl* Ctrl() { return &harness.Ctrl(); }

    ControllerHarness harness;
    bool bCreated = false;
};

} // namespace

TEST(Controller, StartsWithTheDocumentedValuesAndBecomesGlobal)
{
    CAudioCtrl ctrl;
    // The constructor itself publishes the controller; no call to CreateCtrlView is needed for it
    // to become global.
    EXPECT_EQ(&ctrl, g_AudioCtrl);
    EXPECT_EQ(confhost::CONF_COM_IID_AUDIO, ctrl.GetComID());
    EXPECT_EQ(224u, ctrl.GetComInfo()->nSize);
    EXPECT_EQ(nullptr, ctrl.GetComCreateInfo()->pIComMgr);
    EXPECT_EQ(nullptr, ctrl.GetComCreateInfo()->pComCtrl);
    EXPECT_TRUE(ctrl.GetComCreateInfo()->wstrText.empty());

    EXPECT_EQ(1, ctrl.mix_method);
    EXPECT_EQ(0, ctrl.m_CodecInfo.codec_name);
    EXPECT_EQ(0, ctrl.m_CodecInfo.sample_rate);
    EXPECT_EQ(0, ctrl.m_CodecInfo.frame_len);
    EXPECT_EQ(10000u, ctrl.m_nMicDeviceID);
    EXPECT_EQ(10000u, ctrl.m_nSpeakerDeviceID);
    EXPECT_EQ(80, ctrl.m_nMicVolume);
    EXPECT_EQ(80, ctrl.m_nSpeakerVolume);
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, ctrl.micCurrentStatus);
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, ctrl.speakerCurrentStatus);
    EXPECT_TRUE(ctrl.m_bMainMicPrivilege);
    EXPECT_TRUE(ctrl.m_bMainSpeakerWanted);

    // Flags that start false are gathered here. One that starts true, such as m_bMainMicPrivilege,
    // needs its own check above.
    const bool flags[] = {ctrl.m_bSpeakerWanted, ctrl.m_bMicMuted, ctrl.m_bOpenClearsMute, ctrl.confmute,
                          ctrl.m_bInitialize, ctrl.m_bNegotiated, ctrl.bAudioParamSet, ctrl.m_bAudioWizShown,
                          ctrl.m_bNeedSetDevice, ctrl.bZqComReady, ctrl.m_bConfAudioStarted, ctrl.m_bInPrivateChat,
                          ctrl.m_bDeviceCountRead, ctrl.m_bMainMute, ctrl.savingMode, ctrl.bMicPoolCreated,
                          ctrl.m_bMicClosedByMuteAll, ctrl.bSubConf, ctrl.m_bVorloMode};
    for (bool bFlag : flags)
        EXPECT_FALSE(bFlag);
    // The members differ in type, so they are widened to long long: a narrower common type could
    // cut a wrong value down to zero.
    const long long zeros[] = {ctrl.mic_status, ctrl.audio_max_num, ctrl.myUserID, ctrl.m_nPrivateChatUserID,
                               ctrl.ActiveconfHandle, ctrl.micprivilege, ctrl.conf_type, ctrl.operator_id,
                               ctrl.m_ulMicCount, ctrl.m_ulSpeakerCount, ctrl.m_nMaxOpenMicCount, ctrl.m_nVorloLVC};
    for (long long nValue : zeros)
        EXPECT_EQ(0, nValue);
    EXPECT_EQ(nullptr, ctrl.m_pIAttendeeMgr);
    EXPECT_EQ(nullptr, ctrl.m_pAudioWiz);
    EXPECT_EQ(nullptr, ctrl.m_pTextRes);
    EXPECT_TRUE(ctrl.m_strMicDeviceName.empty());
    EXPECT_TRUE(ctrl.m_strSpeakerDeviceName.empty());
    EXPECT_TRUE(ctrl.m_mapConfAudioStatus.empty());
}

TEST(Controller, BindsTheSdkBeforeItsOwnLineAndReleasesItBeforeTheBindingGoes)
{
    // Unloads an SDK that may still be loaded, before the capture starts. Otherwise the
    // constructor might not have to load it, and the line count below would depend on the tests
    // run earlier.
    CAudioSDK::FreeComAPIInterface();
    TraceCapture trace;
    // Made with new so that the test decides when it is destroyed and can clear the trace just
    // before.
    CAudioCtrl* pCtrl = new CAudioCtrl();
    std::vector<std::string> vecBuilt = trace.Messages();
    ASSERT_EQ(3u, vecBuilt.size()) << trace.Dump();
    EXPECT_EQ("CAudioSDK::CAudioSDK ", vecBuilt[0]);
    // A find result of 0 means the line begins with this text; what follows it is left open.
    EXPECT_EQ(0u, vecBuilt[1].find("CAudioSDK::InitComAPIInterface ==> Load vako_conf_sdk.dll success! "));
    EXPECT_EQ("CAudioCtrl::CAudioCtrl()", vecBuilt[2]);

    trace.Clear();
    delete pCtrl;
    // The order is part of the check: the controller's destructor speaks first, the SDK is freed
    // while its binding still exists, and the binding's own destructor comes last.
    const std::vector<std::string> vecExpected = {
        "CAudioCtrl::~CAudioCtrl()",
        "CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll successfully",
        "CAudioSDK::~CAudioSDK",
    };
    EXPECT_EQ(vecExpected, trace.Messages()) << trace.Dump();
}

// Destroying the global controller leaves none; destroying an older one
// leaves the newer one global. Either releases the SDK DLL for both.
TEST(Controller, LatestControllerIsGlobalAndOnlyItsDestructionClearsIt)
{
    // Both orders of destruction are tried, each with a fresh pair of controllers.
    for (bool bFirstGoesFirst : {true, false}) {
        CAudioCtrl* pFirst = new CAudioCtrl();
        CAudioCtrl* pSecond = new CAudioCtrl();
        EXPECT_EQ(pSecond, g_AudioCtrl);
        delete (bFirstGoesFirst ? pFirst : pSecond);
        // When the newer controller goes first, the global becomes null although the older one
        // still lives: the older one is not made global again.
        EXPECT_EQ(bFirstGoesFirst ? pSecond : nullptr, g_AudioCtrl);
        // The module handle is shared, so the first destruction already clears it. The second
        // destructor therefore runs with the SDK gone and has to cope with that.
        EXPECT_EQ(nullptr, CAudioSDK::m_hSdkModule);
        delete (bFirstGoesFirst ? pSecond : pFirst);
        EXPECT_EQ(nullptr, g_AudioCtrl);
    }
}

TEST(Controller, CommandsWithoutHostAreDroppedAndLeaveTheCallersData)
{
    CAudioCtrl ctrl;
    TraceCapture trace;
    // A recognisable pattern, so that any write to the answer buffer would show. A caller gets 0
    // back without a host and finds its buffer as it was, so it has to initialise the buffer
    // itself.
    unsigned int nAnswer = 0x5A5A5A5A;
    EXPECT_EQ(0, ctrl.SendCmdToCom(confhost::CONF_COM_IID_CONFMGR, 10001, 1, 2, &nAnswer, sizeof(nAnswer)));
    EXPECT_EQ(0,
              ctrl.SendCmdToCom(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_GET_ATTENDEE_MGR, 0, 0,
                                &nAnswer, sizeof(nAnswer)));
    EXPECT_EQ(0x5A5A5A5Au, nAnswer);
    std::vector<TraceLine> dropped = trace.WithMessage("CAudioCtrl::SendCmdToCom ==> pIComMgr = NULL,return!");
    ASSERT_EQ(2u, dropped.size()) << trace.Dump();
    EXPECT_EQ(1, dropped[0].nLevel);
    // The two dropped commands account for the whole trace; the refusal logs nothing else.
    EXPECT_EQ(2u, trace.Lines().size());
}

TEST(Controller, CommandsGoThroughTheHostWithTheComponentAsSender)
{
    LinkedController linked;
    ASSERT_TRUE(linked.bCreated);
    // Creating the view has already sent commands. Without clearing them, Commands()[0] would be
    // one of those instead of the command under test.
    linked.harness.ClearLogs();
    // The host answers on two separate ways: 77 is copied into the caller's buffer and 5 is the
    // return value. Different numbers show that the two are not mixed up.
    linked.harness.m_ComMgr.SetAnswer(confhost::CONF_COM_IID_CONFMGR, 10001, [](const confhost::HostCommand& cmd) {
        int nValue = 77;
        confhost::ComMgr::CopyAnswer(cmd, &nValue, sizeof(nValue));
        return 5;
    });
    int nAnswer = 0;
    EXPECT_EQ(5, linked.Ctrl()->SendCmdToCom(confhost::CONF_COM_IID_CONFMGR, 10001, 3, 4, &nAnswer, sizeof(nAnswer)));
    EXPECT_EQ(77, nAnswer);
    ASSERT_EQ(1u, linked.harness.m_ComMgr.Commands().size());
    const confhost::HostCommand& cmd = linked.harness.m_ComMgr.Commands()[0];
    EXPECT_EQ(confhost::CONF_COM_IID_AUDIO, cmd.nSenderID);
    EXPECT_EQ(confhost::CONF_COM_IID_CONFMGR, cmd.nTargetID);
    EXPECT_EQ(10001u, cmd.nCmdID);
    EXPECT_EQ(3u, cmd.wParam);
    EXPECT_EQ(4, cmd.lParam);
    // The caller's own buffer is passed through, not a temporary, which is how the host's answer
    // can land in nAnswer.
    EXPECT_EQ(&nAnswer, cmd.pData);
    EXPECT_EQ(sizeof(nAnswer), cmd.nDataLen);
}

TEST(Controller, CreateCtrlViewTakesTheAttendeeManagerAndTheHostsTextResource)
{
    LinkedController linked;
    ASSERT_TRUE(linked.bCreated);
    // The static_cast first adjusts the address to the host's interface base class. The component
    // declares the interface as a type of its own, unrelated for the compiler, so only a
    // reinterpret_cast can turn that address into the type of m_pIAttendeeMgr.
    EXPECT_EQ(reinterpret_cast<IAttendeeMgr*>(static_cast<confhost::IAttendeeMgr*>(&linked.harness.m_Attendee.m_Mgr)),
              linked.Ctrl()->m_pIAttendeeMgr);
    ASSERT_NE(nullptr, linked.Ctrl()->m_pTextRes);
    EXPECT_EQ(L"C:\\client\\language\\en-US\\Audio.elp", linked.Ctrl()->m_pTextRes->GetPath());
    // Asking again gives the object already held, so a caller must not delete what GetTextResource
    // returns.
    EXPECT_EQ(linked.Ctrl()->m_pTextRes, linked.Ctrl()->GetTextResource());
}

TEST(Controller, TextResourceNeedsTheHostsManagers)
{
    {
        CAudioCtrl ctrl;
        TraceCapture trace;
        EXPECT_EQ(nullptr, ctrl.GetTextResource());
        std::vector<TraceLine> lines = trace.WithMessage("CAudioCtrl::GetTextResource ==> pComMgr = NULL");
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(0, lines[0].nLevel);
    }
    {
        confhost::ComMgr comMgr;
        // Here the host is present but has no text resource manager, a different failure from
        // having no host at all, with a message of its own.
        comMgr.SetTextResourceMgr(nullptr);
        CAudioCtrl ctrl;
        // Only the manager's pointer is filled in and CreateCtrlView is not called, so
        // GetTextResource is tested by itself. comMgr is declared first and thus outlives the
        // controller.
        ctrl.GetComCreateInfo()->pIComMgr = AsComponentMgr(comMgr);
        TraceCapture trace;
        EXPECT_EQ(nullptr, ctrl.GetTextResource());
        EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::GetTextResource ==> GetTextResourceMgr failed!")) << trace.Dump();
    }
}

TEST(Controller, NoAttendeeManagerFailsTheView)
{
    confhost::ComMgr comMgr;
    confhost::AttendeeComponent attendee;
    attendee.m_bAnswersMgr = false;
    comMgr.RegisterComponent(confhost::CONF_COM_IID_ATTENDEE, &attendee);
    ComCreateInfo createInfo = {};
    createInfo.pIComMgr = AsComponentMgr(comMgr);
    CAudioCtrl ctrl;
    TraceCapture trace;
    // A failed view does not destroy the controller: it stays usable for the checks below, and
    // whoever made it has to destroy it.
    EXPECT_FALSE(ctrl.CreateCtrlView(&createInfo));
    EXPECT_EQ(nullptr, ctrl.m_pIAttendeeMgr);
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::CreateCtrlView==> m_pIAttendeeMgr = NULL!").size()) << trace.Dump();
}

TEST(Controller, LocalParticipantQueries)
{
    struct Case {
        const char* pszName;
        bool bLinked;      // CreateCtrlView gave an attendee manager
        bool bNativeKnown; // GetNative returns the participant
        bool bRole;        // the participant has the role asked about
        bool bExpected;
        // Null in both line fields means that the two queries must leave the trace empty.
        const char* pszHostLine;
        const char* pszPresenterLine;
    };
    // The first two rows give the participant the role and still expect false: without a manager
    // or a participant the answer is no, whatever the role would be. Lacking the role is an
    // ordinary answer and logs nothing.
    const Case cases[] = {
        {"no manager", false, true, true, false, "CAudioCtrl::IsNativeHost ==> m_pIAttendeeMgr = NULL",
         "CAudioCtrl::IsNativePresenter ==> m_pIAttendeeMgr = NULL"},
        {"no native", true, false, true, false, "CAudioCtrl::IsNativeHost ==> pNative = NULL",
         "CAudioCtrl::IsNativePresenter ==> pNative = NULL"},
        {"has role", true, true, true, true, "CAudioCtrl::IsNativeHost ==> I'm host!",
         "CAudioCtrl::IsNativePresenter ==> I'm presenter!"},
        {"lacks role", true, true, false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        LinkedController linked;
        // The harness links each controller, so the unlinked case is made by clearing the pointer.
        // The manager belongs to the host, so nothing is lost by that.
        if (!c.bLinked)
            linked.Ctrl()->m_pIAttendeeMgr = nullptr;
        linked.harness.m_Attendee.m_Mgr.m_bNativeKnown = c.bNativeKnown;
        linked.harness.Native().m_bHost = c.bRole;
        linked.harness.Native().m_bPresenter = c.bRole;

        TraceCapture trace;
        EXPECT_EQ(c.bExpected, linked.Ctrl()->IsNativeHost());
        EXPECT_EQ(c.bExpected, linked.Ctrl()->IsNativePresenter());
        std::vector<TraceLine> lines = trace.Lines();
        if (c.pszHostLine == nullptr) {
            EXPECT_TRUE(lines.empty()) << trace.Dump();
            continue;
        }
        ASSERT_EQ(2u, lines.size()) << trace.Dump();
        // A role that is held is logged at level 2, a missing manager or participant at level 1.
        // The same level applies to both lines, one from each query.
        int nLevel = c.bExpected ? 2 : 1;
        EXPECT_EQ(1u, trace.WithMessage(c.pszHostLine).size());
        EXPECT_EQ(1u, trace.WithMessage(c.pszPresenterLine).size());
        EXPECT_EQ(nLevel, lines[0].nLevel);
        EXPECT_EQ(nLevel, lines[1].nLevel);
    }
}

TEST(Controller, LocalParticipantIsAskedAfreshEachTime)
{
    LinkedController linked;
    linked.harness.Native().m_bHost = true;
    EXPECT_TRUE(linked.Ctrl()->IsNativeHost());
    linked.harness.Native().m_bHost = false;
    EXPECT_FALSE(linked.Ctrl()->IsNativeHost());
    // Two queries make two calls to the host, so a change of role there takes effect at the next
    // query without any notice to the controller.
    EXPECT_EQ(2, linked.harness.m_Attendee.m_Mgr.m_nGetNativeCalls);
}

TEST(Controller, TextsWithoutTextResourceAreEmpty)
{
    CAudioCtrl ctrl;
    TraceCapture trace;
    EXPECT_EQ(L"", ctrl.GetTextResourceEx(L"OK"));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::GetTextResourceEx ==> m_pTextRes = NULL")) << trace.Dump();
}

TEST(Controller, TextsComeFromTheLanguageFileSection)
{
    TempFolder folder;
    // The second key exists, but in another section, so an empty text for it proves that the
    // lookup stays within [ConfAudioDUI_Text].
    ASSERT_TRUE(WriteTextFile(folder.Path() + L"Audio.elp", "[ConfAudioDUI_Text]\r\nOK=Fine\r\n[Other]\r\nGone=No\r\n"));
    CAudioCtrl ctrl;
    // Set directly, so the lookup is tested without a host and without a language folder.
    ctrl.m_pTextRes = new TextResource(folder.Path() + L"Audio.elp");
    EXPECT_EQ(L"Fine", ctrl.GetTextResourceEx(L"OK"));
    EXPECT_EQ(L"", ctrl.GetTextResourceEx(L"Gone"));
}

TEST(Controller, TextResourceByLanguageIsBuiltBesideTheExecutableOnce)
{
    CAudioCtrl ctrl;
    TraceCapture trace;
    ctrl.CreateTextResourceByLang(2052);
    ASSERT_NE(nullptr, ctrl.m_pTextRes);
    EXPECT_EQ(support::ExeFolder() + L"language\\zh-CN\\Audio.elp", ctrl.m_pTextRes->GetPath());
    TextResource* pFirst = ctrl.m_pTextRes;
    // A text resource that exists is kept: the first call chose zh-CN for 2052, and asking for
    // 1033 afterwards changes neither the object nor its path.
    ctrl.CreateTextResourceByLang(1033);
    EXPECT_EQ(pFirst, ctrl.m_pTextRes);
    EXPECT_EQ(support::ExeFolder() + L"language\\zh-CN\\Audio.elp", ctrl.m_pTextRes->GetPath());
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST(Controller, TextResourceByLanguageKeepsTheHostsOne)
{
    LinkedController linked;
    TextResource* pHosts = linked.Ctrl()->m_pTextRes;
    ASSERT_NE(nullptr, pHosts);
    // The resource taken from the host during creation counts as existing too, so the language id
    // is ignored here.
    linked.Ctrl()->CreateTextResourceByLang(2052);
    EXPECT_EQ(pHosts, linked.Ctrl()->m_pTextRes);
}

namespace {

// A wizard that records what it saw when the controller destroyed it.
struct WatchedWizard : CAudioWiz {
    // The wizard only borrows the three result pointers and writes through them in its destructor,
    // so their targets must outlive the controller that destroys it.
    WatchedWizard(CAudioCtrl* pCtrl, int* pDeletes, bool* pGlobalCleared, bool* pManagerCleared)
        : CAudioWiz(pCtrl, false), m_pCtrl(pCtrl), m_pDeletes(pDeletes), m_pGlobalCleared(pGlobalCleared),
          m_pManagerCleared(pManagerCleared)
    {
    }
    // Overriding works because the base destructor is virtual, so a delete through the
    // controller's CAudioWiz pointer gets here. The controller's own destructor is still running
    // then, and its members can be read.
    ~WatchedWizard() override
    {
        ++*m_pDeletes;
        *m_pGlobalCleared = g_AudioCtrl == nullptr;
        *m_pManagerCleared = m_pCtrl->m_pIAttendeeMgr == nullptr;
    }
    CAudioCtrl* m_pCtrl;
    int* m_pDeletes;
    bool* m_pGlobalCleared;
    bool* m_pManagerCleared;
};

} // namespace

TEST(Controller, DestructionClearsTheGlobalFirstThenFreesWhatItOwns)
{
    // Declared before linked, so these variables still exist if the controller is destroyed only
    // at the end of the test.
    int nDeletes = 0;
    bool bGlobalCleared = false;
    bool bManagerCleared = false;
    LinkedController linked;
    ASSERT_TRUE(linked.bCreated);
    // Makes sure that the SDK is loaded now; otherwise the null handle checked after the deletion
    // would prove nothing.
    ASSERT_NE(nullptr, CAudioSDK::m_hSdkModule);
    linked.Ctrl()->m_pAudioWiz = new WatchedWizard(linked.Ctrl(), &nDeletes, &bGlobalCleared, &bManagerCleared);
    linked.Ctrl()->m_mapConfAudioStatus[7] = new ConfAudioStatus();
    linked.Ctrl()->m_mapConfAudioStatus[9] = new ConfAudioStatus();

    TraceCapture trace;
    // Destroys the controller but not the harness, so the host's log and attendee can still be
    // inspected below.
    linked.harness.Delete();
    EXPECT_EQ(1, nDeletes);
    EXPECT_TRUE(bGlobalCleared);
    EXPECT_TRUE(bManagerCleared);
    EXPECT_EQ(nullptr, g_AudioCtrl);
    EXPECT_EQ(nullptr, CAudioSDK::m_hSdkModule);
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::~CAudioCtrl()")) << trace.Dump();
    // The host's objects are borrowed: nothing was sent or released.
    EXPECT_TRUE(linked.harness.Sent(confhost::CONF_COM_IID_ATTENDEE).size() == 1u);
}

TEST(Controller, SdkEventsReachOnlyALivingController)
{
    {
        // This part needs g_AudioCtrl to be null, so it comes before the local controller is made
        // and relies on earlier tests having destroyed theirs.
        TraceCapture trace;
        CAudioCtrl::AudioMsgCallBack(1, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE, 0, 0, nullptr, 0);
        EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();
    }
    CAudioCtrl ctrl;
    TraceCapture trace;
    CAudioCtrl::AudioMsgCallBack(0, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE, 0, 0, nullptr, 0);
    EXPECT_FALSE(trace.Contains("g_AudioCtrl = NULL")) << trace.Dump();
    // The message number 2701 in OnMsgCallBack's line is the proof of delivery: the static
    // callback passed the event on to the controller, which has no handler for it.
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::OnMsgCallBack ==>  msg:2701 not handled!")) << trace.Dump();
}
