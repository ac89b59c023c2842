// The check program reads a saved record as the window reads its own fields: for the defaults and a
// worked example of each calculator, the window (its buttons pressed) and the program give the same
// check, the same messages and, where the window writes one, the same calculation file, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>

#include "anchor/Anchor_Main.h"
#include "anchor/anchor_record_calc.h"
#include "beam/beam_Form1.h"
#include "beam/beam_record_calc.h"
#include "common/encoding.h"
#include "common/numtext.h"
#include "common/records.h"
#include "foundation/Foundation_Main.h"
#include "foundation/foundation_record_calc.h"
#include "joint/Joint_Main.h"
#include "joint/joint_record_calc.h"
#include "record_check.h"
#include "singlebeam/SingleBeam_main.h"
#include "singlebeam/singlebeam_record_calc.h"
#include "steelconcrete/Steel_Concrete.h"
#include "steelconcrete/steelconcrete_record_calc.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/files.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// Each test opens a calculator window on the fake dialogs and drives it through its named
// controls. It then saves or rewrites the window's record in dir as p.kvr. The program's reading
// of those same fields is held against what the window shows, says and writes.
class RecordAsTheWindowReadsIt : public ::testing::Test {
 protected:
  // Leftover windows are closed first so that ui::findWindow and openWindow see only this test's
  // windows.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    closeAll();
  }
  // Clears the fixed clock that some tests set, so it cannot carry into the next test.
  void TearDown() override {
    closeAll();
    ui::setFixedClock(QString(), QString());
  }
  // Closing posts the deletion of any window that deletes itself on close. Flushing DeferredDelete
  // carries those deletions out now, since no event loop runs between tests to do it.
  static void closeAll() {
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A missing control fails the test, names the control and yields null.
  template <class T = QWidget>
  static T* find(QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static void click(QWidget* window, const char* button) { find<QPushButton>(window, button)->click(); }
  // Selects all, then types key by key, so the old text is replaced and the edit's signals fire as
  // they would for a user. Tests call setText instead where they need no key events.
  static void type(QWidget* window, const char* name, const QString& text) {
    QLineEdit* e = find<QLineEdit>(window, name);
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // A text the list lacks stops this helper before any index is set, because ASSERT returns from
  // the helper only. Otherwise the pick is followed by activated, as a user's click would be.
  static void pick(QWidget* window, const char* name, const QString& text) {
    QComboBox* c = find<QComboBox>(window, name);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
  // The record the window saves through its own button, split as the program splits it.
  std::vector<std::string> saved(QWidget* window, const char* saveButton) {
    // The old file is removed first, so a save that writes nothing cannot pass with an earlier
    // record's bytes.
    const QString path = dir.filePath(QStringLiteral("p.kvr"));
    QFile::remove(path);
    // The fake save dialog answers the window with this path.
    fake.savePaths.push_back(path);
    click(window, saveButton);
    // Records are stored in GBK; they are decoded to UTF-8 and split into at most kMaxRecordFields
    // fields. A file that fails to decode or split yields an empty list after the failed
    // expectation.
    const auto text = gbkToUtf8(test::fileBytes(path));
    EXPECT_TRUE(text);
    return splitRecord(text.value_or(""), kMaxRecordFields).value_or(std::vector<std::string>{});
  }
  // The record last saved, opened in a fresh window of its kind through its open button: the program
  // reads a record as such a window does.
  template <class W>
  W* reopened(const char* openButton) {
    // The saving window is closed first, so the open button reads only the file and no state left
    // in a window.
    closeAll();
    W* w = ui::openWindow<W>();
    fake.openPaths.push_back(dir.filePath(QStringLiteral("p.kvr")));
    // Opening a good record should raise no dialog; any message here means the window refused or
    // questioned the record.
    const size_t before = fake.messages.size();
    click(w, openButton);
    EXPECT_EQ(fake.messages.size(), before);
    return w;
  }
  // The calculation file the report viewer writes for the report shown.
  std::string viewerCalcFile() {
    // Returns empty when no report viewer is open, after a failed expectation.
    Cal_file* viewer = ui::findWindow<Cal_file>();
    EXPECT_NE(viewer, nullptr);
    if (!viewer) return {};
    // The viewer's Command1 saves through the fake dialog to report.doc, and the bytes are
    // returned as they were written.
    const QString path = dir.filePath(QStringLiteral("report.doc"));
    fake.savePaths.push_back(path);
    click(viewer, "Command1");
    return test::fileBytes(path);
  }
  // A record written into the project file as a hand-edited one would be, read back as the window
  // reads it.
  std::vector<std::string> writtenRecord(const std::vector<std::string>& fields) {
    // Field 1 on, up to the tag: the record's closing separators come back with buildRecord.
    std::vector<std::string> record(fields.begin() + 1, fields.end());
    while (!record.empty() && record.back().empty()) record.pop_back();
    // Written as GBK through buildRecord and read back exactly as saved() reads a window's file,
    // so edited fields pass through the same encoding and splitting as real records.
    const QString path = dir.filePath(QStringLiteral("p.kvr"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::fromStdString(utf8ToGbk(buildRecord(record)).value_or("")));
    f.close();
    return splitRecord(gbkToUtf8(test::fileBytes(path)).value_or(""), kMaxRecordFields)
        .value_or(std::vector<std::string>{});
  }
  // Gives the texts of the dialogs shown since index first. Tests take the count before a click so
  // that only that click's messages are captured.
  std::vector<QString> messagesFrom(size_t first) const {
    std::vector<QString> out;
    for (size_t i = first; i < fake.messages.size(); ++i) out.push_back(fake.messages[i].text);
    return out;
  }
  // Puts the program's messages in the window's string type so the two lists compare directly.
  static std::vector<QString> texts(const std::vector<Message>& messages) {
    std::vector<QString> out;
    for (const Message& m : messages) out.push_back(QString::fromStdString(m.text));
    return out;
  }

  // Holds p.kvr and each calculation file; the directory is removed with the fixture.
  QTemporaryDir dir;
  // Answers file dialogs from savePaths and openPaths and records every message shown.
  ui::FakeDialogs fake;
};

// ---- the filled-tube column ----

TEST_F(RecordAsTheWindowReadsIt, TubeDefaultsGiveTheCircularPagesValues) {
  // A fresh window saves its defaults, and these read back as the circular shape.
  auto* w = ui::openWindow<steelconcrete::Steel_Concrete>();
  const auto fields = saved(w, "Command10");
  const auto reading = steelconcrete::readSteelConcreteRecord(fields);
  ASSERT_TRUE(reading.record);
  EXPECT_EQ(reading.record->shape, steelconcrete::Shape::Circular);
  // Command3 fills the three stiffness labels, and each must equal the program's text for the same
  // record. EI must not be blank, so the comparison is not between two empty strings.
  click(w, "Command3");
  const auto o = steelconcrete::ComputeCircularStiffness(reading.record->circular);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(find<QLabel>(w, "Label3")->text().toStdString(), o.result.texts.Asc);
  EXPECT_EQ(find<QLabel>(w, "Label4")->text().toStdString(), o.result.texts.EA);
  EXPECT_EQ(find<QLabel>(w, "Label5")->text().toStdString(), o.result.texts.EI);
  EXPECT_FALSE(o.result.texts.EI.empty());
  // The circular page yields stiffness only, so the program gives this record no pass or fail.
  EXPECT_EQ(steelconcrete::checkSteelConcreteRecord(fields).verdict, RecordVerdict::NoVerdict);
}

TEST_F(RecordAsTheWindowReadsIt, TubeWorkedExampleGivesTheWindowsCheckAndCalculationFile) {
  auto* w = ui::openWindow<steelconcrete::Steel_Concrete>();
  // Index 1 selects the page whose fields the record later reads as the rectangular shape.
  find<QTabBar>(w, "TabStrip1")->setCurrentIndex(1);
  type(w, "Text16", QStringLiteral("KZ-7"));
  type(w, "Text5", QStringLiteral("400"));
  type(w, "Text6", QStringLiteral("600"));
  type(w, "Text7", QStringLiteral("18"));
  type(w, "Text8", QStringLiteral("5200.5"));
  type(w, "Text9", QStringLiteral("610"));
  type(w, "Text10", QStringLiteral("95.25"));
  type(w, "Text11", QStringLiteral("4200"));
  type(w, "Text13", QStringLiteral("0.85"));
  pick(w, "Combo2", QStringLiteral("Q390"));
  pick(w, "Combo1", QStringLiteral("C50"));
  pick(w, "Combo3", QStringLiteral("考虑"));
  // The hidden circular page holds letters: the window reads it but does not refuse it.
  type(w, "Text2", QStringLiteral("abc"));
  const auto fields = saved(w, "Command10");
  // The check runs in a freshly opened window, so its result rests only on what the record holds.
  w = reopened<steelconcrete::Steel_Concrete>("Command11");

  const size_t before = fake.messages.size();
  click(w, "Command3");
  const auto reading = steelconcrete::readSteelConcreteRecord(fields);
  ASSERT_TRUE(reading.record);
  // Strengths start from a default SteelStrength. The window's grade, γRE and strengths must all
  // match what the program derives.
  const auto o = steelconcrete::CheckRectangularColumn(reading.record->rectangular, steelconcrete::SteelStrength{});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(messagesFrom(before), texts(o.messages));
  EXPECT_EQ(w->grade(), reading.record->rectangular.grade);
  EXPECT_EQ(w->gammaRE(), reading.record->rectangular.gammaRE);
  EXPECT_EQ(w->strengths(), o.result.steel);

  const RecordCheck check = steelconcrete::checkSteelConcreteRecord(fields);
  // The verdict follows the passed flag of the rectangular check.
  EXPECT_EQ(check.verdict, o.result.passed ? RecordVerdict::Passed : RecordVerdict::Failed);
  EXPECT_EQ(check.member, "KZ-7");
  ASSERT_TRUE(check.report);
  // Command7 shows the report in the viewer. The file the viewer saves must equal the program's
  // report turned into bytes the way the viewer saves it.
  click(w, "Command7");
  const std::string windowFile = viewerCalcFile();
  EXPECT_FALSE(windowFile.empty());
  EXPECT_EQ(check::calcFileBytes(*check.report, check::savedFromViewer(Calculator::SteelConcrete)), windowFile);
}

TEST_F(RecordAsTheWindowReadsIt, TubeFieldWithoutANumberIsRefusedByBoth) {
  auto* w = ui::openWindow<steelconcrete::Steel_Concrete>();
  find<QTabBar>(w, "TabStrip1")->setCurrentIndex(1);
  // Set directly rather than typed. The window must refuse it at Command3, and the program must
  // name field 18, captioned Loy.
  find<QLineEdit>(w, "Text12")->setText(QStringLiteral("６０００"));  // full-width digits are no number
  const auto fields = saved(w, "Command10");
  click(w, "Command3");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  const auto reading = steelconcrete::readSteelConcreteRecord(fields);
  EXPECT_FALSE(reading.record);
  EXPECT_EQ(reading.problem.field, 18);
  EXPECT_EQ(reading.problem.caption, "Loy");
}

// ---- the isolated footing ----

const char* const kFootingLabels[] = {"Label25", "Label27", "Label29", "Label13", "Label31",
                                      "Label33", "Label39", "Label43", "Label45"};

// Gives the nine texts in label order: the six pressure texts, then h0calcText, then AsIText and
// AsIIText. Parts the program did not compute stay blank, and without pressures even h0 and the
// areas start blank.
std::vector<std::string> footingTexts(const foundation::FootingResult& r) {
  std::vector<std::string> t(9);
  if (r.pressures) {
    const auto& p = *r.pressures;
    t = {p.PText, p.PmaxText, p.PminText, p.fText, p.exText, p.eyText, "", "", ""};
  }
  if (r.h0calc) t[6] = r.h0calcText;
  if (r.reinforcement) {
    t[7] = r.reinforcement->AsIText;
    t[8] = r.reinforcement->AsIIText;
  }
  return t;
}

// Compares the nine labels, every message in order, the verdict and the member in field 2 with the
// program's reading of fields.
void expectFootingAlike(RecordAsTheWindowReadsIt* test, foundation::Foundation_Main* w,
                        const std::vector<std::string>& fields, const std::vector<QString>& windowMessages,
                        bool passes) {
  (void)test;
  const auto reading = foundation::readFoundationRecord(fields);
  ASSERT_TRUE(reading.input);
  const auto o = foundation::checkFooting(*reading.input);
  ASSERT_TRUE(o.ok());
  std::vector<std::string> shown;
  for (const char* name : kFootingLabels)
    shown.push_back(w->findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString());
  EXPECT_EQ(shown, footingTexts(o.result));
  std::vector<QString> messages;
  for (const Message& m : o.messages) messages.push_back(QString::fromStdString(m.text));
  EXPECT_EQ(windowMessages, messages);
  const RecordCheck check = foundation::checkFoundationRecord(fields);
  EXPECT_EQ(check.verdict, passes ? RecordVerdict::Passed : RecordVerdict::Failed);
  EXPECT_EQ(check.member, fields[2]);
}

TEST_F(RecordAsTheWindowReadsIt, FootingDefaultsGiveTheWindowsCheck) {
  auto* w = ui::openWindow<foundation::Foundation_Main>();
  // Command5 saves the record and Command1 runs the check.
  const auto fields = saved(w, "Command5");
  const size_t before = fake.messages.size();
  click(w, "Command1");
  // The window's closing message of the defaults is the all-passed one.
  ASSERT_FALSE(messagesFrom(before).empty());
  const bool passed = messagesFrom(before).back() == QStringLiteral("底面积验算均通过！");
  EXPECT_TRUE(passed);
  expectFootingAlike(this, w, fields, messagesFrom(before), passed);
}

TEST_F(RecordAsTheWindowReadsIt, FootingWorkedExampleWithATypedCapacityAndHeight) {
  auto* w = ui::openWindow<foundation::Foundation_Main>();
  // Option1 selects the typed capacity, which disables the soil fields, as the comment below
  // relies on.
  find<QRadioButton>(w, "Option1")->click();
  type(w, "Text2", QStringLiteral("ZJ-4"));
  type(w, "Text6", QStringLiteral("95"));
  type(w, "Text15", QStringLiteral("320"));
  type(w, "Text10", QStringLiteral("260"));
  type(w, "Text13", QStringLiteral("72.5"));
  type(w, "Text8", QStringLiteral("2.4"));
  // The soil fields are disabled while the capacity is typed: letters there are not refused.
  QLineEdit* soil = find<QLineEdit>(w, "Text16");
  // Set directly, since a disabled edit receives no key clicks.
  soil->setText(QStringLiteral("x"));
  pick(w, "Combo3", QStringLiteral("C25"));
  pick(w, "Combo4", QStringLiteral(" II级"));
  const auto fields = saved(w, "Command5");
  w = reopened<foundation::Foundation_Main>("Command6");
  const size_t before = fake.messages.size();
  click(w, "Command1");
  const auto shown = messagesFrom(before);
  ASSERT_FALSE(shown.empty());
  // Only a single message with the all-passed text counts as a pass. Any other set of messages
  // counts as a fail, even when that text comes last.
  const bool passed = shown.back() == QStringLiteral("底面积验算均通过！") && shown.size() == 1;
  expectFootingAlike(this, w, fields, shown, passed);
}

TEST_F(RecordAsTheWindowReadsIt, FootingFieldWithoutANumberIsRefusedByBoth) {
  auto* w = ui::openWindow<foundation::Foundation_Main>();
  // Text11 maps to record field 19, captioned Vx.
  type(w, "Text11", QStringLiteral("abc"));
  const auto fields = saved(w, "Command5");
  click(w, "Command1");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  const auto reading = foundation::readFoundationRecord(fields);
  EXPECT_FALSE(reading.input);
  EXPECT_EQ(reading.problem.field, 19);
  EXPECT_EQ(foundation::checkFoundationRecord(fields).problem, "第19项「剪力 Vx」不是可用的数值");
}

// ---- the simply supported beam ----

// Checks the beam in the window and compares it, and its report through the viewer, with the program.
void expectBeamAlike(RecordAsTheWindowReadsIt& t, beam::beam_Form1* w, const std::vector<std::string>& fields,
                     ui::FakeDialogs& fake, const std::function<std::string()>& calcFile) {
  // The window's check must show exactly one dialog, and it must match the program's last message.
  const size_t before = fake.messages.size();
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  const auto reading = beam::readBeamRecord(fields);
  ASSERT_TRUE(reading.input);
  // The design strength f the window took must equal the one the program read.
  EXPECT_EQ(reading.input->f, w->f());
  const auto o = beam::checkBeam(*reading.input);
  ASSERT_TRUE(o.ok());
  ASSERT_EQ(fake.messages.size(), before + 1);
  ASSERT_FALSE(o.messages.empty());
  EXPECT_EQ(fake.lastMessage().text.toStdString(), o.messages.back().text);
  // The stamp matches the clock the callers fix, so the report's date and time agree with the
  // window's.
  const RecordCheck check = beam::checkBeamRecord(fields, "2026/12/13 09:05:07");
  // The record passes only when every part of the program's result passes.
  EXPECT_EQ(check.verdict, o.result.allPassed() ? RecordVerdict::Passed : RecordVerdict::Failed);
  EXPECT_EQ(check.member, fields[1]);
  ASSERT_TRUE(check.report);
  // Command8 shows the report; calcFile then saves it from the viewer and returns its bytes.
  w->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
  EXPECT_EQ(check::calcFileBytes(*check.report, check::savedFromViewer(Calculator::Beam)), calcFile());
  (void)t;
}

TEST_F(RecordAsTheWindowReadsIt, BeamDefaultsGiveTheWindowsCheckAndCalculationFile) {
  // The clock is fixed because the report carries the date and time.
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<beam::beam_Form1>();
  const auto fields = saved(w, "Command6");
  expectBeamAlike(*this, w, fields, fake, [this] { return viewerCalcFile(); });
}

TEST_F(RecordAsTheWindowReadsIt, BeamWorkedExampleInAnotherGradeAndThickerPlates) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<beam::beam_Form1>();
  find<QLineEdit>(w, "Text9")->setText(QStringLiteral("二层 L-12"));
  type(w, "Text1", QStringLiteral("7.5"));
  type(w, "Text2", QStringLiteral("2.8"));
  type(w, "Text3", QStringLiteral("4.6"));
  type(w, "Text4", QStringLiteral("3.5"));
  type(w, "Text23", QStringLiteral("18"));
  type(w, "Text15", QStringLiteral("10"));
  type(w, "Text19", QStringLiteral("21714"));
  type(w, "Text20", QStringLiteral("1085.7"));
  type(w, "Text21", QStringLiteral("600.2"));
  // The limit is set as text on the list instead of picked from it.
  find<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("1/400"));
  pick(w, "Combo10", QStringLiteral("Q345"));
  const auto fields = saved(w, "Command6");
  // Field 15 of the record holds the grade picked in Combo10.
  EXPECT_EQ(fields[15], "Q345");
  w = reopened<beam::beam_Form1>("Command7");
  expectBeamAlike(*this, w, fields, fake, [this] { return viewerCalcFile(); });
}

TEST_F(RecordAsTheWindowReadsIt, BeamSizeNoBeamCanHaveIsRefusedByBoth) {
  auto* w = ui::openWindow<beam::beam_Form1>();
  // The window refuses this negative size, and the program must also name field 3.
  type(w, "Text2", QStringLiteral("-3"));
  const auto fields = saved(w, "Command6");
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  const auto reading = beam::readBeamRecord(fields);
  EXPECT_FALSE(reading.input);
  EXPECT_EQ(reading.field, 3);
}

// ---- the anchor bolts ----

// Both checks in the window, then its calculation file, against the program's reading of the record.
void expectAnchorAlike(anchor::Anchor_Main* w, const std::vector<std::string>& fields, ui::FakeDialogs& fake,
                       const QString& calcPath) {
  // Command1 checks the bolts and Command2 checks the base concrete; every message from both is
  // compared in order.
  const size_t before = fake.messages.size();
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  std::vector<std::string> shown;
  for (size_t i = before; i < fake.messages.size(); ++i) shown.push_back(fake.messages[i].text.toStdString());

  const auto reading = anchor::readAnchorRecord(fields);
  ASSERT_TRUE(reading.input);
  const auto bolts = anchor::CheckAnchorBolts(*reading.input);
  ASSERT_TRUE(bolts.ok());
  // The concrete check runs on the plate B and L that the bolt check returns, as the window's
  // second check follows its first.
  anchor::AnchorInput plate = *reading.input;
  plate.B = bolts.result.input.B;
  plate.L = bolts.result.input.L;
  const auto concrete = anchor::CheckBaseConcrete(plate);
  ASSERT_TRUE(concrete.ok());
  std::vector<std::string> expected;
  for (const auto* o : {&bolts.messages, &concrete.messages})
    for (const Message& m : *o) expected.push_back(m.text);
  EXPECT_EQ(shown, expected);
  // Label31 shows the verdict word of the bolt check.
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label31"))->text().toStdString(), bolts.result.verdict.word);

  const RecordCheck check = anchor::checkAnchorRecord(fields, "2026/12/13 09:05:07");
  // A pass needs both checks to pass.
  EXPECT_EQ(check.verdict,
            bolts.result.passed && concrete.result.passed ? RecordVerdict::Passed : RecordVerdict::Failed);
  EXPECT_EQ(check.member, fields[2]);
  ASSERT_TRUE(check.report);
  // Command5 saves the calculation file straight to calcPath through the fake dialog.
  fake.savePaths.push_back(calcPath);
  w->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  EXPECT_EQ(check::calcFileBytes(*check.report, check::savedFromViewer(Calculator::Anchor)), test::fileBytes(calcPath));
}

TEST_F(RecordAsTheWindowReadsIt, AnchorDefaultsGiveTheWindowsChecksAndCalculationFile) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<anchor::Anchor_Main>();
  const auto fields = saved(w, "Command6");
  expectAnchorAlike(w, fields, fake, dir.filePath(QStringLiteral("a.doc")));
}

TEST_F(RecordAsTheWindowReadsIt, AnchorWorkedExampleWithATypedCountAndQ345) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<anchor::Anchor_Main>();
  type(w, "Text2", QStringLiteral("185.5"));
  type(w, "Text1", QStringLiteral("420"));
  type(w, "Text3", QStringLiteral("850"));
  type(w, "Text4", QStringLiteral("450"));
  type(w, "Text6", QStringLiteral("780"));
  pick(w, "Combo1", QStringLiteral("C30"));
  pick(w, "Combo2", QStringLiteral("M30"));
  // Typed into the list without blanks; the saved record carries it padded, as field 10 shows.
  find<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("3颗"));  // typed without its blanks
  // After this click the record's field 11 holds Q345.
  find<QRadioButton>(w, "Option2")->click();
  const auto fields = saved(w, "Command6");
  EXPECT_EQ(fields[10], " 3 颗 ");
  EXPECT_EQ(fields[11], "Q345");
  w = reopened<anchor::Anchor_Main>("Command7");
  expectAnchorAlike(w, fields, fake, dir.filePath(QStringLiteral("b.doc")));
}

// ---- the splice joint ----

// "验算" in the window, then "保存计算文件", against the program's reading of the record.
void expectJointAlike(joint::Joint_Main* w, const std::vector<std::string>& fields, ui::FakeDialogs& fake,
                      const QString& calcPath) {
  const size_t before = fake.messages.size();
  // Command2 runs the check, and all of its messages are collected.
  w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  std::vector<std::string> shown;
  for (size_t i = before; i < fake.messages.size(); ++i) shown.push_back(fake.messages[i].text.toStdString());

  const auto reading = joint::readJointRecord(fields);
  ASSERT_TRUE(reading.input);
  const joint::SpliceInput& in = *reading.input;
  // The window's held input is compared member by member, so a mismatch names the part that was
  // read differently.
  const joint::SpliceInput& held = w->input();
  // The row count the window picked must equal the program's n.
  EXPECT_EQ(w->rows(), static_cast<int>(in.n));
  EXPECT_EQ(held.ef, in.ef);
  EXPECT_EQ(held.ef13, in.ef13);
  EXPECT_EQ(held.kind, in.kind);
  EXPECT_EQ(held.arrangement, in.arrangement);
  EXPECT_EQ(held.grade, in.grade);
  EXPECT_EQ(held.steel, in.steel);
  EXPECT_EQ(held.boltSize, in.boltSize);
  EXPECT_EQ(held.mu, in.mu);
  EXPECT_EQ(held.M, in.M);
  EXPECT_EQ(held.V, in.V);
  EXPECT_EQ(held.a, in.a);
  EXPECT_EQ(held.bs, in.bs);
  EXPECT_EQ(held.efFlange, in.efFlange);
  const auto o = joint::CheckSplice(in);
  ASSERT_TRUE(o.ok());
  std::vector<std::string> expected;
  for (const Message& m : o.messages) expected.push_back(m.text);
  EXPECT_EQ(shown, expected);
  ASSERT_TRUE(w->lastResult());
  EXPECT_EQ(w->lastResult()->passed, o.result.passed);

  // The check names must come out in the program's order.
  const RecordCheck check = joint::checkJointRecord(fields, "2026/12/13 09:05:07");
  EXPECT_EQ(check.verdict, o.result.passed ? RecordVerdict::Passed : RecordVerdict::Failed);
  EXPECT_EQ(check.member, fields[2]);
  ASSERT_EQ(check.checks.size(), o.result.checks.size());
  for (size_t i = 0; i < check.checks.size(); ++i) EXPECT_EQ(check.checks[i].name, o.result.checks[i].name);
  ASSERT_TRUE(check.report);
  fake.savePaths.push_back(calcPath);
  // Command4 writes the calculation file to calcPath.
  w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  const std::string written = test::fileBytes(calcPath);
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(check::calcFileBytes(*check.report, check::savedFromViewer(Calculator::Joint)), written);
}

TEST_F(RecordAsTheWindowReadsIt, JointDefaultsGiveTheWindowsCheckAndCalculationFile) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<joint::Joint_Main>();
  // The member the check reports is taken from field 2, so a node name is typed here.
  type(w, "Text2", QStringLiteral("JD-1"));
  const auto fields = saved(w, "Command5");
  // Field 34 carries the joint tag, so the record holds at least 35 fields.
  ASSERT_GT(fields.size(), 34u);
  EXPECT_EQ(fields[34], "joint");
  expectJointAlike(w, fields, fake, dir.filePath(QStringLiteral("j.doc")));
}

TEST_F(RecordAsTheWindowReadsIt, JointWorkedExampleWithTypedRowsBeamToBeamAnd88Bolts) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<joint::Joint_Main>();
  find<QLineEdit>(w, "Text1")->setText(QStringLiteral("二号楼"));
  type(w, "Text2", QStringLiteral("JD-7"));
  find<QRadioButton>(w, "Option8")->click();
  find<QRadioButton>(w, "Option4")->click();
  find<QRadioButton>(w, "Option6")->click();
  // Picked by the list's padded text, and the record keeps that form in field 5.
  pick(w, "Combo1", QStringLiteral(" 六 排"));
  type(w, "Text5", QStringLiteral("45"));
  type(w, "Text7", QStringLiteral("70"));
  type(w, "Text9", QStringLiteral("80"));
  type(w, "Text11", QStringLiteral("75"));
  type(w, "Text16", QStringLiteral("250"));
  type(w, "Text17", QStringLiteral("65.5"));
  type(w, "Text20", QStringLiteral("120"));
  pick(w, "Combo2", QStringLiteral(" M24"));
  // Typed into the coefficient list instead of picked from it; the record saves it as plain 0.42
  // in field 30.
  find<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("0.42"));  // a typed coefficient
  type(w, "Text21", QStringLiteral("185.5"));
  type(w, "Text22", QStringLiteral("60"));
  const auto fields = saved(w, "Command5");
  EXPECT_EQ(fields[5], " 六 排");
  EXPECT_EQ(fields[30], "0.42");
  w = reopened<joint::Joint_Main>("Command6");
  expectJointAlike(w, fields, fake, dir.filePath(QStringLiteral("k.doc")));
}

// A record whose row count is typed rather than picked ("六排"): the window picks it at "验算" and
// then copies each gap into its mirrored partner; the program reads the same gaps.
TEST_F(RecordAsTheWindowReadsIt, JointTypedRowCountInTheRecordIsPickedAsTheWindowPicksIt) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<joint::Joint_Main>();
  auto fields = saved(w, "Command5");
  // Written without blanks, so the window must find the matching list item itself.
  fields[5] = "六排";
  fields[8] = "55";   // ef3; ef4 still holds the 50 it was saved with
  fields[12] = "90";  // ef7 and ef9, beyond the four rows the window opens with
  fields[14] = "85";
  // Rewritten to the file and read back, so the reopened window and the program both see the same
  // edited bytes.
  fields = writtenRecord(fields);
  ASSERT_EQ(fields[5], "六排");
  ASSERT_EQ(fields[12], "90");
  w = reopened<joint::Joint_Main>("Command6");
  const auto reading = joint::readJointRecord(fields);
  // On failure, the field the program refused is shown.
  ASSERT_TRUE(reading.input) << reading.field;
  // n is held as a float.
  EXPECT_EQ(reading.input->n, 6.0f);
  EXPECT_EQ(reading.input->ef[8], 90.0);  // mirrored from ef7
  EXPECT_EQ(reading.input->ef[9], 85.0);
  EXPECT_EQ(reading.input->ef[10], 0.0);  // ef9 is the middle gap of six rows: the one beyond is cleared
  EXPECT_EQ(reading.input->ef[4], 55.0);  // mirrored from ef3
  // The row text comes back in the list's padded form.
  EXPECT_EQ(reading.texts.rows, " 六 排");
  expectJointAlike(w, fields, fake, dir.filePath(QStringLiteral("t.doc")));
}

// Records edited by hand: the asymmetric arrangement (only a record sets it) with five rows, a
// beam-to-beam joint with letters in its disabled panel-zone field, three rows typed without blanks.
TEST_F(RecordAsTheWindowReadsIt, JointEditedRecordsAreReadAsTheWindowReadsThem) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  const struct {
    int field;
    const char* text;
  } edits[][4] = {
      {{4, " 1"}, {5, " 五 排"}, {11, "65"}, {13, "70"}},
      {{3, " 1"}, {23, "abc"}, {32, "240"}, {33, "80"}},
      {{5, "三排"}, {8, "45"}, {10, "55"}, {32, "60"}},
  };
  // Each set of edits starts from a fresh window's defaults, is written to p.kvr and is reopened.
  // The calculation file is named after the first edited field (4, 3 or 5), so each set writes its
  // own file.
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit[1].text);
    auto* w = ui::openWindow<joint::Joint_Main>();
    auto fields = saved(w, "Command5");
    for (const auto& e : edit) fields[static_cast<size_t>(e.field)] = e.text;
    fields = writtenRecord(fields);
    w = reopened<joint::Joint_Main>("Command6");
    expectJointAlike(w, fields, fake, dir.filePath(QStringLiteral("e%1.doc").arg(edit[0].field)));
    // Closing here keeps the next pass's openWindow from meeting this window.
    closeAll();
  }
}

TEST_F(RecordAsTheWindowReadsIt, JointFieldWithoutANumberIsRefusedByBoth) {
  auto* w = ui::openWindow<joint::Joint_Main>();
  // Text22 maps to record field 33, captioned V.
  type(w, "Text22", QStringLiteral("abc"));
  const auto fields = saved(w, "Command5");
  w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  const auto reading = joint::readJointRecord(fields);
  EXPECT_FALSE(reading.input);
  EXPECT_EQ(reading.field, 33);
  EXPECT_EQ(joint::checkJointRecord(fields, "").problem, "第33项「剪力 V」不是可用的数值");
}

// ---- the single-span beam ----

// "计算" in the window, then its report through the viewer, against the program's reading.
void expectSingleBeamAlike(singlebeam::SingleBeam_main* w, const std::vector<std::string>& fields,
                           ui::FakeDialogs& fake, const std::function<std::string()>& calcFile) {
  const size_t before = fake.messages.size();
  // Command1 runs the calculation, and every message it shows is collected.
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  std::vector<std::string> shown;
  for (size_t i = before; i < fake.messages.size(); ++i) shown.push_back(fake.messages[i].text.toStdString());

  const auto reading = singlebeam::readSingleBeamRecord(fields);
  ASSERT_TRUE(reading.input);
  singlebeam::BeamInput in = *reading.input;
  // Calculate starts from an empty BeamCheckResult.
  const auto o = singlebeam::Calculate(in, singlebeam::BeamCheckResult{});
  ASSERT_TRUE(o.ok());
  // The input is compared whole, then f, fv and the total Pd one by one, so a mismatch names them.
  EXPECT_TRUE(w->input() == in);
  EXPECT_EQ(w->input().f, in.f);
  EXPECT_EQ(w->input().fv, in.fv);
  EXPECT_EQ(w->input().totals.Pd, in.totals.Pd);
  std::vector<std::string> expected;
  for (const Message& m : o.messages) expected.push_back(m.text);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(w->lastResult().message, o.result.message);

  // The record passes only when the conclusion text is the pass wording; any other conclusion is a
  // fail.
  const RecordCheck check = singlebeam::checkSingleBeamRecord(fields, "2026/12/13 09:05:07");
  EXPECT_EQ(check.verdict,
            singlebeam::singleBeamConclusion(o.result) == "验算通过！" ? RecordVerdict::Passed : RecordVerdict::Failed);
  EXPECT_EQ(check.member, fields[2]);
  ASSERT_EQ(check.checks.size(), o.result.checks.size());
  ASSERT_TRUE(check.report);
  // Command4 shows the report, and calcFile then saves it from the viewer.
  w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  EXPECT_EQ(check::calcFileBytes(*check.report, check::savedFromViewer(Calculator::SingleBeam)), calcFile());
}

TEST_F(RecordAsTheWindowReadsIt, SingleBeamDefaultsGiveTheWindowsCheckAndReport) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<singlebeam::SingleBeam_main>();
  const auto fields = saved(w, "Command5");
  // Field 38 carries the tag, so the record holds at least 39 fields.
  ASSERT_GT(fields.size(), 38u);
  EXPECT_EQ(fields[38], "SingleBeam");
  expectSingleBeamAlike(w, fields, fake, [this] { return viewerCalcFile(); });
}

TEST_F(RecordAsTheWindowReadsIt, SingleBeamWorkedExampleFixedEndUniformLoadInQ345) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  auto* w = ui::openWindow<singlebeam::SingleBeam_main>();
  // The first case of the propped cantilever that carries a uniform load.
  const singlebeam::BeamCase* uniform = nullptr;
  // casesOfKind(2) lists the cases of that support kind. The first case with a uniform load is
  // taken, and its key is typed into Text1.
  for (const singlebeam::BeamCase* bc : singlebeam::casesOfKind(2))
    if (!uniform && bc->load == singlebeam::LoadKind::Uniform) uniform = bc;
  ASSERT_NE(uniform, nullptr);
  find<QLineEdit>(w, "Text25")->setText(QStringLiteral("二层 L-5"));
  type(w, "Text1", QString::fromStdString(uniform->key));
  type(w, "Text2", QStringLiteral("7.2"));
  type(w, "Text9", QStringLiteral("18.5"));
  type(w, "Text10", QStringLiteral("9.25"));
  // Set as text on the list.
  find<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("1.35"));
  // A total typed by hand: the window keeps it until the record is written back, which shows the
  // totals of the loads again.
  type(w, "Text11", QStringLiteral("40"));
  find<QComboBox>(w, "Combo9")->setCurrentText(QStringLiteral("L/400"));
  pick(w, "Combo10", QStringLiteral("Q345"));
  const auto fields = saved(w, "Command5");
  // Fields 4, 18 and 35 hold the case key, the typed total and the grade.
  EXPECT_EQ(fields[4], uniform->key);
  EXPECT_EQ(fields[18], "40");
  EXPECT_EQ(fields[35], "Q345");
  w = reopened<singlebeam::SingleBeam_main>("Command6");
  const auto reading = singlebeam::readSingleBeamRecord(fields);
  ASSERT_TRUE(reading.input);
  EXPECT_EQ(reading.input->kind, 2);
  EXPECT_EQ(reading.input->grade, "Q345");
  // After reopening, Text11 shows the program's total qd in plain form, not the 40 typed earlier.
  EXPECT_EQ(find<QLineEdit>(w, "Text11")->text().toStdString(), plainText(reading.input->totals.qd));
  expectSingleBeamAlike(w, fields, fake, [this] { return viewerCalcFile(); });
}

// Records edited by hand: a rectangular tube (its wall counts twice), a case of another support kind
// than the list's text, thicker plates in Q390, a limit of L/400.
TEST_F(RecordAsTheWindowReadsIt, SingleBeamEditedRecordsAreReadAsTheWindowReadsThem) {
  ui::setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("09:05:07"));
  const struct {
    int field;
    const char* text;
  } edits[][3] = {
      {{27, "等边矩形管"}, {28, "等边矩形管：200*200*8"}, {34, "8"}},
      {{3, "简支梁"}, {4, "4-1"}, {37, "L/400"}},
      {{35, "Q390"}, {33, "20"}, {34, "18"}},
  };
  // Each set of edits starts from a fresh window, is written back and reopened, then compared in
  // full.
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit[0].text);
    auto* w = ui::openWindow<singlebeam::SingleBeam_main>();
    auto fields = saved(w, "Command5");
    for (const auto& e : edit) fields[static_cast<size_t>(e.field)] = e.text;
    fields = writtenRecord(fields);
    w = reopened<singlebeam::SingleBeam_main>("Command6");
    expectSingleBeamAlike(w, fields, fake, [this] { return viewerCalcFile(); });
    closeAll();
  }
  // A rectangular tube read without a window: its 8 mm wall gives a tw of 16.
  const auto tube = singlebeam::readSingleBeamRecord(writtenRecord([&] {
    auto* w = ui::openWindow<singlebeam::SingleBeam_main>();
    auto f = saved(w, "Command5");
    f[27] = "等边矩形管";
    f[34] = "8";
    return f;
  }()));
  ASSERT_TRUE(tube.input);
  EXPECT_EQ(tube.input->tw, 16.0);
}

TEST_F(RecordAsTheWindowReadsIt, SingleBeamFieldWithoutANumberIsRefusedByBoth) {
  auto* w = ui::openWindow<singlebeam::SingleBeam_main>();
  type(w, "Text7", QStringLiteral("abc"));  // the force frame is the one shown
  type(w, "Text9", QStringLiteral("xyz"));  // the hidden uniform frame is not judged
  const auto fields = saved(w, "Command5");
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  const auto reading = singlebeam::readSingleBeamRecord(fields);
  EXPECT_FALSE(reading.input);
  // Text7 maps to field 22, captioned Pq; the letters in the hidden frame's Text9 are not
  // reported.
  EXPECT_EQ(reading.field, 22);
  EXPECT_EQ(singlebeam::checkSingleBeamRecord(fields, "").problem, "第22项「集中力活载 Pq」不是可用的数值");
}

}  // namespace
}  // namespace ostrel
