#include "SafeString.h"

#include <cstring>
#include <cwchar>

namespace {

template <typename CharT>
size_t BoundedLength(const CharT* psz, size_t nMax)
{
    size_t n = 0;
    while (n < nMax && psz[n] != 0)
        ++n;
    return n;
}

template <typename CharT>
int CopyBounded(CharT* pDest, size_t nDestSize, const CharT* pSrc, size_t nCount)
{
    if (pDest == nullptr || nDestSize == 0)
        return SAFE_STR_EINVAL;
    if (pSrc == nullptr) {
        pDest[0] = 0;
        return SAFE_STR_EINVAL;
    }
    bool bTruncate = (nCount == SAFE_STR_TRUNCATE);
    size_t nLen = BoundedLength(pSrc, bTruncate ? nDestSize : nCount);
    if (nLen >= nDestSize) {
        if (!bTruncate) {
            pDest[0] = 0;
            return SAFE_STR_ERANGE;
        }
        memcpy(pDest, pSrc, (nDestSize - 1) * sizeof(CharT));
        pDest[nDestSize - 1] = 0;
        return SAFE_STR_TRUNCATED;
    }
    memcpy(pDest, pSrc, nLen * sizeof(CharT));
    pDest[nLen] = 0;
    return SAFE_STR_OK;
}

template <typename CharT>
int AppendBounded(CharT* pDest, size_t nDestSize, const CharT* pSrc)
{
    if (pDest == nullptr || nDestSize == 0)
        return SAFE_STR_EINVAL;
    size_t nUsed = BoundedLength(pDest, nDestSize);
    if (pSrc == nullptr || nUsed == nDestSize) {
        pDest[0] = 0;
        return SAFE_STR_EINVAL;
    }
    size_t nLen = BoundedLength(pSrc, nDestSize);
    if (nUsed + nLen >= nDestSize) {
        pDest[0] = 0;
        return SAFE_STR_ERANGE;
    }
    memcpy(pDest + nUsed, pSrc, nLen * sizeof(CharT));
    pDest[nUsed + nLen] = 0;
    return SAFE_STR_OK;
}

} // namespace

int conf_memset_s(void* pDest, size_t nDestSize, int nValue, size_t nCount)
{
    if (pDest == nullptr)
        return SAFE_STR_EINVAL;
    bool bFits = nCount <= nDestSize;
    memset(pDest, nValue, bFits ? nCount : nDestSize);
    return bFits ? SAFE_STR_OK : SAFE_STR_ERANGE;
}

int conf_strncpy_s(char* pszDest, size_t nDestSize, const char* pszSrc, size_t nCount)
{
    return CopyBounded(pszDest, nDestSize, pszSrc, nCount);
}

int conf_strcat_s(char* pszDest, size_t nDestSize, const char* pszSrc)
{
    return AppendBounded(pszDest, nDestSize, pszSrc);
}

int conf_wcsncpy_s(wchar_t* pwszDest, size_t nDestSize, const wchar_t* pwszSrc, size_t nCount)
{
    return CopyBounded(pwszDest, nDestSize, pwszSrc, nCount);
}

int conf_wcscat_s(wchar_t* pwszDest, size_t nDestSize, const wchar_t* pwszSrc)
{
    return AppendBounded(pwszDest, nDestSize, pwszSrc);
}

int conf_wmemcpy_s(wchar_t* pwszDest, size_t nDestSize, const wchar_t* pwszSrc, size_t nCount)
{
    if (pwszDest == nullptr)
        return SAFE_STR_EINVAL;
    if (pwszSrc == nullptr || nCount > nDestSize) {
        wmemset(pwszDest, 0, nDestSize);
        return pwszSrc == nullptr ? SAFE_STR_EINVAL : SAFE_STR_ERANGE;
    }
    wmemcpy(pwszDest, pwszSrc, nCount);
    return SAFE_STR_OK;
}
