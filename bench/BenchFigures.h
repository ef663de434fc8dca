// Timing of one piece of work against another: medians of several rounds.
#pragma once
#include <functional>

struct BenchFigure {
    double dComponentMicros; // per operation, median of the rounds
    double dBareMicros;
};

// Runs each piece nIterations times per round, the two interleaved round by
// round, and takes the median time per operation of each.
BenchFigure MeasureBeside(const std::function<void(int)>& component, const std::function<void(int)>& bare,
                          int nIterations, int nRounds);
