/*
 * Drives the interpolation window the way a user would and checks what it shows, what it refuses
 * and what it leaves in its state file. Before each test the fixture points the two state-file
 * paths into a fresh temporary folder and opens the window. After each test it deletes any window
 * still open and clears the paths, so no test sees another's file. Tests type into fields and
 * click buttons by object name, then read texts back, while a fake records every message box and
 * supplies save paths. A restart is closing the window, flushing deferred deletes so it is gone,
 * and opening a new one that reads the state file again.
 */
#include <cstdlib>
// The interpolation window driven through its buttons: the worked example, the refusals with their
// focus, clear, and the state file across a restart: exit writes it whole, the close box writes
// nothing, and no file, however damaged, stops the window opening or closing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cstdlib>

#include "common/numtext.h"
#include "evaluation/Evaluation_Main.h"
#include "evaluation/evaluation_state.h"
#include "support/book_text.h"
#include "support/fake_dialogs.h"
#include "support/keys.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel::evaluation {
namespace {

using namespace Qt::StringLiterals;

// The ten input fields in the order the worked example and the state record use: A1, A2, Ai, B1,
// B2, Bj, then X11, X12, X21, X22.
const char* const kInputs[] = {"Text1",  "Text2", "Text9", "Text3", "Text6",
                               "Text10", "Text4", "Text5", "Text7", "Text8"};
// The five result labels: Label1 shows X1i, Label2 Xj1, Label3 X2i, Label4 Xj2 and Label5 Xji, as
// the accessibility test confirms.
const char* const kLabels[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};

class EvaluationWindowTest : public testing::Test {
 protected:
  // The paths must be set before the window opens, because opening already creates the empty state
  // file at the first usable path.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    setStateFilePaths({first(), second()});
    w = ui::openWindow<Evaluation_Main>();
  }

  // The window is looked up again rather than taken from w, because a test may already have closed
  // it or replaced it with a new one; with none open, the delete is a no-op.
  void TearDown() override {
    delete ui::findWindow<Evaluation_Main>();
    setStateFilePaths({});
  }

  // The first path is tried before the second; the second is used only when the first cannot hold
  // a file.
  QString first() const { return dir.filePath(u"appdata/evaluation.txt"_s); }
  QString second() const { return dir.filePath(u"home/.ostrel-evaluation.txt"_s); }

  // Records a failure, naming the control, when the window is gone or has no such child, and then
  // returns null.
  template <class T>
  T* child(const char* name) const {
    T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Works for both kinds of control: a line edit is looked up first, then a label, so one helper
  // reads inputs and results alike.
  QString text(const char* name) const {
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    ADD_FAILURE() << "no control " << name;
    return {};
  }
  // Selecting all and inserting replaces the whole text in one edit, as typing over it would, and
  // leaves the focus on that field.
  void type(const char* name, const QString& t) {
    QLineEdit* e = child<QLineEdit>(name);
    e->setFocus();
    e->selectAll();
    e->insert(t);
  }
  void click(const char* name) { child<QPushButton>(name)->click(); }

  // Fills all ten inputs with the values that CalculatesTheWorkedExample traces to its five
  // results.
  void typeWorkedExample() {
    const std::pair<const char*, QString> values[] = {
        {"Text1", u"1"_s},   {"Text2", u"2"_s},   {"Text9", u"1.5"_s}, {"Text3", u"10"_s},  {"Text6", u"20"_s},
        {"Text10", u"15"_s}, {"Text4", u"100"_s}, {"Text5", u"200"_s}, {"Text7", u"300"_s}, {"Text8", u"400"_s}};
    for (const auto& [name, value] : values) type(name, value);
  }

  // Closes the window (the close box, or after exit) and opens it afresh, as after a restart.
  void reopen() {
    // Closing lets the window delete itself later, so the deferred deletes are flushed before the
    // check that no window remains; w may already be null after an exit.
    if (w) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ui::findWindow<Evaluation_Main>(), nullptr);
    w = ui::openWindow<Evaluation_Main>();
  }
  // Command3 is the exit button; like the close box it removes the window only once the deferred
  // delete runs.
  void exitAndReopen() {
    click("Command3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ui::findWindow<Evaluation_Main>(), nullptr) << "exit closes the window";
    w = ui::openWindow<Evaluation_Main>();
  }

  // A missing or unreadable file gives an empty array, so comparing against an expected record
  // fails instead of throwing.
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Parent folders are made first, since the temporary folder starts empty; the assertion catches
  // a short write.
  static void writeBytes(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
  }

  // A fresh window with no record, and a window just cleared, both show 0 in all fifteen controls.
  void expectAllZero() const {
    for (const char* name : kInputs) EXPECT_EQ(text(name), u"0"_s) << name;
    for (const char* name : kLabels) EXPECT_EQ(text(name), u"0"_s) << name;
  }

  // Declared first so the folder exists before the paths that name it are used.
  QTemporaryDir dir;
  // Collects every message box the window shows (text, title, icon) and hands out the paths in
  // savePaths to save dialogs.
  ui::FakeDialogs fake;
  // A guarded pointer turns null when the window is deleted, which the checks in child and reopen
  // rely on.
  QPointer<Evaluation_Main> w;
};

// Fifteen fields, each ended by \x01: the ten inputs in kInputs order, then X1i 150, Xj1 200, Xji
// 250, Xj2 300, X2i 350, with a blank before each non-negative number and one more \x01 closing
// the record.
const QByteArray kWorkedRecord =
    " 1\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01 250\x01 300\x01 "
    "350\x01\x01";

// Opening reads the empty state file made in SetUp, so every control starts at 0.
TEST_F(EvaluationWindowTest, OpensWithItsFormAndZeros) {
  expectAllZero();
  EXPECT_EQ(w->windowTitle(), u"双向插入法求值"_s);
  EXPECT_EQ(text("Label6"), u"双向插入法求值"_s);
  EXPECT_EQ(text("Label7"),
            u"说明：A1、A2、B1、B2为输入的原值；                  X11、X12、X21、X22为对应值。                  "
            u"Ai、Bj分别为插入A、B之间的原值；              X1i、Xj1、Xji、Xj2、X2i为求出的对应值。"_s);
  const std::pair<const char*, const char*> tips[] = {
      {"Text1", "输入原值A1"},          {"Text2", "输入原值A2"},          {"Text9", "输入插入的原值Ai"},
      {"Text3", "输入原值B1"},          {"Text6", "输入原值B2"},          {"Text10", "输入插入的原值Bj"},
      {"Text4", "A1与B1的对应值"},      {"Text5", "A2与B1的对应值"},      {"Text7", "A1与B2的对应值"},
      {"Text8", "A2与B2的对应值"},      {"Label1", "求得Ai与B1的对应值"}, {"Label2", "求得A1与Bj的对应值"},
      {"Label3", "求得Ai与B2的对应值"}, {"Label4", "求得A2与Bj的对应值"}, {"Label5", "求得Ai与Bj的对应值"},
  };
  for (const auto& [name, tip] : tips) EXPECT_EQ(child<QWidget>(name)->toolTip(), QString::fromUtf8(tip)) << name;
  EXPECT_EQ(child<QPushButton>("Command1")->text(), u"计 算"_s);
  EXPECT_EQ(child<QPushButton>("Command2")->text(), u"清 零"_s);
  EXPECT_EQ(child<QPushButton>("Command3")->text(), u"退 出"_s);
  // Command1 being the default button is what lets Return in a field calculate.
  EXPECT_TRUE(child<QPushButton>("Command1")->isDefault());
  // The heading label is drawn in pure blue.
  EXPECT_EQ(ui::textColour(child<QLabel>("Label6")), QColor(0, 0, 255));
  // The inserted arguments have a grey background, the known ones the usual white.
  EXPECT_NE(child<QLineEdit>("Text9")->palette().color(QPalette::Base),
            child<QLineEdit>("Text1")->palette().color(QPalette::Base));
  EXPECT_EQ(child<QLineEdit>("Text10")->palette().color(QPalette::Base),
            child<QLineEdit>("Text9")->palette().color(QPalette::Base));
  // The status-bar panels are labels, so their texts are gathered and searched rather than matched
  // by position.
  QStringList panels;
  for (QLabel* l : w->statusBar()->findChildren<QLabel*>()) panels << l->text();
  EXPECT_TRUE(panels.contains(u"03-09-16 Edition    "_s)) << panels.join(u'|').toStdString();
  EXPECT_TRUE(panels.contains(u"Kelvra之双向插入法求值"_s)) << panels.join(u'|').toStdString();
}

// Ai 1.5 is halfway from A1 to A2 and Bj 15 halfway from B1 to B2, so both ratios are 0.5: X1i =
// 100 + 0.5*(200-100) = 150, X2i = 300 + 0.5*(400-300) = 350, Xj1 = 100 + 0.5*(300-100) = 200, Xj2
// = 200 + 0.5*(400-200) = 300, and Xji = 150 + 0.5*(350-150) = 250.
TEST_F(EvaluationWindowTest, CalculatesTheWorkedExample) {
  typeWorkedExample();
  click("Command1");
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(text("Label1"), u"150"_s);
  EXPECT_EQ(text("Label3"), u"350"_s);
  EXPECT_EQ(text("Label2"), u"200"_s);
  EXPECT_EQ(text("Label4"), u"300"_s);
  EXPECT_EQ(text("Label5"), u"250"_s);
}

// The book holds the table as calculated; before a calculation of the values shown it is refused.
TEST_F(EvaluationWindowTest, CalculationBookOfTheValuesCalculated) {
  // The save dialog is faked, so the book goes to this path in the temporary folder.
  const QString path = dir.filePath(u"插值.odt"_s);
  fake.savePaths = {path};
  typeWorkedExample();
  // Typed values with no calculation behind them: the book is refused with exactly one message.
  click("CommandBook");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u"请先计算！"_s);
  // After calculating, the book is written and no further message appears, as the count check
  // below shows.
  click("Command1");
  click("CommandBook");
  // The document's content XML is read back and searched for the heading, symbols, values and the
  // table title.
  const auto xml = ui::odtContent(path);
  ASSERT_TRUE(xml.has_value());
  for (const QString& expected :
       {u"双向插入法求值"_s, u"Ai"_s, u"1.5"_s, u"X22"_s, u"400"_s, u"Xji"_s, u"250"_s, u"插值表"_s})
    EXPECT_TRUE(xml->contains(expected)) << expected.toStdString();
  EXPECT_EQ(fake.messages.size(), 1u);
  // Only when the variable is set does the test also save a screenshot and write a PDF book into
  // that folder.
  if (const char* shots = std::getenv("OSTREL_SNAPSHOT_DIR")) {
    w->grab().save(QString::fromLocal8Bit(shots) + u"/Evaluation.png"_s);
    fake.savePaths = {QString::fromLocal8Bit(shots) + u"/Evaluation-book.pdf"_s};
    click("CommandBook");
  }
}

TEST_F(EvaluationWindowTest, EnterCalculatesAndEscapeExits) {
  // Key events reach the window only once it is active.
  ASSERT_TRUE(test::activate(w));
  typeWorkedExample();
  // Return in a field presses the default Command1, so Xji appears without a click.
  test::pressKey(child<QLineEdit>("Text8"), Qt::Key_Return);
  EXPECT_EQ(text("Label5"), u"250"_s);
  // Escape exits like Command3: the window goes away and the state file holds the full worked
  // record.
  test::pressKey(child<QLineEdit>("Text8"), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<Evaluation_Main>(), nullptr);
  EXPECT_EQ(bytes(first()), kWorkedRecord);
}

// A screen reader announces each result cell by its symbol and value, and each input by its symbol.
TEST_F(EvaluationWindowTest, ResultCellsAnnounceTheirValues) {
  typeWorkedExample();
  click("Command1");
  const std::pair<const char*, QString> cells[] = {
      {"Label1", u"X1i 150"_s}, {"Label2", u"Xj1 200"_s}, {"Label5", u"Xji 250"_s}, {"Label4", u"Xj2 300"_s},
      {"Label3", u"X2i 350"_s}, {"Text9", u"Ai"_s},       {"Text8", u"X22"_s}};
  for (const auto& [name, announced] : cells) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QWidget>(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(QAccessible::Name), announced) << name;
  }
  // The Value text carries the number alone; after Command2 the Name follows the cleared label and
  // reads X1i 0.
  QAccessibleInterface* x1i = QAccessible::queryAccessibleInterface(child<QWidget>("Label1"));
  EXPECT_EQ(x1i->text(QAccessible::Value), u"150"_s);
  click("Command2");
  EXPECT_EQ(x1i->text(QAccessible::Name), u"X1i 0"_s);
}

// One refusal: up to two fields changed after a successful calculation, the expected message, and
// the field that must end with the focus.
struct RefusalRow {
  const char* name;
  const char* field;
  const char* value;
  const char* field2;  // "" when one field is enough
  const char* value2;
  const char* message;
  const char* focus;  // "" when no field takes the focus
};

class EvaluationRefusalTest : public EvaluationWindowTest, public testing::WithParamInterface<RefusalRow> {};

// A first successful calculation puts results on screen, so the test can show that the refused one
// leaves them as they were.
TEST_P(EvaluationRefusalTest, ShowsTheMessageKeepsTheResultsAndMovesTheFocus) {
  const RefusalRow& r = GetParam();
  ASSERT_TRUE(test::activate(w));
  typeWorkedExample();
  click("Command1");
  type(r.field, QString::fromUtf8(r.value));
  // An empty field2 means only the first field is changed.
  if (*r.field2) type(r.field2, QString::fromUtf8(r.value2));
  click("Command1");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QString::fromUtf8(r.message));
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(text("Label5"), u"250"_s) << "the last results stay";
  if (*r.focus) {
    EXPECT_EQ(w->focusWidget(), child<QWidget>(r.focus));
  }
}

// Ai 2.5 lies outside 1..2 and Bj 9 outside 10..20; A1 = A2 = Ai = 1 with X11 100 and X12 200 is
// an inconsistent table; X11 1E308 against X12 -1E308 makes a difference beyond the double range,
// which the core treats as an input error.
const RefusalRow kRefusalRows[] = {
    {"AiOutside", "Text9", "2.5", "", "", "插入的数值 Ai 未介于A1、A2两原值之间", "Text9"},
    {"BjOutside", "Text10", "9", "", "", "插入的数值 Bj 未介于B1、B2两原值之间", "Text10"},
    {"EqualAWithDifferentValues", "Text2", "1", "Text9", "1", "   输入的数据有误！  ", ""},
    {"NoResultDefined", "Text4", "1E308", "Text5", "-1E308", "输入数据有误！", ""},
};

// Each instance is named after its row, so a failure reports which refusal broke.
INSTANTIATE_TEST_SUITE_P(Evaluation, EvaluationRefusalTest, testing::ValuesIn(kRefusalRows),
                         [](const auto& i) { return std::string(i.param.name); });

// A field without a number is refused with the input error and the focus on it; the results stay.
// (It used to count as 0, so letters in every field gave 0 everywhere.)
struct NoNumberRow {
  // A field, and text in it that holds no number the window accepts.
  const char* name;
  const char* field;
  const char* text;
};

class EvaluationNoNumberTest : public EvaluationWindowTest, public testing::WithParamInterface<NoNumberRow> {};

// Again a successful calculation comes first, so the check below can show the refusal keeps all
// five results.
TEST_P(EvaluationNoNumberTest, IsRefusedWithTheFocusOnIt) {
  const NoNumberRow& r = GetParam();
  ASSERT_TRUE(test::activate(w));
  typeWorkedExample();
  click("Command1");
  type(r.field, QString::fromUtf8(r.text));
  click("Command1");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(w->focusWidget(), child<QWidget>(r.field));
  for (const auto& [name, value] : {std::pair{"Label1", u"150"_s},
                                    {"Label2", u"200"_s},
                                    {"Label3", u"350"_s},
                                    {"Label4", u"300"_s},
                                    {"Label5", u"250"_s}})
    EXPECT_EQ(text(name), value) << name;
}

// Letters, an empty field, blanks only, full-width digits, a number beyond the double range, and a
// sign with no digits.
const NoNumberRow kNoNumberRows[] = {
    {"LettersInA1", "Text1", "abc"},           {"EmptyAi", "Text9", ""},          {"BlankB2", "Text6", "  "},
    {"FullWidthX11", "Text4", "\uFF11\uFF12"}, {"OverflowX22", "Text8", "1e400"}, {"SignOnlyBj", "Text10", "-"},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, EvaluationNoNumberTest, testing::ValuesIn(kNoNumberRows),
                         [](const auto& i) { return std::string(i.param.name); });

// With A1, B1 and the other fields 0, B2 is 1 so the B range has width; Ai reads as 12.5 (the
// inner blank passed over, the letters dropped), A2 as 20 and X11 as -10, with D taken as an
// exponent letter.
TEST_F(EvaluationWindowTest, ALeadingNumberIsRead) {
  for (const char* name : kInputs) type(name, u"0"_s);
  type("Text6", u"1"_s);
  type("Text9", u" 1 2.5kg"_s);
  type("Text2", u"2E1"_s);
  type("Text4", u"-1D1"_s);
  click("Command1");
  EXPECT_TRUE(fake.messages.empty());
  // -10 + (12.5 / 20) * (0 + 10) = -3.75; adding 0.005 and truncating gives -3.74.
  EXPECT_EQ(text("Label1"), u"-3.74"_s);
}

// The first path is usable, so exit writes there and never creates the second.
TEST_F(EvaluationWindowTest, ExitWritesTheStateAndARestartShowsIt) {
  typeWorkedExample();
  click("Command1");
  exitAndReopen();
  EXPECT_EQ(bytes(first()), kWorkedRecord);
  EXPECT_FALSE(QFile::exists(second()));
  const std::pair<const char*, QString> shown[] = {
      {"Text1", u"1"_s},    {"Text2", u"2"_s},    {"Text9", u"1.5"_s},  {"Text3", u"10"_s},   {"Text6", u"20"_s},
      {"Text10", u"15"_s},  {"Text4", u"100"_s},  {"Text5", u"200"_s},  {"Text7", u"300"_s},  {"Text8", u"400"_s},
      {"Label1", u"150"_s}, {"Label2", u"200"_s}, {"Label3", u"350"_s}, {"Label4", u"300"_s}, {"Label5", u"250"_s}};
  for (const auto& [name, value] : shown) EXPECT_EQ(text(name), value) << name;
  // Held again, the restored results are written again by the next exit, without a calculation.
  exitAndReopen();
  EXPECT_EQ(bytes(first()), kWorkedRecord);
}

// A1 = A2 typed: the calculation shifts the held A2 by 0.0001 and the file keeps it; reopening puts
// A2 back to A1 only where the read-back difference is exactly 0.0001.
struct ShiftRow {
  // One equal-argument case: the value typed for A1, A2 and Ai, the start of the record it leaves,
  // and what the window then shows and holds for A2.
  const char* name;
  const char* a;        // typed into Text1, Text2 and Text9
  const char* stored;   // the record's first three fields
  const char* a2Shown;  // Text2 after reopening
  double a2Held;
};

class EvaluationShiftTest : public EvaluationWindowTest, public testing::WithParamInterface<ShiftRow> {};

// X12 is set equal to X11 and X22 equal to X21, so the equal-A table is consistent and the
// calculation goes ahead.
TEST_P(EvaluationShiftTest, KeepsTheShiftInTheFileAndUndoesAnExactOne) {
  const ShiftRow& r = GetParam();
  typeWorkedExample();
  for (const char* name : {"Text1", "Text2", "Text9"}) type(name, QString::fromLatin1(r.a));
  type("Text5", u"100"_s);
  type("Text8", u"300"_s);
  click("Command1");
  EXPECT_EQ(text("Text2"), QString::fromLatin1(r.a)) << "the field keeps what was typed";
  // The held A2 carries the shift even though the field still shows what was typed.
  EXPECT_EQ(w->held().a2, val(r.a) + 0.0001);
  // Bj is halfway between B1 and B2, so Xj2 = 100 + 0.5*(300-100) = 200.
  EXPECT_EQ(text("Label4"), u"200"_s);
  exitAndReopen();
  EXPECT_TRUE(bytes(first()).startsWith(r.stored)) << bytes(first()).toStdString();
  EXPECT_EQ(text("Text2"), QString::fromLatin1(r.a2Shown));
  EXPECT_EQ(w->held().a2, r.a2Held);
}

// For A = 0 the record holds .0001, which read back differs from 0 by exactly 0.0001, so A2
// returns to 0.
const ShiftRow kShiftRows[] = {
    {"Zero", "0", " 0\x01 .0001\x01 0\x01", "0", 0},
    // 1.0001 - 1 read back is 0.00009999999999998899: the shifted A2 stays.
    {"One", "1", " 1\x01 1.0001\x01 1\x01", "1.0001", 1.0001},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, EvaluationShiftTest, testing::ValuesIn(kShiftRows),
                         [](const auto& i) { return std::string(i.param.name); });

// Opening alone made an empty file at the first path; closing by the close box after a calculation
// leaves it empty and never touches the second path.
TEST_F(EvaluationWindowTest, OpeningMakesAnEmptyFileAndTheCloseBoxWritesNothing) {
  ASSERT_TRUE(QFileInfo(first()).isFile()) << "opening made the state file";
  EXPECT_EQ(QFileInfo(first()).size(), 0);
  EXPECT_FALSE(QFile::exists(second()));
  typeWorkedExample();
  click("Command1");
  reopen();
  EXPECT_EQ(QFileInfo(first()).size(), 0);
  EXPECT_FALSE(QFile::exists(second()));
  expectAllZero();
  // A record written by hand is shown on reopening; a change followed by the close box leaves both
  // the file and the next window's A1 as they were.
  writeBytes(first(), kWorkedRecord);
  reopen();
  type("Text1", u"0"_s);
  reopen();
  EXPECT_EQ(bytes(first()), kWorkedRecord);
  EXPECT_EQ(text("Text1"), u"1"_s);
}

// Clearing zeros the held values along with the fields, so the exit writes fifteen zeros and no
// shifted A2.
TEST_F(EvaluationWindowTest, ClearThenExitShowsZerosNextTime) {
  typeWorkedExample();
  type("Text2", u"1"_s);  // A1 = A2: the calculation shifts the held A2
  type("Text9", u"1"_s);
  type("Text5", u"100"_s);
  type("Text8", u"300"_s);
  click("Command1");
  click("Command2");
  expectAllZero();
  exitAndReopen();
  EXPECT_EQ(
      bytes(first()),
      QByteArray(" 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01 0\x01\x01"));
  expectAllZero();
}

TEST_F(EvaluationWindowTest, ALongerOlderFileLeavesNoTail) {
  // Fifteen fields of a longer number, the closing separator and 300 extra bytes: opening reads
  // the first fields, and the later exit replaces the whole file, leaving no tail.
  writeBytes(first(), QByteArray(" 1234567.125\x01").repeated(15) + QByteArray("\x01") + QByteArray(300, 'x'));
  reopen();
  EXPECT_EQ(text("Text1"), u"1234567.125"_s);
  typeWorkedExample();
  click("Command1");
  exitAndReopen();
  EXPECT_EQ(bytes(first()), kWorkedRecord);
}

// A file that holds no state record, or cannot be read at all.
struct DamagedFile {
  const char* name;
  void (*make)(const QString& path);
};

class EvaluationDamagedStateTest : public EvaluationWindowTest, public testing::WithParamInterface<DamagedFile> {};

// Whatever the damage, the window opens with zeros, and a calculation followed by exit is still
// kept for the next opening.
TEST_P(EvaluationDamagedStateTest, OpensWithZerosAndClosesNormally) {
  GetParam().make(first());
  reopen();
  expectAllZero();
  typeWorkedExample();
  click("Command1");
  exitAndReopen();
  EXPECT_EQ(text("Label5"), u"250"_s) << "the next exit still keeps the state";
}

// Unlike writeBytes, this ignores a failure to open, and it is plain enough to be called from the
// rows' lambdas.
void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(content);
}

// Empty, arbitrary bytes, the first 30 bytes of a good record, a record of another layout, a good
// record padded with zero bytes to 100 MiB, and a folder in place of the file.
const DamagedFile kDamagedFiles[] = {
    {"Empty", [](const QString& p) { writeFile(p, QByteArray()); }},
    {"Binary", [](const QString& p) { writeFile(p, QByteArray("\x00\xff\xfe\x01\x80\x01\x81", 7).repeated(40)); }},
    {"Truncated", [](const QString& p) { writeFile(p, kWorkedRecord.left(30)); }},
    {"ForeignProject",
     [](const QString& p) {
       writeFile(p, QByteArray("6\x01 3\x01 3\x01 2\x01 1.2\x01 1.4\x01 1/250\x01Q235\x01 1\x01 1\x01 1\x01 1\x01 1\x01"
                               " 1\x01 1\x01 1\x01 1\x01 1\x01 1\x01SB\x01\x01"));
     }},
    {"HundredMegabytes",
     [](const QString& p) {
       writeFile(p, kWorkedRecord);
       QFile f(p);
       if (f.open(QIODevice::ReadWrite)) f.resize(100LL * 1024 * 1024);
     }},
    // A folder where the file should be: the state goes to the second path instead.
    {"Folder",
     [](const QString& p) {
       // The file made at opening is removed first, since a folder cannot be created where a file
       // stands.
       QFile::remove(p);
       QDir().mkpath(p);
     }},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, EvaluationDamagedStateTest, testing::ValuesIn(kDamagedFiles),
                         [](const auto& i) { return std::string(i.param.name); });

// With a folder at the first path, reopening creates the file at the second path, and exit and
// restore use it.
TEST_F(EvaluationWindowTest, FallsBackToTheSecondPath) {
  // The first path cannot be a file: a folder stands where opening made the empty file.
  QFile::remove(first());
  ASSERT_TRUE(QDir().mkpath(first()));
  reopen();
  EXPECT_TRUE(QFileInfo(second()).isFile()) << "opening made the state file at the second path";
  typeWorkedExample();
  click("Command1");
  exitAndReopen();
  EXPECT_EQ(bytes(second()), kWorkedRecord);
  EXPECT_EQ(text("Label3"), u"350"_s);
}

TEST_F(EvaluationWindowTest, NoPathWritableStillCloses) {
  // Both state paths are replaced by folders after the window has opened; exit still closes it
  // without showing any message.
  setStateFilePaths({dir.filePath(u"a"_s), dir.filePath(u"b"_s)});
  QDir().mkpath(dir.filePath(u"a"_s));
  QDir().mkpath(dir.filePath(u"b"_s));
  click("Command3");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<Evaluation_Main>(), nullptr);
  EXPECT_TRUE(fake.messages.empty());
}

// The second file is dated a day back, so the first, written now, is read (A1 7); dated a day
// ahead, the second is read instead (A1 1).
TEST_F(EvaluationWindowTest, TheNewerOfTwoStateFilesWins) {
  writeFile(second(), kWorkedRecord);
  QFile old(second());
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  old.close();
  writeFile(first(), QByteArray(" 7\x01").repeated(15) + "\x01");
  reopen();
  EXPECT_EQ(text("Text1"), u"7"_s);
  QFile newer(second());
  ASSERT_TRUE(newer.open(QIODevice::ReadWrite));
  ASSERT_TRUE(newer.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
  newer.close();
  reopen();
  EXPECT_EQ(text("Text1"), u"1"_s);
}

}  // namespace
}  // namespace ostrel::evaluation
