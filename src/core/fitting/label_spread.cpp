#include "core/fitting/label_spread.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace tessavir {
namespace {

// Labels laid one thickness apart from `start`; `sum` is the total over its labels of where each
// wants to be less its offset in the run, so that the best start is sum / count.
struct Run {
    std::size_t first = 0;  // into the labels in the order of their places
    std::size_t count = 0;
    double sum = 0;
    double start() const { return sum / static_cast<double>(count); }
};

}  // namespace

std::vector<double> spreadLabels(const std::vector<double>& wanted, double thickness) {
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });

    std::vector<Run> runs;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Run run{i, 1, wanted[order[i]]};
        // Joined with the run before as long as the two would overlap.
        while (!runs.empty()) {
            const Run& before = runs.back();
            const double beforeEnd = before.start() + static_cast<double>(before.count) * thickness;
            if (beforeEnd <= run.start() + 1e-9) break;
            run.sum =
                before.sum + run.sum - static_cast<double>(before.count * run.count) * thickness;
            run.first = before.first;
            run.count += before.count;
            runs.pop_back();
        }
        runs.push_back(run);
    }

    std::vector<double> placed(wanted.size());
    for (const Run& run : runs)
        for (std::size_t k = 0; k < run.count; ++k)
            placed[order[run.first + k]] = run.start() + static_cast<double>(k) * thickness;
    return placed;
}

}  // namespace tessavir
