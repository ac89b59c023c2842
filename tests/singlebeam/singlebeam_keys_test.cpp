// The single-span window from the keyboard and for a screen reader, and checks without a number.
#include <QAccessible>
#include <QPushButton>

#include "common/numtext.h"
#include "singlebeam/singlebeam_window_fixture.h"
#include "support/keys.h"
#include "ui/fields.h"
#include "ui/form.h"

namespace ostrel::singlebeam {
namespace {

using ui::Icon;

class SingleBeamKeys : public SingleBeamWindow {
 protected:
  void expectInputErrorAndNoVerdict() {
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
    for (const char* l : {"Label17", "Label15", "Label28", "Label30", "Label31", "Label33"})
      EXPECT_EQ(text(l), "") << l;
    EXPECT_FALSE(w->lastResult().calculated);
  }
  void calculate() { w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }
};

struct NoNumber {
  const char* name;
  const char* field;
  const char* typed;
};

class SingleBeamNoNumber : public SingleBeamKeys, public ::testing::WithParamInterface<NoNumber> {};

TEST_P(SingleBeamNoNumber, GivesTheInputErrorAndNoVerdict) {
  type(GetParam().field, GetParam().typed);
  calculate();
  expectInputErrorAndNoVerdict();
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Fields, SingleBeamNoNumber,
                         ::testing::Values(NoNumber{"emptySpan", "Text2", ""}, NoNumber{"blankSpan", "Text2", "  "},
                                           NoNumber{"lettersSpan", "Text2", "abc"},
                                           NoNumber{"fullWidthDigitSpan", "Text2", "６"},
                                           NoNumber{"signOnlyLoad", "Text6", "-"}, NoNumber{"emptyIx", "Text19", ""}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A span of 0 used to pass: stored as 0.0001 it gave RA = RB = Pd / 2 with no moment and " ok! " on
// every line. A beam has a span, so 0 is now refused like any size no beam has.
struct Nonsense {
  const char* name;
  const char* key;
  const char* field;
  const char* typed;
};

class SingleBeamNonsense : public SingleBeamKeys, public ::testing::WithParamInterface<Nonsense> {};

TEST_P(SingleBeamNonsense, IsRefusedWithTheFocusOnItsField) {
  const Nonsense& t = GetParam();
  pick("Combo7", "自定义");
  type("Text1", t.key);
  type("Text3", "2");
  type("Text4", "4");
  ASSERT_TRUE(test::activate(w));
  calculate();
  ASSERT_TRUE(w->lastResult().calculated);
  const std::string shownRA = text("Label17");
  const std::string shownSigma = text("Label15");
  if (edit(t.field))
    type(t.field, t.typed);
  else
    typeCombo(t.field, t.typed);
  dialogs.messages.clear();
  calculate();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  QWidget* field = widget(t.field);
  QWidget* focused = QApplication::focusWidget();
  EXPECT_TRUE(focused == field || (focused && focused->parentWidget() == field));
  EXPECT_EQ(text("Label17"), shownRA);
  EXPECT_EQ(text("Label15"), shownSigma);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SingleBeamNonsense,
    ::testing::Values(Nonsense{"negativeSpan", "1-1", "Text2", "-6"}, Nonsense{"zeroSpan", "1-2", "Text2", "0"},
                      Nonsense{"zeroSpanWritten", "1-1", "Text2", " 0.0 "}, Nonsense{"negativeA", "1-2", "Text3", "-2"},
                      Nonsense{"negativeB", "1-2", "Text4", "-4"}, Nonsense{"negativeIx", "1-1", "Text19", "-11221.81"},
                      Nonsense{"negativeWx", "1-1", "Text20", "-641.24"}, Nonsense{"zeroSx", "1-1", "Text21", "0"},
                      Nonsense{"zeroFlange", "1-1", "Text23", "0"}, Nonsense{"negativeWeb", "1-1", "Text15", "-6"},
                      Nonsense{"negativeGammaX", "1-1", "Combo8", "-1.05"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A typed 0 in a length the case uses is the described guard: held as 0.0001, the force stands at
// the support.
TEST_F(SingleBeamKeys, AZeroLengthOfTheCaseIsHeldAsATenThousandth) {
  clickCase(1, "1-2");
  type("Text3", "0");
  type("Text4", "6");
  dialogs.messages.clear();
  calculate();
  ASSERT_TRUE(w->lastResult().calculated);
  EXPECT_EQ(w->input().lengths.a, 0.0001);
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("校核结果"));
  EXPECT_EQ(text("Label17"), "93.6");  // Pd·b/L with b = 6: the whole force at A
}

// Every bound field of the check, as the field table lists it: a text without a number in a field
// that takes part (enabled and shown) stops the check, with the focus on that field and the earlier
// results kept; in a field that does not take part it is passed over.
TEST_F(SingleBeamKeys, EveryBoundFieldThatTakesPartRefusesATextWithoutANumber) {
  clickCase(1, "1-9");  // a, b and c take part, uniform loads shown
  type("Text3", "2");
  type("Text4", "4");
  type("Text5", "1");
  pick("Combo7", "自定义");
  ASSERT_TRUE(test::activate(w));
  calculate();
  ASSERT_TRUE(w->lastResult().calculated);
  const std::string shownRA = text("Label17");
  int judged = 0;
  for (const ui::FieldSpec& spec : w->fieldTable().specs()) {
    if (!spec.options.store) continue;
    EXPECT_FALSE(spec.options.caption.isEmpty()) << spec.objectName;
    const std::string name = spec.objectName;
    if (name == "Text1" || name == "Combo10") continue;  // a key and a list, no numbers
    QWidget* field = widget(spec.objectName);
    const bool takesPart = field->isEnabled() && field->isVisibleTo(w);
    const std::string original = text(spec.objectName);
    if (edit(spec.objectName))
      type(spec.objectName, "abc");
    else
      typeCombo(spec.objectName, "abc");
    dialogs.messages.clear();
    calculate();
    if (takesPart) {
      ++judged;
      ASSERT_EQ(dialogs.messages.size(), 1u) << name;
      EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！")) << name;
      QWidget* focused = QApplication::focusWidget();
      EXPECT_TRUE(focused == field || (focused && focused->parentWidget() == field)) << name;
      EXPECT_EQ(text("Label17"), shownRA) << name;
    } else {
      ASSERT_FALSE(dialogs.messages.empty()) << name;
      EXPECT_EQ(dialogs.messages.front().title, QStringLiteral("校核结果")) << name;
    }
    if (edit(spec.objectName))
      type(spec.objectName, original.c_str());
    else
      typeCombo(spec.objectName, original.c_str());
  }
  // Span, a, b, c, the uniform frame's four boxes and two factors, Ix, Wx, Sx, tf, tw and γx.
  EXPECT_EQ(judged, 16);
}

TEST_F(SingleBeamKeys, OnlyTheLengthBoxesTheCaseUsesMustHoldANumber) {
  // 1-1 leaves a, b, c disabled and empty: the check runs.
  calculate();
  EXPECT_TRUE(w->lastResult().calculated);
  EXPECT_FALSE(text("Label17").empty());

  // 1-2 uses a and b: an empty a stops it and keeps the earlier results.
  const std::string shownRA = text("Label17");
  clickCase(1, "1-2");
  type("Text4", "4");
  dialogs.messages.clear();
  calculate();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(text("Label17"), shownRA);
}

TEST_F(SingleBeamKeys, EnterInAFieldOrAFactorRunsTheCalculation) {
  ASSERT_TRUE(test::activate(w));
  edit("Text2")->setFocus();
  test::pressKey(edit("Text2"), Qt::Key_Return);
  EXPECT_FALSE(text("Label17").empty());
  EXPECT_TRUE(w->lastResult().calculated);

  const std::string firstRA = text("Label17");
  type("Text6", "72");
  QLineEdit* factor = combo("Combo1")->lineEdit();
  factor->setFocus();
  const int items = combo("Combo1")->count();
  test::pressKey(factor, Qt::Key_Enter);
  EXPECT_EQ(combo("Combo1")->count(), items);  // Enter adds nothing to the list
  EXPECT_NE(text("Label17"), firstRA);
  EXPECT_EQ(text("Label17"), plainText(w->lastResult().RA));
}

TEST_F(SingleBeamKeys, AboutLinkIsReachedWithTabAndOpenedWithEnter) {
  static int opened = 0;
  opened = 0;
  SingleBeam_main::openAbout = [] { ++opened; };
  QWidget* link = widget("Label65");
  ASSERT_TRUE(link->focusPolicy() & Qt::TabFocus);
  ASSERT_TRUE(test::activate(w));
  // Tab from the field before it in the header reaches the link.
  bool reached = false;
  edit("Text24")->setFocus();
  for (int i = 0; i < 6 && !reached; ++i) {
    test::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    reached = QApplication::focusWidget() == link;
  }
  ASSERT_TRUE(reached);
  test::pressKey(link, Qt::Key_Return);
  EXPECT_EQ(opened, 1);
  SingleBeam_main::openAbout = nullptr;
}

TEST_F(SingleBeamKeys, TheNoteWrapsAfterItsPhraseNotInsideAWord) {
  QLabel* note = label("Label16_18");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->text().contains(QLatin1Char(' ')));
  EXPECT_TRUE(note->wordWrap());
  // The first line holds "…局部稳定，" whole, and the rest goes on a second line.
  const QFontMetrics m(note->font());
  const int room = note->contentsRect().width();
  EXPECT_GE(room, m.horizontalAdvance(QStringLiteral("说明：本子程序未计入梁的整体稳定及局部稳定，")));
  EXPECT_LT(room, m.horizontalAdvance(QStringLiteral("说明：本子程序未计入梁的整体稳定及局部稳定，在")));
}

// After the starting check a screen reader says each result with its caption and unit, each verdict
// with what it judges, and each result frame by its title.
TEST_F(SingleBeamKeys, ResultsAreAnnouncedWithCaptionAndUnit) {
  calculate();
  const std::pair<const char*, const char*> expected[] = {
      {"Label17", "支座反力RA 46.8 KN"},
      {"Label18", "支座反力RB 46.8 KN"},
      {"Label19", "最大弯矩Mmax 140.4 KN.M"},
      {"Label15", "弯曲正应力σmax 208.52 N/mm2"},
      {"Label20", "A处剪应力τA 24.83 N/mm2"},
      {"Label21", "B处剪应力τB 24.83 N/mm2"},
      {"Label28", "最大挠度fmax 14.02 mm"},
      {"Label29", "相对挠度ν 1/428.1"},
      {"Label30", "弯曲正应力验算  ok! "},
      {"Label33", "挠度验算  ok! "},
      {"Frame2", "内力计算结果"},
      {"Frame6", "强度及刚度验算结果"},
  };
  for (const auto& [name, spoken] : expected) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(spoken)) << name;
  }
}

TEST_F(SingleBeamKeys, SectionDesignationIsAnnouncedWithItsText) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label("Label25"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("H型钢：350*200*6*8"));
  if (const char* png = std::getenv("OSTREL_SINGLEBEAM_PNG")) w->grab().save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace ostrel::singlebeam
