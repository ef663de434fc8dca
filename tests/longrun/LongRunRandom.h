// The run's one source of chance: a small generator whose sequence depends
// only on its seed, so that a seed replays the same steps on any machine.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace longrun {

class Random {
public:
    explicit Random(uint64_t nSeed) : m_nState(nSeed) {}

    // splitmix64
    uint64_t Next()
    {
        uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1 (0 when n is 0).
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Next() % n); }
    bool Percent(uint32_t nPercent) { return Below(100) < nPercent; }
    bool Chance(double dShare) { return static_cast<double>(Next() >> 11) / 9007199254740992.0 < dShare; }

    template <typename T>
    T Pick(std::initializer_list<T> values)
    {
        return *(values.begin() + Below(static_cast<uint32_t>(values.size())));
    }
    template <typename T>
    const T& Pick(const std::vector<T>& values)
    {
        return values[Below(static_cast<uint32_t>(values.size()))];
    }

private:
    uint64_t m_nState;
};

// An entry of a weighted table: the weight and what it stands for.
template <typename T>
struct Weighted {
    uint32_t nWeight;
    T value;
};

template <typename T>
const T& PickWeighted(Random& random, const std::vector<Weighted<T>>& table)
{
    uint32_t nTotal = 0;
    for (const Weighted<T>& entry : table)
        nTotal += entry.nWeight;
    uint32_t nDraw = random.Below(nTotal);
    for (const Weighted<T>& entry : table) {
        if (nDraw < entry.nWeight)
            return entry.value;
        nDraw -= entry.nWeight;
    }
    return table.back().value;
}

} // namespace longrun
