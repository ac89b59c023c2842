// Sizing the simply supported beam over whole families (Google Benchmark): every section of the
// catalogue and the size tables checked, sorted and judged. The window runs one family per click;
// the whole catalogue should stay well under 50 ms on one core.
#include <benchmark/benchmark.h>

#include "beam/beam_sizing_calc.h"

namespace {

using ostrel::beam::SimpleBeamInput;
using ostrel::section::SizingFamily;

SimpleBeamInput defaults() {
  SimpleBeamInput in;
  in.L = 6;
  in.B = 3;
  in.g = 3;
  in.q = 2;
  in.gammaG = 1.2;
  in.gammaQ = 1.4;
  in.n = 250;
  in.gammaX = 1.05f;
  return in;
}

void BM_SizeOneFamily(benchmark::State& state) {
  const auto family = static_cast<SizingFamily>(state.range(0));
  ostrel::section::sizingCandidates(family);  // the candidates are computed once per run
  for (auto _ : state) benchmark::DoNotOptimize(ostrel::beam::sizeBeam(defaults(), "Q235", family));
}
BENCHMARK(BM_SizeOneFamily)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_SizeWholeCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube})
      benchmark::DoNotOptimize(ostrel::beam::sizeBeam(defaults(), "Q235", f));
  }
}
BENCHMARK(BM_SizeWholeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
