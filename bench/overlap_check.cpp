// Checking a sheet of 1000 copies for copies that lie on one another: the outlines of its kinds
// of copy built from the dielines in millimetres, and every distinct pair of neighbours compared.
// The same check of an absurd sheet of 99999 × 5000 copies shows that the count costs nothing.

#include <benchmark/benchmark.h>

#include "core/check/layout_overlap.h"
#include "core/imposition/method_worker.h"

namespace {

using namespace tessavir;

// The form's box at the style's defaults: the copies of a real job, 40 across and 25 down.
LayoutRequest sheetOf(BoxStyle style, double across, double down) {
    LayoutRequest r;
    r.style = style;
    r.dims = {150, 120, 120, 15, 40, 15, 0, 75, 90, 54};
    r.params.acrossCount = across;
    r.params.downCount = down;
    return r;
}

void check(benchmark::State& state, LayoutMethod method, const LayoutRequest& r) {
    const BlockLayout block = layoutFor(method, r);
    OverlapCheck result;
    for (auto _ : state) {
        result = checkOverlaps(block, r.style, r.dims);
        benchmark::DoNotOptimize(result.overlaps);
    }
    state.counters["lattices"] = static_cast<double>(block.lattices.size());
    state.counters["overlaps"] = result.overlaps ? 1 : 0;
}

void BM_LockBottomMethod1(benchmark::State& state) {
    check(state, LayoutMethod::One, sheetOf(BoxStyle::TuckTopLockBottom, 40, 25));
}
void BM_LockBottomMethod3(benchmark::State& state) {
    check(state, LayoutMethod::Three, sheetOf(BoxStyle::TuckTopLockBottom, 40, 25));
}
void BM_ReverseTuckMethod1(benchmark::State& state) {
    check(state, LayoutMethod::One, sheetOf(BoxStyle::ReverseTuck, 40, 25));
}
void BM_Cards(benchmark::State& state) {
    check(state, LayoutMethod::One, sheetOf(BoxStyle::CardSingle, 40, 25));
}
void BM_LockBottomMethod1Absurd(benchmark::State& state) {
    check(state, LayoutMethod::One, sheetOf(BoxStyle::TuckTopLockBottom, 99999, 5000));
}

BENCHMARK(BM_LockBottomMethod1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockBottomMethod3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReverseTuckMethod1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockBottomMethod1Absurd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
