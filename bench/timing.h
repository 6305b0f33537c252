/*
 * Times a single run of some work by the wall clock, and reduces repeated times to their median.
 */
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace bench {

template <typename Work>
double milliseconds(Work&& work)
{
    constexpr double nanosecondsEach = 1e6;
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / nanosecondsEach;
}

// `times` must not be empty. Sorting touches only the copy; of four times, the third smallest is
// returned.
inline double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace bench
