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
// The same for a function named by its qualified name.
void BeginNamedTraceLine(MC_Text_Stream& stream, const char* pszFile, int nLine, const std::string& strFunction);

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

// A line under the qualified name of the operation given, for one body that
// serves twin operations (as "CAudioWiz::EnumInputDevice" and
// "CAudioWiz::EnumOutputDevice"), each of which writes under its own name.
#define CONF_TRACE_AS(level, pszFunction, message)                                   \
    do {                                                                             \
        if (mc_trace_level() >= (level)) {                                           \
            MC_Text_Stream confTraceStream;                                          \
            BeginNamedTraceLine(confTraceStream, __FILE_NAME__, __LINE__, (pszFunction)); \
            confTraceStream << message;                                              \
            mc_trace_write((level), &confTraceStream);                               \
        }                                                                            \
    } while (0)

#define TRACE_ERR(message) CONF_TRACE(TRACE_ERROR, message)
#define TRACE_WARN(message) CONF_TRACE(TRACE_WARNING, message)
#define TRACE_INF(message) CONF_TRACE(TRACE_INFO, message)
#define TRACE_DTL(message) CONF_TRACE(TRACE_DETAIL, message)
#define TRACE_ERR_AS(function, message) CONF_TRACE_AS(TRACE_ERROR, function, message)
#define TRACE_INF_AS(function, message) CONF_TRACE_AS(TRACE_INFO, function, message)
