// The host stand-in's windows and waits: the parent window, the message
// loop that waits for a condition, the stand-alone wizard's thread, its
// language folder and the installation's test sound.
#include "AmblexLoader.h"
#include "HostWindow.h"
#include "HostWizardRun.h"
#include "SupportFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace confhost;

namespace {

// Blocks its caller until s_hRelease is set; records the thread it ran on
// and its arguments.
HANDLE s_hRelease = nullptr;
std::atomic<DWORD> s_dwCallThread{0};
std::atomic<int> s_nLangID{0};
std::atomic<HWND> s_hParent{nullptr};

void __cdecl BlockingWizard(int nLangID, HWND hParent)
{
    s_dwCallThread = GetCurrentThreadId();
    s_nLangID = nLangID;
    s_hParent = hParent;
    WaitForSingleObject(s_hRelease, INFINITE);
}

} // namespace

TEST(HostWindow, ParentWindowIsVisibleAndBelongsToItsThread)
{
    HWND hWnd = nullptr;
    {
        HostParentWindow parent;
        hWnd = parent.Handle();
        ASSERT_NE(nullptr, hWnd);
        EXPECT_TRUE(IsWindowVisible(hWnd));
        EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(hWnd, nullptr));
        EXPECT_EQ(nullptr, GetParent(hWnd));
    }
    EXPECT_FALSE(IsWindow(hWnd));
}

// The loop runs sent messages while it waits, stops as soon as
// the condition holds, and answers false when the time ran out first.
TEST(HostWindow, PumpRunsMessagesUntilTheConditionOrTheTime)
{
    HostParentWindow parent;
    ASSERT_NE(nullptr, parent.Handle());
    std::atomic<bool> bSent{false};
    std::thread sender([&] {
        // Answered only while the window's thread runs its messages.
        SendMessageW(parent.Handle(), WM_NULL, 0, 0);
        bSent = true;
    });
    EXPECT_TRUE(support::PumpMessagesUntil([&] { return bSent.load(); }, 5000));
    sender.join();

    DWORD dwStart = GetTickCount();
    EXPECT_FALSE(support::PumpMessagesUntil([] { return false; }, 200));
    EXPECT_GE(GetTickCount() - dwStart, 190u);
}

// The call runs on a thread of its own with the caller's arguments, and the
// run sees when it returns.
TEST(HostWizardRun, CallsOnItsOwnThreadAndSeesTheReturn)
{
    s_hRelease = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HostParentWindow parent;
    {
        InBoxWizardRun run(BlockingWizard, 2052, parent.Handle());
        EXPECT_NE(0u, run.ThreadId());
        EXPECT_NE(GetCurrentThreadId(), run.ThreadId());
        EXPECT_FALSE(run.WaitReturned(100));
        EXPECT_EQ(run.ThreadId(), s_dwCallThread.load());
        EXPECT_EQ(2052, s_nLangID.load());
        EXPECT_EQ(parent.Handle(), s_hParent.load());
        SetEvent(s_hRelease);
        EXPECT_TRUE(run.WaitReturned(5000));
        EXPECT_TRUE(run.Returned());
    }
    CloseHandle(s_hRelease);
}

TEST(HostWizardRun, LanguageFolderLiesBelowTheProgram)
{
    const std::wstring wstrFolder = InBoxLanguageFolder(L"zh-CN");
    EXPECT_EQ(support::ExeFolder() + L"language\\zh-CN\\", wstrFolder);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(wstrFolder.c_str()));
    // Made once, found again.
    EXPECT_EQ(wstrFolder, InBoxLanguageFolder(L"zh-CN"));
}

// The build puts a real wave file beside the programs.
TEST(HostWizardRun, TestSoundIsAWaveFileBesideThePrograms)
{
    HANDLE hFile = CreateFileW((support::ExeFolder() + L"test.wav").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    char header[12] = {0};
    DWORD dwRead = 0;
    EXPECT_TRUE(ReadFile(hFile, header, sizeof(header), &dwRead, nullptr));
    EXPECT_EQ(12u, dwRead);
    EXPECT_EQ(0, memcmp(header, "RIFF", 4));
    EXPECT_EQ(0, memcmp(header + 8, "WAVE", 4));
    EXPECT_GT(GetFileSize(hFile, nullptr), 44u);
    CloseHandle(hFile);
}
