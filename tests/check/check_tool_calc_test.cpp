// ostrel-check over a folder of mixed, damaged and foreign files: one row each, and the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/encoding.h"
#include "common/records.h"
#include "record_check.h"

namespace ostrel::check {
namespace {
namespace fs = std::filesystem;

// A filled-tube record of the rectangular page: the window's defaults with the axial force given.
std::string tubeRecord(const std::string& column, const std::string& N, const std::string& page = "Rect") {
  return buildRecord({"工程一", column,   page, "500",  "50000", "1.2",  "0.12", "500", "500", "14",           "Q345",
                      "C30",    "不考虑", N,    "1000", "500",   "6000", "6000", "1.0", "1.0", "SteelConcrete"});
}

// A footing record: the window's defaults with the base length given.
std::string footingRecord(const std::string& L) {
  return buildRecord({"工程一", "ZJ-1", "700", "500", "1.2", L,    "2",  "",  "1.5", "False", "120",   "70",
                      "0",      "1.0",  "20",  "20",  "100", "50", "10", "0", "0",   "C20",   " I 级", "Foundation"});
}

// A splice joint record: the window's defaults (four rows, M20, 10.9, μ 0.35) with the moment given.
std::string jointRecord(const std::string& node, const std::string& M) {
  return buildRecord({"工程一", node, " 0", " 0",   " 四 排", "",      "",    "50",  "50", "60",   "60",  "230",
                      "",       "",   "",   "",     "",       "",      "220", "100", "61", "50",   "400", "400",
                      "6",      "6",  "0",  " M20", " 0",     " 0.35", " 0",  M,     "15", "joint"});
}

// A single-span beam record: the window's defaults (simply supported, case 1-1, l = 6 m, H-section
// 350*200*6*8 in Q235) with the permanent force Pg given.
std::string singleBeamRecord(const std::string& beam, const std::string& Pg) {
  return buildRecord({"工程一",   beam,     "简支梁",    "1-1",   "6",     "",      "",
                      "",         "108",    "108",       "216",   "280.8", "1.2",   "1.4",
                      "6",        "6",      "12",        "15.6",  "1.2",   "1.4",   Pg,
                      "36",       "72",     "93.6",      "1.2",   "1.4",   "H型钢", "H型钢：350*200*6*8",
                      "11221.81", "641.24", "357.26",    "40.85", "8",     "6",     "Q235",
                      "1.05",     "L/250",  "SingleBeam"});
}

class CheckFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("ostrel-check-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "b");
  }
  void TearDown() override { fs::remove_all(root); }
  void write(const fs::path& relative, const std::string& bytes) {
    std::ofstream(root / relative, std::ios::binary) << bytes;
  }
  void writeRecord(const fs::path& relative, const std::string& utf8) { write(relative, *utf8ToGbk(utf8)); }
  std::string generic(const fs::path& relative) const {
    const auto s = (root / relative).generic_u8string();
    return std::string(s.begin(), s.end());
  }
  int runTool(std::vector<std::string> args, std::string& out) {
    std::string err;
    return run(args, out, err);
  }

  fs::path root;
};

TEST_F(CheckFolder, EachFileGivesItsRowInPathOrder) {
  // 300 kN passes easily; 100000 kN is far beyond the squash load of the tube (about 11600 kN).
  writeRecord("a_pass.kvr", tubeRecord("KZ-1", "300"));
  writeRecord("b/c_fail.kvr", tubeRecord("KZ-2", "100000"));
  writeRecord("b/d_circular.KVR", tubeRecord("GZ-9", "300", "Cir"));
  writeRecord("e_section.kvr", buildRecord({"OSteel", "True", "200", "8", "", "", "", "", "", "Section"}));
  write("f_binary.kvr", std::string("\x01\x00\xff\xfe\x81", 5));
  write("g_plain.kvr", "no separator");
  writeRecord("h_foreign.kvr", buildRecord({"x", "y", "Unknown"}));
  writeRecord("i_letters.kvr", tubeRecord("KZ-3", "三百"));
  // A splice joint of empty fields: no row count, refused as the window refuses it, never a pass.
  std::vector<std::string> joint(33, "");
  joint[1] = "JD-1";
  joint.push_back("joint");
  writeRecord("j_joint.kvr", buildRecord(joint));
  // Splice joints of the window's defaults, with their moment given.
  writeRecord("k_joint_pass.kvr", jointRecord("JD-2", "90"));
  writeRecord("k_joint_fail.kvr", jointRecord("JD-3", "9000"));
  // A single-span beam of empty fields: no span, refused as the window refuses it.
  std::vector<std::string> single(37, "");
  single[1] = "LL1";
  single.push_back("SingleBeam");
  writeRecord("l_single.kvr", buildRecord(single));
  // Single-span beams of the window's defaults, with their permanent force given.
  writeRecord("m_single_fail.kvr", singleBeamRecord("LL3", "3600"));
  writeRecord("m_single_pass.kvr", singleBeamRecord("LL2", "36"));
  write("notes.txt", "ignored: not a project file");

  std::string out;
  const int status = runTool({"--format", "csv", root.string()}, out);
  EXPECT_EQ(status, 2);  // some files could not be read
  const std::vector<Row> rows = [&] {
    std::vector<Row> r;
    for (const fs::path& f : collectProjectFiles({root.string()}).files) r.push_back(checkProjectFile(f));
    return r;
  }();
  ASSERT_EQ(rows.size(), 14u);
  const struct {
    const char* file;
    const char* calculator;
    const char* member;
    RecordVerdict verdict;
  } expected[] = {
      {"a_pass.kvr", "钢管混凝土柱", "KZ-1", RecordVerdict::Passed},
      {"b/c_fail.kvr", "钢管混凝土柱", "KZ-2", RecordVerdict::Failed},
      {"b/d_circular.KVR", "钢管混凝土柱", "GZ-9", RecordVerdict::NoVerdict},
      {"e_section.kvr", "截面特性", "", RecordVerdict::NoVerdict},
      {"f_binary.kvr", "", "", RecordVerdict::InputError},
      {"g_plain.kvr", "", "", RecordVerdict::InputError},
      {"h_foreign.kvr", "", "", RecordVerdict::InputError},
      {"i_letters.kvr", "钢管混凝土柱", "KZ-3", RecordVerdict::InputError},
      {"j_joint.kvr", "拼接节点设计", "JD-1", RecordVerdict::InputError},
      {"k_joint_fail.kvr", "拼接节点设计", "JD-3", RecordVerdict::Failed},
      {"k_joint_pass.kvr", "拼接节点设计", "JD-2", RecordVerdict::Passed},
      {"l_single.kvr", "单跨梁设计与计算", "LL1", RecordVerdict::InputError},
      {"m_single_fail.kvr", "单跨梁设计与计算", "LL3", RecordVerdict::Failed},
      {"m_single_pass.kvr", "单跨梁设计与计算", "LL2", RecordVerdict::Passed},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].file);
    EXPECT_EQ(rows[i].path, generic(expected[i].file));
    EXPECT_EQ(rows[i].calculator, expected[i].calculator);
    EXPECT_EQ(rows[i].check.member, expected[i].member);
    EXPECT_EQ(rows[i].check.verdict, expected[i].verdict);
    EXPECT_EQ(rows[i].check.problem.empty(), expected[i].verdict != RecordVerdict::InputError);
  }
  EXPECT_EQ(rows[7].check.problem, "第14项「N」不是可用的数值");
  EXPECT_EQ(rows[8].check.problem, "第5项「螺栓排数」不是可用的数值");
  EXPECT_EQ(rows[11].check.problem, "第5项「跨度 l」不是可用的数值");
  // A judged joint or single-span beam carries its governing check and its report.
  for (size_t i : {9u, 10u, 12u, 13u}) {
    const CheckLine* line = governing(rows[i].check.checks);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->failed, rows[i].check.verdict == RecordVerdict::Failed);
    ASSERT_TRUE(rows[i].check.report);
    EXPECT_NE(rows[i].check.report->find(rows[i].check.member), std::string::npos);
  }
  // A judged tube carries its governing check: within its limit for the pass, beyond it for the fail.
  const CheckLine* pass = governing(rows[0].check.checks);
  const CheckLine* fail = governing(rows[1].check.checks);
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(fail, nullptr);
  EXPECT_LE(pass->ratio, 1.0);
  EXPECT_FALSE(pass->failed);
  EXPECT_GT(fail->ratio, 1.0);
  EXPECT_TRUE(fail->failed);
  // The csv: a header, then the same rows with the plain word.
  EXPECT_EQ(out.substr(0, out.find('\n')), "path,calculator,member,verdict,result,governing,ratio,problem");
  EXPECT_NE(out.find(generic("b/c_fail.kvr") + ",钢管混凝土柱,KZ-2,不通过,fail,"), std::string::npos);
  EXPECT_NE(out.find(generic("e_section.kvr") + ",截面特性,,无验算,none,"), std::string::npos);
}

TEST_F(CheckFolder, ExitStatusIsTheWorstRow) {
  writeRecord("pass.kvr", tubeRecord("KZ-1", "300"));
  writeRecord("fail.kvr", tubeRecord("KZ-2", "100000"));
  writeRecord("section.kvr", buildRecord({"OSteel", "True", "200", "8", "", "", "", "", "", "Section"}));
  writeRecord("footing.kvr", footingRecord("2"));
  write("bad.kvr", "\x01\x01\x00");
  std::string out;
  EXPECT_EQ(runTool({(root / "pass.kvr").string(), (root / "section.kvr").string()}, out), 0);
  EXPECT_EQ(runTool({(root / "pass.kvr").string(), (root / "fail.kvr").string()}, out), 1);
  EXPECT_EQ(runTool({(root / "fail.kvr").string(), (root / "bad.kvr").string()}, out), 2);
  EXPECT_EQ(runTool({(root / "missing.kvr").string()}, out), 2);
  EXPECT_EQ(runTool({}, out), 2);
  EXPECT_EQ(runTool({"--format", "xml", (root / "pass.kvr").string()}, out), 2);
  // The footing's defaults: the window says "底面积验算均通过！".
  EXPECT_EQ(checkProjectFile(root / "footing.kvr").check.verdict, RecordVerdict::Passed);
}

TEST_F(CheckFolder, JsonRowsCarryBothVerdictWordsAndEscapeTheirTexts) {
  writeRecord("q.kvr", tubeRecord("KZ \"7\"\\", "100000"));
  std::string out;
  EXPECT_EQ(runTool({"--format", "json", (root / "q.kvr").string()}, out), 1);
  EXPECT_NE(out.find("\"member\": \"KZ \\\"7\\\"\\\\\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"verdict\": \"不通过\", \"result\": \"fail\""), std::string::npos) << out;
  EXPECT_EQ(out.front(), '[');
}

TEST_F(CheckFolder, ReportsAreWrittenAsTheWindowsCalculationFiles) {
  writeRecord("b/r.kvr", tubeRecord("KZ-1", "300"));
  writeRecord("s.kvr", buildRecord({"OSteel", "True", "200", "8", "", "", "", "", "", "Section"}));
  std::string out;
  const fs::path reports = root / "reports";
  EXPECT_EQ(runTool({"--reports", reports.string(), root.string()}, out), 0);
  const Row row = checkProjectFile(root / "b/r.kvr");
  ASSERT_TRUE(row.check.report);
  std::ifstream in(reports / "b/r.doc", std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Saved from the report viewer, every line ends in CR LF, the last one too.
  std::string lines;
  for (char c : *row.check.report) lines += c == '\r' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(written, *utf8ToGbk(lines + "\r\n"));
  EXPECT_EQ(written.find("\r\r"), std::string::npos);
  // A calculator without a report writes none.
  EXPECT_FALSE(fs::exists(reports / "s.doc"));
}

// Where a module's result carries check lines, the row names the one with the largest ratio.
TEST(CheckRows, TheGoverningCheckIsTheLargestRatio) {
  Row row;
  row.path = "a.kvr";
  row.calculator = "钢管混凝土柱";
  row.check.verdict = RecordVerdict::Failed;
  row.check.checks = {checkLine("强度", 0.5, 1, "", false, "ok"), checkLine("稳定", 1.25, 1, "", true, "no"),
                      checkLine("刚度", 0.9, 1, "", false, "ok")};
  const std::string csv = formatRows({row}, Format::Csv);
  EXPECT_NE(csv.find("a.kvr,钢管混凝土柱,,不通过,fail,稳定,1.25,"), std::string::npos) << csv;
  const std::string json = formatRows({row}, Format::Json);
  EXPECT_NE(json.find("\"governing\": \"稳定\", \"ratio\": \"1.25\""), std::string::npos) << json;
  row.check.checks.clear();
  EXPECT_NE(formatRows({row}, Format::Json).find("\"governing\": null, \"ratio\": null"), std::string::npos);
}

// Whatever the bytes, a file gives a row: never a crash or a hang.
TEST(CheckAnyBytes, RandomAndTruncatedRecordsGiveARow) {
  std::mt19937 random(7);
  const std::string goods[] = {tubeRecord("KZ-1", "300"), jointRecord("JD-1", "90"), singleBeamRecord("LL1", "36")};
  for (int i = 0; i < 1200; ++i) {
    const std::string& good = goods[i % 3];
    std::string text = good.substr(0, random() % (good.size() + 1));
    for (int k = 0; k < 3 && !text.empty(); ++k) text[random() % text.size()] = static_cast<char>(random() % 256);
    const Row row = checkRecordText(text);
    EXPECT_EQ(row.check.verdict == RecordVerdict::InputError, !row.check.problem.empty());
  }
}

}  // namespace
}  // namespace ostrel::check
