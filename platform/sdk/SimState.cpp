#include "SimState.h"

#include <cstdio>

SimState& Sim()
{
    static SimState s_state;
    return s_state;
}

void SimArgs::Sep()
{
    if (!m_str.empty())
        m_str += ',';
}

SimArgs& SimArgs::Num(long long n)
{
    Sep();
    m_str += std::to_string(n);
    return *this;
}

SimArgs& SimArgs::Ptr(const void* p)
{
    Sep();
    m_str += std::to_string(reinterpret_cast<uintptr_t>(p));
    return *this;
}

SimArgs& SimArgs::Text(const char* psz)
{
    Sep();
    if (psz == nullptr) {
        m_str += "0";
        return *this;
    }
    m_str += '"';
    m_str += psz;
    m_str += '"';
    return *this;
}

SimArgs& SimArgs::Real(double d)
{
    Sep();
    char sz[32];
    snprintf(sz, sizeof(sz), "%g", d);
    m_str += sz;
    return *this;
}

int32_t SimCall(const char* pszEntry, const SimArgs& args, const std::function<int32_t(SimState&)>& effect)
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.strLog += pszEntry;
    sim.strLog += '(' + args.Str() + ")\n";
    ++sim.callCounts[pszEntry];
    auto it = sim.results.find(pszEntry);
    int32_t nResult = it == sim.results.end() ? 0 : it->second;
    if (nResult != 0 || !effect)
        return nResult;
    return effect(sim);
}
