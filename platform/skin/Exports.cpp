// The library's two exported functions.
#include "SkinCall.h"
#include "SkinFile.h"
#include "SkinTables.h"
#include "SupportTiming.h"

using namespace zorvi;

namespace {

std::string FileName(const std::wstring& wstrPath)
{
    size_t nSlash = wstrPath.find_last_of(L"\\/");
    return Utf8(nSlash == std::wstring::npos ? wstrPath : wstrPath.substr(nSlash + 1));
}

// With its trailing separator; empty for a bare file name.
std::wstring Folder(const std::wstring& wstrPath)
{
    size_t nSlash = wstrPath.find_last_of(L"\\/");
    return nSlash == std::wstring::npos ? std::wstring() : wstrPath.substr(0, nSlash + 1);
}

// Exports are logged under the library's own name, at position -1.
void LogExport(const char* pszName, LONGLONG llStart, const std::string& strArgs, const std::string& strAnswer)
{
    AppendLog(LogEntry{"Zorvi32", "", -1, pszName, strArgs, strAnswer, GetCurrentThreadId(), false, llStart,
                       support::Stopwatch::Now(), 0, 0});
}

} // namespace

// Null only when one of the two files cannot be read; errors inside them
// are reported and drop the layout concerned.
extern "C" SkinResource* __stdcall _OpenSkinW(const wchar_t* pwszLayoutFile, const wchar_t* pwszSkinFile, int nReserved1,
                                             int nReserved2, int nReserved3)
{
    LONGLONG llStart = support::Stopwatch::Now();
    std::wstring wstrLayoutFile = pwszLayoutFile ? pwszLayoutFile : L"";
    std::wstring wstrSkinFile = pwszSkinFile ? pwszSkinFile : L"";
    std::string strArgs = Quoted(wstrLayoutFile) + "," + Quoted(wstrSkinFile) + "," + std::to_string(nReserved1) + "," +
                          std::to_string(nReserved2) + "," + std::to_string(nReserved3);
    std::string strLayouts;
    std::string strImages;
    if (pwszLayoutFile == nullptr || pwszSkinFile == nullptr || !ReadSkinFile(wstrLayoutFile, strLayouts) ||
        !ReadSkinFile(wstrSkinFile, strImages)) {
        LogExport("_OpenSkinW", llStart, strArgs, "null");
        return nullptr;
    }
    SkinResource* pRes = new SkinResource();
    pRes->pVtbl = ResTable();
    pRes->wstrLayoutFile = wstrLayoutFile;
    pRes->wstrSkinFile = wstrSkinFile;
    pRes->strName = FileName(wstrLayoutFile);
    ParseSkinImageFile(strImages, FileName(wstrSkinFile), Folder(wstrSkinFile), *pRes);
    pRes->layouts = ParseLayouts(strLayouts, pRes->strName, *pRes);
    AddResource(pRes);
    LogExport("_OpenSkinW", llStart, strArgs, Pointer(pRes));
    return pRes;
}

extern "C" CtrlBase* __stdcall _GetCtrlBase(DWORD hCtrl)
{
    LONGLONG llStart = support::Stopwatch::Now();
    Control* pCtrl = ControlByHandle(hCtrl);
    CtrlBase* pBase = pCtrl ? &pCtrl->base : nullptr;
    LogExport("_GetCtrlBase", llStart, std::to_string(hCtrl), Pointer(pBase));
    return pBase;
}
