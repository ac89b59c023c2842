/*
 * Tests the splice-joint window's file actions: the report button (Command4) writes a GBK-encoded
 * text report, the project save button (Command5) writes a record of separator-ended fields, and
 * the open button (Command6) loads one back into the fields. Each test queues paths and Yes/No
 * answers on the fake dialogs object before the click that asks for them. The test then checks the
 * messages, the file filters and the bytes written. A report needs a calculation (Command2) on the
 * current inputs.
 */
#include <QDir>
#include <QFileInfo>

#include "common/records.h"
#include "joint/joint_window_fixture.h"

namespace ostrel::joint {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

// Ends each project-record field. A whole record ends with one more of it.
const char kSep = '\x01';

// The record of the defaults with a project name and node number, field by field.
std::string defaultRecord() {
  // Thirty-four fields in save order. The last field, joint, is the calculator's name that
  // Command6 checks before loading; records ending in another name are refused further down.
  const std::vector<std::string> fields = {"工程一", "J-1", " 0",    " 0", " 四 排", "",    "",     "50", "50",
                                           "60",     "60",  "230",   "",   "",       "",    "",     "",   "",
                                           "220",    "100", "61",    "50", "400",    "400", "6",    "6",  "0",
                                           " M20",   " 0",  " 0.35", " 0", "90",     "15",  "joint"};
  std::string r;
  // Each field gets its own separator and the record gets one more, so {"a", "b"} becomes a, sep,
  // b, sep, sep.
  for (const std::string& f : fields) r += f + kSep;
  return r + kSep;
}

// With no calculation the button only warns. The save dialog never opens, so the file filters stay
// empty and the queued path is never used.
TEST_F(JointWindowTest, ReportBeforeAnyCalculationOnlyWarns) {
  fake.savePaths.push_back(path("r.doc"));
  click("Command4");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u" 节点尚未进行验算！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_TRUE(fake.fileFilters.empty());
  EXPECT_FALSE(QFileInfo::exists(path("r.doc")));
}

TEST_F(JointWindowTest, ReportIsWrittenWithThePath) {
  type("Text1", u"工程一"_s);
  type("Text2", u"J-1"_s);
  click("Command2");
  fake.savePaths.push_back(path("r.doc"));
  click("Command4");
  EXPECT_EQ(fake.fileFilters.back(), u"word文档 (*.doc)|*.doc"_s);
  const std::string bytes = fileBytes(path("r.doc"));
  // The report is stored in GBK, so it is converted to UTF-8 before the texts are compared.
  const std::string utf8 = *gbkToUtf8(bytes);
  // Report lines end in a bare \r; only the final line ends in \r\n.
  const std::string header = std::string(30, ' ') + "拼接节点设计\r" + std::string(75, '-') + "\r" +
                             "     工程名称：工程一        节点号：J-1        2024-01-02 10:11:12\r";
  EXPECT_EQ(utf8.substr(0, header.size()), header);
  EXPECT_NE(utf8.find("\r          Nt: 79.28  KN     Nv: 1.87  KN\r"), std::string::npos);
  const std::string tail =
      "     验算通过！\r" + std::string(23, '-') + "kelvra之拼接节点设计" + std::string(23, '-') + "\r\n";
  EXPECT_EQ(utf8.substr(utf8.size() - tail.size()), tail);
  // A successful write shows its path in Label37 and makes both path labels visible.
  EXPECT_EQ(text("Label37"), path("r.doc"));
  EXPECT_TRUE(child<QLabel>("Label35")->isVisibleTo(w));
  EXPECT_TRUE(child<QLabel>("Label37")->isVisibleTo(w));
}

// Changing a calculation input after Command2 voids the result, so the report is refused again.
TEST_F(JointWindowTest, ReportWaitsForACalculationAfterAChangedInput) {
  click("Command2");
  type("Text21", u"100"_s);
  // This path is queued once. The refused click at 62 opens no dialog, so the same path is used by
  // the click at 68.
  fake.savePaths.push_back(path("r.doc"));
  click("Command4");
  EXPECT_EQ(fake.lastMessage().text, u" 节点尚未进行验算！"_s);
  EXPECT_FALSE(QFileInfo::exists(path("r.doc")));
  // The project name and node number are not inputs of the calculation.
  click("Command2");
  type("Text1", u"另一个"_s);
  click("Command4");
  EXPECT_TRUE(QFileInfo::exists(path("r.doc")));
}

// An existing file brings up the overwrite question. No keeps the old bytes and shows no path; Yes
// lets the report replace them.
TEST_F(JointWindowTest, ReportOverwriteQuestion) {
  click("Command2");
  writeFile(path("old.doc"), "旧的");
  fake.savePaths.push_back(path("old.doc"));
  fake.answers.push_back(ui::Answer::No);
  click("Command4");
  EXPECT_EQ(fake.lastMessage().text, path("old.doc") + u" 已经存在。\r是否覆盖?"_s);
  EXPECT_EQ(fake.lastMessage().title, u"覆盖提示"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Information);
  EXPECT_EQ(fileBytes(path("old.doc")), gbk("旧的"));
  EXPECT_TRUE(text("Label37").isEmpty());
  fake.savePaths.push_back(path("old.doc"));
  fake.answers.push_back(ui::Answer::Yes);
  click("Command4");
  EXPECT_NE(fileBytes(path("old.doc")), gbk("旧的"));
}

// The beam-to-beam kind (Option8) changes the connection line, puts gap a right after ef, and
// leaves out the db line altogether.
TEST_F(JointWindowTest, ReportOfBeamToBeamAfterReopening) {
  option("Option8")->click();
  type("Text20", u"80"_s);
  click("Command2");
  fake.savePaths.push_back(path("bb.doc"));
  click("Command4");
  const std::string utf8 = *gbkToUtf8(fileBytes(path("bb.doc")));
  EXPECT_NE(utf8.find("梁梁、柱柱连接\r"), std::string::npos);
  EXPECT_NE(utf8.find("ef:   50\ra:    80\r"), std::string::npos);
  EXPECT_EQ(utf8.find("db:  "), std::string::npos);
}

// The saved defaults must match defaultRecord byte for byte, after GBK encoding.
TEST_F(JointWindowTest, ProjectRecordBytes) {
  type("Text1", u"工程一"_s);
  type("Text2", u"J-1"_s);
  fake.savePaths.push_back(path("p.kvr"));
  click("Command5");
  EXPECT_EQ(fake.fileFilters.back(), u"Kelvra_Files(*.kvr)|*.kvr|"_s);
  // The filter string offers a single kvr entry, yet the save dialog is asked for filter index 2.
  EXPECT_EQ(fake.fileFilterIndexes.back(), 2);
  EXPECT_EQ(fileBytes(path("p.kvr")), gbk(defaultRecord()));
}

// Round trip: save a changed project, load it into a reopened window, check the fields and state
// it restores, then save again. The second file must equal the first byte for byte.
TEST_F(JointWindowTest, ProjectRoundTripSymmetric) {
  type("Text1", u"工程一"_s);
  pick("Combo1", 3);  // five rows
  type("Text9", u"70"_s);
  type("Text16", u"250"_s);
  option("Option8")->click();
  option("Option4")->click();
  option("Option6")->click();
  pick("Combo3", 2);
  fake.savePaths.push_back(path("s.kvr"));
  click("Command5");
  const std::string saved = fileBytes(path("s.kvr"));

  reopen();
  fake.openPaths.push_back(path("s.kvr"));
  click("Command6");
  EXPECT_EQ(w->rows(), 5);
  EXPECT_EQ(text("Label34"), u"五 排 ："_s);
  EXPECT_EQ(text("Text10"), u"70"_s);  // ef8 mirrors ef7 with five rows
  EXPECT_TRUE(option("Option8")->isChecked());
  EXPECT_FALSE(edit("Text27")->isEnabled());
  EXPECT_TRUE(option("Option4")->isChecked());
  EXPECT_TRUE(option("Option6")->isChecked());
  EXPECT_EQ(w->input().mu, 0.4f);
  EXPECT_EQ(w->input().b, 250);
  fake.savePaths.push_back(path("s2.kvr"));
  click("Command5");
  EXPECT_EQ(fileBytes(path("s2.kvr")), saved);
}

// Builds an asymmetric record by editing the defaults rather than through the window. Left- and
// right-hand gaps differ, so the loaded fields show whether each one reached its own input.
TEST_F(JointWindowTest, ProjectRoundTripAsymmetric) {
  std::string record = defaultRecord();
  // Field 4: asymmetric; field 9 (ef4) differs from ef3; field 11 (ef6) too.
  std::vector<std::string> f = *splitRecord(record, kMaxRecordFields);
  f[4] = " 1";
  f[9] = "45";
  f[11] = "65";
  // The list from splitRecord loses its first element and is cut to 34 entries before buildRecord
  // writes the record.
  f.erase(f.begin());
  f.resize(34);
  writeFile(path("a.kvr"), buildRecord(f));

  fake.openPaths.push_back(path("a.kvr"));
  click("Command6");
  EXPECT_TRUE(option("Option2")->isChecked());
  EXPECT_TRUE(edit("Text6")->isEnabled());
  EXPECT_TRUE(edit("Text8")->isEnabled());
  EXPECT_EQ(text("Text5"), u"50"_s);
  EXPECT_EQ(text("Text6"), u"45"_s);
  EXPECT_EQ(text("Text8"), u"65"_s);
  EXPECT_EQ(w->input().ef[4], 45);
  fake.savePaths.push_back(path("a2.kvr"));
  click("Command5");
  // Saving the loaded project reproduces the hand-built file, so buildRecord and the window's save
  // agree on the format.
  EXPECT_EQ(fileBytes(path("a2.kvr")), fileBytes(path("a.kvr")));
  click("Command2");
  // efh = (50 + 45 + 60 + 65 + 230)/2 = 225, y3 = 115, y4 = 115: the defaults' Nt.
  EXPECT_EQ(text("Label29"), u"79.28"_s);
}

// Before each open, Text21 is set to 77 and Text5 keeps its default of 50. Every refused file must
// leave both values as they were.
TEST_F(JointWindowTest, ForeignRecordsAreRefused) {
  type("Text21", u"77"_s);
  // A short record whose name field is SB. The message names the calculator that record belongs
  // to.
  const std::string sb = "6\x01 3\x01" + std::string(17, '\x01') + "SB\x01\x01";
  writeFile(path("sb.kvr"), sb);
  // Thirty-four fields whose name, anchor, is not a known calculator, so only the generic mismatch
  // message appears.
  std::vector<std::string> anchor(34, "1");
  anchor[33] = "anchor";
  writeFile(path("anchor.kvr"), buildRecord(anchor));
  // A whole record of another calculator is named; a text of no calculator is not.
  for (const auto& [file, message] :
       {std::pair{"sb.kvr", u"打开的文件与本子程序不匹配！\r该文件是「简支梁设计验算」的工程文件。"_s},
        {"anchor.kvr", u"打开的文件与本子程序不匹配！"_s}}) {
    fake.openPaths.push_back(path(file));
    click("Command6");
    EXPECT_EQ(fake.lastMessage().text, message) << file;
    EXPECT_EQ(fake.lastMessage().title, u"文件打开错误"_s);
    EXPECT_EQ(text("Text21"), u"77"_s);
    EXPECT_EQ(text("Text5"), u"50"_s);
  }
  // Forty separators or more, or a binary file: no project record, and the window unchanged.
  writeFile(path("long.kvr"), std::string(41, '\x01') + "joint");
  QFile bin(path("bin.kvr"));
  ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
  // The size is given explicitly so the NUL byte is kept and the file really contains binary data.
  bin.write(QByteArray("\x01\x00\xff\xfe joint\x01", 10));
  bin.close();
  for (const char* file : {"long.kvr", "bin.kvr"}) {
    fake.openPaths.push_back(path(file));
    click("Command6");
    EXPECT_EQ(fake.lastMessage().title, u"文件打开错误"_s) << file;
    // These files are refused with a different text from the mismatch message.
    EXPECT_NE(fake.lastMessage().text, u"打开的文件与本子程序不匹配！"_s) << file;
    EXPECT_EQ(text("Text21"), u"77"_s);
  }
}

// A folder with the chosen name already exists. That triggers the overwrite question, hence the
// queued Yes, and the write itself then fails.
TEST_F(JointWindowTest, FailedReportWriteIsToldAndShowsNoPath) {
  click("Command2");
  // A folder of the chosen name cannot be written over, whoever runs the test.
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.doc"_s));
  fake.savePaths.push_back(path("folder.doc"));
  fake.answers.push_back(ui::Answer::Yes);
  click("Command4");
  EXPECT_EQ(fake.lastMessage().title, u"文件保存错误"_s);
  EXPECT_TRUE(QFileInfo(path("folder.doc")).isDir());
  // After a failed write no path is shown and the path label stays hidden.
  EXPECT_TRUE(text("Label37").isEmpty());
  EXPECT_FALSE(child<QLabel>("Label35")->isVisibleTo(w));
}

// No answer is queued, so the fake falls back to No. The project save's overwrite text differs
// from the report's.
TEST_F(JointWindowTest, ProjectOverwriteNoKeepsTheFile) {
  writeFile(path("p.kvr"), "old");
  fake.savePaths.push_back(path("p.kvr"));
  click("Command5");  // the default answer is No
  EXPECT_EQ(fake.lastMessage().text, path("p.kvr") + u" 文件已经存在，是否覆盖？"_s);
  EXPECT_EQ(fileBytes(path("p.kvr")), "old");
}

}  // namespace
}  // namespace ostrel::joint
