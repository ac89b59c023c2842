// Sizing the single-span beam: every section of a family through the whole check, for a case with a
// closed deflection formula (1-1) and one whose deflection comes from the elastic curve (1-8).
#include <benchmark/benchmark.h>

#include "singlebeam/singlebeam_sizing_calc.h"

namespace {

using namespace ostrel::singlebeam;
using ostrel::section::sizingCandidates;
using ostrel::section::SizingFamily;

BeamInput input(const char* key) {
  BeamInput in;
  in.key = key;
  in.kind = 1;
  in.lengths = {6, 2, 4, 1};
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  in.totals = Total_Load(in.loads);
  in.Sx = 357.26;
  in.tf = 8;
  in.n = 250;
  return in;
}

void SizeFamily(benchmark::State& state, const char* key, SizingFamily family) {
  const BeamInput in = input(key);
  sizingCandidates(family);  // the section lists are built once per program
  for (auto _ : state) benchmark::DoNotOptimize(sizeBeam(in, family));
}

// Every family in turn: the whole catalogue and the size tables the window can pick from.
void SizeEveryFamily(benchmark::State& state, const char* key) {
  const BeamInput in = input(key);
  for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube})
    sizingCandidates(f);
  for (auto _ : state)
    for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube})
      benchmark::DoNotOptimize(sizeBeam(in, f));
}

BENCHMARK_CAPTURE(SizeFamily, h_1_1, "1-1", SizingFamily::HSection)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SizeFamily, tubes_1_1, "1-1", SizingFamily::RectTube)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SizeEveryFamily, closed_1_1, "1-1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SizeEveryFamily, elastic_curve_1_8, "1-8")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
