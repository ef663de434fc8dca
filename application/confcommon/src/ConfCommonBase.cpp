#include "ConfCommonBase.h"

namespace {

struct LanguageCodeEntry {
    int nLangID;
    const wchar_t* pwszCode;
};

const LanguageCodeEntry LANGUAGE_CODES[] = {
    {2052, L"zh-CN"}, {1028, L"zh-TW"}, {1034, L"es"},    {1036, L"fr-FR"}, {1040, L"it"},    {2070, L"pt"},
    {1045, L"pl-PL"}, {1046, L"pt_BR"}, {1049, L"ru-RU"}, {1054, L"th"},    {1055, L"tr-TR"},
};
const wchar_t* const DEFAULT_LANGUAGE_CODE = L"en-US";

} // namespace

std::wstring GetLanguageCode(int nLangID)
{
    for (const LanguageCodeEntry& entry : LANGUAGE_CODES)
        if (entry.nLangID == nLangID)
            return entry.pwszCode;
    return DEFAULT_LANGUAGE_CODE;
}
