#include "SkinTestEnv.h"

#include <windows.h>

OwnerWindow::OwnerWindow(int nWidth, int nHeight)
    : support::OwnerWindow(support::WindowShape(nWidth, nHeight),
                           [this](UINT uMsg, WPARAM wParam, LPARAM lParam) { return Record(uMsg, wParam, lParam); })
{
}

bool OwnerWindow::Record(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const bool bNotification = uMsg == WM_DUI_BUTTONUP || uMsg == WM_DUI_CBN_SELCHANGE ||
        uMsg == WM_DUI_SLIDER_LBUTTONUP || uMsg == WM_DUI_HOTKEY;
    if (!bNotification)
        return false;
    unsigned long ulKey = 0;
    if (uMsg == WM_DUI_HOTKEY && wParam != 0)
        ulKey = reinterpret_cast<const DUINotify*>(wParam)->ulVirtualKey;
    notifications.push_back(Notification{uMsg, wParam, lParam, ulKey});
    return true;
}

std::vector<ZorviSimCall> LoggedCalls()
{
    std::vector<ZorviSimCall> calls;
    ZorviSimCall call;
    for (int i = 0; zorvi_sim_get_call(i, &call) == 0; ++i)
        calls.push_back(call);
    return calls;
}

std::vector<ZorviSimCall> LoggedCalls(const char* pszInterface)
{
    std::vector<ZorviSimCall> calls;
    for (const ZorviSimCall& call : LoggedCalls())
        if (std::string(call.szInterface) == pszInterface)
            calls.push_back(call);
    return calls;
}

std::vector<ZorviSimCall> LoggedCalls(const char* pszInterface, int nPosition)
{
    std::vector<ZorviSimCall> calls;
    for (const ZorviSimCall& call : LoggedCalls(pszInterface))
        if (call.nPosition == nPosition)
            calls.push_back(call);
    return calls;
}

std::vector<int> Positions(const std::vector<ZorviSimCall>& calls)
{
    std::vector<int> positions;
    for (const ZorviSimCall& call : calls)
        positions.push_back(call.nPosition);
    return positions;
}

namespace {

// A text of the stand-in that it copies by the rule of zorvi_sim_get_log.
std::string WholeText(int(__cdecl* pfnGet)(char*, int))
{
    char cNothing = 0;
    int nLength = pfnGet(&cNothing, 1);
    std::string strText(nLength + 1, '\0');
    pfnGet(&strText[0], nLength + 1);
    strText.resize(nLength);
    return strText;
}

} // namespace

std::string LogText()
{
    return WholeText(&zorvi_sim_get_log);
}

std::string Diagnostics()
{
    return WholeText(&zorvi_sim_get_diagnostics);
}

ZorviSimCtrlState CtrlState(const char* pszName)
{
    ZorviSimCtrlState state = {};
    EXPECT_EQ(0, zorvi_sim_get_state(pszName, &state)) << pszName;
    return state;
}

void SkinTest::SetUp()
{
    zorvi_sim_reset();
}

void SkinTest::TearDown()
{
    EXPECT_EQ(0, zorvi_sim_violation_count()) << LogText();
    zorvi_sim_clear_scripts();
}

DUIRes* SkinTest::OpenSkin(const std::string& strLayoutText, const std::string& strSkinText)
{
    static int s_nSkin = 0;
    std::wstring wstrBase = m_folder.Path() + L"skin" + std::to_wstring(++s_nSkin);
    EXPECT_TRUE(WriteTextFile(wstrBase + L".dui", strLayoutText));
    EXPECT_TRUE(WriteTextFile(wstrBase + L".skn", strSkinText));
    zorvi_sim_reset();
    DUIRes* pRes = _OpenSkinW((wstrBase + L".dui").c_str(), (wstrBase + L".skn").c_str(), 0, 0, 0);
    EXPECT_NE(nullptr, pRes);
    EXPECT_EQ("", Diagnostics()) << "the test's skin files are read without an error";
    zorvi_sim_reset();
    return pRes;
}
