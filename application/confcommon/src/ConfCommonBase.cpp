/*
 * Reads settings from an OEM file beside the executable, and reads and writes a configuration file
 * whose folder that OEM file names. A read or write with valid arguments resolves the
 * configuration path afresh through GetConfigFilePath, which may create the folder and copy in the
 * default file on the way. A write that fails is passed on as text to the update service. The last
 * part derives a screen scale factor from the desktop's metrics, by a rule the OEM file selects,
 * and keeps it in g_nScreenRate for later calls.
 */
#include "ConfCommonBase.h"

#include "ConfGlobalUtil.h"
#include "ConfScreenScale.h"
#include "ConfTrace.h"
#include "ExeDirectory.h"
#include "SafeString.h"
#include "TiskelClientFunction.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <cstdlib>

namespace {

const unsigned long EXE_PATH_BUFFER_UNITS = 260;
const DWORD OEM_VALUE_BUFFER_UNITS = 260;
// The profile call counts the terminator in this size, so at most 126 characters of the directory
// are read and a longer value is cut.
const DWORD OEM_DIRECTORY_READ_UNITS = 127;
const int OEM_DIRECTORY_BUFFER_UNITS = 128;
const DWORD EXPANSION_BUFFER_UNITS = 260;
const DWORD CONFIG_TEXT_BUFFER_UNITS = 1024;
const int CONFIG_INT_BUFFER_UNITS = 32;

const wchar_t* const OEM_FILE_NAME = L"oemc.ini";
const wchar_t* const CONFIG_FILE_NAME = L"config.ini";
const wchar_t* const OEM_SECTION_LOGINFO = L"loginfo";
const wchar_t* const OEM_KEY_CONFIG_DIRECTORY = L"config_file_directory";
const wchar_t* const APPDATA_VARIABLE = L"%appdata%";
// Must equal the length of APPDATA_VARIABLE, since it both limits the comparison and marks where
// the rest of the value begins.
const size_t APPDATA_VARIABLE_LENGTH = 9;
const wchar_t* const PARENT_OF_EXE_FOLDER = L"./../";
const wchar_t* const UPDATE_TEXT_SEPARATOR = L"|";

struct LanguageCodeEntry {
    int nLangID;
    const wchar_t* pwszCode;
};

// The spellings are not uniform ("pt_BR" has an underscore, "es" no region), so a code has to be
// taken from here and not composed from language and region.
const LanguageCodeEntry LANGUAGE_CODES[] = {
    {2052, L"zh-CN"}, {1028, L"zh-TW"}, {1034, L"es"},    {1036, L"fr-FR"}, {1040, L"it"},    {2070, L"pt"},
    {1045, L"pl-PL"}, {1046, L"pt_BR"}, {1049, L"ru-RU"}, {1054, L"th"},    {1055, L"tr-TR"},
};
const wchar_t* const DEFAULT_LANGUAGE_CODE = L"en-US";

// True for a folder as well as a file; a path whose attributes cannot be read counts as absent.
bool PathExists(const std::wstring& wstrPath)
{
    return GetFileAttributesW(wstrPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The OEM file beside the host executable; its bare file name when the
// executable's path cannot be read (bExeRead then false).
std::wstring GetOemcFilePath(bool& bExeRead)
{
    std::wstring wstrExe = GetExeFilePath(EXE_PATH_BUFFER_UNITS);
    bExeRead = !wstrExe.empty();
    std::wstring::size_type nSlash = wstrExe.rfind(L'\\');
    // Keeps the backslash, so "C:\App\a.exe" gives "C:\App\" and the name can follow directly.
    // With a bare file name the profile calls look in the Windows folder instead.
    std::wstring wstrFolder = (nSlash == std::wstring::npos) ? std::wstring() : wstrExe.substr(0, nSlash + 1);
    return wstrFolder + OEM_FILE_NAME;
}

// The folder that "config_file_directory" names, without a trailing
// backslash; false when its expansion does not fit.
bool ResolveConfigDirectory(const std::wstring& wstrExeFolder, std::wstring& wstrDestDir)
{
    wchar_t wszValue[OEM_DIRECTORY_BUFFER_UNITS] = {0};
    std::wstring wstrValue = GetStrOemcParams(wszValue);

    // The comparison is case-sensitive: "%APPDATA%" skips this branch and is expanded below,
    // without the fallback to the parent folder. An empty value is fine here, as position 0 is
    // valid in an empty string.
    if (wstrValue.compare(0, APPDATA_VARIABLE_LENGTH, APPDATA_VARIABLE) == 0) {
        std::wstring wstrAppData = GetAppDataPath();
        std::wstring wstrRest = wstrValue.substr(APPDATA_VARIABLE_LENGTH);
        if (!wstrAppData.empty()) {
            wstrDestDir = wstrAppData + wstrRest;
            return true;
        }
        wstrValue = PARENT_OF_EXE_FOLDER + wstrRest;
    }

    wchar_t wszExpanded[EXPANSION_BUFFER_UNITS] = {0};
    DWORD dwNeeded = ExpandEnvironmentStringsW(wstrValue.c_str(), wszExpanded, EXPANSION_BUFFER_UNITS);
    // The returned count includes the terminator, so 260 still fits (259 characters) and 261 does
    // not; 0 reports a failure.
    if (dwNeeded == 0 || dwNeeded > EXPANSION_BUFFER_UNITS)
        return false;
    std::wstring wstrExpanded(wszExpanded);
    // Text that expansion left unchanged is appended to the executable's folder with no separator,
    // so it must bring its own: "C:\App" and "\data" give "C:\App\data". A missing key gives an
    // empty value and thus the executable's folder itself.
    wstrDestDir = (wstrExpanded != wstrValue) ? wstrExpanded : wstrExeFolder + wstrValue;
    return true;
}

// Seeds the configuration file with a copy of the default one, published
// whole: the copy is made under a name of this thread's beside the file and
// then moved into place without replacing, so that another caller never
// writes into a file still being filled, and a file that appeared
// meanwhile is kept.
void SeedConfigFile(const std::wstring& wstrDefault, const std::wstring& wstrDestDir, const std::wstring& wstrPath)
{
    // A thread id has at most 8 hexadecimal digits, so 16 units suffice; id 0x1a2c gives the name
    // "~config1a2c".
    wchar_t wszThread[16] = {0};
    swprintf(wszThread, 16, L"%lx", GetCurrentThreadId());
    const std::wstring wstrCopy = wstrDestDir + L"\\~config" + wszThread;
    // FALSE lets the copy overwrite a leftover of the same name. The move gets no replace flag and
    // so fails when the target exists, which leads to the deletion below.
    if (CopyFileW(wstrDefault.c_str(), wstrCopy.c_str(), FALSE) && MoveFileExW(wstrCopy.c_str(), wstrPath.c_str(), 0))
        return;
    DeleteFileW(wstrCopy.c_str());
}

bool HoldsLineBreak(const std::wstring& wstrText)
{
    return wstrText.find_first_of(L"\r\n") != std::wstring::npos;
}

// A section or key that can be written: not empty, on one line.
bool IsWritableName(const std::wstring& wstrName)
{
    return !wstrName.empty() && !HoldsLineBreak(wstrName);
}

// Writes one value; false (with the platform's error code) when it was not
// stored. An unresolved configuration path counts as a failed write.
bool WriteConfigValue(const std::wstring& wstrSection, const std::wstring& wstrKey, const wchar_t* pwszValue,
                      std::wstring& wstrPath, DWORD& dwError)
{
    // The path is handed out even when the write then fails, because ReportFailedWrite sends it
    // along.
    wstrPath = GetConfigFilePath();
    if (wstrPath.empty()) {
        // Whatever error was last set while the path was resolved; the callers use it for their
        // trace line alone.
        dwError = GetLastError();
        return false;
    }
    if (WritePrivateProfileStringW(wstrSection.c_str(), wstrKey.c_str(), pwszValue, wstrPath.c_str()))
        return true;
    dwError = GetLastError();
    return false;
}

// Hands the value of a failed write to the update service: "section|key|value|path".
void ReportFailedWrite(const std::wstring& wstrSection, const std::wstring& wstrKey, const wchar_t* pwszValue,
                       const std::wstring& wstrPath)
{
    UpdatePipeMessage message;
    // The parts are appended to wszMsgText, so it must start out as an empty, terminated string.
    conf_memset_s(&message, sizeof(message), 0, sizeof(message));
    message.nMsgType = UPDATE_PIPE_MSG_WRITE_CONFIG;
    const wchar_t* const parts[] = {wstrSection.c_str(), UPDATE_TEXT_SEPARATOR, wstrKey.c_str(), UPDATE_TEXT_SEPARATOR,
                                    pwszValue,           UPDATE_TEXT_SEPARATOR, wstrPath.c_str()};
    for (const wchar_t* pwszPart : parts) {
        // A part that does not fit empties the text; the rest of the record
        // stays zero behind its terminator.
        if (conf_wcscat_s(message.wszMsgText, UPDATE_PIPE_TEXT_CAPACITY, pwszPart) != SAFE_STR_OK)
            conf_memset_s(message.wszMsgText, sizeof(message.wszMsgText), 0, sizeof(message.wszMsgText));
    }
    SendToTiskelUpdateFile(&message);
}

} // namespace

// Reads the value as text and converts its leading digits, so "12abc" gives 12. A missing key,
// text without a number and a stored 0 all give 0, and the caller cannot tell them apart.
int GetOemcParams(const wchar_t* lpszSection, const wchar_t* lpszParams)
{
    if (lpszSection == nullptr) {
        TRACE_ERR("GetOemcParams ==> lpszSection is NULL");
        return 0;
    }
    if (lpszParams == nullptr) {
        TRACE_ERR("GetOemcParams ==> lpszParams is NULL");
        return 0;
    }

    bool bExeRead = false;
    std::wstring wstrOemPath = GetOemcFilePath(bExeRead);
    if (!bExeRead)
        TRACE_ERR("GetModuleFileName()... Error.");

    wchar_t wszValue[OEM_VALUE_BUFFER_UNITS] = {0};
    DWORD dwRead = GetPrivateProfileStringW(lpszSection, lpszParams, L"", wszValue, OEM_VALUE_BUFFER_UNITS,
                                            wstrOemPath.c_str());
    if (dwRead == 0) {
        // Fetched before the trace line is built, whose own calls could change the thread's last
        // error.
        DWORD dwError = GetLastError();
        TRACE_ERR(" lpszSection = " << lpszSection << " lpszParams = " << lpszParams << " dwError = " << dwError);
    }
    return _wtoi(wszValue);
}

// Returns the caller's own buffer, so nothing is to be freed. The buffer must hold at least the
// 127 units named in the read; an absent key leaves it as an empty string.
wchar_t* GetStrOemcParams(wchar_t* pwszBuffer)
{
    bool bExeRead = false;
    std::wstring wstrOemPath = GetOemcFilePath(bExeRead);
    if (!bExeRead)
        TRACE_ERR("GetStrOemcParams ConfCommonBase ==> GetModuleFileName ERR!");

    DWORD dwRead = GetPrivateProfileStringW(OEM_SECTION_LOGINFO, OEM_KEY_CONFIG_DIRECTORY, L"", pwszBuffer,
                                            OEM_DIRECTORY_READ_UNITS, wstrOemPath.c_str());
    if (dwRead == 0)
        TRACE_WARN("lpszSection = " << OEM_SECTION_LOGINFO << ", lpszParams = " << OEM_KEY_CONFIG_DIRECTORY);
    return pwszBuffer;
}

// A path is returned only for a file that exists at that moment. A write therefore cannot create
// the first config.ini: without a file or a default to copy, the callers get an empty path and
// stop before the profile call.
std::wstring GetConfigFilePath()
{
    std::wstring wstrExe = GetExeFilePath(EXE_PATH_BUFFER_UNITS);
    // Without the executable's folder every relative path below would name
    // a file of the current folder or drive instead.
    if (wstrExe.empty()) {
        TRACE_ERR("GetConfigFilePath ==> GetModuleFileName ERR!");
        return std::wstring();
    }
    std::wstring::size_type nSlash = wstrExe.rfind(L'\\');
    bool bHasDefault = (nSlash != std::wstring::npos);
    std::wstring wstrExeFolder = bHasDefault ? wstrExe.substr(0, nSlash) : wstrExe;
    std::wstring wstrDefault = wstrExeFolder + L"\\" + CONFIG_FILE_NAME;

    std::wstring wstrDestDir;
    if (!ResolveConfigDirectory(wstrExeFolder, wstrDestDir))
        return std::wstring();
    TRACE_DTL("wDestDir = " << wstrDestDir);

    // Creates the last level alone. When a parent is missing this fails, and the existence checks
    // below then end in an empty path, so the result needs no test here.
    if (!PathExists(wstrDestDir))
        CreateDirectoryW(wstrDestDir.c_str(), nullptr);

    std::wstring wstrPath = wstrDestDir + L"\\" + CONFIG_FILE_NAME;
    if (PathExists(wstrPath))
        return wstrPath;
    if (bHasDefault && PathExists(wstrDefault))
        SeedConfigFile(wstrDefault, wstrDestDir, wstrPath);
    // Looked up again because SeedConfigFile reports nothing; a file put there meanwhile by
    // another process counts just as well.
    return PathExists(wstrPath) ? wstrPath : std::wstring();
}

std::wstring GetAppDataPath()
{
    wchar_t wszExpanded[EXPANSION_BUFFER_UNITS] = {0};
    DWORD dwNeeded = ExpandEnvironmentStringsW(APPDATA_VARIABLE, wszExpanded, EXPANSION_BUFFER_UNITS);
    if (dwNeeded == 0 || dwNeeded > EXPANSION_BUFFER_UNITS)
        return std::wstring();
    return wszExpanded;
}

// Empty for invalid names, an unresolved path, a missing key or an empty value alike. The size
// passed is 1023 with the terminator, so longer values are cut to 1022 characters.
std::wstring ReadStrConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey)
{
    if (wstrSection.empty() || wstrKey.empty()) {
        TRACE_ERR("ReadStrConfigParams ==>  invalid parameter! ");
        return std::wstring();
    }
    std::wstring wstrPath = GetConfigFilePath();
    if (wstrPath.empty())
        return std::wstring();

    wchar_t wszValue[CONFIG_TEXT_BUFFER_UNITS] = {0};
    GetPrivateProfileStringW(wstrSection.c_str(), wstrKey.c_str(), L"", wszValue, CONFIG_TEXT_BUFFER_UNITS - 1,
                             wstrPath.c_str());
    return wszValue;
}

// Gives 0 for an empty section or key, but -1 for an unresolved path or a missing key; a stored -1
// looks the same as a missing one.
int ReadIntConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey)
{
    if (wstrSection.empty() || wstrKey.empty()) {
        TRACE_ERR("ReadIntConfigParams ==> invalid parameter!");
        return 0;
    }
    std::wstring wstrPath = GetConfigFilePath();
    if (wstrPath.empty())
        return -1;
    return static_cast<int>(GetPrivateProfileIntW(wstrSection.c_str(), wstrKey.c_str(), -1, wstrPath.c_str()));
}

// A null value is refused because WritePrivateProfileStringW would take it as an order to delete
// the key. After a failed write the value goes to the update service, and the caller is not told.
void WriteStrConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey, const wchar_t* pwszValue)
{
    // A line break would let the value start new keys or sections.
    if (!IsWritableName(wstrSection) || !IsWritableName(wstrKey) || pwszValue == nullptr ||
        HoldsLineBreak(pwszValue)) {
        TRACE_ERR("WriteStrConfigParams ==> invalid parameter!");
        return;
    }
    std::wstring wstrPath;
    DWORD dwError = 0;
    if (WriteConfigValue(wstrSection, wstrKey, pwszValue, wstrPath, dwError))
        return;
    TRACE_ERR("WriteStrConfigParams ==> save param " << wstring_2_utf8(wstrKey) << "failed! error = " << dwError);
    ReportFailedWrite(wstrSection, wstrKey, pwszValue, wstrPath);
}

void WriteIntConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey, int nValue)
{
    if (!IsWritableName(wstrSection) || !IsWritableName(wstrKey)) {
        TRACE_ERR("WriteIntConfigParams ==> invalid parameter!");
        return;
    }
    // The longest text, "-2147483648", takes 11 units and a terminator.
    wchar_t wszValue[CONFIG_INT_BUFFER_UNITS] = {0};
    swprintf(wszValue, CONFIG_INT_BUFFER_UNITS, L"%d", nValue);
    std::wstring wstrPath;
    DWORD dwError = 0;
    if (WriteConfigValue(wstrSection, wstrKey, wszValue, wstrPath, dwError))
        return;
    TRACE_ERR("WriteIntConfigParams ==> save param: " << wstring_2_utf8(wstrKey) << ", failed! error = " << dwError);
    ReportFailedWrite(wstrSection, wstrKey, wszValue, wstrPath);
}

// An id outside the table, such as 1031, gets "en-US"; the result is never empty.
std::wstring GetLanguageCode(int nLangID)
{
    for (const LanguageCodeEntry& entry : LANGUAGE_CODES)
        if (entry.nLangID == nLangID)
            return entry.pwszCode;
    return DEFAULT_LANGUAGE_CODE;
}

// The screen scale factor.

int g_nScreenRate = 0;

namespace {

// Rates are whole numbers in ten-thousandths: 15000 stands for a factor of 1.5.
const int RATE_UNIT = 10000;
const int REFERENCE_DPI = 96;
const unsigned int REFERENCE_WIDTH = 1920;
const unsigned int REFERENCE_HEIGHT = 1080;
const int MAX_WIDTH = 4000;
const int ZOOM_SCHEME_DPI = 1;

// One metric of the desktop window's device context; 0 without a context.
int DesktopDeviceCaps(int nIndex)
{
    HWND hDesktop = GetDesktopWindow();
    HDC hDC = GetDC(hDesktop);
    if (hDC == nullptr)
        return 0;
    int nValue = GetDeviceCaps(hDC, nIndex);
    // A context from GetDC has to be given back with the same window, and only after the metric
    // was read.
    ReleaseDC(hDesktop, hDC);
    return nValue;
}

} // namespace

// Multiplies before dividing to keep the fraction: 120 DPI gives 1200000 / 96 = 12500, whereas 120
// / 96 alone would truncate to 1.
int ScreenRateFromDpi(int nDpi)
{
    return nDpi * RATE_UNIT / REFERENCE_DPI;
}

// Widths above the cap count as the cap, with the height reduced in
// proportion; the smaller of the two ratios wins.
int ScreenRateFromResolution(int nWidth, int nHeight)
{
    if (nWidth > MAX_WIDTH) {
        // Must come before nWidth is overwritten. For 5120 x 1440 the height becomes 1440 * 4000 /
        // 5120 = 1125; the ratios are then 20833 and 10416, and 10416 is returned.
        nHeight = nHeight * MAX_WIDTH / nWidth;
        nWidth = MAX_WIDTH;
    }
    int nByWidth = static_cast<int>(static_cast<unsigned int>(nWidth) * RATE_UNIT / REFERENCE_WIDTH);
    int nByHeight = static_cast<int>(static_cast<unsigned int>(nHeight) * RATE_UNIT / REFERENCE_HEIGHT);
    return nByWidth < nByHeight ? nByWidth : nByHeight;
}

double GetScreenResolutionTimes()
{
    // Zero means not yet computed. Once a nonzero rate is stored, neither the OEM file nor the
    // desktop is asked again, so later display changes go unnoticed.
    if (g_nScreenRate == 0) {
        if (GetOemcParams(L"conf", L"conf_ui_zoom_scheme") == ZOOM_SCHEME_DPI)
            g_nScreenRate = ScreenRateFromDpi(DesktopDeviceCaps(LOGPIXELSX));
        else
            g_nScreenRate = ScreenRateFromResolution(DesktopDeviceCaps(HORZRES), DesktopDeviceCaps(VERTRES));
        TRACE_INF("g_nScreenRate = " << g_nScreenRate);
    }
    return g_nScreenRate / static_cast<double>(RATE_UNIT);
}

// Skins are enlarged but not shrunk: 1366 x 768 gives rate 7111, a factor of 0.7111, which is
// raised to 1.0 here.
double SkinScaleFactor()
{
    return std::max(1.0, GetScreenResolutionTimes());
}
