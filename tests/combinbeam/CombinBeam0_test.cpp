/*
 * Tests of the composite beam section window, driving its fields, option buttons, grade box and
 * command buttons through the fixture and checking the twelve result labels, the replacement
 * labels, the messages recorded in dialogs, the red axis in the section picture, accessible names,
 * the status bar, printing, closing and the calculation book. Most tests click Command1 before
 * Command4, because a replacement asked for before any calculation only gives a warning.
 * Parameterised suites run tables of picked grades, typed grades, fields without a number and
 * sizes that make no section. Because dialogs.messages builds up within a test, tests either clear
 * it or count against an earlier size.
 */
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QImage>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "combinbeam_window_fixture.h"
#include "support/book_text.h"
#include "support/keys.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace ostrel::combinbeam {
namespace {

const char* const kResultLabels[] = {"Label7",  "Label9",  "Label10", "Label11", "Label12", "Label13",
                                     "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};
// Expected texts are split on single blanks into twelve tokens, so no value may contain a blank.
// They are expected on opening, after calculating the untouched start inputs, and after any
// refused input.
const QStringList kStartResults =
    QString::fromLatin1("25500 8.08 43.8 9.76 4602.08 471.52 301.97 229.44 38.27 50158.96 4277.15 1310.56")
        .split(QLatin1Char(' '));

class CombinBeam0Test : public CombinBeamWindowTest {
 protected:
  // Builds the list in kResultLabels order, so a failed QStringList comparison shows which
  // position differs.
  QStringList results() const {
    QStringList r;
    for (const char* name : kResultLabels) r << text(name);
    return r;
  }
  // Pixels of the neutral axis colour in the section picture.
  int axisPixels() const {
    // The picture is grabbed as rendered, so the count reflects what is drawn at that moment.
    const QImage img = childOf<ui::PictureBox>(w, "Picture1")->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        // Counts only strongly red pixels: (200, 40, 40) counts, but (200, 100, 40) does not
        // because its green is 80 or more.
        if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++n;
      }
    // Zero means no red-dominant pixel was drawn, which the tests read as no axis.
    return n;
  }
};

// Results already show the start values before any click, while the replacement labels are still
// empty and nothing red is drawn.
TEST_F(CombinBeam0Test, OpensWithTheStartResultsAndTheSupportFieldsDisabled) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("组合梁截面特性"));
  EXPECT_EQ(results(), kStartResults);
  EXPECT_TRUE(text("Label21").isEmpty());
  EXPECT_TRUE(text("Label24").isEmpty());
  // The streamed name tells which widget failed the check.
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
  // Requiring more than 20 pixels, rather than an exact count, keeps the check independent of how
  // long the drawn axis is.
  EXPECT_GT(axisPixels(), 20);
  // The axis belongs to the calculated section: a changed field leaves it out, the results stay.
  edit("Text1")->setText(QStringLiteral("300"));
  EXPECT_EQ(axisPixels(), 0);
  EXPECT_EQ(results(), kStartResults);
}

// Command4 with no prior calculation gives exactly one exclamation warning and leaves Label21
// empty.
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
  // The expected strings are compared exactly, including the padding blanks before each number.
  EXPECT_EQ(text("Label21"), QStringLiteral("H：  500* 200*( 276)* 6* 10*( 44)"));
  EXPECT_EQ(text("Label24"), QStringLiteral("误差率：1/ 1000"));
}

TEST_F(CombinBeam0Test, ReplacementUsesTheCurrentHeightsWithTheLastYxAndIo) {
  click("Command1");
  click("Command4");
  // Without the haunch the whole height (350 mm) lies below the kept axis (382.7 mm): no top flange
  // within 1/100; the last replacement stays on screen.
  edit("Text9")->setText(QStringLiteral("0"));
  click("Command4");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("无法找到符合条件的截面！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  // The refused search leaves the first replacement's text in place.
  EXPECT_EQ(text("Label21"), QStringLiteral("H：  500* 200*( 276)* 6* 10*( 44)"));
}

TEST_F(CombinBeam0Test, StiffSlabWarnsAndShowsTheReworkedSection) {
  // A 6000 wide, 200 thick slab puts the neutral axis in the slab and gives the prompt. Its title
  // differs from the input-error title used elsewhere.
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
  // The replacement passes over a = 223, where the width's denominator vanishes, and finds a = 182
  // within 1/100 (it used to say "输入数据有误！").
  dialogs.messages.clear();
  click("Command4");
  EXPECT_TRUE(dialogs.messages.empty());
  // Only the start and end of Label21 are pinned, and the part in between is left free.
  EXPECT_TRUE(text("Label21").startsWith(QStringLiteral("H：  600* 200*("))) << text("Label21").toStdString();
  EXPECT_TRUE(text("Label21").endsWith(QStringLiteral("* 6* 10*( 182)"))) << text("Label21").toStdString();
  EXPECT_EQ(text("Label24"), QStringLiteral("误差率：1/ 100"));
  // The screenshot is written only when OSTREL_SNAPSHOT_DIR is set; otherwise the test needs no
  // writable directory.
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/CombinBeam0.png"));
}

// Same inputs as the stiff-slab test; Return in Text8 must give the same single prompt and the
// same Label17 as clicking Command1.
TEST_F(CombinBeam0Test, EnterInAFieldCalculates) {
  edit("Text7")->setText(QStringLiteral("6000"));
  edit("Text8")->setText(QStringLiteral("200"));
  QTest::keyClick(edit("Text8"), Qt::Key_Return);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(text("Label17"), QStringLiteral("94975.12"));
}

// With Option1, Label15 drops from 229.44 to 136.62 while the shown ratio Label9 stays 8.08.
// Choosing Option2 again restores 229.44, so the choice does not stick.
TEST_F(CombinBeam0Test, CreepDoublesTheRatioInTheCalculationOnly) {
  choose("Option1");
  click("Command1");
  EXPECT_EQ(text("Label9"), QStringLiteral("8.08"));
  EXPECT_EQ(text("Label15"), QStringLiteral("136.62"));
  choose("Option2");
  click("Command1");
  EXPECT_EQ(text("Label15"), QStringLiteral("229.44"));
}

// Option4 enables the reinforcement field and its label. With reinforcement 0, the composite
// results Label15 to Label17 must equal the steel results Label10 to Label12.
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

// name becomes the test suffix, grade is picked, Ec is the expected Label7 after calculating, and
// warns says whether the pick itself gives the advisory.
struct GradeRow {
  const char* name;
  const char* grade;
  const char* Ec;
  bool warns;
};
class CombinBeam0Grade : public CombinBeam0Test, public ::testing::WithParamInterface<GradeRow> {};
TEST_P(CombinBeam0Grade, PickSetsEcForTheNextCalculation) {
  // Messages are counted right after the pick and before Command1, so the advisory is tied to
  // picking, not to calculating.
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
  // Rows give C15 22000, C45 33500 and C40 32500; C40 is the upper bound and gets no advisory.
  EXPECT_EQ(text("Label7"), QString::fromLatin1(GetParam().Ec));
}
// The lambda names each instance by its row's name field, which must contain only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Grades, CombinBeam0Grade,
                         ::testing::Values(GradeRow{"C15", "C15", "22000", true}, GradeRow{"C45", "C45", "33500", true},
                                           GradeRow{"C40", "C40", "32500", false}),
                         [](const auto& i) { return std::string(i.param.name); });

// A grade typed into the box is what the calculation uses: a listed one (blanks and letter case aside)
// as if picked, with its advisory; one off the list is the input error. A typed grade used to stay
// shown while the Ec of the previous pick was used.
struct TypedGradeRow {
  const char* name;
  const char* typed;
  const char* shown;  // the box after the calculation
  const char* Ec;     // Label7 after it; the start value when refused
  const char* message;
};
class CombinBeam0TypedGrade : public CombinBeam0Test, public ::testing::WithParamInterface<TypedGradeRow> {};
TEST_P(CombinBeam0TypedGrade, IsUsedOrRefused) {
  const TypedGradeRow& r = GetParam();
  // Activation is asserted first because focus and typed keys take effect only in an active
  // window.
  ASSERT_TRUE(test::activate(w));
  edit("Text1")->setText(QStringLiteral("300"));
  QLineEdit* typed = childOf<QComboBox>(w, "Combo1")->lineEdit();
  typed->setFocus();
  // Selecting all makes the typed keys replace the shown C20 instead of adding to it.
  typed->selectAll();
  QTest::keyClicks(typed, QString::fromLatin1(r.typed));
  QTest::keyClick(typed, Qt::Key_Return);  // Enter in the box calculates
  // Dereferencing the message tests its first character: a row with a non-empty message expects
  // exactly one dialog, any other row none.
  ASSERT_EQ(dialogs.messages.size(), *r.message ? 1u : 0u);
  if (*r.message) {
    EXPECT_EQ(dialogs.lastMessage().text, QString::fromUtf8(r.message));
  }
  // The box shows the normalised grade, so " c 35" becomes "C35", while the off-list "C33" stays
  // as typed.
  EXPECT_EQ(childOf<QComboBox>(w, "Combo1")->currentText(), QString::fromLatin1(r.shown));
  // For the refused row, Label7 keeps the start value 25500 because no calculation took place.
  EXPECT_EQ(text("Label7"), QString::fromLatin1(r.Ec));
}
// C60 is listed but outside C20 to C40, so it gives the advisory and Ec 36000. " c 35" is accepted
// quietly with Ec 31500. C33 is the input error.
INSTANTIATE_TEST_SUITE_P(Grades, CombinBeam0TypedGrade,
                         ::testing::Values(TypedGradeRow{"ListedOutsideC20ToC40", "C60", "C60", "36000",
                                                         "现浇楼盖混凝土不宜低于C20、不宜高于C40！"},
                                           TypedGradeRow{"ListedLowerCaseWithBlanks", " c 35", "C35", "31500", ""},
                                           TypedGradeRow{"OffTheList", "C33", "C33", "25500", "输入数据有误！"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CombinBeam0Test, AnOffListGradeIsRefusedWithTheFocusOnTheBox) {
  ASSERT_TRUE(test::activate(w));
  pickGrade(QStringLiteral("C30"));
  click("Command1");
  const QStringList before = results();
  // setEditText changes the shown text without a pick, the same way typing does.
  childOf<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("C33"));
  click("Command1");
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  // All twelve results from the C30 calculation must survive the refusal unchanged.
  EXPECT_EQ(results(), before);
  EXPECT_EQ(w->focusWidget(), childOf<QComboBox>(w, "Combo1"));
  // Picked again from the list, the grade is calculated with once more.
  dialogs.messages.clear();
  pickGrade(QStringLiteral("C30"));
  click("Command1");
  EXPECT_TRUE(dialogs.messages.empty());
  // Picking C30 again gives Ec 30000, so the refusal does not block later picks.
  EXPECT_EQ(text("Label7"), QStringLiteral("30000"));
}

TEST_F(CombinBeam0Test, InputWithoutAResultSaysSoAndKeepsTheResults) {
  // All six dimension fields hold letters at once, yet only one message is expected.
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
    edit(name)->setText(QStringLiteral("abc"));
  click("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(results(), kStartResults);
  // The replacement reads the same fields and refuses them too; with numbers in them it still asks
  // for a calculation.
  click("Command4");
  // The count is 2 because the first message was not cleared.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
    edit(name)->setText(QStringLiteral("10"));
  // With numbers in every field, the replacement no longer refuses the input. Since no calculation
  // has succeeded, it asks for one instead.
  edit("Text1")->setText(QStringLiteral("250"));
  click("Command4");
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
}

// A dimension field without a number is refused by the calculation and by the replacement: the input
// error, the focus on the field, the results and the replacement as they were. A width of full-width
// digits once read as 0 and gave the bare steel.
struct NoNumberRow {
  const char* name;
  const char* field;
  const char* text;
  bool nearSupport = false;  // the reinforcement fields are in use only near a support
};
class CombinBeam0NoNumber : public CombinBeam0Test, public ::testing::WithParamInterface<NoNumberRow> {};
TEST_P(CombinBeam0NoNumber, IsRefusedByTheCalculationAndTheReplacement) {
  // The window is activated because the focus checks below need an active window.
  ASSERT_TRUE(test::activate(w));
  click("Command1");
  // A replacement is made first, so the test can check that the refusals leave its text unchanged.
  click("Command4");
  const QString replaced = text("Label21");
  ASSERT_FALSE(replaced.isEmpty());
  dialogs.messages.clear();
  if (GetParam().nearSupport) choose("Option4");
  edit(GetParam().field)->setText(QString::fromUtf8(GetParam().text));
  // Each button must give exactly one message and move focus to the bad field. Clearing after each
  // keeps the expected count at one per button.
  for (const char* button : {"Command1", "Command4"}) {
    click(button);
    ASSERT_EQ(dialogs.messages.size(), 1u) << button;
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(w->focusWidget(), edit(GetParam().field)) << button;
    dialogs.messages.clear();
  }
  // The only successful calculation used the start inputs, so those results must still be shown.
  EXPECT_EQ(results(), kStartResults);
  EXPECT_EQ(text("Label21"), replaced);
}
// The rows cover an empty field, letters, a lone blank, full-width digits and 1e400, which exceeds
// the largest double. The two reinforcement rows switch to Option4 first.
INSTANTIATE_TEST_SUITE_P(Fields, CombinBeam0NoNumber,
                         ::testing::Values(NoNumberRow{"EmptyHeight", "Text1", ""},
                                           NoNumberRow{"LettersInBottomFlange", "Text2", "abc"},
                                           NoNumberRow{"EmptyWebThickness", "Text4", " "},
                                           NoNumberRow{"FullWidthSlabWidth", "Text7", "\uFF11\uFF12"},
                                           NoNumberRow{"OverflowSlabThickness", "Text8", "1e400"},
                                           NoNumberRow{"EmptyHaunchHeight", "Text9", ""},
                                           NoNumberRow{"EmptyTopFlangeThickness", "Text6", ""},
                                           NoNumberRow{"EmptyReinforcementNearSupport", "Text10", "", true},
                                           NoNumberRow{"LettersInReinforcementDepthNearSupport", "Text11", "ar", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// In the mid-span region the reinforcement fields are not in use, so they are never refused there.
TEST_F(CombinBeam0Test, DisabledReinforcementFieldsAreNotRefused) {
  // Under the default Option3, an empty Text10 and letters in Text11 give no message and the start
  // results.
  edit("Text10")->setText(QString());
  edit("Text11")->setText(QStringLiteral("abc"));
  click("Command1");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(results(), kStartResults);
}

// Dimensions that make no section are the input error; the results and the replacement stay. A
// negative thickness used to give negative inertias as results.
struct NonsenseRow {
  const char* name;
  const char* field;
  const char* text;
};
class CombinBeam0Nonsense : public CombinBeam0Test, public ::testing::WithParamInterface<NonsenseRow> {};
// Follows the no-number suite but without the focus check; messages are not cleared between the
// buttons, so the count goes from 1 to 2.
TEST_P(CombinBeam0Nonsense, IsTheInputError) {
  click("Command1");
  click("Command4");
  const QString replaced = text("Label21");
  dialogs.messages.clear();
  edit(GetParam().field)->setText(QString::fromLatin1(GetParam().text));
  click("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(results(), kStartResults);
  click("Command4");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(text("Label21"), replaced);
}
// Text5 set to 250 equals the start height of Text1 (250, as the exit test shows). The other rows
// use a negative web, a zero height and a negative haunch.
INSTANTIATE_TEST_SUITE_P(Sizes, CombinBeam0Nonsense,
                         ::testing::Values(NonsenseRow{"NegativeWebThickness", "Text4", "-6"},
                                           NonsenseRow{"ZeroHeight", "Text1", "0"},
                                           NonsenseRow{"BottomFlangeAsThickAsTheBeam", "Text5", "250"},
                                           NonsenseRow{"NegativeHaunch", "Text9", "-150"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CombinBeam0Test, NoTextEverShowsANonFiniteNumber) {
  // All five fields are tried with all eight inputs, 40 rounds in all. Fields are never reset, so
  // later rounds run with earlier fields left at "1e-300", the last input.
  const char* inputs[] = {"", "-", "1e308", "-1e308", "1E400", "0", "-250", "1e-300"};
  for (const char* field : {"Text1", "Text4", "Text7", "Text8", "Text9"})
    for (const char* input : inputs) {
      edit(field)->setText(QString::fromLatin1(input));
      click("Command1");
      click("Command4");
      for (const char* name : kResultLabels) {
        // Lowercasing catches "NaN", "Inf" and "INF" with one pair of contains checks.
        const QString t = text(name).toLower();
        EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf"))) << field << input << name;
      }
      // Only "inf" is checked in Label21; the result labels are also checked for "nan".
      EXPECT_FALSE(text("Label21").toLower().contains(QStringLiteral("inf")));
    }
}

TEST_F(CombinBeam0Test, StatusBarAndAboutLink) {
  const QStatusBar* bar = w->statusBar();
  ASSERT_NE(bar, nullptr);
  bool edition = false, title = false;
  // Every QLabel under the status bar is searched, and |= keeps a match once found, so label order
  // does not matter.
  for (const QLabel* l : bar->findChildren<QLabel*>()) {
    edition |= l->text() == QStringLiteral("04-06-14 Edition    ");
    title |= l->text() == QStringLiteral("Kelvra之组合梁截面特性");
  }
  EXPECT_TRUE(edition);
  EXPECT_TRUE(title);
  int opened = 0;
  // The about action is replaced by a counter, so a click only counts.
  CombinBeam0::openAbout = [&opened] { ++opened; };
  ui::LinkLabel* link = childOf<ui::LinkLabel>(w, "Label65");
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_EQ(opened, 1);
  // Under the mouse the link changes its colours; off it, it is as it opened.
  const QPalette atStart = link->palette();
  // Local, scene and global positions are given, and the event goes straight to the link, so no
  // real mouse movement is needed.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
  QCoreApplication::sendEvent(link, &enter);
  // Under the mouse the text is pure blue and the background differs. After Leave, both must equal
  // the palette taken before Enter.
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_NE(link->palette().color(QPalette::Window), atStart.color(QPalette::Window));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(link, &leave);
  EXPECT_EQ(link->palette().color(QPalette::WindowText), atStart.color(QPalette::WindowText));
  EXPECT_EQ(link->palette().color(QPalette::Window), atStart.color(QPalette::Window));
}

TEST_F(CombinBeam0Test, TabReachesTheAboutLinkAndEnterOpensIt) {
  int opened = 0;
  CombinBeam0::openAbout = [&opened] { ++opened; };
  ASSERT_TRUE(test::activate(w));
  ui::LinkLabel* link = childOf<ui::LinkLabel>(w, "Label65");
  edit("Text1")->setFocus();
  // At most 60 Tab presses from Text1; if the tab chain never reaches the link, the loop ends and
  // the ASSERT fails instead of looping forever.
  for (int i = 0; i < 60 && QApplication::focusWidget() != link; ++i)
    test::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), link);
  // Return on the focused link must open it exactly once.
  test::pressKey(link, Qt::Key_Return);
  EXPECT_EQ(opened, 1);
}

TEST_F(CombinBeam0Test, ResultsAreAnnouncedWithCaptionValueAndUnit) {
  click("Command1");
  // Six of the twelve results are checked; their values are the start results shown after
  // Command1, joined with caption and unit.
  const std::pair<const char*, const char*> announced[] = {{"Label7", "混凝土弹性模量Ec： 25500 N/mm2"},
                                                           {"Label9", "弹性模量比值 αE： 8.08"},
                                                           {"Label10", "As： 43.8 cm2"},
                                                           {"Label16", "Yx： 38.27 cm"},
                                                           {"Label17", "Io： 50158.96 cm4"},
                                                           {"Label19", "Wos： 1310.56 cm3"}};
  for (const auto& [name, expected] : announced) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(expected)) << name;
  }
}

// Each frame is announced by its own title, the frames inside "计算结果" included.
TEST_F(CombinBeam0Test, FramesAreAnnouncedByTheirOwnTitles) {
  // Frame4 and Frame5 are checked for their own titles, not the title of Frame3.
  const std::pair<const char*, QString> frames[] = {
      {"Frame1", QStringLiteral("基本几何参数")},       {"Frame2", QStringLiteral("相关参数")},
      {"Frame3", QStringLiteral("计算结果")},           {"Frame4", QStringLiteral("钢结构部分的特性")},
      {"Frame5", QStringLiteral("组合截面的截面特性")}, {"Frame6", QStringLiteral("说明")}};
  for (const auto& [name, title] : frames) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(childOf<QWidget>(w, name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(QAccessible::Name), title) << name;
  }
}

TEST_F(CombinBeam0Test, PrintAsksFirst) {
  // Answers are used in order: No for the first Command3, so nothing prints; Yes for the second,
  // so one print.
  dialogs.answers = {ui::Answer::No, ui::Answer::Yes};
  click("Command3");
  EXPECT_EQ(dialogs.prints, 0);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("你确定要打印此界面吗？"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Question);
  // The question defaults to No, so confirming without a choice does not print.
  EXPECT_EQ(dialogs.lastMessage().defaultButton, ui::Answer::No);
  click("Command3");
  EXPECT_EQ(dialogs.prints, 1);
}

TEST_F(CombinBeam0Test, ExitClosesAndTheNextOpeningStartsAfresh) {
  edit("Text1")->setText(QStringLiteral("400"));
  click("Command2");
  // Posted deferred deletions are flushed so the closed window is destroyed before findWindow
  // looks for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<CombinBeam0>(), nullptr);
  w = ui::openWindow<CombinBeam0>();
  // The reopened window shows the start height 250, not the 400 typed before closing.
  EXPECT_EQ(edit("Text1")->text(), QStringLiteral("250"));
}

// The calculation book holds the inputs and results of the section calculated, and is refused while
// the fields shown have not been calculated.
TEST_F(CombinBeam0Test, CalculationBookOfTheCalculatedSection) {
  // QTemporaryDir removes its directory and the written files when the test ends.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("组合梁.odt"));
  dialogs.savePaths = {path, path};
  click("CommandBook");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请先计算！"));
  // The refused request must not create the file.
  EXPECT_FALSE(QFile::exists(path));

  click("Command1");
  click("CommandBook");
  const auto xml = ui::odtContent(path);
  // odtContent returns an optional; it is asserted before dereferencing.
  ASSERT_TRUE(xml.has_value());
  // The expected texts include the slab width 1500, the grade C20 and the start results Io
  // 50158.96 and 4277.15.
  for (const QString& expected :
       {QStringLiteral("组合梁截面特性"), QStringLiteral("钢梁高度 hs"), QStringLiteral("1500"),
        QStringLiteral("混凝土强度"), QStringLiteral("C20"), QStringLiteral("考虑混凝土徐变"),
        QStringLiteral("50158.96"), QStringLiteral("4277.15"), QStringLiteral("组合截面")})
    EXPECT_TRUE(xml->contains(expected)) << expected.toStdString();

  if (const char* shots = std::getenv("OSTREL_SNAPSHOT_DIR")) {
    dialogs.savePaths = {QString::fromLocal8Bit(shots) + QStringLiteral("/CombinBeam0-book.pdf")};
    click("CommandBook");
  }
  edit("Text1")->setText(QStringLiteral("300"));
  // The count is taken here because the snapshot branch may have clicked CommandBook once more.
  const qsizetype before = dialogs.messages.size();
  click("CommandBook");
  ASSERT_EQ(dialogs.messages.size(), before + 1);
  // After Text1 changes, the book is refused again, as the axis is in the calculation test.
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请先计算！"));
}

// The book lists the replacement section and its tolerance once one has been found, as shown.
TEST_F(CombinBeam0Test, CalculationBookListsTheReplacementOnceFound) {
  QTemporaryDir dir;
  const QString before = dir.filePath(QStringLiteral("before.odt"));
  const QString after = dir.filePath(QStringLiteral("after.odt"));
  click("Command1");
  dialogs.savePaths = {before};
  click("CommandBook");
  const auto withoutReplacement = ui::odtContent(before);
  ASSERT_TRUE(withoutReplacement.has_value());
  // Before any replacement, the book holds neither the replacement heading nor the tolerance.
  EXPECT_FALSE(withoutReplacement->contains(QStringLiteral("替换截面")));
  EXPECT_FALSE(withoutReplacement->contains(QStringLiteral("误差率")));

  click("Command4");
  ASSERT_FALSE(text("Label21").isEmpty());
  dialogs.savePaths = {after};
  click("CommandBook");
  const auto withReplacement = ui::odtContent(after);
  ASSERT_TRUE(withReplacement.has_value());
  // A run of blanks is written as one blank and a count in the document: the section is looked for
  // from its last run on.
  for (const QString& expected :
       {QStringLiteral("替换截面"), text("Label21").section(QStringLiteral("  "), -1), text("Label24")})
    EXPECT_TRUE(withReplacement->contains(expected)) << expected.toStdString();
}

}  // namespace
}  // namespace ostrel::combinbeam
