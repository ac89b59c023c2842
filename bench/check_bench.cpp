// ostrel-check's throughput: 10,000 generated records (filled-tube columns, footings, beams, a few
// damaged ones) read, identified and checked on one core. The whole run should take well under 5 s.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/records.h"
#include "record_check.h"

namespace {

// Builds count record texts in a fixed cycle of four kinds, chosen by i % 4: columns, footings,
// beams and damaged records, so 10,000 gives 2,500 of each. The generator has a fixed seed, so
// every run checks the same texts.
std::vector<std::string> generatedRecords(size_t count) {
  std::mt19937 random(2026);
  // Returns the decimal text of a whole number from low to high inclusive, drawn from the shared
  // generator: number(8, 30) reduces a draw modulo 23 and adds 8.
  auto number = [&](int low, int high) { return std::to_string(low + static_cast<int>(random() % (high - low + 1))); };
  const char* grades[] = {"Q235", "Q345", "Q390", "Q420"};
  std::vector<std::string> records;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    switch (i % 4) {
      case 0:
        // Twenty-one fields ending in "SteelConcrete". The thirteenth field follows i % 8: records
        // at i = 0, 8, 16 take the text after the colon, records at i = 4, 12, 20 the text before
        // it.
        records.push_back(ostrel::buildRecord({"工程",
                                               "KZ-" + std::to_string(i),
                                               "Rect",
                                               "500",
                                               "50000",
                                               "1.2",
                                               "0.12",
                                               number(300, 800),
                                               number(300, 800),
                                               number(8, 30),
                                               grades[i % 4],
                                               "C40",
                                               i % 8 ? "不考虑" : "考虑",
                                               number(100, 20000),
                                               number(0, 3000),
                                               number(0, 1500),
                                               number(3000, 9000),
                                               number(3000, 9000),
                                               "1.0",
                                               "0.85",
                                               "SteelConcrete"}));
        break;
      case 1:
        // Twenty-four fields ending in "Foundation", with one empty field and one field that
        // starts with a blank in every footing record.
        records.push_back(ostrel::buildRecord({"工程",
                                               "ZJ-" + std::to_string(i),
                                               number(400, 900),
                                               number(400, 900),
                                               "1.2",
                                               number(2, 5),
                                               number(2, 5),
                                               "",
                                               "1.5",
                                               "False",
                                               "120",
                                               number(60, 250),
                                               "0.3",
                                               "1.6",
                                               "18",
                                               "19",
                                               number(100, 3000),
                                               number(0, 300),
                                               number(0, 60),
                                               "0",
                                               "0",
                                               "C25",
                                               " II级",
                                               "Foundation"}));
        break;
      case 2:
        // Twenty fields ending in "SB": only the four numbers after the mark and the grade vary,
        // and the section values are the same texts in each record.
        records.push_back(ostrel::buildRecord({"L-" + std::to_string(i),
                                               number(3, 12),
                                               number(2, 4),
                                               number(2, 8),
                                               number(1, 6),
                                               "1.2",
                                               "1.4",
                                               "1/250",
                                               "11221.81",
                                               "641.24",
                                               "357.26",
                                               "40.85",
                                               "8",
                                               "6",
                                               grades[i % 4],
                                               "1.05",
                                               "对称H型钢",
                                               "H型钢：350*200*6*8",
                                               " 0",
                                               "SB"}));
        break;
      default: {
        // A three-field record in which one byte at a random position is overwritten by a random
        // byte value. It may hit a separator, a field or part of a multi-byte character, so the
        // text may no longer read as a record.
        std::string damaged = ostrel::buildRecord({"x", number(0, 9), "SteelConcrete"});
        damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        records.push_back(damaged);
      }
    }
  }
  return records;
}

void CheckTenThousandRecords(benchmark::State& state) {
  // Generated once, outside the timed loop, so only reading and checking are measured.
  const std::vector<std::string> records = generatedRecords(10000);
  for (auto _ : state) {
    int passed = 0;
    // Every record is checked with the same fixed time text; the comparison adds 1 for each passed
    // record, and DoNotOptimize on the sum keeps the checks from being dropped.
    for (const std::string& r : records)
      passed += ostrel::check::checkRecordText(r, "2026/12/13 09:05:07").check.verdict == ostrel::RecordVerdict::Passed;
    benchmark::DoNotOptimize(passed);
  }
  // Reports items per second as records checked: iterations times the 10,000 records.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(CheckTenThousandRecords)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which reads the --benchmark_ flags and runs CheckTenThousandRecords.
BENCHMARK_MAIN();
