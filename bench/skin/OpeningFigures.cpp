#include "OpeningFigures.h"

#include "SupportTiming.h"
#include "zorvi_sim.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace demo {

namespace {

double TicksToMilliseconds(long long llTicks)
{
    return support::Stopwatch::TicksToMilliseconds(llTicks);
}

} // namespace

double OpeningFigures::Get(const std::string& strName) const
{
    auto it = m_values.find(strName);
    return it == m_values.end() ? 0.0 : it->second;
}

bool OpeningFigures::Write(const std::wstring& wstrFile) const
{
    FILE* pFile = _wfopen(wstrFile.c_str(), L"w");
    if (pFile == nullptr)
        return false;
    for (const auto& value : m_values)
        fprintf(pFile, "%s %.6f\n", value.first.c_str(), value.second);
    return fclose(pFile) == 0;
}

bool OpeningFigures::Read(const std::wstring& wstrFile, OpeningFigures& figures)
{
    FILE* pFile = _wfopen(wstrFile.c_str(), L"r");
    if (pFile == nullptr)
        return false;
    char szName[256];
    double dValue = 0.0;
    while (fscanf(pFile, "%255s %lf", szName, &dValue) == 2)
        figures.Set(szName, dValue);
    fclose(pFile);
    return figures.m_values.count("opening") == 1;
}

void OpeningFigures::AddSkinCalls()
{
    std::vector<ZorviSimCallTime> calls(static_cast<size_t>(zorvi_sim_call_count()));
    int nCount = zorvi_sim_get_call_times(calls.data(), static_cast<int>(calls.size()));
    calls.resize(std::min(calls.size(), static_cast<size_t>(std::max(nCount, 0))));
    for (const ZorviSimCallTime& call : calls) {
        std::string strOperation = std::string(call.szInterface) + "::" + call.szOperation;
        double dTime = TicksToMilliseconds(call.llEnd - call.llStart);
        double dWindows = TicksToMilliseconds(call.llWindows);
        double dGdiplus = TicksToMilliseconds(call.llGdiplus);
        Add("op:" + strOperation, dTime);
        Add("op.calls:" + strOperation, 1);
        Add("op.windows:" + strOperation, dWindows);
        Add("op.gdiplus:" + strOperation, dGdiplus);
        Add("skin", dTime);
        Add("skin.calls", 1);
        Add("skin.windows", dWindows);
        Add("skin.gdiplus", dGdiplus);
    }
}

void OpeningFigures::AddImportTimes(const ImportTimes& imports)
{
    for (int i = 0; i < static_cast<int>(ImportKind::COUNT); ++i) {
        ImportKind kind = static_cast<ImportKind>(i);
        Set(std::string("import:") + ImportKindName(kind), imports.Milliseconds(kind));
        Set(std::string("import.calls:") + ImportKindName(kind), imports.Calls(kind));
    }
    for (const ImportTimes::Function& function : imports.Functions()) {
        std::string strName = std::string(ImportKindName(function.kind)) + ":" + function.pszName;
        Set("fn:" + strName, function.dMilliseconds);
        Set("fn.calls:" + strName, function.nCalls);
    }
}

void OpeningFigures::SetOwnFromRest()
{
    double dRest = Get("opening") - Get("skin");
    for (const auto& value : m_values)
        if (value.first.compare(0, 7, "import:") == 0)
            dRest -= value.second;
    Set("own", dRest);
}

OpeningFigures MedianFigures(const std::vector<OpeningFigures>& openings)
{
    std::set<std::string> names;
    for (const OpeningFigures& opening : openings)
        for (const auto& value : opening.All())
            names.insert(value.first);
    OpeningFigures median;
    for (const std::string& strName : names) {
        std::vector<double> values;
        for (const OpeningFigures& opening : openings)
            values.push_back(opening.Get(strName));
        median.Set(strName, support::Median(values));
    }
    return median;
}

} // namespace demo
