// Reading the lines of the skin files: tokens, numbers, names and texts,
// and the class properties both files give (the format is in SkinFile.h).
#pragma once
#include "ClassProps.h"

#include <string>
#include <vector>

namespace zorvi {

struct ParseError {
    std::string strMessage;
};

std::vector<std::string> SplitLines(const std::string& strContent);
// Bare words and quoted texts (a quoted one keeps its opening quote).
std::vector<std::string> Tokens(const std::string& strLine);
LONG Number(const std::string& strToken, const char* pszWhat);
long long NumberIn(const std::string& strToken, const char* pszWhat, long long nMin, long long nMax);
std::wstring Name(const std::string& strToken, const char* pszWhat);
std::wstring Text(const std::string& strToken);

// A property given from token nFirst on: "<getter> <index>... <value>...",
// of a class's own property (holder Control) or of a drop list's; objects
// are named by the resource, "-" for none.
void ParseProp(const std::vector<std::string>& tokens, size_t nFirst, const std::wstring& wstrClass, Holder holder,
               const SkinResource& res, PropMap& props);

} // namespace zorvi
