// Skin library stand-in. A skin opens when both of its files exist.
#include <windows.h>

struct DUIRes;
struct CtrlBase;

namespace {

bool FileExists(const wchar_t* pwszPath)
{
    if (pwszPath == nullptr)
        return false;
    DWORD dwAttr = GetFileAttributesW(pwszPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

struct SkinResource {
    void* pReserved;
};

} // namespace

extern "C" DUIRes* __stdcall _OpenSkinW(const wchar_t* pwszLayoutFile, const wchar_t* pwszSkinFile, int, int, int)
{
    if (!FileExists(pwszLayoutFile) || !FileExists(pwszSkinFile))
        return nullptr;
    return reinterpret_cast<DUIRes*>(new SkinResource());
}

extern "C" CtrlBase* __stdcall _GetCtrlBase(unsigned long)
{
    return nullptr;
}
