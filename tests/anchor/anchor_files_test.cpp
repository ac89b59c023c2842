// The report file and the project record of the column-base window.
#include <QFile>

#include "anchor/anchor_window_fixture.h"
#include "anchor_report_expected.h"
#include "common/records.h"

namespace ostrel::anchor {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

// The concrete line is empty when no concrete check of the same inputs precedes the report. The
// verdict is the report's closing word.
std::string defaultsReport(const std::string& concreteLine, const std::string& verdict) {
  return testing::expectedDefaultsFile(concreteLine, verdict);
}

// A report needs a bolt check. Without one, a warning appears and no save dialog is shown, so no
// filter is recorded and no file is written.
TEST_F(AnchorWindowTest, ReportBeforeAnyCheckOnlyWarns) {
  button("Command2")->click();  // a concrete check alone does not make a report
  fake.savePaths.push_back(path("r.doc"));
  button("Command5")->click();
  EXPECT_EQ(fake.lastMessage().text, u"锚栓尚未进行验算！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_TRUE(fake.fileFilters.empty());
  EXPECT_FALSE(QFile::exists(path("r.doc")));
}

// The file is written in GBK: it is compared both decoded and as bytes. Its path is shown in
// Label34.
TEST_F(AnchorWindowTest, ReportOfTheDefaultsWithoutConcreteCheck) {
  button("Command1")->click();
  fake.savePaths.push_back(path("r.doc"));
  button("Command5")->click();
  ASSERT_EQ(fake.fileFilters.size(), 1u);
  EXPECT_EQ(fake.fileFilters[0], u"word文档 (*.doc)|*.doc"_s);
  EXPECT_EQ(utf8Of(path("r.doc")), defaultsReport("", "满足要求！"));
  EXPECT_EQ(bytesOf(path("r.doc")), gbk(defaultsReport("", "满足要求！")));
  EXPECT_EQ(text("Label34"), path("r.doc"));
  EXPECT_TRUE(child<QLabel>("Label34")->isVisibleTo(w));
  EXPECT_TRUE(child<QLabel>("Label35")->isVisibleTo(w));
}

// A concrete check of the same inputs, even run first, adds its line to the report.
TEST_F(AnchorWindowTest, ReportOfTheDefaultsWithConcreteCheck) {
  button("Command2")->click();
  button("Command1")->click();
  fake.savePaths.push_back(path("r.doc"));
  button("Command5")->click();
  EXPECT_EQ(utf8Of(path("r.doc")),
            defaultsReport("底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!", "满足要求！"));
}

// Combo1 indexes 2 and 5 are C25 and C40. No concrete check is run, yet the verdict follows the
// chosen class. The Yes answer matters on the second pass, when r.doc exists from the first.
TEST_F(AnchorWindowTest, ReportWithoutConcreteCheckJudgesTheNamedClass) {
  // σmax = 14.76 (M = 350) fails C25 and passes C40; the bolts (4 × M48 Q345) pass.
  type("Text2", u"350"_s);
  pick("Combo2", 5);
  pick("Combo3", 2);
  child<QRadioButton>("Option2")->click();
  for (const auto& [index, verdict] : {std::pair{2, "不满足要求！"}, std::pair{5, "满足要求！"}}) {
    pick("Combo1", index);
    button("Command1")->click();
    fake.savePaths.push_back(path("r.doc"));
    fake.answers.push_back(ui::Answer::Yes);
    button("Command5")->click();
    const std::string report = utf8Of(path("r.doc"));
    EXPECT_NE(report.find(std::string("\r          ") + verdict + "\r"), std::string::npos) << verdict;
  }
}

// Each of the eight inputs, and the steel option, makes the earlier bolt check stale. Typing the
// old value back makes it current again without a new check. Project name and bolt mark never make
// it stale.
TEST_F(AnchorWindowTest, ReportAfterAChangedInputWarns) {
  button("Command1")->click();
  const std::pair<const char*, const char*> changes[] = {
      {"Text2", "60"},  {"Text1", "90"},   {"Text3", "710"},  {"Text4", "310"},
      {"Text6", "640"}, {"Combo1", "C30"}, {"Combo2", "M30"}, {"Combo3", " 3 颗 "},
  };
  for (const auto& [name, value] : changes) {
    const QString before = text(name);
    type(name, QString::fromUtf8(value));
    button("Command5")->click();
    EXPECT_EQ(fake.lastMessage().text, u"锚栓尚未进行验算！"_s) << name;
    type(name, before);
  }
  child<QRadioButton>("Option2")->click();
  button("Command5")->click();
  EXPECT_EQ(fake.lastMessage().text, u"锚栓尚未进行验算！"_s);
  child<QRadioButton>("Option1")->click();
  EXPECT_TRUE(fake.fileFilters.empty());
  // Changed back, and with a new project name and bolt mark, the report is offered again.
  type("Text5", u"工程二"_s);
  type("Text7", u"M2"_s);
  fake.savePaths.push_back(path("r.doc"));
  button("Command5")->click();
  const std::string report = utf8Of(path("r.doc"));
  EXPECT_NE(report.find("工程名称：工程二     锚栓编号：M2"), std::string::npos);
}

// The concrete check was for M 10, so the report made after the M 50 bolt check leaves its line
// out.
TEST_F(AnchorWindowTest, ConcreteCheckOfOtherLoadsIsNotReported) {
  type("Text2", u"10"_s);
  button("Command2")->click();
  type("Text2", u"50"_s);
  button("Command1")->click();
  fake.savePaths.push_back(path("r.doc"));
  button("Command5")->click();
  EXPECT_EQ(utf8Of(path("r.doc")), defaultsReport("", "满足要求！"));
}

// No keeps the old file and leaves the path label hidden. Yes on the next try overwrites it.
TEST_F(AnchorWindowTest, ReportOverwriteQuestion) {
  button("Command1")->click();
  QFile old(path("r.doc"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  fake.savePaths.push_back(path("r.doc"));
  fake.answers.push_back(ui::Answer::No);
  button("Command5")->click();
  EXPECT_EQ(fake.lastMessage().text, path("r.doc") + u" 已经存在。\r是否覆盖?"_s);
  EXPECT_EQ(fake.lastMessage().title, u"覆盖提示"_s);
  EXPECT_EQ(fake.lastMessage().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Information);
  EXPECT_EQ(fake.lastMessage().defaultButton, ui::Answer::Yes);
  EXPECT_EQ(bytesOf(path("r.doc")), QByteArray("old"));
  EXPECT_FALSE(child<QLabel>("Label34")->isVisibleTo(w));
  fake.savePaths.push_back(path("r.doc"));
  fake.answers.push_back(ui::Answer::Yes);
  button("Command5")->click();
  EXPECT_EQ(utf8Of(path("r.doc")), defaultsReport("", "满足要求！"));
}

// The failure message starts with the path. The label stays empty and hidden.
TEST_F(AnchorWindowTest, UnwritableReportPathIsToldAndShowsNoPath) {
  button("Command1")->click();
  fake.savePaths.push_back(path("no/such/folder/r.doc"));
  button("Command5")->click();
  EXPECT_TRUE(fake.lastMessage().text.startsWith(u"文件保存失败："_s + path("no/such/folder/r.doc")));
  EXPECT_EQ(fake.lastMessage().title, u"文件保存错误"_s);
  EXPECT_TRUE(text("Label34").isEmpty());
  EXPECT_FALSE(child<QLabel>("Label34")->isVisibleTo(w));
}

// A name without an extension is given ".doc", both on disk and in the label.
TEST_F(AnchorWindowTest, ReportNameGetsItsExtension) {
  button("Command1")->click();
  fake.savePaths.push_back(path("report"));
  button("Command5")->click();
  EXPECT_EQ(text("Label34"), path("report.doc"));
  EXPECT_EQ(utf8Of(path("report.doc")), defaultsReport("", "满足要求！"));
}

// Fields are separated by character 1, with one more separator after the last field. Numbers are
// written with a blank for the sign, and the save filter is chosen at index 2.
TEST_F(AnchorWindowTest, RecordOfTheDefaultsByteForByte) {
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  ASSERT_EQ(fake.fileFilters.size(), 1u);
  EXPECT_EQ(fake.fileFilters[0], u"Kelvra_Files(*.kvr)|*.kvr|"_s);
  EXPECT_EQ(fake.fileFilterIndexes[0], 2);
  EXPECT_EQ(bytesOf(path("p.kvr")), gbk("工程一\x01M1\x01 50\x01 100\x01 700\x01 300\x01 650\x01"
                                        "C25\x01M24\x01 2 颗\x01Q235\x01\x01"));
}

// Text is saved as read: "0.5" becomes " .5" and "800abc" becomes " 800". A typed size outside the
// list, M27, is kept.
TEST_F(AnchorWindowTest, RecordRoundTripInAFreshWindow) {
  type("Text5", u"厂房A"_s);
  type("Text7", u"MB-2"_s);
  type("Text2", u"0.5"_s);
  type("Text1", u"-20"_s);
  type("Text3", u"800abc"_s);
  type("Text4", u"350"_s);
  type("Text6", u"720"_s);
  pick("Combo1", 4);
  type("Combo2", u"M27"_s);
  pick("Combo3", 2);
  child<QRadioButton>("Option2")->click();
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  EXPECT_EQ(bytesOf(path("p.kvr")), gbk("厂房A\x01MB-2\x01 .5\x01-20\x01 800\x01 350\x01 720\x01"
                                        "C35\x01M27\x01 4 颗 \x01Q345\x01\x01"));

  // A fresh window; files written before remain.
  reopen();
  fake.openPaths.push_back(path("p.kvr"));
  button("Command7")->click();
  ASSERT_EQ(fake.fileFilterIndexes.back(), 2);
  const std::pair<const char*, const char*> restored[] = {
      {"Text5", "厂房A"}, {"Text7", "MB-2"}, {"Text2", "0.5"},  {"Text1", "-20"},  {"Text3", "800"},
      {"Text4", "350"},   {"Text6", "720"},  {"Combo1", "C35"}, {"Combo2", "M27"}, {"Combo3", " 4 颗 "},
  };
  for (const auto& [name, value] : restored) EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
  EXPECT_EQ(combo("Combo3")->currentIndex(), 2);
  EXPECT_EQ(w->pictureView().bolts, 4);
  EXPECT_TRUE(child<QRadioButton>("Option2")->isChecked());
  EXPECT_EQ(w->input().steel, "Q345");
  EXPECT_EQ(w->input().M, 0.5);
  // Only inputs are stored, so the result labels stay empty after opening.
  EXPECT_TRUE(text("Label23").isEmpty());  // results are not saved
}

// The default record holds the start text " 2 颗". Opening it sets that text with no list entry
// selected (index −1) and still draws two bolts, and it also restores M 50 and Q235.
TEST_F(AnchorWindowTest, StartCountTextIsAcceptedOnOpening) {
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  type("Text2", u"99"_s);
  pick("Combo3", 1);
  child<QRadioButton>("Option2")->click();
  fake.openPaths.push_back(path("p.kvr"));
  button("Command7")->click();
  EXPECT_EQ(text("Text2"), u"50"_s);
  EXPECT_EQ(text("Combo3"), u" 2 颗"_s);
  EXPECT_EQ(combo("Combo3")->currentIndex(), -1);
  EXPECT_EQ(w->pictureView().bolts, 2);
  EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(w->input().steel, "Q235");
}

// With no queued answer, the fake returns the default No, so the old file stays.
TEST_F(AnchorWindowTest, SavingOverAnExistingProjectAsksFirst) {
  QFile old(path("p.kvr"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();  // the default answer is No
  EXPECT_EQ(fake.lastMessage().text, path("p.kvr") + u" 文件已经存在，是否覆盖？"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().defaultButton, ui::Answer::No);
  EXPECT_EQ(bytesOf(path("p.kvr")), QByteArray("old"));
}

// Files that are not this module's records: a warning or silence, and the window unchanged.
struct ForeignRow {
  const char* name;
  std::string utf8;
  const char* message;
};

class AnchorForeignFiles : public AnchorWindowTest, public ::testing::WithParamInterface<ForeignRow> {};

// Text2 keeps the typed 77 and Text5 the default name, so nothing was read into the window.
// Exactly one message is shown.
TEST_P(AnchorForeignFiles, ChangeNothing) {
  const ForeignRow& row = GetParam();
  QFile f(path("x.kvr"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(gbk(row.utf8));
  f.close();
  type("Text2", u"77"_s);
  fake.openPaths.push_back(path("x.kvr"));
  button("Command7")->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QString::fromUtf8(row.message));
  EXPECT_EQ(fake.lastMessage().title, u"文件打开错误"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(text("Text2"), u"77"_s);
  EXPECT_EQ(text("Text5"), u"工程一"_s);
}

// 34 fields, the last one "joint", give 35 separators.
std::string jointRecord() {
  std::vector<std::string> fields(34, " 1");
  fields[33] = "joint";
  return buildRecord(fields);
}

// An anchor record with fields 10 and 11 in order, padded to `separators` code-1 characters.
std::string anchorRecordWith(int separators) {
  std::vector<std::string> fields = {"a", "b", " 1", " 1", " 1", " 1", " 1", "C25", "M24", " 2 颗 ", "Q235"};
  fields.resize(static_cast<size_t>(separators - 1));
  return buildRecord(fields);
}

// Shown for a record in this layout whose values are not the ones this window accepts.
constexpr const char* kMismatch = "打开的文件与本子程序不匹配！";
// A whole record of another calculator is named.
constexpr const char* kJointRecordMismatch = "打开的文件与本子程序不匹配！\r该文件是「拼接节点设计」的工程文件。";
constexpr const char* kUnreadable = "无法打开该文件，文件已损坏或不是工程文件。";

INSTANTIATE_TEST_SUITE_P(
    Rows, AnchorForeignFiles,
    ::testing::Values(
        // A splice-joint record has 35 separators, more than an anchor record may hold: it is
        // another module's record.
        ForeignRow{"JointRecord", jointRecord(), kJointRecordMismatch},
        ForeignRow{"BeamRecord", buildRecord({"a", "6", "3", "SB"}), kMismatch},
        ForeignRow{"CountWithoutBlanks",
                   buildRecord({"a", "b", " 1", " 1", " 1", " 1", " 1", "C25", "M24", "2颗", "Q235"}), kMismatch},
        ForeignRow{"SteelLowerCase",
                   buildRecord({"a", "b", " 1", " 1", " 1", " 1", " 1", "C25", "M24", " 2 颗 ", "q235"}), kMismatch},
        ForeignRow{"PlainText", "hello", kUnreadable}, ForeignRow{"Empty", "", kUnreadable},
        ForeignRow{"FifteenSeparators", anchorRecordWith(15), kMismatch},
        ForeignRow{"FortySeparators", std::string(40, '\x01'), kUnreadable}),
    [](const auto& i) { return std::string(i.param.name); });

// " 1" is read back as "1".
TEST_F(AnchorWindowTest, RecordWithFourteenSeparatorsIsOpened) {
  // The same record with one separator more is refused (FifteenSeparators above).
  QFile f(path("x.kvr"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(gbk(anchorRecordWith(14)));
  f.close();
  fake.openPaths.push_back(path("x.kvr"));
  button("Command7")->click();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(text("Text5"), u"a"_s);
  EXPECT_EQ(text("Text2"), u"1"_s);
}

}  // namespace
}  // namespace ostrel::anchor
