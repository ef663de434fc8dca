// The OEM file, the configuration file's location and its reads and writes,
// with real files beside the test program.
#include "ConfCommonBase.h"
#include "ExeDirectory.h"
#include "SupportTiming.h"
#include "TestSupport.h"
#include "UpdatePipeServer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

using update_service::MessageKind;
using update_service::MessageText;
using update_service::PipeMode;
using update_service::UpdatePipeServer;

namespace {

const char* const DEFAULT_CONFIG = "[Audio]\r\nMic_Volume=42\r\n";

std::wstring Unique(const wchar_t* pwszName)
{
    return std::wstring(pwszName) + std::to_wstring(GetCurrentProcessId());
}

std::wstring WithoutTrailingBackslash(const std::wstring& wstrPath)
{
    return wstrPath.substr(0, wstrPath.size() - 1);
}

std::wstring EnvironmentValue(const wchar_t* pwszName, bool& bDefined)
{
    wchar_t wszValue[1024] = {0};
    DWORD dwLength = GetEnvironmentVariableW(pwszName, wszValue, 1024);
    bDefined = dwLength != 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND;
    return wszValue;
}

// Keeps a file open without sharing, as another program may, so that every
// write to it fails.
class FileLock {
public:
    explicit FileLock(const std::wstring& wstrPath)
        : m_hFile(CreateFileW(wstrPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~FileLock() { Release(); }
    bool Held() const { return m_hFile != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Held())
            CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_hFile;
};

class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wstrExeDir = support::ExeFolder();
        m_wstrExeFolder = WithoutTrailingBackslash(m_wstrExeDir);
        RemoveInstallationFiles();
        m_wstrAppData = EnvironmentValue(L"APPDATA", m_bAppDataDefined);
        wchar_t wszCurrent[MAX_PATH] = {0};
        GetCurrentDirectoryW(MAX_PATH, wszCurrent);
        m_wstrCurrentDir = wszCurrent;
    }

    void TearDown() override
    {
        RemoveInstallationFiles();
        for (const std::wstring& wstrFolder : m_folders)
            RemoveTree(wstrFolder);
        SetEnvironmentVariableW(L"APPDATA", m_bAppDataDefined ? m_wstrAppData.c_str() : nullptr);
        SetCurrentDirectoryW(m_wstrCurrentDir.c_str());
    }

    void RemoveInstallationFiles()
    {
        for (const wchar_t* pwszName : {L"oemc.ini", L"config.ini"}) {
            std::wstring wstrPath = m_wstrExeDir + pwszName;
            SetFileAttributesW(wstrPath.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(wstrPath.c_str());
        }
    }

    void WriteOem(const std::string& strBody) { ASSERT_TRUE(WriteTextFile(m_wstrExeDir + L"oemc.ini", strBody)); }
    void WriteOemDirectory(const std::wstring& wstrValue)
    {
        WriteOem("[loginfo]\r\nconfig_file_directory=" + ToUtf8(wstrValue) + "\r\n");
    }
    void WriteDefaultConfig() { ASSERT_TRUE(WriteTextFile(m_wstrExeDir + L"config.ini", DEFAULT_CONFIG)); }
    // A folder that the test may create and that is removed afterwards.
    std::wstring CleanedFolder(const std::wstring& wstrFolder)
    {
        RemoveTree(wstrFolder);
        m_folders.push_back(wstrFolder);
        return wstrFolder;
    }

    std::wstring m_wstrExeDir;    // with trailing backslash
    std::wstring m_wstrExeFolder; // without
    std::wstring m_wstrAppData;
    bool m_bAppDataDefined = false;
    std::wstring m_wstrCurrentDir;
    std::vector<std::wstring> m_folders;
};

} // namespace

// ---- configuration folder ----

TEST_F(ConfigFiles, WithoutOemFileTheDefaultFileIsTheConfigurationFile)
{
    WriteDefaultConfig();
    EXPECT_EQ(m_wstrExeFolder + L"\\config.ini", GetConfigFilePath());
    WriteOem("[loginfo]\r\nother=1\r\n");
    TraceCapture trace(3);
    EXPECT_EQ(m_wstrExeFolder + L"\\config.ini", GetConfigFilePath());
    EXPECT_EQ(1, trace.SingleLineLevel("lpszSection = loginfo, lpszParams = config_file_directory")) << trace.Dump();
    EXPECT_EQ(3, trace.SingleLineLevel("wDestDir = " + ToUtf8(m_wstrExeFolder))) << trace.Dump();
}

TEST_F(ConfigFiles, WithoutDefaultFileNothingIsFound)
{
    EXPECT_EQ(L"", GetConfigFilePath());
    EXPECT_EQ(L"", ReadStrConfigParams(L"Audio", L"Mic_Device"));
    EXPECT_EQ(-1, ReadIntConfigParams(L"Audio", L"Mic_Volume"));
    EXPECT_FALSE(FileExists(m_wstrExeDir + L"config.ini"));
}

TEST_F(ConfigFiles, AppDataFolderIsCreatedAndSeeded)
{
    TempFolder appData;
    SetEnvironmentVariableW(L"APPDATA", WithoutTrailingBackslash(appData.Path()).c_str());
    EXPECT_EQ(WithoutTrailingBackslash(appData.Path()), GetAppDataPath());
    WriteDefaultConfig();
    const struct {
        const char* pszName;
        const wchar_t* pwszPrefix;
    } cases[] = {{"lower case, taken as prefix", L"%appdata%"}, {"capitals, expanded", L"%APPDATA%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::wstring wstrFolder = CleanedFolder(appData.Path() + L"AmblexCfg");
        WriteOemDirectory(std::wstring(c.pwszPrefix) + L"\\AmblexCfg");
        std::wstring wstrExpected = wstrFolder + L"\\config.ini";
        EXPECT_EQ(wstrExpected, GetConfigFilePath());
        EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(wstrExpected));
        EXPECT_EQ(42, ReadIntConfigParams(L"Audio", L"Mic_Volume"));
    }
}

TEST_F(ConfigFiles, SeedingNeverReplacesAnExistingFile)
{
    TempFolder appData;
    SetEnvironmentVariableW(L"APPDATA", WithoutTrailingBackslash(appData.Path()).c_str());
    WriteDefaultConfig();
    WriteOemDirectory(L"%appdata%\\AmblexCfg");
    ASSERT_TRUE(CreateDirectoryW((appData.Path() + L"AmblexCfg").c_str(), nullptr));
    std::wstring wstrPath = appData.Path() + L"AmblexCfg\\config.ini";
    ASSERT_TRUE(WriteTextFile(wstrPath, "[Audio]\r\nMic_Volume=7\r\n"));
    EXPECT_EQ(wstrPath, GetConfigFilePath());
    EXPECT_EQ(7, ReadIntConfigParams(L"Audio", L"Mic_Volume"));
    EXPECT_EQ("[Audio]\r\nMic_Volume=7\r\n", ReadTextFile(wstrPath));
}

TEST_F(ConfigFiles, EmptyAppDataNamesTheParentOfTheExecutableFolder)
{
    SetEnvironmentVariableW(L"APPDATA", L"");
    ASSERT_EQ(L"", GetAppDataPath());
    WriteDefaultConfig();
    std::wstring wstrParent = m_wstrExeFolder.substr(0, m_wstrExeFolder.rfind(L'\\') + 1);
    std::wstring wstrSeeded = wstrParent + L"config.ini";
    ASSERT_FALSE(FileExists(wstrSeeded)) << "leftover " << ToUtf8(wstrSeeded);
    WriteOemDirectory(L"%appdata%");
    EXPECT_EQ(m_wstrExeFolder + L"./../\\config.ini", GetConfigFilePath());
    EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(wstrSeeded));
    DeleteFileW(wstrSeeded.c_str());
}

TEST_F(ConfigFiles, UndefinedAppDataStaysRelativeToTheCurrentFolder)
{
    SetEnvironmentVariableW(L"APPDATA", nullptr);
    EXPECT_EQ(L"%appdata%", GetAppDataPath());
    TempFolder current;
    ScopedCurrentFolder inCurrent(current.Path());
    ASSERT_TRUE(inCurrent.Entered());
    WriteDefaultConfig();
    WriteOemDirectory(L"%appdata%");
    EXPECT_EQ(L"%appdata%\\config.ini", GetConfigFilePath());
    EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(current.Path() + L"%appdata%\\config.ini"));
}

TEST_F(ConfigFiles, RelativeValueIsAppendedToTheExecutableFolder)
{
    WriteDefaultConfig();
    std::wstring wstrName = Unique(L"AmblexSub");
    const struct {
        const char* pszName;
        std::wstring wstrValue;
        std::wstring wstrFolder;
    } cases[] = {
        {"leading backslash: a subfolder", L"\\" + wstrName, m_wstrExeFolder + L"\\" + wstrName},
        {"no backslash: a folder beside", wstrName, m_wstrExeFolder + wstrName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CleanedFolder(c.wstrFolder);
        WriteOemDirectory(c.wstrValue);
        EXPECT_EQ(c.wstrFolder + L"\\config.ini", GetConfigFilePath());
        EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(c.wstrFolder + L"\\config.ini"));
    }
}

TEST_F(ConfigFiles, EnvironmentVariablesInTheValueAreExpanded)
{
    TempFolder target;
    SetEnvironmentVariableW(L"AMBLEX_CFG_DIR", WithoutTrailingBackslash(target.Path()).c_str());
    WriteDefaultConfig();
    WriteOemDirectory(L"%AMBLEX_CFG_DIR%\\cfg");
    EXPECT_EQ(target.Path() + L"cfg\\config.ini", GetConfigFilePath());
    SetEnvironmentVariableW(L"AMBLEX_CFG_DIR", nullptr);
}

TEST_F(ConfigFiles, MissingParentGivesNoFileAndCreatesNothing)
{
    WriteDefaultConfig();
    std::wstring wstrName = Unique(L"AmblexMissing");
    CleanedFolder(m_wstrExeDir + wstrName);
    WriteOemDirectory(L"\\" + wstrName + L"\\deeper");
    EXPECT_EQ(L"", GetConfigFilePath());
    EXPECT_FALSE(FileExists(m_wstrExeDir + wstrName));
    EXPECT_EQ(L"", ReadStrConfigParams(L"Audio", L"Mic_Device"));
    EXPECT_EQ(-1, ReadIntConfigParams(L"Audio", L"Mic_Volume"));
}

TEST_F(ConfigFiles, OemDirectoryValueIsReadUpTo126Characters)
{
    std::wstring wstrLong(200, L'd');
    WriteOemDirectory(wstrLong);
    wchar_t wszBuffer[128];
    wmemset(wszBuffer, L'#', 128);
    EXPECT_EQ(wszBuffer, GetStrOemcParams(wszBuffer));
    EXPECT_EQ(std::wstring(126, L'd'), std::wstring(wszBuffer));
    EXPECT_EQ(L'#', wszBuffer[127]);
}

// ---- OEM integers ----

TEST_F(ConfigFiles, OemIntegersReadTheLeadingNumber)
{
    WriteOem("[attendee]\r\n"
             "digits=12ab\r\n"
             "letters=ab12\r\n"
             "negative=-7\r\n"
             "plus=+3\r\n"
             "plain=1\r\n"
             "empty=\r\n"
             "[conf]\r\n"
             "conf_ui_zoom_scheme=1\r\n");
    const struct {
        const wchar_t* pwszSection;
        const wchar_t* pwszKey;
        int nExpected;
    } cases[] = {
        {L"attendee", L"digits", 12}, {L"attendee", L"letters", 0}, {L"attendee", L"negative", -7},
        {L"attendee", L"plus", 3},    {L"attendee", L"plain", 1},   {L"conf", L"conf_ui_zoom_scheme", 1},
        {L"attendee", L"absent", 0},  {L"attendee", L"empty", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nExpected, GetOemcParams(c.pwszSection, c.pwszKey)) << ToUtf8(c.pwszKey);
}

TEST_F(ConfigFiles, AbsentOemIntegerLogsSectionKeyAndError)
{
    TraceCapture trace(3);
    EXPECT_EQ(0, GetOemcParams(L"attendee", L"attendee_sub_conf_mode"));
    std::vector<TraceLine> lines =
        trace.Find(" lpszSection = attendee lpszParams = attendee_sub_conf_mode dwError = ");
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(0, lines[0].nLevel);
    EXPECT_NE(std::string::npos, lines[0].strText.find("[CLIENT::ConfCommon]GetOemcParams("));

    trace.Clear();
    EXPECT_EQ(0, GetOemcParams(nullptr, L"key"));
    EXPECT_EQ(0, GetOemcParams(L"attendee", nullptr));
    EXPECT_EQ(1u, trace.WithMessage("GetOemcParams ==> lpszSection is NULL").size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("GetOemcParams ==> lpszParams is NULL").size()) << trace.Dump();
}

// ---- configuration reads and writes ----

TEST_F(ConfigFiles, ValuesAreWrittenAndReadBack)
{
    WriteDefaultConfig();
    std::wstring wstrPath = m_wstrExeDir + L"config.ini";
    WriteStrConfigParams(L"Audio", L"Mic_Device", L"Microphone (USB Audio)");
    WriteIntConfigParams(L"Audio", L"Speaker_Volume", -5);
    EXPECT_EQ(L"Microphone (USB Audio)", ReadStrConfigParams(L"Audio", L"Mic_Device"));
    EXPECT_EQ(-5, ReadIntConfigParams(L"Audio", L"Speaker_Volume"));
    EXPECT_EQ(42, ReadIntConfigParams(L"Audio", L"Mic_Volume"));
    EXPECT_NE(std::string::npos, ReadTextFile(wstrPath).find("Speaker_Volume=-5"));
    EXPECT_EQ(-1, ReadIntConfigParams(L"Audio", L"Absent"));
    EXPECT_EQ(L"", ReadStrConfigParams(L"Audio", L"Absent"));
}

TEST_F(ConfigFiles, LongTextReadsAsItsFirst1022Characters)
{
    WriteTextFile(m_wstrExeDir + L"config.ini", "[Audio]\r\nMic_Device=" + std::string(1500, 'm') + "\r\n");
    EXPECT_EQ(std::wstring(1022, L'm'), ReadStrConfigParams(L"Audio", L"Mic_Device"));
}

TEST_F(ConfigFiles, EmptySectionOrKeyIsAnInvalidParameter)
{
    WriteDefaultConfig();
    TraceCapture trace(3);
    EXPECT_EQ(L"", ReadStrConfigParams(L"", L"Mic_Device"));
    EXPECT_EQ(L"", ReadStrConfigParams(L"Audio", L""));
    EXPECT_EQ(0, ReadIntConfigParams(L"", L"Mic_Volume"));
    EXPECT_EQ(0, ReadIntConfigParams(L"Audio", L""));
    WriteIntConfigParams(L"", L"Mic_Volume", 1);
    WriteIntConfigParams(L"Audio", L"", 1);
    EXPECT_EQ(2u, trace.WithMessage("ReadStrConfigParams ==>  invalid parameter! ").size()) << trace.Dump();
    EXPECT_EQ(2u, trace.WithMessage("ReadIntConfigParams ==> invalid parameter!").size()) << trace.Dump();
    EXPECT_EQ(2u, trace.WithMessage("WriteIntConfigParams ==> invalid parameter!").size()) << trace.Dump();
    for (const TraceLine& line : trace.Find("invalid parameter!"))
        EXPECT_EQ(0, line.nLevel);
    EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(m_wstrExeDir + L"config.ini"));
}

TEST_F(ConfigFiles, TextWithLineBreaksIsNeverWritten)
{
    WriteDefaultConfig();
    UpdatePipeServer server(PipeMode::Free);
    ASSERT_TRUE(server.Start());
    TraceCapture trace(3);
    const struct {
        const wchar_t* pwszSection;
        const wchar_t* pwszKey;
        const wchar_t* pwszValue;
    } cases[] = {
        {L"", L"Mic_Device", L"x"},
        {L"Audio", L"", L"x"},
        {L"Audio", L"Mic_Device", nullptr},
        {L"Audio", L"Mic_Device", L"name\r\n[Other]\r\nInjected=1"},
        {L"Audio", L"Mic_Device", L"name\nMic_Volume=0"},
        {L"Audio", L"Mic_Device", L"name\r"},
        {L"Audio\n[Other]", L"Mic_Device", L"x"},
        {L"Audio", L"Mic\r\nInjected", L"x"},
    };
    for (const auto& c : cases)
        WriteStrConfigParams(c.pwszSection, c.pwszKey, c.pwszValue);
    WriteIntConfigParams(L"Audio", L"Mic\nInjected", 3);
    EXPECT_EQ(8u, trace.WithMessage("WriteStrConfigParams ==> invalid parameter!").size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("WriteIntConfigParams ==> invalid parameter!").size()) << trace.Dump();
    EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(m_wstrExeDir + L"config.ini"));
    Sleep(100);
    EXPECT_TRUE(server.Messages().empty());
}

TEST_F(ConfigFiles, FailedWritesReachTheUpdateService)
{
    WriteDefaultConfig();
    std::wstring wstrPath = m_wstrExeFolder + L"\\config.ini";
    FileLock lock(wstrPath);
    ASSERT_TRUE(lock.Held());
    UpdatePipeServer server(PipeMode::Free);
    ASSERT_TRUE(server.Start());
    TraceCapture trace(2);

    WriteStrConfigParams(L"Audio", L"Mic_Device", L"Mic|A");
    WriteIntConfigParams(L"Audio", L"Mic_Volume", 80);

    ASSERT_TRUE(server.WaitForMessages(2, 5000)) << trace.Dump();
    std::vector<std::vector<uint8_t>> messages = server.Messages();
    for (const std::vector<uint8_t>& message : messages) {
        EXPECT_EQ(1032u, message.size());
        EXPECT_EQ(2u, MessageKind(message));
    }
    EXPECT_EQ(L"Audio|Mic_Device|Mic|A|" + wstrPath, MessageText(messages[0]));
    EXPECT_EQ(L"Audio|Mic_Volume|80|" + wstrPath, MessageText(messages[1]));

    std::vector<TraceLine> strLine = trace.Find("WriteStrConfigParams ==> save param Mic_Devicefailed! error = ");
    ASSERT_EQ(1u, strLine.size()) << trace.Dump();
    EXPECT_EQ(0, strLine[0].nLevel);
    std::vector<TraceLine> intLine = trace.Find("WriteIntConfigParams ==> save param: Mic_Volume, failed! error = ");
    ASSERT_EQ(1u, intLine.size()) << trace.Dump();
    EXPECT_EQ(0, intLine[0].nLevel);
    lock.Release();
    EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(wstrPath));
}

TEST_F(ConfigFiles, UnresolvedPathCountsAsFailedWrite)
{
    UpdatePipeServer server(PipeMode::Free);
    ASSERT_TRUE(server.Start());
    TraceCapture trace(2);
    WriteIntConfigParams(L"Audio", L"Mic_Volume", 80);
    WriteStrConfigParams(L"Audio", L"Mic_Device", L"Mic A");
    ASSERT_TRUE(server.WaitForMessages(2, 5000)) << trace.Dump();
    std::vector<uint8_t> message = server.Messages()[0];
    EXPECT_EQ(L"Audio|Mic_Volume|80|", MessageText(message));
    // Everything behind the text is zero.
    for (size_t i = 4 + 2 * 20; i < message.size(); ++i)
        ASSERT_EQ(0, message[i]) << i;
    EXPECT_EQ(L"Audio|Mic_Device|Mic A|", MessageText(server.Messages()[1]));
    EXPECT_EQ(1u, trace.Find("WriteIntConfigParams ==> save param: Mic_Volume, failed! error = ").size())
        << trace.Dump();
    EXPECT_EQ(1u, trace.Find("WriteStrConfigParams ==> save param Mic_Devicefailed! error = ").size())
        << trace.Dump();
    EXPECT_FALSE(FileExists(m_wstrExeDir + L"config.ini"));
}

TEST_F(ConfigFiles, TooLongTextKeepsWhatTheBoundedAppendsLeft)
{
    WriteDefaultConfig();
    std::wstring wstrPath = m_wstrExeFolder + L"\\config.ini";
    FileLock lock(wstrPath);
    ASSERT_TRUE(lock.Held());
    UpdatePipeServer server(PipeMode::Free);
    ASSERT_TRUE(server.Start());
    WriteStrConfigParams(L"Audio", L"Mic_Device", std::wstring(600, L'v').c_str());
    ASSERT_TRUE(server.WaitForMessages(1, 5000));
    std::vector<uint8_t> message = server.Messages()[0];
    std::wstring wstrText = L"|" + wstrPath;
    EXPECT_EQ(wstrText, MessageText(message));
    for (size_t i = 4 + 2 * wstrText.size(); i < message.size(); ++i)
        ASSERT_EQ(0, message[i]) << i;
}

// ---- device names outside the ANSI code page ----

// An installed client's configuration file is Unicode: a device name in any
// script comes back as it was written, also from a copy seeded into the
// configuration folder. An ANSI file cannot hold it.
TEST_F(ConfigFiles, NonAnsiDeviceNameSurvivesAUnicodeFile)
{
    const std::wstring wstrName = L"\u041c\u0438\u043a\u0440\u043e\u0444\u043e\u043d (\u9ea6\u514b\u98ce \u00e9)";
    {
        ScopedDefaultConfig config;
        WriteStrConfigParams(L"Audio", L"Mic_Device", wstrName.c_str());
        EXPECT_EQ(wstrName, ReadStrConfigParams(L"Audio", L"Mic_Device"));
        EXPECT_EQ(wstrName, config.Stored(L"Mic_Device"));

        std::wstring wstrFolder = CleanedFolder(m_wstrExeFolder + L"\\" + Unique(L"AmblexSeeded"));
        WriteOemDirectory(wstrFolder.substr(m_wstrExeFolder.size()));
        WriteStrConfigParams(L"Audio", L"Speaker_Device", wstrName.c_str());
        EXPECT_EQ(wstrName, ReadStrConfigParams(L"Audio", L"Speaker_Device"));
        EXPECT_EQ(L"", config.Stored(L"Speaker_Device")) << "written to the seeded copy only";
        std::string strSeeded = ReadTextFile(wstrFolder + L"\\config.ini");
        ASSERT_GE(strSeeded.size(), 2u);
        EXPECT_EQ("\xFF\xFE", strSeeded.substr(0, 2));
    }
    RemoveInstallationFiles();
    WriteDefaultConfig(); // ANSI
    WriteStrConfigParams(L"Audio", L"Mic_Device", wstrName.c_str());
    EXPECT_NE(wstrName, ReadStrConfigParams(L"Audio", L"Mic_Device"));
}

// ---- the executable's path ----

// Run only by the test "confcommon_long_path_tests", from a copy of this
// program in a folder whose path is too long to be read into the
// executable-path buffer. A file at the root of the current drive, which a
// path built from an empty executable folder would name, must not be taken.
TEST(LongExecutablePath, NoConfigurationFileIsNamed)
{
    SKIP_UNLESS_TEST_COPY("confcommon_long_path_tests");
    ASSERT_EQ(L"", GetExeFilePath(260)) << "not started from a long path";
    TempFolder work;
    ScopedCurrentFolder inWork(work.Path());
    ASSERT_TRUE(inWork.Entered());
    const std::wstring wstrRootFile = work.Path().substr(0, 3) + L"config.ini";
    ASSERT_FALSE(FileExists(wstrRootFile)) << "leftover " << ToUtf8(wstrRootFile);
    ASSERT_TRUE(WriteTextFile(wstrRootFile, DEFAULT_CONFIG));
    TraceCapture trace(3);

    EXPECT_EQ(L"", GetConfigFilePath());
    EXPECT_EQ(L"", ReadStrConfigParams(L"Audio", L"Mic_Device"));
    WriteIntConfigParams(L"Audio", L"Mic_Volume", 7);
    EXPECT_EQ(DEFAULT_CONFIG, ReadTextFile(wstrRootFile));
    std::vector<TraceLine> lines = trace.WithMessage("GetConfigFilePath ==> GetModuleFileName ERR!");
    EXPECT_EQ(3u, lines.size()) << trace.Dump();
    for (const TraceLine& line : lines)
        EXPECT_EQ(0, line.nLevel);
    DeleteFileW(wstrRootFile.c_str());
}

// ---- seeding ----

namespace {

// Waits, busy, until nMicroseconds have passed on the stopwatch.
void SpinUntil(const support::Stopwatch& since, long long nMicroseconds)
{
    while (since.Microseconds() < static_cast<double>(nMicroseconds))
        ;
}

} // namespace

// Callers that find the configuration file missing about the same time all
// seed it: none may write into a copy that is still being filled, and a copy
// that comes late must not replace the file another caller has already
// seeded and written to. The default file is large, so that its copy takes
// a few milliseconds, and its own value comes last; the callers come in
// spread over that time, so that some of them find the file while a copy
// in place would still be filling it. No copy is left under another name.
TEST_F(ConfigFiles, ConcurrentSeedingKeepsEveryValueWritten)
{
    const std::string strDefault = "[Filler]\r\nFiller=" + std::string(4 << 20, 'f') + "\r\n" + DEFAULT_CONFIG;
    ASSERT_TRUE(WriteTextFile(m_wstrExeDir + L"config.ini", strDefault));
    std::wstring wstrName = Unique(L"AmblexRace");
    std::wstring wstrFolder = CleanedFolder(m_wstrExeFolder + L"\\" + wstrName);
    WriteOemDirectory(L"\\" + wstrName);
    const int THREADS = 4;
    const long long SPREAD_US = 400;
    const int ROUNDS = 12;
    for (int nRound = 0; nRound < ROUNDS; ++nRound) {
        DeleteFileW((wstrFolder + L"\\config.ini").c_str());
        HANDLE hStart = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < THREADS; ++i) {
            threads.emplace_back([i, hStart, SPREAD_US] {
                WaitForSingleObject(hStart, INFINITE);
                SpinUntil(support::Stopwatch(), i * SPREAD_US);
                WriteIntConfigParams(L"Audio", L"Key" + std::to_wstring(i), i);
            });
        }
        SetEvent(hStart);
        for (std::thread& thread : threads)
            thread.join();
        CloseHandle(hStart);
        for (int i = 0; i < THREADS; ++i)
            ASSERT_EQ(i, ReadIntConfigParams(L"Audio", L"Key" + std::to_wstring(i))) << "round " << nRound;
        ASSERT_EQ(42, ReadIntConfigParams(L"Audio", L"Mic_Volume")) << "round " << nRound;
        ASSERT_EQ(std::vector<std::wstring>{L"config.ini"}, support::FilesIn(wstrFolder)) << "round " << nRound;
    }
}
