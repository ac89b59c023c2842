/*
 * Drives the simple-beam window through its fixture. Each test sets inputs with edit, combo,
 * pickGrade and pickSectionType, presses buttons by object name, and checks label text, colours,
 * the f and fv strengths and the dialogs recorded by fake. Message boxes, save and open paths,
 * answers and prints all pass through fake, so its queues must be filled before the button that
 * uses them is clicked. Project files are GBK records of fields ended by \x01; writeGbkFile and
 * fieldsRecord build such files to drive the open path. The report, connection and section-picker
 * windows are then looked up with ui::findWindow.
 */
#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <vector>

#include "beam/beam_report_calc.h"
#include "beam/beam_window_fixture.h"
#include "common/encoding.h"
#include "ui/form.h"

namespace ostrel::beam {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

// Returns false if the UTF-8 text cannot be converted, the file cannot be opened, or fewer bytes
// are written than converted. The conversion is tried first, so a failed conversion never opens or
// truncates the file.
bool writeGbkFile(const QString& path, const std::string& utf8) {
  QFile f(path);
  const auto bytes = utf8ToGbk(utf8);
  return bytes && f.open(QIODevice::WriteOnly) &&
         f.write(bytes->data(), static_cast<qint64>(bytes->size())) == static_cast<qint64>(bytes->size());
}

// One expected default: the control's object name, its shown text and its tool tip, with ""
// meaning empty.
struct ControlDefault {
  const char* name;
  const char* text;
  const char* tip;
};

// The first table fixes the startup text and tip of each control. The second fixes each
// drop-down's items in order. After that, the result labels must start empty and the strengths
// must match the default grade and flange.
TEST_F(BeamWindowTest, LoadsItsDefaults) {
  const ControlDefault defaults[] = {
      {"Text9", "工程一之LL1", ""},
      {"Text1", "6", "简支梁长"},
      {"Text2", "3", "简支梁间距"},
      {"Text3", "3", ""},
      {"Text4", "2", ""},
      {"Combo1", "1.2", "系数可直接输入"},
      {"Combo2", "1.4", "系数可直接输入"},
      {"Combo3", "1/250", ""},
      {"Combo10", "Q235", ""},
      {"Combo8", "1.05", "塑性发展系数应根据规范确定"},
      {"Combo7", "", ""},
      {"Label25", "H型钢：350*200*6*8", ""},
      {"Label34", "对称H型钢", ""},
      {"Text19", "11221.81", ""},
      {"Text20", "641.24", ""},
      {"Text21", "357.26", ""},
      {"Text22", "40.85", "已计入梁的自重"},
      {"Text23", "8", ""},
      {"Text15", "6", "腹板厚度"},
      {"Command1", "构件验算(&C)", "验算截面"},
      {"Command5", "连接节点验算(&J)", ""},
      {"Command2", "界面打印(&P)", "界面打印"},
      {"Command8", "查看计算结果", ""},
      {"Command6", "保存工程记录(&K)", ""},
      {"Command3", "退出(&E)", "退出程序"},
      {"Command7", "打开工程&O", ""},
  };
  // A push button is compared through its own text, so the & mnemonic marker is part of the match;
  // every other control goes through the fixture's text().
  for (const ControlDefault& d : defaults) {
    QWidget* control = child<QWidget>(d.name);
    ASSERT_NE(control, nullptr);
    const auto* button = qobject_cast<QPushButton*>(control);
    EXPECT_EQ(button ? button->text() : text(d.name), QString::fromUtf8(d.text)) << d.name;
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(d.tip)) << d.name;
  }
  EXPECT_TRUE(child<QPushButton>("Command1")->isDefault());
  EXPECT_FALSE(child<QLabel>("Label34")->isVisibleTo(w));

  const std::pair<const char*, QStringList> lists[] = {
      {"Combo1", {u"0.9"_s, u"1.0"_s, u"1.2"_s, u"1.35"_s}},
      {"Combo2", {u"1.3"_s, u"1.4"_s}},
      {"Combo3",
       {u"1/150"_s, u"1/200"_s, u"1/250"_s, u"1/300"_s, u"1/350"_s, u"1/400"_s, u"1/500"_s, u"1/600"_s, u"1/800"_s,
        u"1/1000"_s, u"1/1200"_s}},
      {"Combo10", {u"Q235"_s, u"Q345"_s, u"Q390"_s, u"Q420"_s}},
      {"Combo8", {u"1.0"_s, u"1.05"_s, u"1.15"_s, u"1.2"_s}},
      {"Combo7", {u"H型钢"_s, u"工字钢"_s, u"槽钢"_s, u"矩形管"_s, u"自定义"_s}},
  };
  for (const auto& [name, items] : lists) {
    QComboBox* c = combo(name);
    QStringList shown;
    for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
    EXPECT_EQ(shown, items) << name;
    // A listed default is the list's selection too, so the drop-down opens on it.
    EXPECT_EQ(c->currentIndex(), c->findText(text(name))) << name;
  }
  for (const char* name : {"Label13", "Label15", "Label58", "Label17", "Label19", "Label21", "Label23", "Label11",
                           "Label27", "Label29", "Label50", "Label51", "Label52"})
    EXPECT_TRUE(text(name).isEmpty()) << name;
  EXPECT_EQ(w->f(), 215);
  EXPECT_EQ(w->fv(), 125);
  EXPECT_EQ(w->sectionPicture(), section::kPictureSymmetricH);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("简支梁设计验算"));
}

// Clicking Command1 with the defaults must fill every result label, colour the three verdicts and
// the compared values as passing, and show exactly one summary box. The numbers agree with one
// another: 6.4 = 1.2×3 + 1.4×2 from Combo1, Combo2, Text3 and Text4, and 131.59 ≈ 88.6e6 / (1.05 ×
// 641.24e3) from Label19, Combo8 and Text20.
TEST_F(BeamWindowTest, CheckOfTheDefaultsWritesEveryResult) {
  child<QPushButton>("Command1")->click();
  const std::pair<const char*, const char*> shown[] = {
      {"Label13", "5"},     {"Label15", "6.4"},    {"Label58", "15"},    {"Label17", "19.2"},  {"Label19", "88.6"},
      {"Label21", "59.07"}, {"Label23", "131.59"}, {"Label11", "31.34"}, {"Label27", "11.24"}, {"Label29", "533.8"},
      {"Label50", " ok! "}, {"Label51", " ok! "},  {"Label52", " ok! "},
  };
  for (const auto& [name, value] : shown) EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
  for (const char* name : {"Label50", "Label51", "Label52", "Label23", "Label11", "Label27"})
    EXPECT_EQ(ui::textColour(child<QLabel>(name)), ui::kPassColour) << name;
  // Exactly one message is expected, so a passing check must not raise any other box on the way.
  ASSERT_EQ(fake.messages.size(), 1u);
  const ui::RecordedMessage& m = fake.lastMessage();
  // The three lines are joined with \r and each repeats a result beside its limit. For example,
  // the deflection passes because 533.8 is greater than 250.
  EXPECT_EQ(m.text, QStringLiteral("弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 215N/mm2 ok! \r"
                                   "支座最大剪应力 τ=  31.34N/mm2 <  抗剪设计值  fv : 125N/mm2 ok! \r"
                                   "跨中挠度相对值 1/［］= 1/ 533.8 <  挠度控制值 1/［］:1/ 250 ok! "));
  EXPECT_EQ(m.title, QStringLiteral("校核结果"));
  EXPECT_EQ(m.buttons, ui::Buttons::Ok);
  EXPECT_EQ(m.icon, Icon::Exclamation);
}

// Setting Text20 to 0 must fail only the bending verdict, turning Label50 and Label23 red while
// Label51 stays green, and the summary must switch to the stop icon.
TEST_F(BeamWindowTest, FailedCheckIsRedAndStops) {
  edit("Text20")->setText(QStringLiteral("0"));
  child<QPushButton>("Command1")->click();
  EXPECT_EQ(text("Label50"), QStringLiteral(" false! "));
  EXPECT_EQ(ui::textColour(child<QLabel>("Label50")), ui::kFailColour);
  EXPECT_EQ(ui::textColour(child<QLabel>("Label23")), ui::kFailColour);
  EXPECT_EQ(ui::textColour(child<QLabel>("Label51")), ui::kPassColour);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Stop);
  // Fixed again, the colours follow the new verdict.
  edit("Text20")->setText(QStringLiteral("641.24"));
  child<QPushButton>("Command1")->click();
  EXPECT_EQ(ui::textColour(child<QLabel>("Label23")), ui::kPassColour);
}

TEST_F(BeamWindowTest, InputWithoutResultKeepsTheLastResults) {
  child<QPushButton>("Command1")->click();
  const std::pair<const char*, const char*> bad[] = {{"Combo8", "0"}, {"Combo3", "1"}, {"Combo3", ""}};
  for (const auto& [name, value] : bad) {
    combo("Combo8")->setEditText(QStringLiteral("1.05"));
    combo("Combo3")->setEditText(QStringLiteral("1/250"));
    edit("Text1")->setText(QStringLiteral("12"));
    combo(name)->setEditText(QString::fromUtf8(value));
    child<QPushButton>("Command1")->click();
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！")) << name << " " << value;
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
    EXPECT_EQ(text("Label23"), QStringLiteral("131.59"));
    EXPECT_EQ(text("Label21"), QStringLiteral("59.07"));
  }
}

// One row of the strength table: a grade and the flange and web thicknesses to type, the f and fv
// expected afterwards, and how many out-of-range warnings must appear.
struct StrengthStep {
  const char* name;
  const char* grade;
  const char* flange;
  const char* web;
  int f;
  int fv;
  size_t messages;  // "厚度大于100，已超出计算范围！" shown
};

class BeamStrengths : public BeamWindowTest, public ::testing::WithParamInterface<StrengthStep> {};

// f follows the grade and the flange thickness in Text23, and fv follows the grade and the web
// thickness in Text15. A thickness over 100 raises one untitled warning per field and leaves the
// earlier strength in place.
TEST_P(BeamStrengths, FollowGradeAndThicknesses) {
  const StrengthStep& s = GetParam();
  pickGrade(QString::fromLatin1(s.grade));
  edit("Text23")->setText(QString::fromLatin1(s.flange));
  edit("Text15")->setText(QString::fromLatin1(s.web));
  EXPECT_EQ(w->f(), s.f);
  EXPECT_EQ(w->fv(), s.fv);
  ASSERT_EQ(fake.messages.size(), s.messages);
  for (const auto& m : fake.messages) {
    EXPECT_EQ(m.text, QStringLiteral("厚度大于100，已超出计算范围！"));
    EXPECT_EQ(m.title, QString());
    EXPECT_EQ(m.icon, Icon::None);
  }
}

// The rows cover group edges. Q345 with a 35 flange still gives 295 while a 40 web drops fv to
// 155. In Q235_bothOutOfRange both thicknesses trigger warnings and both strengths stay at 215 and
// 125. In lettersReadAsZero "abc" and an empty web both give the values for the thinnest group.
INSTANTIATE_TEST_SUITE_P(Steps, BeamStrengths,
                         ::testing::Values(StrengthStep{"Q235_thickFlange", "Q235", "20", "6", 205, 125, 0},
                                           StrengthStep{"Q345_thin", "Q345", "8", "6", 310, 180, 0},
                                           StrengthStep{"Q345_groupsEndAt35", "Q345", "35", "40", 295, 155, 0},
                                           StrengthStep{"Q420_flangeOutOfRangeKeepsF", "Q420", "101", "6", 380, 220, 1},
                                           StrengthStep{"Q235_bothOutOfRange", "Q235", "150", "120", 215, 125, 2},
                                           StrengthStep{"lettersReadAsZero", "Q390", "abc", "", 350, 205, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The flange only changes f: the stress stays 131.59, but with Text23 at 20 the limit in the
// summary drops from 215 to 205, as in the Q235 strength row.
TEST_F(BeamWindowTest, ThickerFlangeChangesTheNextCheck) {
  edit("Text23")->setText(QStringLiteral("20"));
  child<QPushButton>("Command1")->click();
  EXPECT_TRUE(
      fake.lastMessage().text.startsWith(QStringLiteral("弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 205N/mm2")));
}

// Return is sent directly to each widget, the same way a focused key press arrives, to check which
// button it presses.
TEST_F(BeamWindowTest, EnterPressesTheCheckButtonAndLeavesTheListsAlone) {
  auto enter = [](QWidget* target) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &key);
  };
  // Enter in a plain edit reaches the default button Command1, so one summary box appears.
  enter(edit("Text1"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("校核结果"));
  // A typed factor is checked as typed and does not join the list.
  combo("Combo1")->setEditText(QStringLiteral("1.25"));
  // A typed Combo1 of 1.25 gives 1.25×3 + 1.4×2 = 6.55 in Label15, and the drop-down still has its
  // four items.
  enter(combo("Combo1"));
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(text("Label15"), QStringLiteral("6.55"));
  EXPECT_EQ(combo("Combo1")->count(), 4);
  EXPECT_EQ(text("Combo1"), QStringLiteral("1.25"));
  // On another button Enter presses that button.
  child<QPushButton>("Command8")->setFocus();
  // With Command8 focused, Enter opens the report viewer instead of running a check, and no
  // message is added because the current inputs were just checked.
  enter(child<QPushButton>("Command8"));
  EXPECT_EQ(fake.messages.size(), 2u);
  EXPECT_NE(ui::findWindow<Cal_file>(), nullptr);
}

// Splits the open report viewer's text on \r into lines, or returns an empty list when no viewer
// window exists.
QStringList reportLines() {
  Cal_file* viewer = ui::findWindow<Cal_file>();
  if (!viewer) return {};
  return ui::q(viewer->reportText()).split(QLatin1Char('\r'));
}

// The report is available only while every input used by the last check is unchanged. The beam
// name in Text9 is the one exception, and it only changes the title line. The refused lambda
// reports whether the last message was the not-yet-checked notice and clears the messages, so each
// step starts from an empty list.
TEST_F(BeamWindowTest, ReportOnlyForTheInputsChecked) {
  auto refused = [this] {
    const bool said = !fake.messages.empty() && fake.lastMessage().text == QStringLiteral(" 次梁尚未进行验算！");
    fake.messages.clear();
    return said;
  };
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(refused());
  EXPECT_EQ(fake.messages.size(), 0u);
  EXPECT_EQ(ui::findWindow<Cal_file>(), nullptr);

  child<QPushButton>("Command1")->click();
  fake.messages.clear();
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(fake.messages.empty());
  QStringList lines = reportLines();
  ASSERT_EQ(lines.size(), 42);
  EXPECT_EQ(lines[2], QStringLiteral("简支梁名称： 工程一之LL1          2024-01-02 10:11:12"));
  EXPECT_EQ(lines[35], QStringLiteral("          弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 215N/mm2 ok! "));

  // Every input of the check counts, the beam name does not.
  edit("Text1")->setText(QStringLiteral("7"));
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(refused());
  edit("Text1")->setText(QStringLiteral("6"));
  edit("Text9")->setText(QStringLiteral("LL2"));
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(reportLines()[2], QStringLiteral("简支梁名称： LL2          2024-01-02 10:11:12"));

  // The grade, a load factor and the section type each block the report in turn, and each is set
  // back before the next is tried.
  pickGrade(QStringLiteral("Q345"));
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(refused());
  pickGrade(QStringLiteral("Q235"));
  combo("Combo1")->setEditText(QStringLiteral("1.35"));
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(refused());
  combo("Combo1")->setEditText(QStringLiteral("1.2"));
  pickSectionType(QStringLiteral("自定义"));
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(refused());
  // A fresh check of the new inputs makes the report available again.
  child<QPushButton>("Command1")->click();
  fake.messages.clear();
  child<QPushButton>("Command8")->click();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(reportLines()[18], QStringLiteral("                      截面选择：自定义截面   "));
}

// The save path must be queued before Command6 is clicked. The file holds 18 control values in a
// fixed order, then " 0" and "SB", and ends with one extra \x01. That makes 20 fields and 21
// separators, compared byte for byte after GBK conversion.
TEST_F(BeamWindowTest, SavedRecordIsTwentyGbkFields) {
  fake.savePaths.push_back(path("beam.kvr"));
  child<QPushButton>("Command6")->click();
  QFile f(path("beam.kvr"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const auto expected = utf8ToGbk(
      "工程一之LL1\x01"
      "6\x01"
      "3\x01"
      "3\x01"
      "2\x01"
      "1.2\x01"
      "1.4\x01"
      "1/250\x01"
      "11221.81\x01"
      "641.24\x01"
      "357.26\x01"
      "40.85\x01"
      "8\x01"
      "6\x01"
      "Q235\x01"
      "1.05\x01"
      "对称H型钢\x01"
      "H型钢：350*200*6*8\x01"
      " 0\x01"
      "SB\x01\x01");
  ASSERT_TRUE(expected);
  EXPECT_EQ(bytes, QByteArray(expected->data(), static_cast<qsizetype>(expected->size())));
  EXPECT_EQ(bytes.count('\x01'), 21);
  // The filter string uses | separators and must end with a |.
  EXPECT_EQ(fake.fileFilters.back(), QStringLiteral("Kelvra_Files(*.kvr)|*.kvr|"));
}

// Non-default inputs are saved and then opened in a fresh window. Every saved field must come
// back, and f and fv must be recomputed from the restored grade and flange: Q345 with a 20 flange
// gives 295, and a 6 web gives 180.
TEST_F(BeamWindowTest, ReopenedProjectRestoresInputsAndKeepsResults) {
  edit("Text9")->setText(QStringLiteral("二层次梁"));
  edit("Text1")->setText(QStringLiteral("7.5"));
  combo("Combo1")->setEditText(QStringLiteral("1.35"));
  combo("Combo3")->setEditText(QStringLiteral("1/400"));
  pickSectionType(QStringLiteral("自定义"));
  edit("Text23")->setText(QStringLiteral("20"));
  pickGrade(QStringLiteral("Q345"));
  combo("Combo8")->setEditText(QStringLiteral("1.2"));
  const char* fields[] = {"Text9",  "Text1",  "Text2",  "Text3",  "Text4",  "Combo1",  "Combo2", "Combo3",  "Text19",
                          "Text20", "Text21", "Text22", "Text23", "Text15", "Combo10", "Combo8", "Label34", "Label25"};
  QStringList saved;
  for (const char* name : fields) saved << text(name);
  fake.savePaths.push_back(path("p.kvr"));
  child<QPushButton>("Command6")->click();

  // The fixture's window is replaced, so the load starts from the defaults instead of the edited
  // state.
  delete w;
  w = ui::loadWindow<beam_Form1>();
  // Running the check before opening gives Label23 a value that loading the file must not clear.
  child<QPushButton>("Command1")->click();  // results of the defaults, which opening must leave alone
  fake.openPaths.push_back(path("p.kvr"));
  child<QPushButton>("Command7")->click();
  for (int i = 0; i < saved.size(); ++i) EXPECT_EQ(text(fields[i]), saved[i]) << fields[i];
  EXPECT_EQ(w->beamName(), QStringLiteral("二层次梁"));
  EXPECT_EQ(w->f(), 295);
  EXPECT_EQ(w->fv(), 180);
  EXPECT_EQ(w->sectionPicture(), section::kPictureCustom);
  EXPECT_EQ(text("Label23"), QStringLiteral("131.59"));
  // The section type list is not restored; its selection is left empty.
  EXPECT_EQ(combo("Combo7")->currentIndex(), -1);
}

// The section picture is restored from the saved Label34 text. The custom type chosen after saving
// must give way to the symmetric picture again when the file is opened.
TEST_F(BeamWindowTest, DefaultProjectShowsTheSymmetricPicture) {
  fake.savePaths.push_back(path("d.kvr"));
  child<QPushButton>("Command6")->click();
  pickSectionType(QStringLiteral("自定义"));
  ASSERT_EQ(w->sectionPicture(), section::kPictureCustom);
  fake.openPaths.push_back(path("d.kvr"));
  child<QPushButton>("Command7")->click();
  EXPECT_EQ(text("Label34"), QStringLiteral("对称H型钢"));
  EXPECT_EQ(w->sectionPicture(), section::kPictureSymmetricH);
}

// One file to open: its test name, the raw UTF-8 content that is written as GBK, and the expected
// message.
struct ForeignFile {
  const char* name;
  std::string content;
  const char* message;  // the message shown, or nullptr for none
};

constexpr const char* kMismatch = "打开的文件与本子程序不匹配！";
// A whole record of another calculator is named.
constexpr const char* kSingleBeamMismatch = "打开的文件与本子程序不匹配！\r该文件是「单跨梁设计与计算」的工程文件。";
constexpr const char* kUnreadable = "无法打开该文件，文件已损坏或不是工程文件。";

// Builds a record of count fields numbered from 1 and ended by \x01, with the tagAt field replaced
// by tag and field 15, the grade's place in a saved record, replaced by grade, plus one extra
// \x01. For example, fieldsRecord(3, 3, "X") gives "1\x012\x01X\x01\x01". A tagAt of 0 matches no
// field, because numbering starts at 1.
std::string fieldsRecord(int count, int tagAt, const std::string& tag, const std::string& grade = "Q345") {
  std::string r;
  for (int i = 1; i <= count; ++i) r += (i == tagAt ? tag : i == 15 ? grade : std::to_string(i)) + '\x01';
  return r + '\x01';
}

class BeamForeignFiles : public BeamWindowTest, public ::testing::WithParamInterface<ForeignFile> {};

// Whatever the file holds, Text1, the grade, the section label and f must keep their defaults.
// When a message is expected, exactly one must appear, with the open-error title and the
// exclamation icon.
TEST_P(BeamForeignFiles, LeaveTheWindowUnchanged) {
  const ForeignFile& c = GetParam();
  ASSERT_TRUE(writeGbkFile(path("x.kvr"), c.content));
  fake.openPaths.push_back(path("x.kvr"));
  child<QPushButton>("Command7")->click();
  if (c.message) {
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.lastMessage().text, QString::fromUtf8(c.message));
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件打开错误"));
    EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  } else {
    EXPECT_TRUE(fake.messages.empty());
  }
  EXPECT_EQ(text("Text1"), QStringLiteral("6"));
  EXPECT_EQ(text("Combo10"), QStringLiteral("Q235"));
  EXPECT_EQ(text("Label25"), QStringLiteral("H型钢：350*200*6*8"));
  EXPECT_EQ(w->f(), 215);
}

// The tag is compared with case, since "sb" is refused. A 38-field record tagged SingleBeam gets
// its own longer message. Twelve fields are too few. A correct record whose grade is not in the
// list is refused with no message. Forty bare separators and an empty file give the unreadable
// message.
INSTANTIATE_TEST_SUITE_P(
    Files, BeamForeignFiles,
    ::testing::Values(ForeignFile{"singleSpanBeam", fieldsRecord(38, 38, "SingleBeam"), kSingleBeamMismatch},
                      ForeignFile{"lowerCaseTag", fieldsRecord(20, 20, "sb"), kMismatch},
                      ForeignFile{"tooShort", fieldsRecord(12, 0, ""), kMismatch},
                      ForeignFile{"gradeNotInTheList", fieldsRecord(20, 20, "SB", "Q999"), nullptr},
                      ForeignFile{"fortySeparators", std::string(40, '\x01'), kUnreadable},
                      ForeignFile{"empty", "", kUnreadable}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Command5 first refuses with an information box while no check has been run. After a check, it
// opens the connection window only when Label34 names an H section; the other four kinds are each
// refused without opening it.
TEST_F(BeamWindowTest, ConnectionCheckOnlyAfterACheckOfAnHSection) {
  child<QPushButton>("Command5")->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("构件未进行验算！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意！"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Information);
  EXPECT_EQ(ui::findWindow<beam_Form2>(), nullptr);

  child<QPushButton>("Command1")->click();
  for (const char* kind : {"工字钢", "槽钢", "等边矩形管", "自定义截面"}) {
    child<QLabel>("Label34")->setText(QString::fromUtf8(kind));
    child<QPushButton>("Command5")->click();
    EXPECT_EQ(ui::findWindow<beam_Form2>(), nullptr) << kind;
  }
  child<QLabel>("Label34")->setText(QStringLiteral("不对称H型钢"));
  child<QPushButton>("Command5")->click();
  EXPECT_NE(ui::findWindow<beam_Form2>(), nullptr);
}

// Picking the I-beam type forces Q235, locks the grade with a tip, resets Combo8 to 1.05 and makes
// the section property edits read-only. f drops from 335 to 205 because Text23 is still 20; after
// Command2 in the picker loads I20a with an 11.4 flange, f returns to 215.
TEST_F(BeamWindowTest, PickingAnIBeamTakesQ235AndItsValues) {
  pickGrade(QStringLiteral("Q390"));
  edit("Text23")->setText(QStringLiteral("20"));
  ASSERT_EQ(w->f(), 335);
  ASSERT_EQ(w->fv(), 205);
  combo("Combo8")->setEditText(QStringLiteral("1.2"));
  pickSectionType(QStringLiteral("工字钢"));
  EXPECT_EQ(text("Combo10"), QStringLiteral("Q235"));
  EXPECT_FALSE(combo("Combo10")->isEnabled());
  EXPECT_EQ(combo("Combo10")->toolTip(), QStringLiteral("材质不可改动"));
  EXPECT_EQ(w->f(), 205);
  EXPECT_EQ(w->fv(), 125);
  EXPECT_EQ(text("Combo8"), QStringLiteral("1.05"));
  for (const char* name : {"Text15", "Text19", "Text20", "Text21", "Text22", "Text23"})
    EXPECT_TRUE(edit(name)->isReadOnly()) << name;

  section::Section_Main* picker = ui::findWindow<section::Section_Main>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("Label106"))->text(),
            QStringLiteral("正被简支梁程序调用“工字钢” 仅能调整选定的类型"));
  picker->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(text("Label25"), QStringLiteral("工字钢：I20a"));
  EXPECT_EQ(text("Label34"), QStringLiteral("工字钢"));
  EXPECT_EQ(text("Text23"), QStringLiteral(" 11.4"));
  EXPECT_EQ(text("Text19"), QStringLiteral(" 2370"));
  EXPECT_EQ(w->sectionPicture(), section::kPictureIBeam);
  EXPECT_EQ(w->f(), 215);  // the picked flange is 11.4 mm thick
}

// The H type keeps the chosen grade and the grade list enabled while still locking Text19. The
// custom type clears the section labels, removes the grade tip and unlocks every property edit.
TEST_F(BeamWindowTest, HSectionKeepsTheGradeFreeAndCustomUnlocks) {
  pickGrade(QStringLiteral("Q345"));
  pickSectionType(QStringLiteral("H型钢"));
  EXPECT_EQ(text("Combo10"), QStringLiteral("Q345"));
  EXPECT_TRUE(combo("Combo10")->isEnabled());
  EXPECT_TRUE(edit("Text19")->isReadOnly());
  ASSERT_NE(ui::findWindow<section::Section_Main>(), nullptr);

  pickSectionType(QStringLiteral("自定义"));
  EXPECT_EQ(text("Label25"), QStringLiteral("自定义截面"));
  EXPECT_EQ(text("Label34"), QStringLiteral("自定义截面"));
  EXPECT_EQ(w->sectionPicture(), section::kPictureCustom);
  EXPECT_TRUE(combo("Combo10")->isEnabled());
  EXPECT_TRUE(combo("Combo10")->toolTip().isEmpty());
  for (const char* name : {"Text15", "Text19", "Text20", "Text21", "Text22", "Text23"})
    EXPECT_FALSE(edit(name)->isReadOnly()) << name;
}

// Answers are used in order: the first click gets No and prints nothing, the second gets Yes and
// prints once. The status bar is then checked to hold its three panels.
TEST_F(BeamWindowTest, PrintsAfterConfirmationAndShowsItsStatusBar) {
  fake.answers = {ui::Answer::No, ui::Answer::Yes};
  child<QPushButton>("Command2")->click();
  EXPECT_EQ(fake.prints, 0);
  child<QPushButton>("Command2")->click();
  EXPECT_EQ(fake.prints, 1);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("你确定要打印此界面吗？"));
  QStringList panels;
  for (auto* l : w->statusBar()->findChildren<QLabel*>()) panels << l->text();
  EXPECT_TRUE(panels.contains(QStringLiteral("06-11-09 Edition    ")));
  EXPECT_TRUE(panels.contains(QStringLiteral("Kelvra之简支梁设计验算")));
  EXPECT_TRUE(panels.contains(QStringLiteral("2024-01-02")));
}

// The results as a screen reader reads them after a check: caption, value and unit together; a
// verdict by its caption and word; its utilisation beside it.
struct SpokenRow {
  // Object name of the result label to look up.
  const char* label;
  // Text the label's accessible name starts with, followed by the shown value.
  const char* caption;
  const char* unit;  // "" when the result has none
};

// Returns an empty string when Qt has no accessible interface for the widget, so the comparisons
// below fail instead of crashing.
QString spokenName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

// The name a reader gives a label showing `value`: "caption value unit", the unit left out when none.
QString expectedName(const SpokenRow& row, const QString& value) {
  // For example, caption "跨中挠度 f", value "11.24" and unit "mm" give "跨中挠度 f 11.24 mm"; an empty
  // unit leaves the name as caption and value.
  QString name = QString::fromUtf8(row.caption) + QLatin1Char(' ') + value;
  if (*row.unit) name += QLatin1Char(' ') + QString::fromUtf8(row.unit);
  return name;
}

class BeamSpokenTest : public BeamWindowTest {
 protected:
  // Each row must name an existing label that already shows text, since an empty label would make
  // the check pass trivially.
  void expectSpoken(QWidget* window, const std::vector<SpokenRow>& rows) {
    for (const SpokenRow& row : rows) {
      SCOPED_TRACE(row.label);
      auto* l = window->findChild<QLabel*>(QString::fromLatin1(row.label));
      ASSERT_NE(l, nullptr);
      ASSERT_FALSE(l->text().isEmpty());
      EXPECT_EQ(spokenName(l), expectedName(row, l->text()));
    }
  }
};

// Before Command1 runs, any empty result is named by its caption alone. After the check, each row
// is named with caption, value and unit, and the bending ratio label beside Label50 is named with
// Label50's caption.
TEST_F(BeamSpokenTest, BeamResultsAreReadWithCaptionValueAndUnit) {
  const std::vector<SpokenRow> rows = {
      {"Label13", "荷载标准值 qk", "KN/M2"}, {"Label19", "跨中弯矩 M max", "KN.M"}, {"Label21", "支座剪力 V max", "KN"},
      {"Label23", "弯曲正应力 σ", "N/mm2"},  {"Label27", "跨中挠度 f", "mm"},       {"Label29", "相对挠度 L/", ""},
      {"Label50", "弯曲正应力验算", ""},     {"Label52", "跨中挠度验算", ""},
  };
  // Before a check a result is read by its caption alone.
  for (const SpokenRow& row : rows) {
    auto* l = child<QLabel>(row.label);
    if (l->text().isEmpty()) {
      EXPECT_EQ(spokenName(l), QString::fromUtf8(row.caption)) << row.label;
    }
  }
  child<QPushButton>("Command1")->click();
  expectSpoken(w, rows);
  // The utilisation beside a verdict is read with the verdict's caption.
  auto* ratio = child<QLabel>("Label50_ratio");
  ASSERT_TRUE(ratio->text().startsWith(QStringLiteral("应力比 ")));
  EXPECT_EQ(spokenName(ratio), QStringLiteral("弯曲正应力验算 ") + ratio->text());
}

// The connection window is reached the same way as in the test above: check, open with Command5,
// then run its own Command1. Its two verdicts are named by caption and value, and each ratio label
// must end with its shown text.
TEST_F(BeamSpokenTest, ConnectionVerdictsAreReadWithTheirCaptions) {
  child<QPushButton>("Command1")->click();
  child<QPushButton>("Command5")->click();
  beam_Form2* c = ui::findWindow<beam_Form2>();
  ASSERT_NE(c, nullptr);
  c->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  expectSpoken(c, {{"Label_BoltCheck", "螺栓抗剪验算", ""}, {"Label_PlateCheck", "连接板抗剪验算", ""}});
  for (const char* name : {"Label_BoltCheck_ratio", "Label_PlateCheck_ratio"}) {
    auto* ratio = c->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(ratio, nullptr) << name;
    EXPECT_TRUE(spokenName(ratio).endsWith(QStringLiteral(" ") + ratio->text())) << name;
    EXPECT_TRUE(ratio->text().startsWith(QStringLiteral("应力比 "))) << name;
  }
}

}  // namespace
}  // namespace ostrel::beam
