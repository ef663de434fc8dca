/*
 * Loads the component DLL, looks up its four exports by name and prepares a language folder beside
 * the program. The function pointers may be called just between a successful lookup and Unload,
 * which clears them together with the module handle.
 */
#include "AmblexLoader.h"

#include "SupportFiles.h"

namespace confhost {

namespace {

template <typename T>
bool Resolve(HMODULE hModule, const char* pszName, T& pfn)
{
    pfn = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hModule, pszName)));
    return pfn != nullptr;
}

} // namespace

ComponentLibrary::~ComponentLibrary()
{
    Unload();
}

bool ComponentLibrary::Load(const std::wstring& wstrPath)
{
    Unload();
    m_hModule = LoadLibraryW(wstrPath.c_str());
    if (m_hModule == nullptr)
        return false;
    // Each lookup stands left of && so that it runs even after an earlier one failed; a false
    // result can therefore leave the module loaded with some pointers set until Unload.
    bool bAll = Resolve(m_hModule, "GetComponentInfo", GetComponentInfo);
    bAll = Resolve(m_hModule, "CreateComponentInstance", CreateComponentInstance) && bAll;
    bAll = Resolve(m_hModule, "DeleteComponentInstance", DeleteComponentInstance) && bAll;
    bAll = Resolve(m_hModule, "SetAudioWizardInBox", SetAudioWizardInBox) && bAll;
    return bAll;
}

void ComponentLibrary::Unload()
{
    if (m_hModule != nullptr)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
    GetComponentInfo = nullptr;
    CreateComponentInstance = nullptr;
    DeleteComponentInstance = nullptr;
    SetAudioWizardInBox = nullptr;
}

std::wstring InBoxLanguageFolder(const std::wstring& wstrLanguageCode)
{
    const std::wstring wstrLanguages = support::ExeFolder() + L"language\\";
    const std::wstring wstrFolder = wstrLanguages + wstrLanguageCode + L"\\";
    CreateDirectoryW(wstrLanguages.c_str(), nullptr);
    CreateDirectoryW(wstrFolder.c_str(), nullptr);
    // CreateDirectoryW also fails when a folder already exists, so success is judged by whether
    // the path is there.
    return GetFileAttributesW(wstrFolder.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : wstrFolder;
}

} // namespace confhost
