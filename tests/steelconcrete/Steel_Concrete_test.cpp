#include "steelconcrete/Steel_Concrete.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QKeyEvent>

#include "steelconcrete/Steel_Concrete_Tabel1.h"
#include "steelconcrete/steelconcrete_report_calc.h"
#include "steelconcrete/steelconcrete_tables_data.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/windows.h"

namespace ostrel::steelconcrete {
namespace {

class SteelConcreteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setFixedClock(QStringLiteral("2024-01-02"), QStringLiteral("10:11:12"));
    w = ui::loadWindow<Steel_Concrete>();
  }
  void TearDown() override {
    delete ui::findWindow<Cal_file>();
    delete ui::findWindow<Steel_Concrete_Tabel1>();
    delete ui::findWindow<Steel_Concrete>();
    ui::setFixedClock(QString(), QString());
  }

  template <class T>
  T* child(const char* name) const {
    return test::control<T>(w, name);
  }
  QString label(const char* name) const { return child<QLabel>(name)->text(); }
  QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
  void press(const char* name) const { child<QPushButton>(name)->click(); }
  void showPage(int index) const { child<QTabBar>("TabStrip1")->setCurrentIndex(index); }
  // A pick from a list as the user makes it: the selection, then its Click.
  void pick(const char* combo, const QString& text) const {
    QComboBox* c = child<QComboBox>(combo);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  }

  ui::FakeDialogs fake;
  Steel_Concrete* w = nullptr;
};

TEST_F(SteelConcreteTest, LoadsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("钢管混凝土柱"));
  const struct {
    const char* name;
    const char* text;
  } texts[] = {{"Text15", "工程一"}, {"Text16", "GZ-1"}, {"Text1", "500"},   {"Text2", "50000"}, {"Text3", "1.2"},
               {"Text4", "0.12"},    {"Text5", "500"},   {"Text6", "500"},   {"Text7", "14"},    {"Text8", "300"},
               {"Text9", "1000"},    {"Text10", "500"},  {"Text11", "6000"}, {"Text12", "6000"}, {"Text13", "1.0"},
               {"Text14", "1.0"}};
  for (const auto& t : texts) EXPECT_EQ(edit(t.name)->text(), QString::fromUtf8(t.text)) << t.name;
  EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), QStringLiteral("Q345"));
  EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("C30"));
  EXPECT_EQ(child<QComboBox>("Combo1")->count(), 14);
  EXPECT_EQ(child<QComboBox>("Combo3")->currentText(), QStringLiteral("不考虑"));
  EXPECT_EQ(w->shape(), Shape::Circular);
  EXPECT_FALSE(child<QGroupBox>("Frame1")->isHidden());
  EXPECT_TRUE(child<QGroupBox>("Frame2")->isHidden());
  EXPECT_EQ(w->strengths(), (SteelStrength{310, 345}));
  EXPECT_TRUE(child<QPushButton>("Command7")->isEnabled());
  EXPECT_TRUE(child<QPushButton>("Command3")->isDefault());
  for (const char* l : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label31", "Label45", "Label12"})
    EXPECT_TRUE(label(l).isEmpty()) << l;
  QStringList panels;
  for (auto* l : w->statusBar()->findChildren<QLabel*>()) panels << l->text();
  EXPECT_TRUE(panels.contains(QStringLiteral("04-11-08 Edition    ")));
  EXPECT_TRUE(panels.contains(QStringLiteral("Kelvra之钢管混凝土柱")));
  QTabBar* tabs = child<QTabBar>("TabStrip1");
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("                圆形钢管混凝土柱                 "));
  EXPECT_EQ(tabs->tabData(1).toString(), QStringLiteral("Rect"));
}

TEST_F(SteelConcreteTest, TabsSwitchThePages) {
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
  EXPECT_EQ(label("Label3"), QStringLiteral("196349.5"));
  EXPECT_EQ(label("Label4"), QStringLiteral("9.817477E+09"));
  EXPECT_EQ(label("Label5"), QStringLiteral("1.422552E+14"));
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(SteelConcreteTest, RectangularCheckOfTheDefaults) {
  showPage(1);
  press("Command3");
  const Outcome<CfstResult> o = CheckRectangularColumn({}, {});
  for (const LabelText& l : rectangularLabels(o.result)) {
    EXPECT_EQ(label(l.objectName), QString::fromStdString(l.text)) << l.objectName;
    EXPECT_EQ(child<QLabel>(l.objectName)->toolTip(), QString::fromStdString(l.toolTip)) << l.objectName;
  }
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
  EXPECT_EQ(w->gammaRE(), 0.75f);
  press("Command3");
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
    EXPECT_EQ(label("Label14"), before);
    edit(c.field)->setText(old);
  }
}

TEST_F(SteelConcreteTest, ThicknessAbove100WarnsOnEveryKeystrokeAndOnLeaving) {
  w->show();
  QApplication::setActiveWindow(w);
  showPage(1);
  QLineEdit* t = edit("Text7");
  t->setFocus();
  t->clear();
  for (const char* key : {"1", "0", "1", "1"}) t->insert(QString::fromLatin1(key));
  // "1" and "10" are allowed; "101" and "1011" each warn.
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("厚度超出规范要求！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  edit("Text8")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(fake.messages.size(), 3u);
  EXPECT_TRUE(t->hasFocus());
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
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(fake.messages.size(), 1u);
}

TEST_F(SteelConcreteTest, ReplaceBeforeAnyCalculationWarnsOnEitherPage) {
  for (int page : {0, 1}) {
    showPage(page);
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
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
  press("Command3");
  press("Command5");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("找到的截面实际不存在！"));
  EXPECT_EQ(label("Label12"), QStringLiteral(" 443.6* 443.6* 407"));
  EXPECT_EQ(label("Label13"), QStringLiteral("误差率：1/ 100"));
}

TEST_F(SteelConcreteTest, ReportOfTheLastCheck) {
  press("Command7");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
  EXPECT_EQ(ui::findWindow<Cal_file>(), nullptr);
  showPage(1);
  press("Command3");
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
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral(" 组合截面尚未进行计算！"));
  edit("Text9")->setText(QStringLiteral("1000"));
  press("Command7");
  EXPECT_EQ(fake.messages.size(), shown + 1);
}

TEST_F(SteelConcreteTest, PrintAsksFirst) {
  press("Command6");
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
  EXPECT_EQ(ui::findWindow<Steel_Concrete_Tabel1>(), tables);
  EXPECT_TRUE(modulus->isHidden());
  EXPECT_FALSE(factor->isHidden());
}

TEST_F(SteelConcreteTest, TablesWithoutValuesSaySoInsteadOfShowingEmptyCells) {
  press("Command1");
  auto* tables = ui::findWindow<Steel_Concrete_Tabel1>();
  ASSERT_NE(tables, nullptr);
  for (ReferenceTableKind kind : {ReferenceTableKind::CompositeModulus, ReferenceTableKind::ConversionFactor}) {
    const ReferenceTable& data = referenceTable(kind);
    const QString name = QString::fromLatin1(data.objectName);
    auto* grid = tables->findChild<QTableWidget*>(name + QStringLiteral("Table"));
    auto* note = tables->findChild<QLabel*>(name + QStringLiteral("Note"));
    ASSERT_TRUE(grid && note) << data.objectName;
    EXPECT_EQ(grid->isHidden(), !hasValues(data)) << data.objectName;
    EXPECT_EQ(note->isHidden(), hasValues(data)) << data.objectName;
    EXPECT_EQ(note->text(), QStringLiteral("本表数值尚未录入，请查阅规范中的相应表格取值。"));
    EXPECT_EQ(grid->rowCount(), static_cast<int>(data.rows.size()));
    EXPECT_EQ(grid->columnCount(), static_cast<int>(data.columnHeads.size()));
  }
}

TEST_F(SteelConcreteTest, AnyTextInAnyFieldShowsNothingNonFinite) {
  const char* junk[] = {"", "abc", "-", "1E308", "-1E308", "1e-320", "0", "-5", "1D400", ".", "9999999999"};
  const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                         "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"};
  fake.answers.assign(1000, ui::Answer::No);
  int k = 0;
  for (const char* j : junk) {
    for (const char* n : names) edit(n)->setText(QString::fromLatin1(junk[(k++) % std::size(junk)]));
    edit("Text1")->setText(QString::fromLatin1(j));
    for (int page : {0, 1}) {
      showPage(page);
      for (const char* b : {"Command3", "Command5", "Command7"}) press(b);
    }
  }
  for (QLabel* l : w->findChildren<QLabel*>()) {
    const QString t = l->text().toLower();
    EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf"))) << l->objectName().toStdString();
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
  QApplication::sendEvent(edit("Text5"), &enter);
  EXPECT_EQ(label("Label8"), QStringLiteral("27,216"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(edit("Text5"), &escape);
  QApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace ostrel::steelconcrete
