/*
 * Walks the text with one cursor: ReadNumber converts a number and moves past it, ParseReadyText
 * checks the commas and stores.
 */
#include "ReadyTextParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// One number at pszText; false when there is none or it does not fit an int.
bool ReadNumber(const char* pszText, int& nValue, const char*& pszEnd)
{
    char* pszStop = nullptr;
    // strtol leaves errno alone on success, so an old ERANGE would reject a good number.
    errno = 0;
    long lValue = strtol(pszText, &pszStop, 10);
    if (pszStop == pszText || errno == ERANGE || lValue < INT_MIN || lValue > INT_MAX)
        return false;
    nValue = static_cast<int>(lValue);
    pszEnd = pszStop;
    return true;
}

} // namespace

int ParseReadyText(const char* pszText, int* pnFields, int nMaxFields)
{
    const char* pszNext = pszText;
    for (int nField = 0; nField < nMaxFields; ++nField) {
        if (nField > 0) {
            if (*pszNext != ',')
                return nField;
            ++pszNext;
        }
        int nValue = 0;
        // The index of the failing field equals the count already stored: "7,x" stores 7 and
        // returns 1.
        if (!ReadNumber(pszNext, nValue, pszNext))
            return nField;
        pnFields[nField] = nValue;
    }
    return nMaxFields;
}
