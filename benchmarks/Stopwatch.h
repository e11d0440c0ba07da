// Timing for figures that compare two pieces of work within one benchmark.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

template <class Work> double MillisecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of several runs, which a busy machine disturbs less than their mean.
template <class Work> double MedianMillisecondsOf(int runs, Work&& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(MillisecondsOf(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
