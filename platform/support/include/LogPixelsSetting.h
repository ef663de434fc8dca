// The DPI that processes started while the object lives see ("LogPixels"
// under HKCU\Control Panel\Desktop); the setting before is put back, or
// removed, when the object dies.
#pragma once
#include <windows.h>

namespace support {

class LogPixelsSetting {
public:
    explicit LogPixelsSetting(DWORD dwDpi)
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &m_hKey, nullptr);
        DWORD dwSize = sizeof(m_dwSaved);
        m_bHadValue = RegQueryValueExW(m_hKey, VALUE_NAME, nullptr, nullptr, reinterpret_cast<BYTE*>(&m_dwSaved),
                                       &dwSize) == ERROR_SUCCESS;
        Set(dwDpi);
    }
    ~LogPixelsSetting()
    {
        if (m_bHadValue)
            Set(m_dwSaved);
        else
            RegDeleteValueW(m_hKey, VALUE_NAME);
        RegCloseKey(m_hKey);
    }
    LogPixelsSetting(const LogPixelsSetting&) = delete;
    LogPixelsSetting& operator=(const LogPixelsSetting&) = delete;

private:
    static constexpr const wchar_t* VALUE_NAME = L"LogPixels";
    void Set(DWORD dwDpi)
    {
        RegSetValueExW(m_hKey, VALUE_NAME, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwDpi), sizeof(dwDpi));
    }
    HKEY m_hKey = nullptr;
    DWORD m_dwSaved = 0;
    bool m_bHadValue = false;
};

} // namespace support
