// The call log: every call with its interface, object, position, arguments,
// answer and thread.
#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <cstdio>
#include <cstring>

namespace {

std::vector<ZorviSimCall> Calls()
{
    std::vector<ZorviSimCall> calls(zorvi_sim_call_count());
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(0, zorvi_sim_get_call(static_cast<int>(i), &calls[i]));
    return calls;
}

std::string Log()
{
    return WholeText(zorvi_sim_get_log);
}

struct Expected {
    const char* pszInterface;
    const char* pszObject;
    int nPosition;
    const char* pszOperation;
    const char* pszArgs;
    const char* pszAnswer;
    bool bViolation;
};

void ExpectCall(const Expected& e, const ZorviSimCall& call)
{
    EXPECT_STREQ(e.pszInterface, call.szInterface);
    EXPECT_STREQ(e.pszObject, call.szObject);
    EXPECT_EQ(e.nPosition, call.nPosition);
    EXPECT_STREQ(e.pszOperation, call.szOperation);
    EXPECT_STREQ(e.pszArgs, call.szArgs);
    EXPECT_STREQ(e.pszAnswer, call.szAnswer);
    EXPECT_EQ(e.bViolation, call.bViolation != 0);
    EXPECT_EQ(GetCurrentThreadId(), call.ulThreadId);
}

class CallLog : public ShippedLayout {};

TEST_F(CallLog, NamesEachCallsInterfaceObjectPositionArgumentsAndAnswer)
{
    zorvi_sim_reset();
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    Select(pTitle);
    CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"Ton \u00FC \"1\"")));
    Select(pTitle);
    CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(nullptr));
    Select(pTitle);
    CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(std::wstring(L"a\0b", 3))));
    CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"")));

    std::vector<ZorviSimCall> calls = Calls();
    ASSERT_EQ(9u, calls.size());
    std::string strHandle = std::to_string(pTitle->hCtrl);
    char szRecord[16];
    snprintf(szRecord, sizeof(szRecord), "0x%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pTitle)));
    const Expected kExpected[] = {
        {"DirectUI", "ConfAudioSettingDui", 43, "GetCtrlByName", "90000,\"stcTitle\",-1", strHandle.c_str(), false},
        {"Zorvi32", "", -1, "_GetCtrlBase", strHandle.c_str(), szRecord, false},
        {"DUICtrl", "stcTitle", 177, "SelectCtrl", strHandle.c_str(), "", false},
        {"DUICtrl", "stcTitle", 191, "SetText", "\"Ton \xC3\xBC \\\"1\\\"\"", "", false},
        {"DUICtrl", "stcTitle", 177, "SelectCtrl", strHandle.c_str(), "", false},
        {"DUICtrl", "stcTitle", 191, "SetText", "null", "", false},
        {"DUICtrl", "stcTitle", 177, "SelectCtrl", strHandle.c_str(), "", false},
        {"DUICtrl", "stcTitle", 191, "SetText", "\"a\\0b\"", "", false},
        {"DUICtrl", "stcTitle", 191, "SetText", "\"\"", "violation: no SelectCtrl right before", true},
    };
    for (size_t i = 0; i < sizeof(kExpected) / sizeof(kExpected[0]); ++i) {
        SCOPED_TRACE(i);
        ExpectCall(kExpected[i], calls[i]);
    }
    EXPECT_EQ(1, Violations());

    std::string strLog = Log();
    std::string strTid = std::to_string(GetCurrentThreadId());
    EXPECT_NE(std::string::npos, strLog.find(strTid + " DUICtrl stcTitle 191 SetText(null)\n")) << strLog;
    EXPECT_NE(std::string::npos,
              strLog.find(strTid + " DUICtrl stcTitle 191 SetText(\"\") !violation: no SelectCtrl right before\n"))
        << strLog;
    EXPECT_NE(std::string::npos,
              strLog.find(strTid + " DirectUI ConfAudioSettingDui 43 GetCtrlByName(90000,\"stcTitle\",-1) -> " +
                          strHandle + "\n"))
        << strLog;
}

TEST_F(CallLog, ObjectsOfEachInterface)
{
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    zorvi_sim_reset();
    void* pRect = nullptr;
    CallAt(m_pForm, pos::kGetFormRect, &pRect);
    LONG n = 0;
    CallAt(pRect, pos::kGetTop, &n);
    void* pLayout = nullptr;
    Select(pOk);
    CallAt(pOk->pDUICtrl, pos::kGetLayout, &pLayout);
    CallAt(pLayout, pos::kGetVertMode, &n);
    OwnerWindow other;
    CreateForm(m_pRes, L"nothing", other.Handle());

    std::vector<ZorviSimCall> calls = Calls();
    ASSERT_EQ(6u, calls.size());
    char szOwner[16];
    snprintf(szOwner, sizeof(szOwner), "0x%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(other.Handle())));
    ExpectCall({"DUIRect", "ConfAudioSettingDui", 11, "GetTop", "", "0", false}, calls[1]);
    ExpectCall({"DUILayout", "btnEnter", 9, "GetVertMode", "", "2", false}, calls[4]);
    ExpectCall({"DUIRes", "ConfAudioUI.dui", 9, "CreateDirectUI", (std::string("\"nothing\",") + szOwner).c_str(), "null",
                false},
               calls[5]);
    EXPECT_EQ(-1, zorvi_sim_get_call(6, &calls[0]));
}

TEST_F(CallLog, CopiesAreBoundedAndGiveTheWholeLength)
{
    int nWhole = zorvi_sim_get_log(nullptr, 0);
    ASSERT_GT(nWhole, 10);
    char sz[8];
    memset(sz, 'x', sizeof(sz));
    EXPECT_EQ(nWhole, zorvi_sim_get_log(sz, 5));
    EXPECT_EQ('\0', sz[4]);
    EXPECT_EQ('x', sz[5]);
    EXPECT_EQ(Log().substr(0, 4), std::string(sz));

    // A text longer than a field is cut and still ends with a zero.
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    Select(pTitle);
    CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(std::wstring(2000, L'w'))));
    ZorviSimCall call = {};
    ASSERT_EQ(0, zorvi_sim_get_call(zorvi_sim_call_count() - 1, &call));
    EXPECT_EQ(sizeof(call.szArgs) - 1, strlen(call.szArgs));
    ZorviSimCtrlState state = State("stcTitle");
    EXPECT_EQ(sizeof(state.szText) - 1, strlen(state.szText));
}

// Each call's time, in order, with the share of it that went to real
// windows and to GDI+'s decoding (a created image's picture is decoded when
// its size is first asked for).
TEST_F(CallLog, TimesEachCallWithItsWindowAndPictureWork)
{
    TempFolder folder;
    std::wstring wstrPicture = folder.Path() + L"p.png";
    ASSERT_TRUE(WritePng(wstrPicture, Plain(4, 4, 0xFF336699)));
    OwnerWindow owner;
    zorvi_sim_reset();
    void* pForm = CreateForm(m_pRes, L"ConfAudioSettingDui", owner.Handle());
    ASSERT_NE(nullptr, pForm);
    void* pImage = nullptr;
    CallAt(m_pRes, pos::kCreateImage, static_cast<BSTR>(Bstr(wstrPicture)), &pImage);
    ASSERT_NE(nullptr, pImage);
    void* pInfo = nullptr;
    CallAt(pImage, pos::kGetInfo, &pInfo);
    short nWidth = 0;
    CallAt(pInfo, pos::kGetWidth, &nWidth);
    EXPECT_EQ(4, nWidth);
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    CtrlType(pTitle);

    std::vector<ZorviSimCallTime> times(static_cast<size_t>(zorvi_sim_call_count()) + 1);
    ASSERT_EQ(zorvi_sim_call_count(), zorvi_sim_get_call_times(times.data(), static_cast<int>(times.size())));
    times.pop_back();
    std::vector<ZorviSimCall> calls = Calls();
    ASSERT_EQ(calls.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(std::string(calls[i].szInterface) + " " + calls[i].szOperation);
        EXPECT_STREQ(calls[i].szInterface, times[i].szInterface);
        EXPECT_STREQ(calls[i].szOperation, times[i].szOperation);
        EXPECT_EQ(calls[i].nPosition, times[i].nPosition);
        EXPECT_LE(times[i].llStart, times[i].llEnd);
        EXPECT_LE(times[i].llWindows + times[i].llGdiplus, times[i].llEnd - times[i].llStart);
        if (i > 0) {
            EXPECT_LE(times[i - 1].llEnd, times[i].llStart);
        }
        bool bMakesWindows = strcmp(times[i].szOperation, "CreateDirectUI") == 0;
        bool bDecodes = strcmp(times[i].szOperation, "GetWidth") == 0;
        EXPECT_EQ(bMakesWindows, times[i].llWindows > 0);
        EXPECT_EQ(bDecodes, times[i].llGdiplus > 0);
    }
    // At most the count asked for is copied.
    ZorviSimCallTime one[2] = {};
    EXPECT_EQ(static_cast<int>(times.size()), zorvi_sim_get_call_times(one, 1));
    EXPECT_STREQ(times[0].szOperation, one[0].szOperation);
    EXPECT_EQ(0, one[1].llEnd);
}

} // namespace
