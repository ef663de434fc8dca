// Time taken by pieces of work: a stopwatch on the system's counter and the
// median of several rounds.
#pragma once
#include <vector>

namespace support {

// Milliseconds since the object was made, or since a reading of Now()
// (which another process may have taken: the counter is the system's).
class Stopwatch {
public:
    Stopwatch() : m_llStart(Now()) {}
    explicit Stopwatch(long long llStart) : m_llStart(llStart) {}
    double Milliseconds() const { return TicksToMilliseconds(Now() - m_llStart); }
    double Microseconds() const { return 1000.0 * Milliseconds(); }
    static long long Now();
    static double TicksToMilliseconds(long long llTicks);

private:
    long long m_llStart;
};

// The median of the values (the mean of the middle two for an even count);
// 0 without any.
double Median(std::vector<double> values);

} // namespace support
