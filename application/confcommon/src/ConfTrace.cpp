/*
 * Builds the prefix of a trace line in a stream the caller supplies. The function name is cut out
 * of the signature text first, then streamed with the line number; the message and the final write
 * stay with the caller.
 */
#include "ConfTrace.h"

#include <cstring>

namespace {
const int PHONE_TERM_CLIENT = 4;
const char* const TRACE_MODULE = "[CLIENT::ConfCommon]";
} // namespace

std::string QualifiedFunctionName(const char* pszPrettyFunction)
{
    // "<return type> <qualified name>(<arguments>)": the name is what stands
    // between the last blank before the first '(' and that '('.
    std::string strPretty(pszPrettyFunction != nullptr ? pszPrettyFunction : "");
    std::string::size_type nOpen = strPretty.find('(');
    if (nOpen == std::string::npos)
        return strPretty;
    // The search runs backwards from the '(', so blanks among the arguments don't count: "void
    // A::B(int)" has '(' at 9 and the blank at 4, which gives "A::B".
    std::string::size_type nBlank = strPretty.rfind(' ', nOpen);
    std::string::size_type nBegin = (nBlank == std::string::npos) ? 0 : nBlank + 1;
    return strPretty.substr(nBegin, nOpen - nBegin);
}

void BeginTraceLine(MC_Text_Stream& stream, const char* pszFile, int nLine, const char* pszPrettyFunction)
{
    BeginNamedTraceLine(stream, pszFile, nLine, QualifiedFunctionName(pszPrettyFunction));
}

void BeginNamedTraceLine(MC_Text_Stream& stream, const char* pszFile, int nLine, const std::string& strFunction)
{
    stream.set_phone_term(PHONE_TERM_CLIENT);
    if (mc_get_trace_file_line() != 0)
        stream << TRACE_MODULE << strFunction << "(" << nLine << ")... ";
    else
        stream << "[" << pszFile << ": " << nLine << "] " << TRACE_MODULE << strFunction << "()... ";
}
