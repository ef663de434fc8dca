#include "BenchFigures.h"

#include "SupportTiming.h"

#include <vector>

namespace {

double MicrosPerOperation(const std::function<void(int)>& work, int nIterations)
{
    const support::Stopwatch stopwatch;
    for (int i = 0; i < nIterations; ++i)
        work(i);
    return stopwatch.Microseconds() / nIterations;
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
    return {support::Median(vecComponent), support::Median(vecBare)};
}
