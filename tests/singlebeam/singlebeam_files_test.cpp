// The single-span beam window's project file, report, printing, section picking and leaving.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "common/encoding.h"
#include "common/records.h"
#include "section/Section_Main.h"
#include "singlebeam/singlebeam_window_fixture.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/files.h"

namespace ostrel::singlebeam {
namespace {

class SingleBeamFiles : public SingleBeamWindow {
 protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  std::string fileBytes(const QString& p) const {
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }

  // The texts of the record's fields, read from the controls the window's field table names, in
  // record order.
  std::vector<std::string> recordTexts() const {
    std::vector<std::string> out(kSingleBeamTexts);
    for (const ui::FieldSpec& spec : w->fieldTable().specs())
      if (spec.recordPosition > 0) out.at(static_cast<size_t>(spec.recordPosition - 1)) = text(spec.objectName);
    return out;
  }

  std::string savedRecord(const char* name) {
    dialogs.savePaths.push_back(path(name));
    w->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    const auto utf8 = gbkToUtf8(fileBytes(path(name)));
    return utf8 ? *utf8 : std::string();
  }

  // A state far from the defaults: fixed ends, a patch load, a typed section and parameters.
  void enterProject() {
    type("Text24", "工程二");
    type("Text25", "KL-2");
    pick("Combo11", "两端固定梁");
    clickCase(3, "3-8");
    type("Text2", "7.5");
    type("Text3", "3");
    type("Text4", "4.5");
    type("Text5", "1.2");
    type("Text9", "10");
    type("Text10", "5.5");
    typeCombo("Combo3", "1.35");
    pick("Combo4", "1.3");
    type("Text12", "20");
    type("Text6", "44");
    pick("Combo7", "自定义");
    type("Text19", "20000");
    type("Text20", "1000");
    type("Text21", "560");
    type("Text22", "50");
    type("Text23", "12");
    type("Text15", "8");
    pick("Combo10", "Q345");
    pick("Combo8", "1.2");
    typeCombo("Combo9", "L/333");
  }

  QTemporaryDir dir;
};

TEST_F(SingleBeamFiles, ProjectRecordRoundTripsIntoAFreshWindow) {
  enterProject();
  const std::vector<std::string> saved = recordTexts();
  const BeamInput savedInput = w->input();
  dialogs.savePaths.push_back(path("beam.kvr"));
  press("Command5");

  const std::string bytes = fileBytes(path("beam.kvr"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x01'), 39);
  EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("SingleBeam\x01\x01"));
  const auto gbk = utf8ToGbk("两端固定梁");
  ASSERT_TRUE(gbk.has_value());
  EXPECT_NE(bytes.find(*gbk + '\x01' + "3-8\x01"), std::string::npos);

  reopen();
  dialogs.openPaths.push_back(path("beam.kvr"));
  press("Command6");
  EXPECT_EQ(recordTexts(), saved);
  EXPECT_EQ(w->input(), savedInput);
  EXPECT_EQ(shownLoadFrame(), 4);
  EXPECT_FALSE(list(3)->isHidden());
  EXPECT_TRUE(edit("Text5")->isEnabled());
  EXPECT_EQ(w->sectionPicture(), 7);
}

// The record of the load state, field by field: it is what every saved project of the window has
// been, and what earlier files hold.
TEST_F(SingleBeamFiles, TheLoadStateSavesTheStartingRecord) {
  const std::string expected =
      "工程一\x01LL1\x01简支梁\x01"
      "1-1\x01"
      "6\x01\x01\x01\x01"
      "108\x01"
      "108\x01"
      "216\x01"
      "280.8\x01"
      "1.2\x01"
      "1.4\x01"
      "6\x01"
      "6\x01"
      "12\x01"
      "15.6\x01"
      "1.2\x01"
      "1.4\x01"
      "36\x01"
      "36\x01"
      "72\x01"
      "93.6\x01"
      "1.2\x01"
      "1.4\x01"
      "H型钢\x01H型钢：350*200*6*8\x01"
      "11221.81\x01"
      "641.24\x01"
      "357.26\x01"
      "40.85\x01"
      "8\x01"
      "6\x01Q235\x01"
      "1.05\x01L/250\x01SingleBeam\x01\x01";
  EXPECT_EQ(savedRecord("start.kvr"), expected);
}

// Every field in its own place: a state in which no two fields hold the same text where it matters.
TEST_F(SingleBeamFiles, EveryFieldStandsInItsPlaceOfTheRecord) {
  enterProject();
  const std::string expected =
      "工程二\x01KL-2\x01两端固定梁\x01"
      "3-8\x01"
      "7.5\x01"
      "3\x01"
      "4.5\x01"
      "1.2\x01"
      "20\x01"
      "108\x01"
      "128\x01"
      "175.2\x01"
      "1.2\x01"
      "1.4\x01"
      "10\x01"
      "5.5\x01"
      "15.5\x01"
      "20.65\x01"
      "1.35\x01"
      "1.3\x01"
      "44\x01"
      "36\x01"
      "80\x01"
      "103.2\x01"
      "1.2\x01"
      "1.4\x01"
      "自定义截面\x01自定义截面\x01"
      "20000\x01"
      "1000\x01"
      "560\x01"
      "50\x01"
      "12\x01"
      "8\x01Q345\x01"
      "1.2\x01L/333\x01SingleBeam\x01\x01";
  EXPECT_EQ(savedRecord("all.kvr"), expected);
}

// Texts that are no single-span record: a tag of another spelling, a field missing (the tag moves
// to field 37), a separator too many (no record of any module has 40).
TEST_F(SingleBeamFiles, RecordsThatAreNotSingleSpanRecordsAreRefused) {
  const std::string start = savedRecord("start.kvr");
  ASSERT_FALSE(start.empty());
  std::string wrongCase = start;
  wrongCase.replace(wrongCase.find("SingleBeam"), 10, "singlebeam");
  const std::string oneFieldLess = start.substr(start.find('\x01') + 1);
  const std::string oneSeparatorMore = start + '\x01';
  const struct {
    std::string text;
    QString message;
  } cases[] = {
      {wrongCase, QStringLiteral("打开的文件与本子程序不匹配！")},
      {oneFieldLess, QStringLiteral("打开的文件与本子程序不匹配！")},
      {oneSeparatorMore, QStringLiteral("无法打开该文件，文件已损坏或不是工程文件。")},
  };
  type("Text1", "3-3");
  const BeamInput before = w->input();
  for (const auto& c : cases) {
    ASSERT_TRUE(ui::writeTextFile(path("odd.kvr"), c.text));
    dialogs.messages.clear();
    dialogs.openPaths.push_back(path("odd.kvr"));
    w->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.message.toStdString();
    EXPECT_EQ(dialogs.lastMessage().text, c.message);
    EXPECT_EQ(w->input(), before);
    EXPECT_EQ(text("Text1"), "3-3");
  }
}

// A character a record cannot hold (its own separator, pasted into a box) is named, and no file is
// written: a saved project always opens again.
TEST_F(SingleBeamFiles, AFieldHoldingTheSeparatorIsNotSaved) {
  type("Text25",
       "LL\x01"
       "2");
  dialogs.savePaths.push_back(path("sep.kvr"));
  w->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  EXPECT_FALSE(QFile::exists(path("sep.kvr")));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text,
            QStringLiteral("「梁编号」中含有控制字符，无法保存到工程文件，请删除后再保存。"));
}

TEST_F(SingleBeamFiles, OpeningRestoresTotalsFormedFromTheRestoredLoads) {
  type("Text14", "999");  // a typed design moment is saved ...
  dialogs.savePaths.push_back(path("typed.kvr"));
  press("Command5");
  reopen();
  dialogs.openPaths.push_back(path("typed.kvr"));
  press("Command6");
  // ... but the later load fields form the totals again.
  EXPECT_EQ(text("Text14"), "280.8");
  EXPECT_EQ(w->input().totals.Md, 280.8);
}

TEST_F(SingleBeamFiles, OtherModulesRecordIsRejectedAndChangesNothing) {
  std::vector<std::string> sb(19, "1");
  sb.push_back("SB");
  ASSERT_TRUE(ui::writeTextFile(path("sb.kvr"), buildRecord(sb)));
  type("Text1", "3-3");
  const BeamInput before = w->input();
  dialogs.messages.clear();
  dialogs.openPaths.push_back(path("sb.kvr"));
  press("Command6");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // A whole record of the simply supported beam: the message names it.
  EXPECT_EQ(dialogs.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「简支梁设计验算」的工程文件。"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("文件打开错误"));
  EXPECT_EQ(w->input(), before);
  EXPECT_EQ(text("Text1"), "3-3");
}

TEST_F(SingleBeamFiles, ListTextOutsideTheListLeavesTheSelectorAsItIs) {
  // A cantilever case, so that the key opened agrees with the kind the selector keeps.
  pick("Combo11", "悬臂梁");
  clickCase(4, "4-1");
  dialogs.savePaths.push_back(path("p.kvr"));
  press("Command5");
  auto fields = *splitRecord(*ui::readTextFile(path("p.kvr")), kMaxRecordFields);
  fields[recordPosition(SingleBeamField::SupportKind)] = "no such kind";
  fields[recordPosition(SingleBeamField::Grade)] = "Q999";
  std::vector<std::string> record(fields.begin() + 1, fields.begin() + kSingleBeamRecordFields + 1);
  ASSERT_TRUE(ui::writeTextFile(path("odd.kvr"), buildRecord(record)));
  pick("Combo11", "悬臂梁");
  dialogs.openPaths.push_back(path("odd.kvr"));
  press("Command6");
  EXPECT_EQ(text("Combo11"), "悬臂梁");
  EXPECT_EQ(w->input().kind, 4);
  EXPECT_EQ(text("Combo10"), "Q235");
}

TEST_F(SingleBeamFiles, SavingOverAnExistingFileAnsweredNoWritesNothing) {
  ASSERT_TRUE(ui::writeTextFile(path("old.kvr"), "old"));
  dialogs.savePaths.push_back(path("old.kvr"));
  dialogs.answers.push_back(ui::Answer::No);
  press("Command5");
  EXPECT_EQ(fileBytes(path("old.kvr")), "old");
  EXPECT_EQ(dialogs.lastMessage().text, path("old.kvr") + QStringLiteral(" 文件已经存在，是否覆盖？"));
}

// ---- Report ------------------------------------------------------------------------------------

std::vector<QString> reportLines() {
  Cal_file* viewer = ui::findWindow<Cal_file>();
  if (!viewer) return {};
  const QString text = viewer->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText();
  const QStringList lines = text.split(QLatin1Char('\n'));
  return {lines.begin(), lines.end()};
}

TEST_F(SingleBeamFiles, ReportBeforeAnyCalculationIsRefused) {
  press("Command4");
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral(" 单跨梁尚未进行验算！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(ui::findWindow<Cal_file>(), nullptr);
}

TEST_F(SingleBeamFiles, ReportShowsOnlyEnabledLengthsAndTheVisibleLoad) {
  ui::setFixedClock(QStringLiteral("2026-12-13"), QStringLiteral("09:30:00"));
  clickCase(1, "1-2");
  type("Text3", "2");
  type("Text4", "4");
  type("Text5", "9");  // disabled for 1-2: not in the report
  press("Command1");
  press("Command4");
  ui::setFixedClock(QString(), QString());
  const auto lines = reportLines();
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[2], QStringLiteral("工程名称： 工程一           梁编号：  LL1        2026-12-13 09:30:00"));
  EXPECT_EQ(lines[6], QStringLiteral("     2、荷载受力形式：  1-2"));
  EXPECT_EQ(lines[7], QStringLiteral("     3、计算模型基本参数：长  L =6 M a=2 M b=4 M"));
  EXPECT_EQ(lines[8], QStringLiteral("     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN"));
  EXPECT_EQ(lines[19], QStringLiteral("     1、支座反力       RA = Pd * b / L =62.4 KN"));
  EXPECT_EQ(lines[32], QStringLiteral("     验算通过！"));
}

TEST_F(SingleBeamFiles, NegativeRelativeDeflectionStandsBetweenBars) {
  type("Text6", "-100");
  press("Command1");
  ASSERT_TRUE(text("Label29").rfind("1/-", 0) == 0) << text("Label29");
  press("Command4");
  const auto lines = reportLines();
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[27],
            QStringLiteral("     5、相对挠度  v = fmax / L =|") + label("Label29")->text() + QStringLiteral("|"));
}

// A report pairs the fields with their own results: after an input of the calculation changes it
// waits for the next calculation; the project name and beam mark do not count.
TEST_F(SingleBeamFiles, ReportWaitsForACalculationAfterAnInputChanges) {
  press("Command1");
  type("Text24", "工程三");
  type("Text25", "LL9");
  dialogs.messages.clear();
  press("Command4");
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_NE(ui::findWindow<Cal_file>(), nullptr);

  type("Text7", "40");
  press("Command4");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral(" 单跨梁尚未进行验算！"));

  type("Text7", "36");  // back to what was calculated
  dialogs.messages.clear();
  press("Command4");
  EXPECT_TRUE(dialogs.messages.empty());

  typeCombo("Combo9", "L/400");
  press("Command4");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// ---- Printing, about, section picking, leaving -------------------------------------------------

TEST_F(SingleBeamFiles, PrintAsksFirstWithNoAsDefault) {
  press("Command3");
  EXPECT_EQ(dialogs.prints, 0);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("确定要打印此界面吗？"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Question);
  EXPECT_EQ(dialogs.lastMessage().defaultButton, ui::Answer::No);
  dialogs.answers.push_back(ui::Answer::Yes);
  press("Command3");
  EXPECT_EQ(dialogs.prints, 1);
}

int aboutOpened = 0;

TEST_F(SingleBeamFiles, AboutLinkOpensTheAboutWindowThroughTheHook) {
  SingleBeam_main::openAbout = nullptr;
  QTest::mouseClick(widget("Label65"), Qt::LeftButton);  // no hook: nothing happens
  SingleBeam_main::openAbout = [] { ++aboutOpened; };
  QTest::mouseClick(widget("Label65"), Qt::LeftButton);
  SingleBeam_main::openAbout = nullptr;
  EXPECT_EQ(aboutOpened, 1);
}

TEST_F(SingleBeamFiles, IBeamPickedAndLeftAtOnceArrivesWithItsValues) {
  pick("Combo7", "工字钢");
  section::Section_Main* section = ui::findWindow<section::Section_Main>();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->findChild<QLabel*>(QStringLiteral("Label106"))->text(),
            QStringLiteral("正被单跨梁程序调用“工字钢” 仅能调整选定的类型"));
  EXPECT_FALSE(combo("Combo10")->isEnabled());
  section->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(text("Label25"), "工字钢：I20a");
  EXPECT_EQ(text("Label34"), "工字钢");
  EXPECT_EQ(w->sectionPicture(), 3);
  EXPECT_EQ(text("Text19"), " 2370");
  EXPECT_EQ(w->input().Ix, 2370.0);
  EXPECT_EQ(w->input().tw, 7.0);
  EXPECT_EQ(w->input().tf, 11.4f);
}

// A tube carries shear in two walls. The doubling follows the section type, so it holds when the
// wall text equals the one the box held, and when a saved tube project is opened again.
TEST_F(SingleBeamFiles, TubeWallCountsTwiceAlsoAfterReopening) {
  pick("Combo7", "矩形管");
  // The tube of the load state, 120*80*6.
  ui::findWindow<section::Section_Main>()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(text("Label34"), "不等边矩形管");
  EXPECT_EQ(text("Text15"), "6");  // the text the box held already
  EXPECT_EQ(w->input().tw, 12.0);

  pick("Combo7", "矩形管");
  section::Section_Main* section = ui::findWindow<section::Section_Main>();
  section->findChild<QLineEdit*>(QStringLiteral("Text9"))->setText(QStringLiteral("150"));
  section->findChild<QLineEdit*>(QStringLiteral("Text10"))->setText(QStringLiteral("150"));
  section->findChild<QLineEdit*>(QStringLiteral("Text11"))->setText(QStringLiteral("10"));
  section->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(text("Label34"), "等边矩形管");
  EXPECT_EQ(w->sectionPicture(), 5);
  EXPECT_EQ(text("Text15"), "10");
  EXPECT_EQ(w->input().tw, 20.0);
  EXPECT_EQ(w->input().fv, 120);  // Q235 looked up for 20 mm

  dialogs.savePaths.push_back(path("tube.kvr"));
  press("Command5");
  reopen();
  EXPECT_EQ(w->input().tw, 6.0);
  dialogs.openPaths.push_back(path("tube.kvr"));
  press("Command6");
  EXPECT_EQ(text("Combo7"), "");
  EXPECT_EQ(w->input().tw, 20.0);
  EXPECT_EQ(w->input().fv, 120);

  pick("Combo7", "自定义");  // a typed section: the box holds the web as it is
  EXPECT_EQ(w->input().tw, 10.0);
  EXPECT_EQ(w->input().fv, 125);
}

TEST_F(SingleBeamFiles, ExitClosesAServingSectionWindowFirst) {
  pick("Combo7", "H型钢");
  ASSERT_NE(ui::findWindow<section::Section_Main>(), nullptr);
  press("Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<section::Section_Main>(), nullptr);
  EXPECT_EQ(ui::findWindow<SingleBeam_main>(), nullptr);
}

TEST_F(SingleBeamFiles, ExitLeavesASectionWindowInFreeUseOpen) {
  section::Section_Main* section = ui::openWindow<section::Section_Main>();
  press("Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<section::Section_Main>(), section);
  EXPECT_TRUE(section->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->isEnabled());
}

}  // namespace
}  // namespace ostrel::singlebeam
