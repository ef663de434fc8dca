// Amblex.dll loaded and driven by a host: its exports, its start-up and its
// controller's link to the host.
#include "AmblexLoader.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <regex>

using namespace confhost;

namespace {

// Loads Amblex.dll the way a host does and judges it by return values, the records handed over,
// the commands logged by the host's ComMgr and the trace lines. The AmblexDll fixture loads the
// DLL and registers an attendee component before the test body, so a controller can be created;
// AmblexLoad leaves loading to the test, so that start-up and shut-down lines fall inside the
// capture. A TraceCapture sees only what happens after its construction, so its place in a test
// decides which lines count. Whether vako_conf_sdk.dll is still in the process shows if a
// controller has released it.
const int AUDIO_ID = static_cast<int>(CONF_COM_IID_AUDIO);

// A creation record whose copied-only fields all carry recognisable values.
ComCreateInfo MakeCreateInfo(IComMgr* pComMgr)
{
    // The empty braces leave pComCtrl null, so a test can tell a recorded controller from a
    // creation that failed or never began.
    ComCreateInfo info = {};
    info.nReserved0 = 0x11111111;
    info.hParentWnd = reinterpret_cast<HWND>(0x00012345);
    // The bytes run 0xA0, 0xA1, 0xA2 and so on, so a shifted or shortened copy fails the memcmp,
    // which a constant fill would not show.
    for (unsigned i = 0; i < sizeof(info.reserved8); ++i)
        info.reserved8[i] = static_cast<unsigned char>(0xA0 + i);
    info.nReserved24 = 24;
    info.nReserved28 = 28;
    info.nReserved32 = 32;
    // MSVC's std::wstring keeps up to seven wide characters inside the object. These 30 go to the
    // heap, so a bytewise copy of the record would share the buffer, which the c_str() comparison
    // in the copy test would reveal.
    info.wstrReserved36 = L"a text longer than seven units";
    info.nReserved60 = 60;
    info.pIComMgr = pComMgr;
    info.nReserved72 = 72;
    return info;
}

class AmblexDll : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test calls an export
        // of a library that did not load.
        ASSERT_TRUE(m_Library.Load(support::ExeFolder() + L"Amblex.dll"));
        // Creation asks this component for the attendee manager and fails without an answer, so it
        // has to be registered before a test creates a controller.
        m_ComMgr.RegisterComponent(CONF_COM_IID_ATTENDEE, &m_Attendee);
    }

    // Members are destroyed in reverse order, so the attendee and the manager go before the
    // library. A test that creates a controller has to delete it in its own body, while the host
    // objects still exist.
    ComponentLibrary m_Library;
    ComMgr m_ComMgr;
    AttendeeComponent m_Attendee;
};

} // namespace

TEST_F(AmblexDll, DescribesComponent4ByteForByte)
{
    // The expected image of the record: the size 224 in its low byte at offset 0, the id 4 at
    // offset 4, the name at 8 and again at 136, and a 1 at 200. Bytes not set here must come back
    // as zero, including those after each name.
    unsigned char expected[224] = {};
    expected[0] = 224;
    expected[4] = 4;
    memcpy(expected + 8, "Audio", 5);
    memcpy(expected + 136, "Audio", 5);
    expected[200] = 1;

    ComInfo info;
    // The 0xCC fill makes a byte that the DLL leaves unwritten differ from the expected zero.
    memset(&info, 0xCC, sizeof(info));
    TraceCapture trace;
    EXPECT_TRUE(m_Library.GetComponentInfo(AUDIO_ID, &info));
    EXPECT_EQ(0, memcmp(expected, &info, sizeof(expected)));
    EXPECT_EQ(2, trace.SingleLineLevel("GetComponentInfo ==> ComID = 4")) << trace.Dump();
}

TEST_F(AmblexDll, UnknownIdLeavesTheRecordUntouched)
{
    ComInfo info;
    memset(&info, 0xCC, sizeof(info));
    ComInfo before = info;
    TraceCapture trace;
    EXPECT_FALSE(m_Library.GetComponentInfo(5, &info));
    // The whole record is compared, so for an unknown id not even the size field may be filled in.
    EXPECT_EQ(0, memcmp(&before, &info, sizeof(info)));
    std::vector<TraceLine> lines = trace.Lines();
    // Fatal, because lines[0] is read next and an empty vector has no such element.
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(2, lines[0].nLevel);
    EXPECT_EQ(1u, trace.WithMessage("GetComponentInfo ==> ComID = 5").size());
}

TEST_F(AmblexDll, NullRecordsAreRefusedWithAWarning)
{
    TraceCapture trace;
    EXPECT_FALSE(m_Library.GetComponentInfo(AUDIO_ID, nullptr));
    EXPECT_EQ(nullptr, m_Library.CreateComponentInstance(AUDIO_ID, nullptr));
    std::vector<TraceLine> info = trace.WithMessage("GetComponentInfo, pComInfo = NULL");
    std::vector<TraceLine> create = trace.WithMessage("CreateComponentInstance ==> pComCreateInfo = NULL");
    ASSERT_EQ(1u, info.size()) << trace.Dump();
    ASSERT_EQ(1u, create.size()) << trace.Dump();
    // Refused null records are logged at level 1, while the ordinary GetComponentInfo line comes
    // at level 2.
    EXPECT_EQ(1, info[0].nLevel);
    EXPECT_EQ(1, create[0].nLevel);
    // The null check comes before construction: no controller is built and thrown away again.
    EXPECT_FALSE(trace.Contains("CAudioCtrl::CAudioCtrl()"));
}

TEST_F(AmblexDll, OtherComponentIdCreatesNothingSilently)
{
    ComCreateInfo createInfo = MakeCreateInfo(&m_ComMgr);
    TraceCapture trace;
    EXPECT_EQ(nullptr, m_Library.CreateComponentInstance(3, &createInfo));
    EXPECT_EQ(nullptr, createInfo.pComCtrl);
    // GetComponentInfo logs a line even for an id it does not know; CreateComponentInstance stays
    // silent for a foreign id, and the host receives no command either.
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
    EXPECT_TRUE(m_ComMgr.Commands().empty());
}

TEST_F(AmblexDll, CreatedControllerIsRecordedAndKeepsACopyOfTheRecord)
{
    ComCreateInfo createInfo = MakeCreateInfo(&m_ComMgr);
    TraceCapture trace;
    ComponentView* pController = m_Library.CreateComponentInstance(AUDIO_ID, &createInfo);
    ASSERT_NE(nullptr, pController) << trace.Dump();
    // The new controller is handed back twice, as the return value and in the host's own record.
    EXPECT_EQ(pController, createInfo.pComCtrl);

    ComCreateInfo* pCopy = pController->GetComCreateInfo();
    ASSERT_NE(nullptr, pCopy);
    EXPECT_NE(&createInfo, pCopy);
    // The host's record came in with a null pComCtrl, yet the controller's copy holds its address
    // too, so both records agree after creation.
    EXPECT_EQ(pController, pCopy->pComCtrl);
    EXPECT_EQ(createInfo.nReserved0, pCopy->nReserved0);
    EXPECT_EQ(createInfo.hParentWnd, pCopy->hParentWnd);
    EXPECT_EQ(0, memcmp(createInfo.reserved8, pCopy->reserved8, sizeof(pCopy->reserved8)));
    EXPECT_EQ(24u, pCopy->nReserved24);
    EXPECT_EQ(28u, pCopy->nReserved28);
    EXPECT_EQ(32u, pCopy->nReserved32);
    EXPECT_EQ(createInfo.wstrReserved36, pCopy->wstrReserved36);
    EXPECT_NE(createInfo.wstrReserved36.c_str(), pCopy->wstrReserved36.c_str()); // its own text
    EXPECT_EQ(60u, pCopy->nReserved60);
    // The manager is shared, not copied: the controller keeps the host's pointer, so the host must
    // outlive it. The cast selects the same base class as the conversion in MakeCreateInfo.
    EXPECT_EQ(static_cast<IComMgr*>(&m_ComMgr), pCopy->pIComMgr);
    EXPECT_EQ(72u, pCopy->nReserved72);

    EXPECT_EQ(CONF_COM_IID_AUDIO, pController->GetComID());
    EXPECT_STREQ("Audio", pController->GetComInfo()->szComName);
    EXPECT_TRUE(pController->OnComEvent(7));
    EXPECT_TRUE(pController->OnComEventEx(7, 8));

    // The attendee manager is asked for once, by the component's own id.
    std::vector<HostCommand> asked = m_ComMgr.CommandsTo(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_GET_ATTENDEE_MGR);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(CONF_COM_IID_AUDIO, asked[0].nSenderID);
    EXPECT_EQ(0u, asked[0].wParam);
    EXPECT_EQ(0, asked[0].lParam);
    // Four bytes hold one pointer in a 32-bit process: the answer is the manager's address,
    // written to the sender's buffer.
    EXPECT_EQ(4u, asked[0].nDataLen);
    std::vector<TraceLine> built = trace.WithMessage("CAudioCtrl::CAudioCtrl()");
    std::vector<TraceLine> viewed = trace.WithMessage("CAudioCtrl::CreateCtrlView ");
    ASSERT_EQ(1u, built.size()) << trace.Dump();
    ASSERT_EQ(1u, viewed.size()) << trace.Dump();
    EXPECT_EQ(2, built[0].nLevel);
    EXPECT_EQ(2, viewed[0].nLevel);

    m_Library.DeleteComponentInstance(pController);
}

TEST_F(AmblexDll, FailedCreationDestroysTheControllerOnceAndClearsTheRecord)
{
    // The attendee component stays registered but withholds its manager, so creation fails after
    // the controller has been constructed, not before.
    m_Attendee.m_bAnswersMgr = false;
    ComCreateInfo createInfo = MakeCreateInfo(&m_ComMgr);
    TraceCapture trace;
    EXPECT_EQ(nullptr, m_Library.CreateComponentInstance(AUDIO_ID, &createInfo));
    EXPECT_EQ(nullptr, createInfo.pComCtrl);
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::CreateCtrlView==> m_pIAttendeeMgr = NULL!")) << trace.Dump();
    // One constructor line and one destructor line together show that the half-made controller is
    // neither leaked nor destroyed twice.
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::CAudioCtrl()").size());
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::~CAudioCtrl()").size());
    // The constructor had already loaded the SDK, so the failure path has to unload it as well.
    EXPECT_EQ(nullptr, GetModuleHandleW(L"vako_conf_sdk.dll"));
}

TEST_F(AmblexDll, DeletingReleasesTheSdkAndLogsTheClearedPointer)
{
    ComCreateInfo createInfo = MakeCreateInfo(&m_ComMgr);
    ComponentView* pController = m_Library.CreateComponentInstance(AUDIO_ID, &createInfo);
    ASSERT_NE(nullptr, pController);
    EXPECT_NE(nullptr, GetModuleHandleW(L"vako_conf_sdk.dll"));

    // The capture starts after creation, so only the lines of the deletion are counted.
    TraceCapture trace;
    m_Library.DeleteComponentInstance(pController);
    EXPECT_EQ(nullptr, GetModuleHandleW(L"vako_conf_sdk.dll"));
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::~CAudioCtrl()").size());
    // The line is written after the pointer has been cleared, so eight zeros are the normal result
    // of a deletion and not a sign of a null argument, which logs nothing.
    EXPECT_EQ(2, trace.SingleLineLevel("DeleteComponentInstance  Audio pAuCtrlBase = 00000000")) << trace.Dump();
}

TEST_F(AmblexDll, DeletingNullDoesNothing)
{
    TraceCapture trace;
    m_Library.DeleteComponentInstance(nullptr);
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

// Here the DLL has no skin (no Themes folder in the current folder): the
// wizard's dialog ends at once, and the call returns with the SDK's wizard
// mode ended.
TEST_F(AmblexDll, StandAloneWizardUsesATemporaryControllerWithoutHost)
{
    TraceCapture trace;
    m_Library.SetAudioWizardInBox(2052, nullptr);
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioWiz::LoadDUIWndControls ==> pDUIRes = NULL")) << trace.Dump();
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioWiz::OnInitDialog ==> LoadDUIWndControls failed")) << trace.Dump();
    // The SDK's wizard mode is begun and ended once each although the dialog failed, so a failed
    // dialog does not leave the mode on.
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::BeginAudioWiz").size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::EndAudioWiz").size()) << trace.Dump();
    // No record and no host manager are passed in: the call builds its own controller and destroys
    // it before returning.
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::CAudioCtrl()").size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::~CAudioCtrl()").size());
    EXPECT_EQ(3, trace.SingleLineLevel("SetAudioWizardInBox()===> pAudioCtrl=00000000")) << trace.Dump();
    EXPECT_EQ(nullptr, GetModuleHandleW(L"vako_conf_sdk.dll"));
}

// Start-up and shut-down lines of the DLL, with the skin files missing from
// the current folder and with them present.
class AmblexLoad : public ::testing::Test {
protected:
    // No OEM file beside the test program: the screen scale factor's zoom
    // scheme is missing when the DLL loads.
    const std::string strNoZoomScheme = " lpszSection = conf lpszParams = conf_ui_zoom_scheme dwError = 2";

    // Returns the texts logged at one level, in order, without the prefix that ends in ")... ".
    // Cutting at the first such mark matters, because some messages contain it themselves:
    // "f(1)... g()... h" gives "g()... h". Each line of that level must carry the mark.
    static std::vector<std::string> Messages(const TraceCapture& trace, int nLevel)
    {
        std::vector<std::string> vec;
        for (const TraceLine& line : trace.Lines()) {
            if (line.nLevel == nLevel)
                vec.push_back(line.strText.substr(line.strText.find(")... ") + 5));
        }
        return vec;
    }
};

TEST_F(AmblexLoad, MissingSkinIsReportedAtLoadAndUnloadAndTheDllStillLoads)
{
    const std::string strSkinFailed = "CAudioApp::LoadDirectUISinkResource()... ConfAudioUI.dui failed! pAppDUIRes=NULL.";
    const std::string strUnloadFailed = "CAudioApp::~CAudioApp()... ConfAudioUI.dui failed! pAppDUIRes=NULL.";
    // The path is relative to the current folder, as for the DLL. With a skin present there, the
    // failure lines expected below would not appear.
    ASSERT_FALSE(FileExists(L".\\Themes\\ConfAudioUI.dui"));
    TraceCapture trace;
    {
        // The inner scope unloads the DLL at its end while the outer capture is still running, so
        // the shut-down lines can be read afterwards.
        ComponentLibrary library;
        ASSERT_TRUE(library.Load(support::ExeFolder() + L"Amblex.dll"));
        std::vector<std::string> info = Messages(trace, 2);
        ASSERT_EQ(4u, info.size()) << trace.Dump();
        // The screen scale factor is computed first, with the global constants.
        EXPECT_TRUE(std::regex_match(info[0], std::regex("g_nScreenRate = [0-9]+"))) << info[0];
        // Build date as in "Nov 27 2019", build time as in "10:06:43".
        const std::string strDate = "[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4}";
        const std::string strTime = "[0-9]{2}:[0-9]{2}:[0-9]{2}";
        EXPECT_TRUE(std::regex_match(info[1], std::regex("ComID = CONF_COM_IID_AUDIO ==> Compiled at " + strDate +
                                                         " " + strTime)))
            << info[1];
        EXPECT_EQ("CAudioApp::CAudioApp", info[2]);
        EXPECT_TRUE(std::regex_match(info[3], std::regex("Amblex\\.dll attach, Build Time:" + strDate + "," + strTime +
                                                         " \\.\\.\\.")))
            << info[3];
        EXPECT_EQ((std::vector<std::string>{strNoZoomScheme, strSkinFailed}), Messages(trace, 0));
        // Drops the start-up lines, so that what is read after the scope comes from the unload
        // alone.
        trace.Clear();
    }
    std::vector<std::string> info = Messages(trace, 2);
    ASSERT_EQ(2u, info.size()) << trace.Dump();
    // Shut-down mirrors start-up: the application object is constructed before the attach line and
    // destroyed after the detach line.
    EXPECT_EQ("Amblex.dll detach", info[0]);
    EXPECT_EQ("CAudioApp::~CAudioApp", info[1]);
    EXPECT_EQ(std::vector<std::string>{strUnloadFailed}, Messages(trace, 0));
}

TEST_F(AmblexLoad, SkinIsOpenedFromTheCurrentFolder)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryW((folder.Path() + L"Themes").c_str(), nullptr));
    ASSERT_TRUE(WriteTextFile(folder.Path() + L"Themes\\ConfAudioUI.dui", "layout"));
    ASSERT_TRUE(WriteTextFile(folder.Path() + L"Themes\\ConfAudioUI.skn", "skin"));
    wchar_t wszOld[MAX_PATH] = {0};
    GetCurrentDirectoryW(MAX_PATH, wszOld);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));

    TraceCapture trace;
    {
        // The scope ends before the current folder is put back, so the DLL is loaded and unloaded
        // with the skin folder as the current one.
        ComponentLibrary library;
        ASSERT_TRUE(library.Load(support::ExeFolder() + L"Amblex.dll"));
        std::vector<TraceLine> opened =
            trace.WithMessage("CAudioApp::LoadDirectUISinkResource()... ConfAudioUI.dui successful!");
        // No early return here: the current folder is put back below.
        EXPECT_EQ(1u, opened.size()) << trace.Dump();
        for (const TraceLine& line : opened)
            EXPECT_EQ(2, line.nLevel);
    }
    // Has to happen before the temporary folder goes out of scope, since Windows does not remove a
    // folder that is a process's current one. Later tests also rely on a current folder without a
    // skin.
    SetCurrentDirectoryW(wszOld);
    // The zoom scheme line is the only one left at level 0, so neither loading nor unloading
    // reported a missing skin.
    EXPECT_EQ(std::vector<std::string>{strNoZoomScheme}, Messages(trace, 0)) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("CAudioApp::~CAudioApp").size());
}
