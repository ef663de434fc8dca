// Skins of the tests' own on the skin stand-in: layout text written to a
// temporary folder, an owner window that keeps the notifications it gets,
// and the stand-in's call log.
#pragma once
#include "DuiInterface.h"
#include "SupportWindow.h"
#include "TestSupport.h"
#include "zorvi_sim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A notification as the owner window received it.
struct Notification {
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    unsigned long ulVirtualKey; // of a WM_DUI_HOTKEY, read while it was handled
};

// A top-level window without frame that records the skin's notifications.
class OwnerWindow : public support::OwnerWindow {
public:
    explicit OwnerWindow(int nWidth = 320, int nHeight = 200);
    std::vector<Notification> notifications;

private:
    bool Record(UINT uMsg, WPARAM wParam, LPARAM lParam);
};

// The calls logged since the last reset.
std::vector<ZorviSimCall> LoggedCalls();
// Calls of one interface, in log order.
std::vector<ZorviSimCall> LoggedCalls(const char* pszInterface);
// Calls at one position of one interface, in log order.
std::vector<ZorviSimCall> LoggedCalls(const char* pszInterface, int nPosition);
std::vector<int> Positions(const std::vector<ZorviSimCall>& calls);
std::string LogText();
// The stand-in's lines besides the log (skin-file errors, violations).
std::string Diagnostics();
ZorviSimCtrlState CtrlState(const char* pszName);

// The screen factor of this process, set for one case.
class ScreenRate {
public:
    explicit ScreenRate(int nRate) : m_nSaved(g_nScreenRate) { g_nScreenRate = nRate; }
    ~ScreenRate() { g_nScreenRate = m_nSaved; }
    ScreenRate(const ScreenRate&) = delete;
    ScreenRate& operator=(const ScreenRate&) = delete;

private:
    int m_nSaved;
};

// Every case starts with an empty log and no scripts, and ends with no call
// that broke the selection rule.
class SkinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens a skin whose layout file and skin image file hold the texts; the
    // skin's pictures lie in m_folder.
    DUIRes* OpenSkin(const std::string& strLayoutText, const std::string& strSkinText = "");

    TempFolder m_folder;
};
