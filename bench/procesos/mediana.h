#pragma once
// The median of a set of figures: the middle one, or the mean of the two middle ones. Shared by the targets
// table, which reads the repetitions of a run, and by the whole-process start-up rows, which take rounds.
#include <algorithm>
#include <vector>

inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
