#include "BenchFigures.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

double MicrosPerOperation(const std::function<void(int)>& work, int nIterations)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int i = 0; i < nIterations; ++i)
        work(i);
    QueryPerformanceCounter(&end);
    return (end.QuadPart - start.QuadPart) * 1e6 / frequency.QuadPart / nIterations;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

BenchFigure MeasureBeside(const std::function<void(int)>& component, const std::function<void(int)>& bare,
                          int nIterations, int nRounds)
{
    std::vector<double> vecComponent;
    std::vector<double> vecBare;
    for (int nRound = 0; nRound < nRounds; ++nRound) {
        vecComponent.push_back(MicrosPerOperation(component, nIterations));
        vecBare.push_back(MicrosPerOperation(bare, nIterations));
    }
    return {Median(vecComponent), Median(vecBare)};
}
