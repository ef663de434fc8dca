// Trace-line helpers: every trace site of the component goes through these.
// A line is built in a MC_Text_Stream only when the trace level asks for it:
//   file-line mode on:  [CLIENT::ConfCommon]<function>(<line>)... <message>
//   file-line mode off: [<file>: <line>] [CLIENT::ConfCommon]<function>()... <message>
// A site inside a lambda names the function that encloses the lambda.
#pragma once
#include "mc_trace.h"

enum TraceLevel { TRACE_ERROR = 0, TRACE_WARNING = 1, TRACE_INFO = 2, TRACE_DETAIL = 3 };

// Writes the line prefix (terminal kind first) for the function whose
// __PRETTY_FUNCTION__ is pszPrettyFunction.
void BeginTraceLine(MC_Text_Stream& stream, const char* pszFile, int nLine, const char* pszPrettyFunction);

// The qualified function name ("CAudioCtrl::OnComCmd") out of a
// __PRETTY_FUNCTION__ text.
std::string QualifiedFunctionName(const char* pszPrettyFunction);

#define CONF_TRACE(level, message)                                                   \
    do {                                                                             \
        if (mc_trace_level() >= (level)) {                                           \
            MC_Text_Stream confTraceStream;                                          \
            BeginTraceLine(confTraceStream, __FILE_NAME__, __LINE__, __PRETTY_FUNCTION__); \
            confTraceStream << message;                                              \
            mc_trace_write((level), &confTraceStream);                               \
        }                                                                            \
    } while (0)

#define TRACE_ERR(message) CONF_TRACE(TRACE_ERROR, message)
#define TRACE_WARN(message) CONF_TRACE(TRACE_WARNING, message)
#define TRACE_INF(message) CONF_TRACE(TRACE_INFO, message)
#define TRACE_DTL(message) CONF_TRACE(TRACE_DETAIL, message)
