// Writes the fuzz targets' seed corpus into <folder>/<target>/: project records, state records and
// number texts as the program's own builders and writers form them, GBK-encoded like the files the
// program saves. A record of one module is a seed of the others too, for their mismatch paths.
//
//   fuzz_seeds build-fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "beam/beam_report_calc.h"
#include "common/encoding.h"
#include "common/numtext.h"
#include "common/records.h"
#include "evaluation/evaluation_calc.h"
#include "singlebeam/singlebeam_report_calc.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel;

// name becomes the file name inside the target's folder; bytes are written exactly as they are,
// with no encoding step in write.
struct Seed {
  std::string name;
  std::string bytes;
};

// A text the encoder refuses stops the program with status 1, so no seed folder ends up with bytes
// the program could not have saved.
std::string gbk(const std::string& utf8) {
  const auto bytes = utf8ToGbk(utf8);
  if (!bytes) {
    std::fprintf(stderr, "fuzz_seeds: a seed is not UTF-8 text\n");
    std::exit(1);
  }
  return *bytes;
}

// Eighteen texts, as many as the beam target puts back; the span is field 2 and the grade field
// 15, so the two beam seeds differ only in those.
std::vector<std::string> beamFields(const std::string& grade, const std::string& span) {
  return {"工程一之LL1", span,     "3",     "3", "2", "1.2", "1.4",  "1/250",     "11221.81",
          "641.24",      "357.26", "40.85", "8", "6", grade, "1.05", "对称H型钢", "H型钢：350*200*6*8"};
}

// Thirty-seven texts, fields 1 to 37 of the single-span beam record, which its builder completes
// with the tag; key fills field 4.
std::vector<std::string> singleBeamFields(const std::string& key) {
  return {"工程一",   "LL1",    "简支梁", key,     "6",     "",      "",
          "",         "108",    "108",    "216",   "280.8", "1.2",   "1.4",
          "6",        "6",      "12",     "15.6",  "1.2",   "1.4",   "36",
          "36",       "72",     "93.6",   "1.2",   "1.4",   "H型钢", "H型钢：350*200*6*8",
          "11221.81", "641.24", "357.26", "40.85", "8",     "6",     "Q235",
          "1.05",     "L/250"};
}

// Thirty-four texts that already end in "joint", so the tag lands in field 34 where the joint
// target looks for it; rows fills field 5.
std::vector<std::string> jointFields(const std::string& rows) {
  return {"工程一", "J-1", " 0", " 0",   rows, "",      "",    "50",  "50", "60",   "60",  "230",
          "",       "",    "",   "",     "",   "",      "220", "100", "61", "50",   "400", "400",
          "6",      "6",   "0",  " M20", " 0", " 0.35", " 0",  "90",  "15", "joint"};
}

// Eleven fields with the bolt count at 10 and the grade at 11, the two fields the records target
// checks on an anchor record; the dimensions are in the blank-signed form.
std::vector<std::string> anchorFields(const std::string& bolts, const std::string& grade) {
  return {"工程一",
          "M1",
          signedText(50.0),
          signedText(100.0),
          signedText(700.0),
          signedText(300.0),
          signedText(650.0),
          "C25",
          "M24",
          bolts,
          grade};
}

// When interpolate computed a result, the inputs it held are written; otherwise the inputs given
// are written, each time with the outcome's results.
std::string stateRecord(const evaluation::Inputs& held) {
  const auto outcome = evaluation::interpolate(held);
  const auto& computed = outcome.result;
  return buildStateRecord(computed.computed ? computed.held : held, computed.results);
}

std::vector<Seed> projectFiles() {
  std::vector<Seed> seeds = {
      {"beam_q235.kvr", gbk(beam::buildBeamRecord(beamFields("Q235", "6")))},
      {"beam_q345.kvr", gbk(beam::buildBeamRecord(beamFields("Q345", signedText(7.5))))},
      {"beam_empty.kvr", gbk(beam::buildBeamRecord({}))},
      {"singlebeam_1-1.kvr", gbk(singlebeam::buildSingleBeamRecord(singleBeamFields("1-1")))},
      {"singlebeam_4-6.kvr", gbk(singlebeam::buildSingleBeamRecord(singleBeamFields("4-6")))},
      {"joint_four_rows.kvr", gbk(buildRecord(jointFields(" 四 排")))},
      {"joint_two_rows.kvr", gbk(buildRecord(jointFields(" 二 排")))},
      {"anchor_two.kvr", gbk(buildRecord(anchorFields(" 2 颗", "Q235")))},
      {"anchor_four.kvr", gbk(buildRecord(anchorFields(" 4 颗 ", "Q345")))},
  };
  // A name outside GBK is kept by GB18030 in four bytes.
  std::vector<std::string> rare = beamFields("Q235", "6");
  rare[0] = "工程𠀀";
  // Only the project name changes, so this seed differs from beam_q235 only in the encoding of one
  // character.
  seeds.push_back({"beam_rare_name.kvr", gbk(beam::buildBeamRecord(rare))});
  return seeds;
}

std::vector<Seed> stateFiles() {
  // The equal-argument seed covers the case where the second argument equals the first; 0.4f fills
  // the field held in single precision, and {} writes a default-built state.
  return {
      {"state_inside.txt", gbk(stateRecord({10, 20, 15, 1, 2, 1.5, 100, 200, 300, 400}))},
      {"state_equal_arguments.txt", gbk(stateRecord({10, 10, 10, 1, 1, 1, 5, 5, 5, 5}))},
      {"state_small_values.txt", gbk(stateRecord({1e-5, 2e-5, 1.5e-5, -1, 1, 0.25, 0.1, 0.2, 0.3, 0.4f}))},
      {"state_empty.txt", gbk(stateRecord({}))},
  };
}

// Number texts are written without GBK encoding, since fuzz_numtext reads its input as a typed
// field and as raw bits.
std::vector<Seed> numberTexts() {
  std::vector<Seed> seeds;
  // The typed texts mix fractions, units, blanks inside and around the number, an exponent letter
  // d, exponents outside double range, full-width digits, a lone sign and tabs and line feeds.
  const std::vector<std::string> typed = {"215",   "1/250",  " 1 2.5kg", "-.25", "1E3",     "1d-3",
                                          "1e400", "1E-400", "１２",     "+",    "0.00001", "\t-\n7 e 2"};
  for (size_t i = 0; i < typed.size(); ++i) seeds.push_back({"typed_" + std::to_string(i), typed[i]});
  // 1/3 and 123456789012345678 have more than 15 significant digits, so their texts are rounded;
  // the others are exact within 15.
  const std::vector<double> values = {1.0 / 3.0, 206000.0, 1.5e15, 1e-5, -0.25, 123456789012345678.0};
  for (size_t i = 0; i < values.size(); ++i) {
    seeds.push_back({"plain_" + std::to_string(i), plainText(values[i])});
    seeds.push_back({"signed_" + std::to_string(i), signedText(values[i])});
    seeds.push_back({"float_" + std::to_string(i), signedText(static_cast<float>(values[i]))});
  }
  // The target also takes its first bytes as the bits of a double and a float: the largest ones, where
  // rounding to 15 (7) digits would leave the range.
  const double lowestDouble = std::numeric_limits<double>::lowest();
  const float maxFloat = std::numeric_limits<float>::max();
  // The bits are copied in the host's byte order; lowest() is the negative of the largest double,
  // so its magnitude is the largest.
  seeds.push_back(
      {"bits_largest_double", std::string(reinterpret_cast<const char*>(&lowestDouble), sizeof lowestDouble)});
  seeds.push_back({"bits_largest_float", std::string(reinterpret_cast<const char*>(&maxFloat), sizeof maxFloat)});
  return seeds;
}

// Each seed as the file <folder>/<namePrefix><name>, its bytes after `bytePrefix`.
void write(const fs::path& folder, const std::vector<Seed>& seeds, const std::string& bytePrefix = "",
           const std::string& namePrefix = "") {
  // create_directories also makes the missing parent folders; trunc overwrites a seed left from an
  // earlier run.
  fs::create_directories(folder);
  for (const Seed& s : seeds) {
    const fs::path file = folder / (namePrefix + s.name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytePrefix << s.bytes;
    // A file that fails to open also sets the stream's failbit, so this one check covers both
    // opening and writing.
    if (!out) {
      std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", file.c_str());
      std::exit(1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the corpus folder, is accepted; anything else prints the usage and
  // returns 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
    return 2;
  }
  const fs::path root = argv[1];
  const auto projects = projectFiles();
  const auto states = stateFiles();
  // Every record target gets every module's records, so each target starts with inputs that reach
  // its mismatch path.
  for (const char* target : {"fuzz_beam_record", "fuzz_singlebeam_record", "fuzz_joint_record", "fuzz_anchor_record"})
    write(root / target, projects);
  write(root / "fuzz_evaluation_state", states);
  // The project files (.kvr) and state files (.txt) share one folder; their names never repeat, so
  // neither set overwrites the other.
  write(root / "fuzz_encoding", projects);
  write(root / "fuzz_encoding", states);
  write(root / "fuzz_numtext", numberTexts());
  // The records target reads its first byte as the field limit less one: 40 and 15 as the readers use.
  write(root / "fuzz_records", projects, std::string(1, static_cast<char>(kMaxRecordFields - 1)), "limit40_");
  // The name prefixes keep the two copies of each project file apart in one folder; 15 − 1 = 14
  // and 14 % 64 + 1 gives the limit 15.
  write(root / "fuzz_records", projects, std::string(1, static_cast<char>(kMaxAnchorRecordFields - 1)), "limit15_");
  return 0;
}
