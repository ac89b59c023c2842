/*
 * Drives the steel-tube concrete column window the way a user does. Fields are typed, tabs chosen,
 * lists stepped with arrow keys and buttons clicked. Labels, focus and the dialogs the fake
 * records are then compared with what the calculation library returns for the same inputs. SetUp
 * gives each test a fresh main window, a temporary tables file and a fixed clock. TearDown deletes
 * the report viewer, the tables window and the main window, then resets both globals. The
 * tables-window tests type into grid cells, read the saved file back and click stored values into
 * the main window's fields.
 */
#include "steelconcrete/Steel_Concrete.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "steelconcrete/Steel_Concrete_Tabel1.h"
#include "steelconcrete/steelconcrete_report_calc.h"
#include "steelconcrete/steelconcrete_tables_data.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/files.h"
#include "ui/windows.h"

namespace ostrel::steelconcrete {
namespace {

class SteelConcreteTest : public ::testing::Test {
 protected:
  // The tables file is pointed into the per-test temporary folder, and the clock is fixed, before
  // loadWindow runs. The window is therefore built with both, reads no file left by another run,
  // and writes the same date and time on every run.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    Steel_Concrete_Tabel1::setTablesFilePath(folder.filePath(QStringLiteral("tables.txt")));
    ui::setFixedClock(QStringLiteral("2024-01-02"), QStringLiteral("10:11:12"));
    w = ui::loadWindow<Steel_Concrete>();
  }
  // Deletes whichever windows a test opened. findWindow gives null for a window that is not open
  // (ReportOfTheLastCheck relies on this), and deleting null does nothing. Both globals are
  // cleared last so no later test inherits them.
  void TearDown() override {
    delete ui::findWindow<Cal_file>();
    delete ui::findWindow<Steel_Concrete_Tabel1>();
    delete ui::findWindow<Steel_Concrete>();
    ui::setFixedClock(QString(), QString());
    Steel_Concrete_Tabel1::setTablesFilePath(QString());
  }

  // Every field, label, list and button of the main window is found by its object name through
  // test::control.
  template <class T>
  T* child(const char* name) const {
    return test::control<T>(w, name);
  }
  QString label(const char* name) const { return child<QLabel>(name)->text(); }
  QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
  void press(const char* name) const { child<QPushButton>(name)->click(); }
  void showPage(int index) const { child<QTabBar>("TabStrip1")->setCurrentIndex(index); }
  // A pick from a list as the user makes it: the arrow keys move the list to the entry.
  void pick(const char* combo, const QString& text) const {
    QComboBox* c = child<QComboBox>(combo);
    const int target = c->findText(text);
    // findText gives -1 for an entry that is not in the list, so a misspelled entry fails here
    // instead of stepping the list.
    ASSERT_GE(target, 0) << text.toStdString();
    // The loop runs at most count() times, so a list that ignores the keys cannot hang the test.
    // The assert below then reports the entry that was not reached.
    for (int k = 0; k < c->count() && c->currentIndex() != target; ++k)
      QTest::keyClick(c, c->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(c->currentIndex(), target) << text.toStdString();
  }

  // The folder and the tables file inside it are removed when the fixture is destroyed; SetUp
  // asserts the folder was made.
  QTemporaryDir folder;
  // Records each message box (text, title, icon, buttons, default button) and the number of
  // prints. Yes/no questions are answered from its answers queue.
  ui::FakeDialogs fake;
  Steel_Concrete* w = nullptr;
};

TEST_F(SteelConcreteTest, LoadsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("钢管混凝土柱"));
  const struct {
    const char* name;
    const char* text;
  } texts[] = {{"Text15", "工程一"}, {"Text16", "GZ-1"}, {"Text1", "500"},  {"Text2", "50000"},
               {"Text3", "1.2"},     {"Text4", "0.12"},  {"Text5", "500"},  {"Text6", "500"},
               {"Text7", "14"},      {"Text8", "300"},   {"Text9", "1000"}, {"Text10", "500"},
               {"Text11", "6000"},   {"Text12", "6000"}, {"Text13", "1.0"}, {"Text14", "1.0"}};
  for (const auto& t : texts) EXPECT_EQ(edit(t.name)->text(), QString::fromUtf8(t.text)) << t.name;
  EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), QStringLiteral("Q345"));
  EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("C30"));
  // The concrete list holds the same 14 classes as concreteTable in the calculation tests.
  EXPECT_EQ(child<QComboBox>("Combo1")->count(), 14);
  EXPECT_EQ(child<QComboBox>("Combo3")->currentText(), QStringLiteral("不考虑"));
  EXPECT_EQ(w->shape(), Shape::Circular);
  EXPECT_FALSE(child<QGroupBox>("Frame1")->isHidden());
  EXPECT_TRUE(child<QGroupBox>("Frame2")->isHidden());
  // 310 and 345 are the Q345 first thickness group, which t = 14 falls into (see the SteelTable
  // rows with t = 16).
  EXPECT_EQ(w->strengths(), (SteelStrength{310, 345}));
  EXPECT_TRUE(child<QPushButton>("Command7")->isEnabled());
  EXPECT_TRUE(child<QPushButton>("Command3")->isDefault());
  // Result labels stay empty until a calculation has run.
  for (const char* l : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label31", "Label45", "Label12"})
    EXPECT_TRUE(label(l).isEmpty()) << l;
  QStringList panels;
  // Every status bar label is gathered, so the panels may appear in any order.
  for (auto* l : w->statusBar()->findChildren<QLabel*>()) panels << l->text();
  EXPECT_TRUE(panels.contains(QStringLiteral("04-11-08 Edition    ")));
  EXPECT_TRUE(panels.contains(QStringLiteral("Kelvra之钢管混凝土柱")));
  QTabBar* tabs = child<QTabBar>("TabStrip1");
  // The tab caption is compared with its padding spaces, exactly as set.
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("                圆形钢管混凝土柱                 "));
  EXPECT_EQ(tabs->tabData(1).toString(), QStringLiteral("Rect"));
}

TEST_F(SteelConcreteTest, TabsSwitchThePages) {
  // Choosing a tab alone switches the shape and shows only that page's frame; no button is needed.
  showPage(1);
  EXPECT_EQ(w->shape(), Shape::Rectangular);
  EXPECT_TRUE(child<QGroupBox>("Frame1")->isHidden());
  EXPECT_FALSE(child<QGroupBox>("Frame2")->isHidden());
  showPage(0);
  EXPECT_EQ(w->shape(), Shape::Circular);
  EXPECT_FALSE(child<QGroupBox>("Frame1")->isHidden());
}

TEST_F(SteelConcreteTest, CircularCalculationShowsNoMessage) {
  press("Command3");
  // Asc is π·250² = 196349.54, printed with seven significant digits. The three texts are the ones
  // ComputeCircularStiffness gives on default input in the calculation tests.
  EXPECT_EQ(label("Label3"), QStringLiteral("196349.5"));
  EXPECT_EQ(label("Label4"), QStringLiteral("9.817477E+09"));
  EXPECT_EQ(label("Label5"), QStringLiteral("1.422552E+14"));
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(SteelConcreteTest, RectangularCheckOfTheDefaults) {
  showPage(1);
  press("Command3");
  // The expected texts come from the library on default input with no previous strengths, so the
  // window must hand its default field values through unchanged.
  const CfstTexts t = CheckRectangularColumn({}, {}).result.texts;
  const std::pair<const char*, const ResultText*> labels[] = {
      {"Label8", &t.As},   {"Label9", &t.Ac},      {"Label10", &t.EA},      {"Label11", &t.EI},
      {"Label14", &t.Nu},  {"Label15", &t.alphaC}, {"Label16", &t.dnx},     {"Label17", &t.dny},
      {"Label18", &t.Mux}, {"Label19", &t.Muy},    {"Label20", &t.Isx},     {"Label21", &t.Isy},
      {"Label22", &t.Icx}, {"Label23", &t.Icy},    {"Label24", &t.phiX},    {"Label25", &t.phiY},
      {"Label26", &t.ix},  {"Label27", &t.iy},     {"Label28", &t.lambdaX}, {"Label29", &t.lambdaY},
      {"Label30", &t.NEx}, {"Label31", &t.NEy},    {"Label32", &t.S1},      {"Label33", &t.S2},
      {"Label42", &t.X1},  {"Label43", &t.X2},     {"Label44", &t.Y1},      {"Label45", &t.Y2}};
  for (const auto& [name, text] : labels) {
    EXPECT_EQ(label(name), QString::fromStdString(text->text)) << name;
    EXPECT_EQ(child<QLabel>(name)->toolTip(), QString::fromStdString(text->toolTip)) << name;
  }
  // Each label is named to a screen reader with its caption, value and unit.
  QAccessibleInterface* as = QAccessible::queryAccessibleInterface(child<QLabel>("Label8"));
  ASSERT_NE(as, nullptr);
  EXPECT_EQ(as->text(QAccessible::Name), QStringLiteral("As： 27,216 mm2"));
  // As = 500² − 472² = 27216 with a = b = 500 and t = 14, shown grouped by thousands. EA in
  // Label10 is shown without grouping.
  EXPECT_EQ(label("Label8"), QStringLiteral("27,216"));
  EXPECT_EQ(label("Label10"), QStringLiteral("12290016000"));
  EXPECT_EQ(label("Label45"), QStringLiteral("0.727"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("强度承载力满足要求！\r绕 X 轴稳定性满足要求！\r绕 Y 轴稳定性满足要求！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("验算结果"));
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
}

TEST_F(SteelConcreteTest, ListsAreReadByPosition) {
  showPage(1);
  pick("Combo1", QStringLiteral("C40"));
  pick("Combo2", QStringLiteral("Q235"));
  pick("Combo3", QStringLiteral("考虑"));
  EXPECT_EQ(w->concrete(), "C40");
  EXPECT_EQ(w->grade(), "Q235");
  // "考虑" maps to γRE 0.75 and "不考虑" to 1.0, the same as seismicGammaRE.
  EXPECT_EQ(w->gammaRE(), 0.75f);
  press("Command3");
  // Only the three list values differ from the defaults. Matching Label14 therefore proves the
  // window read the picked positions.
  CfstInput in;
  in.concrete = "C40";
  in.grade = "Q235";
  in.gammaRE = 0.75f;
  const CfstResult r = CheckRectangularColumn(in, {}).result;
  EXPECT_EQ(r.F, 287);  // R(215 / 0.75, 0)
  EXPECT_EQ(label("Label14"), QString::fromStdString(groupedInteger(r.Nu)));
  pick("Combo3", QStringLiteral("不考虑"));
  EXPECT_EQ(w->gammaRE(), 1.0f);
}

TEST_F(SteelConcreteTest, FailedCheckStops) {
  showPage(1);
  // Text8 holds N. With 9000 it gives the same S1 of 1.434 as the HeavyLoadSlender case, which is
  // above 1, so the verdict box takes the Stop icon.
  edit("Text8")->setText(QStringLiteral("9000"));
  press("Command3");
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Stop);
  EXPECT_EQ(label("Label32"), QStringLiteral("1.434"));
}

TEST_F(SteelConcreteTest, InputErrorKeepsTheResults) {
  showPage(1);
  press("Command3");
  const QString before = label("Label14");
  struct Case {
    const char* field;
    const char* text;
  } cases[] = {{"Text5", "28"}, {"Text11", "0"}, {"Text8", "200000"}};
  for (const Case& c : cases) {
    const QString old = edit(c.field)->text();
    edit(c.field)->setText(QString::fromLatin1(c.text));
    press("Command3");
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！")) << c.field;
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
    // Nu from the earlier good check stays on screen after each refusal.
    EXPECT_EQ(label("Label14"), before);
    // The old text is restored so that each case changes only one field.
    edit(c.field)->setText(old);
  }
}

// Every result label of the window with its text, to see that a refused check changes none.
QStringList resultTexts(const QWidget* w) {
  QStringList texts;
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (l->property("ostrelResult").toBool()) texts << l->objectName() + QLatin1Char('=') + l->text();
  return texts;
}

TEST_F(SteelConcreteTest, AFieldWithoutANumberIsRefusedAndNothingIsComputed) {
  w->show();
  // The window is shown and made active because hasFocus is only true in the active window.
  QApplication::setActiveWindow(w);
  // Both pages are calculated first, so a refusal on either page is checked against shown results.
  press("Command3");
  showPage(1);
  press("Command3");
  const QStringList before = resultTexts(w);
  ASSERT_FALSE(label("Label45").isEmpty());
  const struct {
    int page;
    const char* field;
    const char* text;
  } cases[] = {{1, "Text8", "abc"}, {1, "Text9", ""},   {1, "Text10", "１２"}, {1, "Text5", "1e400"},
               {1, "Text7", " "},   {1, "Text13", "-"}, {1, "Text12", "."},    {0, "Text1", "abc"},
               {0, "Text2", ""},    {0, "Text4", "１"}};
  for (const auto& c : cases) {
    showPage(c.page);
    QLineEdit* e = edit(c.field);
    const QString old = e->text();
    e->setText(QString::fromUtf8(c.text));
    // Messages are counted, not only the last one read, so that exactly one box per refusal is
    // proven.
    const size_t shown = fake.messages.size();
    press("Command3");
    ASSERT_EQ(fake.messages.size(), shown + 1) << c.field;
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！")) << c.field;
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
    // After a refusal the focus goes to the field that is wrong.
    EXPECT_TRUE(e->hasFocus()) << c.field;
    EXPECT_EQ(resultTexts(w), before) << c.field;
    e->setText(old);
  }
}

TEST_F(SteelConcreteTest, OnlyThePageShownIsJudged) {
  // A field of the other page may hold anything: it is not an input of this check.
  edit("Text8")->setText(QStringLiteral("abc"));
  press("Command3");
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(label("Label3"), QStringLiteral("196349.5"));
  edit("Text8")->setText(QStringLiteral("300"));
  // The circular field Text1 is emptied; the rectangular check that follows must still pass with
  // no input error.
  edit("Text1")->setText(QString());
  showPage(1);
  press("Command3");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("验算结果"));
  EXPECT_EQ(label("Label8"), QStringLiteral("27,216"));
}

TEST_F(SteelConcreteTest, EveryInputFieldIsBoundWithItsCaption) {
  int bound = 0;
  for (const ui::FieldSpec& f : w->fieldTable().specs()) {
    // Only fields with the store option are bound, and only those are counted.
    if (!f.options.store) continue;
    ++bound;
    EXPECT_FALSE(f.options.caption.isEmpty()) << f.objectName;
    EXPECT_EQ(child<QWidget>(f.objectName)->accessibleName(), f.options.caption) << f.objectName;
  }
  // d, Esc, Kh2, αs; a, b, t, the three lists, N, Mx, My, βx, βy, Lox, Loy
  EXPECT_EQ(bound, 17);
}

TEST_F(SteelConcreteTest, ThicknessAbove100WarnsOnEveryKeystrokeAndOnLeaving) {
  w->show();
  QApplication::setActiveWindow(w);
  showPage(1);
  QLineEdit* t = edit("Text7");
  t->setFocus();
  t->clear();
  // insert is called once per character, so the text is changed and judged after each key, the way
  // typing works.
  for (const char* key : {"1", "0", "1", "1"}) t->insert(QString::fromLatin1(key));
  // "1" and "10" are allowed; "101" and "1011" each warn.
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("厚度超出规范要求！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  // Leaving the field while t is still above 100 warns again and keeps the focus in it.
  edit("Text8")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(fake.messages.size(), 3u);
  EXPECT_TRUE(t->hasFocus());
  // With t back at 14 the focus can leave and no further box appears.
  t->setText(QStringLiteral("14"));
  edit("Text8")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(fake.messages.size(), 3u);
  EXPECT_TRUE(edit("Text8")->hasFocus());
}

TEST_F(SteelConcreteTest, ClosingWithAThickWallDoesNotWarnAgain) {
  w->show();
  QApplication::setActiveWindow(w);
  showPage(1);
  QLineEdit* t = edit("Text7");
  t->setFocus();
  t->setText(QStringLiteral("120"));
  ASSERT_EQ(fake.messages.size(), 1u);
  // Closing moves the focus off the field, but the warning must not be shown a second time.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(fake.messages.size(), 1u);
}

TEST_F(SteelConcreteTest, ReplaceBeforeAnyCalculationWarnsOnEitherPage) {
  for (int page : {0, 1}) {
    showPage(page);
    // Each page keeps its own results, so Command5 warns on either page until that page has been
    // calculated.
    press("Command5");
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
    EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  }
  EXPECT_EQ(fake.messages.size(), 2u);
}

TEST_F(SteelConcreteTest, ReplaceWritesTheTubeOfTheShownPage) {
  press("Command3");
  press("Command5");
  EXPECT_EQ(label("Label6"), QStringLiteral("φ 382.1* 45"));
  EXPECT_EQ(label("Label7"), QStringLiteral("误差率：1/ 100"));
  EXPECT_TRUE(fake.messages.empty());
  showPage(1);
  press("Command5");
  // The circular results from above do not let the rectangular page replace its tube.
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
  press("Command3");
  press("Command5");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("找到的截面实际不存在！"));
  // The tube found has t = 407, and 2·407 = 814 is more than its 443.6 side, which is why the
  // window warns that the section cannot exist.
  EXPECT_EQ(label("Label12"), QStringLiteral(" 443.6* 443.6* 407"));
  EXPECT_EQ(label("Label13"), QStringLiteral("误差率：1/ 100"));
}

TEST_F(SteelConcreteTest, ReportOfTheLastCheck) {
  press("Command7");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
  EXPECT_EQ(ui::findWindow<Cal_file>(), nullptr);
  showPage(1);
  press("Command3");
  // The project name is not an input of the check, so changing it still allows the report, and the
  // report carries the new name.
  edit("Text15")->setText(QStringLiteral("工程二"));
  press("Command7");
  Cal_file* viewer = ui::findWindow<Cal_file>();
  ASSERT_NE(viewer, nullptr);
  const CfstResult r = CheckRectangularColumn({}, {}).result;
  EXPECT_EQ(viewer->reportText(), buildRectangularReport("工程二", "GZ-1", CfstInput{}, r));
  // Once an input of the check changes, the report would mix: it is refused.
  edit("Text9")->setText(QStringLiteral("1200"));
  const size_t shown = fake.messages.size();
  press("Command7");
  ASSERT_EQ(fake.messages.size(), shown + 1);
  // The refusal text begins with a space and is compared exactly as the window words it.
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral(" 组合截面尚未进行计算！"));
  // Putting the original value back lets the report through again with no box. The refusal
  // therefore compares the current inputs with those of the last check.
  edit("Text9")->setText(QStringLiteral("1000"));
  press("Command7");
  EXPECT_EQ(fake.messages.size(), shown + 1);
}

TEST_F(SteelConcreteTest, PrintAsksFirst) {
  press("Command6");
  // With the answers queue empty, the question ends without a print. The Yes queued below lets the
  // second press print.
  EXPECT_EQ(fake.prints, 0);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("确定要打印此界面吗？"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(fake.lastMessage().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(fake.lastMessage().defaultButton, ui::Answer::No);
  fake.answers.push_back(ui::Answer::Yes);
  press("Command6");
  EXPECT_EQ(fake.prints, 1);
}

TEST_F(SteelConcreteTest, LookupButtonsShowOneTableEach) {
  press("Command1");
  auto* tables = ui::findWindow<Steel_Concrete_Tabel1>();
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(tables->windowTitle(), QStringLiteral("组合柱相关表格"));
  auto* modulus = tables->findChild<QWidget*>(QStringLiteral("Picture2"));
  auto* factor = tables->findChild<QWidget*>(QStringLiteral("Picture1"));
  ASSERT_TRUE(modulus && factor);
  EXPECT_FALSE(modulus->isHidden());
  EXPECT_TRUE(factor->isHidden());
  press("Command2");
  // Command2 reuses the open tables window and only swaps which picture is visible.
  EXPECT_EQ(ui::findWindow<Steel_Concrete_Tabel1>(), tables);
  EXPECT_TRUE(modulus->isHidden());
  EXPECT_FALSE(factor->isHidden());
}

// The tables window with its grid of one table; the window is shown so that cells can be typed in.
struct Tables {
  Steel_Concrete_Tabel1* window;
  QTableWidget* grid;
};

// EXPECT is used rather than ASSERT because ASSERT can only be used in functions that return void.
Tables shownTables(ReferenceTableKind kind) {
  auto* window = ui::findWindow<Steel_Concrete_Tabel1>();
  EXPECT_NE(window, nullptr);
  const QString name =
      kind == ReferenceTableKind::CompositeModulus ? QStringLiteral("Picture2Table") : QStringLiteral("Picture1Table");
  auto* grid = window->findChild<QTableWidget*>(name);
  EXPECT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible());
  return {window, grid};
}

// Types a text into a cell as the user does: the cell is chosen, F2 opens it, the keys go to its
// editor, Enter ends the edit.
void typeInto(QTableWidget* grid, int row, int column, const QString& text) {
  grid->setFocus();
  grid->setCurrentCell(row, column);
  QTest::keyClick(grid, Qt::Key_F2);
  QLineEdit* editor = nullptr;
  // The visible one is the open editor. Any other line edit under the viewport is not the editor
  // of this cell.
  for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  // Selecting all and deleting empties the cell first, so the typed text replaces the old value.
  // Typing an empty text leaves the cell empty.
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The edit is committed from the event queue.
  QApplication::processEvents();
}

void clickCell(QTableWidget* grid, int row, int column) {
  // Clicks the centre of the cell's rectangle on the viewport, where the mouse would land.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
}

int classRow(const char* concrete) {
  const auto classes = tableClasses();
  // Row 0 of the grid is the αs head row, so class k of tableClasses sits at row k + 1. A class
  // that is not listed gives the row just past the last one.
  return 1 + static_cast<int>(std::find(classes.begin(), classes.end(), concrete) - classes.begin());
}

void closeWithEscape(Steel_Concrete_Tabel1* window) {
  QPointer<Steel_Concrete_Tabel1> alive(window);
  window->activateWindow();
  // The key goes where the user's key would: to the control that has the focus (the grid).
  QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
  // Flushing deferred deletions makes a window closed through deleteLater disappear before the
  // QPointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(ui::findWindow<Steel_Concrete_Tabel1>(), nullptr);
}

TEST_F(SteelConcreteTest, TablesAreFilledOnceKeptAndClickedIntoTheFields) {
  w->show();
  press("Command1");
  Tables esc = shownTables(ReferenceTableKind::CompositeModulus);
  EXPECT_EQ(test::control<QLabel>(esc.window, "TableSource")->text(), QString::fromUtf8(kTableSourceNote));
  // A fresh user has no values: every cell is empty.
  for (int r = 0; r < esc.grid->rowCount(); ++r)
    for (int c = 1; c < esc.grid->columnCount(); ++c) ASSERT_TRUE(esc.grid->item(r, c)->text().isEmpty());
  // Q345 is grade index 1 in the stored tables, as the file read below shows.
  test::control<QComboBox>(esc.window, "TableGrade")->setCurrentText(QStringLiteral("Q345"));
  typeInto(esc.grid, 0, 5, QStringLiteral("0.12"));
  // Blanks around the typed text are trimmed before the value is kept, as the next line checks.
  typeInto(esc.grid, classRow("C40"), 5, QStringLiteral(" 36400 "));
  EXPECT_EQ(esc.grid->item(classRow("C40"), 5)->text(), QStringLiteral("36400"));
  press("Command2");
  Tables kh2 = shownTables(ReferenceTableKind::ConversionFactor);
  typeInto(kh2.grid, classRow("C40"), 5, QStringLiteral("1.35"));
  EXPECT_TRUE(fake.messages.empty());

  // Saved at once, in the user's tables file.
  const auto saved = ui::readTextFile(Steel_Concrete_Tabel1::tablesFilePath());
  ASSERT_TRUE(saved.has_value());
  const auto read = readTables(*saved);
  ASSERT_TRUE(read.has_value());
  // Head row 0, column 5 is stored in alphaS[4]. Cell (row, column) is stored in values[grade][row
  // − 1][column − 1].
  EXPECT_EQ(read->modulus.alphaS[4], "0.12");
  EXPECT_EQ(read->modulus.values[1][static_cast<size_t>(classRow("C40") - 1)][4], "36400");
  EXPECT_EQ(read->factor.values[1][static_cast<size_t>(classRow("C40") - 1)][4], "1.35");

  // Closing and reopening makes the window take its values from the tables file again.
  closeWithEscape(kh2.window);
  press("Command1");
  esc = shownTables(ReferenceTableKind::CompositeModulus);
  QComboBox* grade = test::control<QComboBox>(esc.window, "TableGrade");
  grade->setCurrentText(QStringLiteral("Q345"));
  EXPECT_EQ(esc.grid->item(0, 5)->text(), QStringLiteral("0.12"));
  EXPECT_EQ(esc.grid->item(classRow("C40"), 5)->text(), QStringLiteral("36400"));
  // Each grade has its own values.
  grade->setCurrentText(QStringLiteral("Q235"));
  EXPECT_TRUE(esc.grid->item(classRow("C40"), 5)->text().isEmpty());
  clickCell(esc.grid, classRow("C40"), 5);
  EXPECT_EQ(edit("Text2")->text(), QStringLiteral("50000"));
  grade->setCurrentText(QStringLiteral("Q345"));
  clickCell(esc.grid, classRow("C40"), 5);
  EXPECT_EQ(edit("Text2")->text(), QStringLiteral("36400"));
  // A head cell is no value of the table.
  clickCell(esc.grid, 0, 5);
  EXPECT_EQ(edit("Text2")->text(), QStringLiteral("36400"));
  // A double click (a click, then the second press) picks; it opens no editor.
  edit("Text2")->setText(QStringLiteral("50000"));
  clickCell(esc.grid, classRow("C40"), 5);
  QTest::mouseDClick(esc.grid->viewport(), Qt::LeftButton, {},
                     esc.grid->visualItemRect(esc.grid->item(classRow("C40"), 5)).center());
  EXPECT_EQ(edit("Text2")->text(), QStringLiteral("36400"));
  for (const QLineEdit* e : esc.grid->viewport()->findChildren<QLineEdit*>()) EXPECT_FALSE(e->isVisible());
  press("Command2");
  kh2 = shownTables(ReferenceTableKind::ConversionFactor);
  test::control<QComboBox>(kh2.window, "TableGrade")->setCurrentText(QStringLiteral("Q345"));
  clickCell(kh2.grid, classRow("C40"), 5);
  EXPECT_EQ(edit("Text3")->text(), QStringLiteral("1.35"));

  // The check uses the values clicked in.
  press("Command3");
  // When this environment variable names a folder, screenshots of both windows are saved there.
  // The test does not depend on them.
  if (const char* pngFolder = std::getenv("OSTREL_STEELCONCRETE_PNG")) {
    kh2.window->grab().save(QDir(QString::fromLocal8Bit(pngFolder)).filePath(QStringLiteral("tables.png")));
    w->grab().save(QDir(QString::fromLocal8Bit(pngFolder)).filePath(QStringLiteral("circular.png")));
  }
  CircularInput in;
  // Only Esc and Kh2 differ from the defaults, matching the two values clicked in from the tables.
  in.Esc = 36400;
  in.Kh2 = 1.35f;
  const CircularResult r = ComputeCircularStiffness(in).result;
  EXPECT_EQ(label("Label4"), QString::fromStdString(plainText(r.EA)));
  EXPECT_EQ(label("Label5"), QString::fromStdString(plainText(r.EI)));
}

TEST_F(SteelConcreteTest, ACellTextThatIsNoValueIsRefused) {
  w->show();
  press("Command1");
  const Tables esc = shownTables(ReferenceTableKind::CompositeModulus);
  typeInto(esc.grid, 1, 1, QStringLiteral("22000"));
  const auto before = ui::readTextFile(Steel_Concrete_Tabel1::tablesFilePath());
  ASSERT_TRUE(before.has_value());
  // None of these is a positive number; "2200O" ends in a letter. Each is refused, the cell keeps
  // 22000 and the file is left as it was.
  for (const char* typed : {"abc", "-5", "0", "2200O"}) {
    const size_t shown = fake.messages.size();
    typeInto(esc.grid, 1, 1, QString::fromUtf8(typed));
    ASSERT_EQ(fake.messages.size(), shown + 1) << typed;
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(esc.grid->item(1, 1)->text(), QStringLiteral("22000")) << typed;
  }
  EXPECT_EQ(ui::readTextFile(Steel_Concrete_Tabel1::tablesFilePath()), before);
  // Emptying a cell takes its value away.
  typeInto(esc.grid, 1, 1, QString());
  // Cell (1,1) with the first grade is values[0][0][0].
  EXPECT_TRUE(readTables(*ui::readTextFile(Steel_Concrete_Tabel1::tablesFilePath()))->modulus.values[0][0][0].empty());
}

TEST_F(SteelConcreteTest, TablesWindowPrintsAfterAskingAndClosesWithItsButton) {
  press("Command2");
  auto* tables = ui::findWindow<Steel_Concrete_Tabel1>();
  ASSERT_NE(tables, nullptr);
  test::control<QPushButton>(tables, "PrintTables")->click();
  EXPECT_EQ(fake.prints, 0);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("确定要打印此界面吗？"));
  EXPECT_EQ(fake.lastMessage().defaultButton, ui::Answer::No);
  fake.answers.push_back(ui::Answer::Yes);
  test::control<QPushButton>(tables, "PrintTables")->click();
  EXPECT_EQ(fake.prints, 1);
  QPointer<Steel_Concrete_Tabel1> alive(tables);
  test::control<QPushButton>(tables, "CloseTables")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(SteelConcreteTest, ATablesFileThatCannotBeWrittenIsTold) {
  // A file where the folder should be: the tables file cannot be made.
  QFile blocker(folder.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString path = folder.filePath(QStringLiteral("blocked/tables.txt"));
  Steel_Concrete_Tabel1::setTablesFilePath(path);
  w->show();
  press("Command1");
  const Tables esc = shownTables(ReferenceTableKind::CompositeModulus);
  typeInto(esc.grid, 1, 1, QStringLiteral("22000"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_TRUE(fake.lastMessage().text.startsWith(QStringLiteral("文件保存失败：") + path))
      << fake.lastMessage().text.toStdString();
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件保存错误"));
  // The value stays in the window for this session.
  EXPECT_EQ(esc.grid->item(1, 1)->text(), QStringLiteral("22000"));
  // The refused save still leaves the value in the window's tables for the rest of the session.
  EXPECT_EQ(esc.window->tables().modulus.values[0][0][0], "22000");
}

TEST_F(SteelConcreteTest, ADamagedTablesFileGivesEmptyTables) {
  // Three kinds of damage: an empty file, a file cut after a line of the head, and bytes that are
  // no table. Each reads as empty tables with no message.
  const char* damaged[] = {"", "Ostrel 钢管混凝土柱查表数值 1\nEsc\tαs\t0.04\n", "\x01\x02 not a table"};
  for (const char* text : damaged) {
    QFile file(Steel_Concrete_Tabel1::tablesFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    press("Command1");
    auto* window = ui::findWindow<Steel_Concrete_Tabel1>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tables(), emptyTables()) << text;
    EXPECT_TRUE(fake.messages.empty());
    // Deleting the window makes the next Command1 open a new one that reads the rewritten file.
    delete window;
  }
}

TEST_F(SteelConcreteTest, AnyTextInAnyFieldShowsNothingNonFinite) {
  const char* junk[] = {"", "abc", "-", "1E308", "-1E308", "1e-320", "0", "-5", "1D400", ".", "9999999999"};
  const char* names[] = {"Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6",  "Text7",
                         "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"};
  // A thousand No answers let any print question be declined without the queue running out.
  fake.answers.assign(1000, ui::Answer::No);
  int k = 0;
  for (const char* j : junk) {
    // k runs on across rounds, so the fields get a different mix of junk texts in each round.
    // Text1 is then set to the round's own text.
    for (const char* n : names) edit(n)->setText(QString::fromLatin1(junk[(k++) % std::size(junk)]));
    edit("Text1")->setText(QString::fromLatin1(j));
    for (int page : {0, 1}) {
      showPage(page);
      // Calculate, replace and report are pressed on both pages for every mix; the labels and
      // report are checked after the loop.
      for (const char* b : {"Command3", "Command5", "Command7"}) press(b);
    }
  }
  for (QLabel* l : w->findChildren<QLabel*>()) {
    const QString t = l->text().toLower();
    EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")))
        << l->objectName().toStdString();
  }
  if (Cal_file* viewer = ui::findWindow<Cal_file>()) {
    const QString t = QString::fromStdString(viewer->reportText()).toLower();
    EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")));
  }
}

TEST_F(SteelConcreteTest, EnterCalculatesAndEscapeCloses) {
  w->show();
  showPage(1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Command3 is the default button, so Enter in a field runs the rectangular check.
  QApplication::sendEvent(edit("Text5"), &enter);
  EXPECT_EQ(label("Label8"), QStringLiteral("27,216"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(edit("Text5"), &escape);
  // The close triggered by Escape completes only once the event queue has been processed.
  QApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace ostrel::steelconcrete
