// Size-checked string and memory functions.
// A copy or append whose text does not fit with its terminator fails, leaves
// the destination empty and returns SAFE_STR_ERANGE; with the count
// SAFE_STR_TRUNCATE a copy keeps what fits and returns SAFE_STR_TRUNCATED.
// Own names, so the C runtime's variants (which may end the process on such
// a failure) are never picked up.
#pragma once
#include <cstddef>

const size_t SAFE_STR_TRUNCATE = static_cast<size_t>(-1);
const int SAFE_STR_OK = 0;
const int SAFE_STR_EINVAL = 22;
const int SAFE_STR_ERANGE = 34;
const int SAFE_STR_TRUNCATED = 80;

int conf_memset_s(void* pDest, size_t nDestSize, int nValue, size_t nCount);
int conf_strncpy_s(char* pszDest, size_t nDestSize, const char* pszSrc, size_t nCount);
int conf_strcat_s(char* pszDest, size_t nDestSize, const char* pszSrc);
int conf_wcsncpy_s(wchar_t* pwszDest, size_t nDestSize, const wchar_t* pwszSrc, size_t nCount);
int conf_wcscat_s(wchar_t* pwszDest, size_t nDestSize, const wchar_t* pwszSrc);
int conf_wmemcpy_s(wchar_t* pwszDest, size_t nDestSize, const wchar_t* pwszSrc, size_t nCount);
