// The update-service pipe client against a real named pipe.
#include "TestSupport.h"
#include "TiskelClientFunction.h"
#include "UpdatePipeServer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cwchar>
#include <future>
#include <thread>

using update_service::MessageKind;
using update_service::MessageText;
using update_service::PipeMode;
using update_service::UpdatePipeServer;

namespace {

const char* const CREATED_LINE = "SendToTiskelUpdateFile...CreateFile successfully! ";
const char* const TIMEOUT_LINE = "SendToTiskelUpdateFile...Could not open pipe: 20 second wait timed out.";
const char* const SENDING_LINE = "SendToTiskelUpdateFile...Sending  message: Audio|Mic_Volume|80|";
const char* const CANCELLED_WRITE_LINE = "SendToTiskelUpdateFile...WriteFile to pipe failed. Error = 995";

UpdatePipeMessage MessageWithText(const wchar_t* pwszText)
{
    UpdatePipeMessage message = {};
    message.nMsgType = UPDATE_PIPE_MSG_WRITE_CONFIG;
    wcsncpy(message.wszMsgText, pwszText, UPDATE_PIPE_TEXT_CAPACITY - 1);
    return message;
}

// One call with a deadline of ulLimitMs on a thread of its own, watched for
// at most dwWatchMs: a call that has not returned by then is a hang, which
// the server's stop ends (its pipe goes, and the write with it).
struct WatchedSend {
    bool bReturned;
    int nResult;
    DWORD dwElapsed;
};

WatchedSend SendWatched(UpdatePipeServer& server, unsigned long ulLimitMs, DWORD dwWatchMs)
{
    UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|");
    const DWORD dwStart = GetTickCount();
    std::packaged_task<int()> task([&message, ulLimitMs] { return SendToTiskelUpdateFile(&message, ulLimitMs); });
    std::future<int> result = task.get_future();
    std::thread sender(std::move(task));
    WatchedSend watched = {result.wait_for(std::chrono::milliseconds(dwWatchMs)) == std::future_status::ready, -2, 0};
    watched.dwElapsed = GetTickCount() - dwStart;
    server.Stop();
    sender.join();
    if (watched.bReturned)
        watched.nResult = result.get();
    return watched;
}

// The call returned its failure, and not before dwMinMs.
::testing::AssertionResult GivenUpAfter(const WatchedSend& sent, DWORD dwMinMs)
{
    if (!sent.bReturned)
        return ::testing::AssertionFailure() << "the write was not given up after " << sent.dwElapsed << " ms";
    if (sent.nResult != -1)
        return ::testing::AssertionFailure() << "the call returned " << sent.nResult;
    if (sent.dwElapsed < dwMinMs)
        return ::testing::AssertionFailure() << "given up after " << sent.dwElapsed << " ms, before " << dwMinMs;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(UpdatePipe, WithoutServiceOneOpenAttemptFailsAtOnce)
{
    TraceCapture trace(2);
    UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|");
    DWORD dwStart = GetTickCount();
    EXPECT_EQ(-1, SendToTiskelUpdateFile(&message));
    EXPECT_LT(GetTickCount() - dwStart, 2000u);
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(2, lines[0].nLevel);
    EXPECT_EQ(1u, trace.WithMessage("SendToTiskelUpdateFile...Could not open pipe. Error = 2").size())
        << trace.Dump();
    EXPECT_EQ(0u, lines[0].strText.find("[CLIENT::ConfCommon]SendToTiskelUpdateFile("));
}

TEST(UpdatePipe, LongFormLinesNameTheClientHeader)
{
    TraceCapture trace(2, 0);
    UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|");
    EXPECT_EQ(-1, SendToTiskelUpdateFile(&message));
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(0u, lines[0].strText.find("[TiskelClientFunction.h: ")) << lines[0].strText;
    EXPECT_NE(std::string::npos, lines[0].strText.find("] [CLIENT::ConfCommon]SendToTiskelUpdateFile()... "))
        << lines[0].strText;
}

TEST(UpdatePipe, FreeServiceReceivesTheWholeMessage)
{
    UpdatePipeServer server(PipeMode::Free);
    ASSERT_TRUE(server.Start());
    TraceCapture trace(2);
    UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|C:\\conf\\config.ini");
    EXPECT_EQ(0, SendToTiskelUpdateFile(&message));
    ASSERT_TRUE(server.WaitForMessages(1, 5000));

    std::vector<uint8_t> received = server.Messages()[0];
    ASSERT_EQ(1032u, received.size());
    EXPECT_EQ(std::vector<uint8_t>({2, 0, 0, 0}), std::vector<uint8_t>(received.begin(), received.begin() + 4));
    EXPECT_EQ(0, memcmp(&message, received.data(), sizeof(message)));
    EXPECT_EQ(L"Audio|Mic_Volume|80|C:\\conf\\config.ini", MessageText(received));

    EXPECT_EQ(1u, trace.WithMessage(CREATED_LINE).size()) << trace.Dump();
    std::vector<TraceLine> sending =
        trace.WithMessage("SendToTiskelUpdateFile...Sending  message: Audio|Mic_Volume|80|C:\\conf\\config.ini");
    ASSERT_EQ(1u, sending.size()) << trace.Dump();
    EXPECT_EQ(2, sending[0].nLevel);
    EXPECT_EQ(2u, trace.Lines().size()) << trace.Dump();
}

TEST(UpdatePipe, EachCallIsOneConnection)
{
    UpdatePipeServer server(PipeMode::Free);
    ASSERT_TRUE(server.Start());
    UpdatePipeMessage first = MessageWithText(L"first");
    UpdatePipeMessage second = MessageWithText(L"second");
    EXPECT_EQ(0, SendToTiskelUpdateFile(&first));
    EXPECT_EQ(0, SendToTiskelUpdateFile(&second));
    ASSERT_TRUE(server.WaitForMessages(2, 5000));
    EXPECT_EQ(L"first", MessageText(server.Messages()[0]));
    EXPECT_EQ(L"second", MessageText(server.Messages()[1]));
}

TEST(UpdatePipe, BusyServiceIsWaitedFor)
{
    UpdatePipeServer server(PipeMode::BusyThenFree, 700);
    ASSERT_TRUE(server.Start());
    TraceCapture trace(2);
    UpdatePipeMessage message = MessageWithText(L"Audio|Speaker_Volume|55|");
    DWORD dwStart = GetTickCount();
    EXPECT_EQ(0, SendToTiskelUpdateFile(&message));
    EXPECT_GE(GetTickCount() - dwStart, 500u);
    ASSERT_TRUE(server.WaitForMessages(1, 5000));
    EXPECT_EQ(L"Audio|Speaker_Volume|55|", MessageText(server.Messages()[0]));
    EXPECT_EQ(1u, trace.WithMessage(CREATED_LINE).size()) << trace.Dump();
}

TEST(UpdatePipe, AlwaysBusyServiceTimesOutAtTheDeadline)
{
    UpdatePipeServer server(PipeMode::AlwaysBusy);
    ASSERT_TRUE(server.Start());
    TraceCapture trace(2);
    UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|");
    DWORD dwStart = GetTickCount();
    EXPECT_EQ(-1, SendToTiskelUpdateFile(&message, 400));
    DWORD dwElapsed = GetTickCount() - dwStart;
    EXPECT_GE(dwElapsed, 350u);
    EXPECT_LT(dwElapsed, 5000u);
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage(TIMEOUT_LINE).size()) << trace.Dump();
    EXPECT_EQ(2, lines[0].nLevel);
    EXPECT_TRUE(server.Messages().empty());
}

// The client waits for a busy service at most its deadline in all. A service
// that frees its instance and takes it again at once, over and over, wakes
// every wait; a fresh wait per retry would go on until the service listens.
TEST(UpdatePipe, DeadlineHoldsAcrossRepeatedWakeUps)
{
    for (int nAttempt = 0; nAttempt < 5; ++nAttempt) {
        UpdatePipeServer server(PipeMode::FreesAndRetakes, 4000, 40);
        ASSERT_TRUE(server.Start());
        TraceCapture trace(2);
        UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|");
        int nResult = SendToTiskelUpdateFile(&message, 400);
        // A client that got in between a free and a retake proves nothing.
        if (nResult == 0 && server.WaitForMessages(1, 5000) && server.MessagesWhileBusy() == 1)
            continue;
        EXPECT_EQ(-1, nResult);
        EXPECT_EQ(1u, trace.WithMessage(TIMEOUT_LINE).size()) << trace.Dump();
        server.Stop();
        EXPECT_TRUE(server.Messages().empty());
        return;
    }
    FAIL() << "the client got in between a free and a retake in every attempt";
}

// A service that takes the connection and never reads from it (its buffer
// is smaller than the message), or one that made the pipe and never
// listens, cannot hold the caller's thread beyond the deadline: the write is
// cancelled when the time is up, and the call fails.
TEST(UpdatePipe, ServiceThatNeverReadsIsGivenUpAtTheDeadline)
{
    for (bool bNeverConnects : {false, true}) {
        SCOPED_TRACE(bNeverConnects ? "never connects" : "takes the connection and never reads");
        UpdatePipeServer server(bNeverConnects ? PipeMode::NeverConnects : PipeMode::Free);
        if (!bNeverConnects)
            server.StallReads();
        ASSERT_TRUE(server.Start());
        TraceCapture trace(2);
        ASSERT_TRUE(GivenUpAfter(SendWatched(server, 800, 8000), 700));
        const std::vector<std::string> vecExpected = {CREATED_LINE, SENDING_LINE, CANCELLED_WRITE_LINE};
        EXPECT_EQ(vecExpected, trace.Messages()) << trace.Dump();
        EXPECT_TRUE(server.Messages().empty());
    }
}

// Waiting for a busy service and writing share the one deadline: a write
// that follows a long wait has only what is left of it.
TEST(UpdatePipe, OpenAndWriteShareOneDeadline)
{
    UpdatePipeServer server(PipeMode::BusyThenFree, 1500);
    server.StallReads();
    ASSERT_TRUE(server.Start());
    TraceCapture trace(2);
    WatchedSend sent = SendWatched(server, 2500, 10000);
    ASSERT_TRUE(GivenUpAfter(sent, 2400));
    // A deadline of its own for the write would end at about 4000 ms.
    EXPECT_LT(sent.dwElapsed, 3600u);
    EXPECT_EQ(1u, trace.WithMessage(CREATED_LINE).size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage(CANCELLED_WRITE_LINE).size()) << trace.Dump();
}

// The client lets the service learn who sends, never act as the sender: its
// connection allows identification only. Checked only where the platform
// gives a server the level that each client asked for.
TEST(UpdatePipe, ServiceCanOnlyIdentifyTheClient)
{
    UpdatePipeServer server(PipeMode::Free);
    server.ProbeImpersonation();
    ASSERT_TRUE(server.Start());
    // Two plain clients: one with the platform's default level, one asking
    // for identification only.
    for (DWORD dwFlags : {DWORD(0), DWORD(SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION)}) {
        // Counted before the write: the service may take the message at once.
        const size_t nBefore = server.Messages().size();
        HANDLE hPipe = CreateFileW(update_service::PIPE_NAME, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   dwFlags, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, hPipe);
        UpdatePipeMessage message = MessageWithText(L"probe");
        DWORD dwWritten = 0;
        WriteFile(hPipe, &message, sizeof(message), &dwWritten, nullptr);
        CloseHandle(hPipe);
        ASSERT_TRUE(server.WaitForMessages(nBefore + 1, 5000));
    }
    UpdatePipeMessage message = MessageWithText(L"Audio|Mic_Volume|80|");
    ASSERT_EQ(0, SendToTiskelUpdateFile(&message));
    ASSERT_TRUE(server.WaitForMessages(3, 5000));
    std::vector<int> levels = server.ImpersonationLevels();
    ASSERT_EQ(3u, levels.size());
    if (levels[0] == levels[1])
        GTEST_SKIP() << "the platform gives every client's token the level " << levels[0];
    EXPECT_EQ(SecurityIdentification, levels[1]);
    EXPECT_EQ(SecurityIdentification, levels[2]);
}

TEST(UpdatePipe, NullMessageIsRefused)
{
    TraceCapture trace(2);
    EXPECT_EQ(-1, SendToTiskelUpdateFile(nullptr));
    EXPECT_EQ(1u, trace.WithMessage("pMessage = NULL").size()) << trace.Dump();
}
