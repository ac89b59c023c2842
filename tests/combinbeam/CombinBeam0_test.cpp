#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QStatusBar>
#include <QTest>

#include "combinbeam_window_fixture.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace ostrel::combinbeam {
namespace {

const char* const kResultLabels[] = {"Label7",  "Label9",  "Label10", "Label11", "Label12", "Label13",
                                     "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};
const QStringList kStartResults =
    QString::fromLatin1("25500 8.08 43.8 9.76 4602.08 471.52 301.97 229.44 38.27 50158.96 4277.15 1310.56")
        .split(QLatin1Char(' '));

class CombinBeam0Test : public CombinBeamWindowTest {
 protected:
  QStringList results() const {
    QStringList r;
    for (const char* name : kResultLabels) r << text(name);
    return r;
  }
  // Pixels of the neutral axis colour in the section picture.
  int axisPixels() const {
    const QImage img = childOf<ui::PictureBox>(w, "Picture1")->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++n;
      }
    return n;
  }
};

TEST_F(CombinBeam0Test, OpensWithTheStartResultsAndTheSupportFieldsDisabled) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("组合梁截面特性"));
  EXPECT_EQ(results(), kStartResults);
  EXPECT_TRUE(text("Label21").isEmpty());
  EXPECT_TRUE(text("Label24").isEmpty());
  for (const char* name : {"Text10", "Text11"}) EXPECT_FALSE(edit(name)->isEnabled()) << name;
  for (const char* name : {"Label3_28", "Label3_29"}) EXPECT_FALSE(label(name)->isEnabled()) << name;
  EXPECT_TRUE(childOf<QRadioButton>(w, "Option3")->isChecked());
  EXPECT_TRUE(childOf<QRadioButton>(w, "Option2")->isChecked());
  EXPECT_EQ(childOf<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1500"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(axisPixels(), 0);
}

TEST_F(CombinBeam0Test, CalculatingTheStartValuesShowsTheStartResultsAndTheAxis) {
  click("Command1");
  EXPECT_EQ(results(), kStartResults);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_GT(axisPixels(), 20);
  // The axis belongs to the calculated section: a changed field leaves it out, the results stay.
  edit("Text1")->setText(QStringLiteral("300"));
  EXPECT_EQ(axisPixels(), 0);
  EXPECT_EQ(results(), kStartResults);
}

TEST_F(CombinBeam0Test, ReplacementBeforeACalculationAsksForOne) {
  click("Command4");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_TRUE(text("Label21").isEmpty());
}

TEST_F(CombinBeam0Test, ReplacementAfterTheStartCalculation) {
  click("Command1");
  click("Command4");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(text("Label21"), QStringLiteral("H：  500* 200*( 276)* 6* 10*( 44)"));
  EXPECT_EQ(text("Label24"), QStringLiteral("误差率：1/ 1000"));
}

TEST_F(CombinBeam0Test, ReplacementUsesTheCurrentHeightsWithTheLastYxAndIo) {
  click("Command1");
  click("Command4");
  // Without the steel beam the whole height (250 mm) lies below the kept axis (382.7 mm): no
  // top flange within 1/100; the last replacement stays on screen.
  edit("Text1")->setText(QStringLiteral("0"));
  click("Command4");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("无法找到符合条件的截面！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(text("Label21"), QStringLiteral("H：  500* 200*( 276)* 6* 10*( 44)"));
}

TEST_F(CombinBeam0Test, StiffSlabWarnsAndShowsTheReworkedSection) {
  edit("Text7")->setText(QStringLiteral("6000"));
  edit("Text8")->setText(QStringLiteral("200"));
  click("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("中和轴在混凝土板内，且混凝土受压区高度小于0.6hc1 ！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(text("Label15"), QStringLiteral("1528.95"));
  EXPECT_EQ(text("Label16"), QStringLiteral("48.85"));
  EXPECT_EQ(text("Label17"), QStringLiteral("94975.12"));
  EXPECT_EQ(text("Label18"), QStringLiteral("13318.18"));
  EXPECT_EQ(text("Label19"), QStringLiteral("1796.43"));
}

TEST_F(CombinBeam0Test, EnterInAFieldCalculates) {
  edit("Text7")->setText(QStringLiteral("6000"));
  edit("Text8")->setText(QStringLiteral("200"));
  QTest::keyClick(edit("Text8"), Qt::Key_Return);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(text("Label17"), QStringLiteral("94975.12"));
}

TEST_F(CombinBeam0Test, CreepDoublesTheRatioInTheCalculationOnly) {
  choose("Option1");
  click("Command1");
  EXPECT_EQ(text("Label9"), QStringLiteral("8.08"));
  EXPECT_EQ(text("Label15"), QStringLiteral("136.62"));
  choose("Option2");
  click("Command1");
  EXPECT_EQ(text("Label15"), QStringLiteral("229.44"));
}

TEST_F(CombinBeam0Test, NearSupportWithoutReinforcementGivesTheSteelSection) {
  choose("Option4");
  EXPECT_TRUE(edit("Text10")->isEnabled());
  EXPECT_TRUE(label("Label3_29")->isEnabled());
  edit("Text10")->setText(QStringLiteral("0"));
  click("Command1");
  EXPECT_EQ(text("Label15"), text("Label10"));
  EXPECT_EQ(text("Label16"), text("Label11"));
  EXPECT_EQ(text("Label17"), text("Label12"));
  choose("Option3");
  EXPECT_FALSE(edit("Text10")->isEnabled());
}

struct GradeRow {
  const char* name;
  const char* grade;
  const char* Ec;
  bool warns;
};
class CombinBeam0Grade : public CombinBeam0Test, public ::testing::WithParamInterface<GradeRow> {};
TEST_P(CombinBeam0Grade, PickSetsEcForTheNextCalculation) {
  pickGrade(QString::fromLatin1(GetParam().grade));
  if (GetParam().warns) {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("现浇楼盖混凝土不宜低于C20、不宜高于C40！"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
  } else {
    EXPECT_TRUE(dialogs.messages.empty());
  }
  click("Command1");
  EXPECT_EQ(text("Label7"), QString::fromLatin1(GetParam().Ec));
}
INSTANTIATE_TEST_SUITE_P(Grades, CombinBeam0Grade,
                         ::testing::Values(GradeRow{"C15", "C15", "22000", true}, GradeRow{"C45", "C45", "33500", true},
                                           GradeRow{"C40", "C40", "32500", false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CombinBeam0Test, TypedGradeChangesNothing) {
  childOf<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("C60"));
  click("Command1");
  EXPECT_EQ(text("Label7"), QStringLiteral("25500"));
  EXPECT_TRUE(dialogs.messages.empty());
  // A listed grade typed and confirmed with Enter is no pick either: Enter calculates.
  edit("Text1")->setText(QStringLiteral("300"));
  QLineEdit* typed = childOf<QComboBox>(w, "Combo1")->lineEdit();
  typed->selectAll();
  QTest::keyClicks(typed, QStringLiteral("C45"));
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(text("Label7"), QStringLiteral("25500"));
  EXPECT_EQ(text("Label10"), QStringLiteral("46.8"));
  EXPECT_EQ(w->currentInput().Ec, 25500);
}

TEST_F(CombinBeam0Test, InputWithoutAResultSaysSoAndKeepsTheResults) {
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) edit(name)->setText(QStringLiteral("abc"));
  click("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(results(), kStartResults);
  // Still no calculation: the replacement asks for one.
  click("Command4");
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
}

TEST_F(CombinBeam0Test, NoTextEverShowsANonFiniteNumber) {
  const char* inputs[] = {"", "-", "1e308", "-1e308", "1E400", "0", "-250", "1e-300"};
  for (const char* field : {"Text1", "Text4", "Text7", "Text8", "Text9"})
    for (const char* input : inputs) {
      edit(field)->setText(QString::fromLatin1(input));
      click("Command1");
      click("Command4");
      for (const char* name : kResultLabels) {
        const QString t = text(name).toLower();
        EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf"))) << field << input << name;
      }
      EXPECT_FALSE(text("Label21").toLower().contains(QStringLiteral("inf")));
    }
}

TEST_F(CombinBeam0Test, StatusBarAndAboutLink) {
  const QStatusBar* bar = w->statusBar();
  ASSERT_NE(bar, nullptr);
  bool edition = false, title = false;
  for (const QLabel* l : bar->findChildren<QLabel*>()) {
    edition |= l->text() == QStringLiteral("04-06-14 Edition    ");
    title |= l->text() == QStringLiteral("Kelvra之组合梁截面特性");
  }
  EXPECT_TRUE(edition);
  EXPECT_TRUE(title);
  int opened = 0;
  CombinBeam0::openAbout = [&opened] { ++opened; };
  ui::LinkLabel* link = childOf<ui::LinkLabel>(w, "Label65");
  emit link->clicked();
  EXPECT_EQ(opened, 1);
  // Under the mouse the link changes its colours; off it, it is as it opened.
  const QPalette atStart = link->palette();
  emit link->hovered();
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_NE(link->palette().color(QPalette::Window), atStart.color(QPalette::Window));
  emit link->left();
  EXPECT_EQ(link->palette().color(QPalette::WindowText), atStart.color(QPalette::WindowText));
  EXPECT_EQ(link->palette().color(QPalette::Window), atStart.color(QPalette::Window));
}

TEST_F(CombinBeam0Test, PrintAsksFirst) {
  dialogs.answers = {ui::Answer::No, ui::Answer::Yes};
  click("Command3");
  EXPECT_EQ(dialogs.prints, 0);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("你确定要打印此界面吗？"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Question);
  EXPECT_EQ(dialogs.lastMessage().defaultButton, ui::Answer::No);
  click("Command3");
  EXPECT_EQ(dialogs.prints, 1);
}

TEST_F(CombinBeam0Test, ExitClosesAndTheNextOpeningStartsAfresh) {
  edit("Text1")->setText(QStringLiteral("400"));
  click("Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<CombinBeam0>(), nullptr);
  w = ui::openWindow<CombinBeam0>();
  EXPECT_EQ(edit("Text1")->text(), QStringLiteral("250"));
}

}  // namespace
}  // namespace ostrel::combinbeam
