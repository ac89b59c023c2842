/*
 * Drives the effective-width window CombinBeam_be, opened from the composite-beam window of
 * CombinBeamWindowTest, and checks what it shows and what it hands back. Each test opens it with
 * openWidthWindow, types into Text1 to Text4, picks Option1 to Option4, and presses Command1 to
 * calculate, Command2 to cancel or Command3 to return. It then reads the width shown in Label8 and
 * the composite window's Text7. Refusals are read from the messages recorded in dialogs.
 */
#include <QCoreApplication>
#include <QEvent>

#include "combinbeam_window_fixture.h"
#include "support/keys.h"

namespace ostrel::combinbeam {
namespace {

class CombinBeamBeTest : public CombinBeamWindowTest {
 protected:
  // Each helper finds the open width window again on every call instead of holding a pointer, so
  // it keeps working after a window is closed and another is opened.
  QLineEdit* beEdit(const char* name) const { return childOf<QLineEdit>(ui::findWindow<CombinBeam_be>(), name); }
  QString beLabel(const char* name) const { return childOf<QLabel>(ui::findWindow<CombinBeam_be>(), name)->text(); }
  void beClick(const char* name) const { childOf<QPushButton>(ui::findWindow<CombinBeam_be>(), name)->click(); }
  void beChoose(const char* name) const { childOf<QRadioButton>(ui::findWindow<CombinBeam_be>(), name)->click(); }
  // A closed window is only deleted later; delivering the posted DeferredDelete events here
  // destroys it now, so findWindow stops finding it.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// With the defaults, b0 300 plus overhangs 600 and 600 gives 1500, and calculating again gives the
// same. Text4 is disabled because the equal-overhang option starts chosen.
TEST_F(CombinBeamBeTest, OpensWithItsStartTextsAndTheSlabThicknessOfTheCompositeWindow) {
  CombinBeam_be* be = openWidthWindow();
  ASSERT_NE(be, nullptr);
  EXPECT_EQ(be->windowTitle(), QStringLiteral("计算宽度be"));
  // The slab thickness comes from the composite window when this window opens; its default there
  // is 100.
  EXPECT_EQ(be->slabThickness(), 100.0f);
  EXPECT_EQ(beEdit("Text1")->text(), QStringLiteral("300"));
  EXPECT_EQ(beEdit("Text2")->text(), QStringLiteral("6000"));
  EXPECT_EQ(beEdit("Text3")->text(), QStringLiteral("600"));
  EXPECT_EQ(beEdit("Text4")->text(), QStringLiteral("600"));
  EXPECT_EQ(beLabel("Label8"), QStringLiteral("1500"));
  EXPECT_FALSE(beEdit("Text4")->isEnabled());
  EXPECT_TRUE(beEdit("Text2")->isEnabled());
  beClick("Command1");
  EXPECT_EQ(beLabel("Label8"), QStringLiteral("1500"));
}

// The overhang rule through the window: slab thickness in the composite window, then the span.
struct OverhangRow {
  const char* name;
  const char* hc1;
  const char* span;
  bool equal;
  const char* b1;  // Text3 after the span is typed
  const char* b2;  // Text4
  const char* be;  // Label8 after "计  算"
};
class CombinBeamBeOverhang : public CombinBeamBeTest, public ::testing::WithParamInterface<OverhangRow> {};
TEST_P(CombinBeamBeOverhang, SpanGivesTheOverhang) {
  const OverhangRow& r = GetParam();
  // Text8 has to be set before opening, because the slab thickness is taken when the width window
  // opens.
  edit("Text8")->setText(QString::fromLatin1(r.hc1));
  openWidthWindow();
  if (!r.equal) {
    beChoose("Option2");
    // With unequal overhangs, b1 is typed as 500 before the span change, and the row expects it to
    // stay 500.
    beEdit("Text3")->setText(QStringLiteral("500"));
  }
  // Retyped: the span field is cleared and the span typed, so its change runs even for "6000".
  beEdit("Text2")->clear();
  beEdit("Text2")->setText(QString::fromLatin1(r.span));
  EXPECT_EQ(beEdit("Text3")->text(), QString::fromLatin1(r.b1));
  EXPECT_EQ(beEdit("Text4")->text(), QString::fromLatin1(r.b2));
  EXPECT_EQ(beEdit("Text4")->isEnabled(), !r.equal);
  beClick("Command1");
  EXPECT_EQ(beLabel("Label8"), QString::fromLatin1(r.be));
}
// Label8 is b0 + b1 + b2 with b0 300: 300+600+600 = 1500, 300+1000+1000 = 2300 and 300+500+1000 =
// 1800. With hc1 100 a span of 6000 leaves the overhang at 600, while hc1 200 gives 1000. Span
// 6003 gives 1000.5, which is shown as 1001 and summed as 300+1001+1001 = 2302.
INSTANTIATE_TEST_SUITE_P(
    Rule, CombinBeamBeOverhang,
    ::testing::Values(OverhangRow{"SlabLimitsEqual", "100", "6000", true, "600", "600", "1500"},
                      OverhangRow{"SpanLimitsEqual", "200", "6000", true, "1000", "1000", "2300"},
                      OverhangRow{"HalfSixthRoundsUp", "200", "6003", true, "1001", "1001", "2302"},
                      OverhangRow{"UnequalOnlyB2Follows", "200", "6000", false, "500", "1000", "1800"},
                      // A span without a number is refused by "计  算 &C" (CombinBeamBeNoNumber).
                      OverhangRow{"ZeroSpanNoOverhang", "100", "0", true, "0", "0", "300"}),
    [](const auto& i) { return std::string(i.param.name); });

// Going back to equal overhangs does not copy b1 into b2 at once, so the 450 stays. Only the next
// change of Text3 copies its 700 across.
TEST_F(CombinBeamBeTest, EqualOptionCopiesB1IntoB2OnlyFromTheNextChange) {
  openWidthWindow();
  beChoose("Option2");
  EXPECT_TRUE(beEdit("Text4")->isEnabled());
  beEdit("Text4")->setText(QStringLiteral("450"));
  beChoose("Option1");
  EXPECT_FALSE(beEdit("Text4")->isEnabled());
  EXPECT_EQ(beEdit("Text4")->text(), QStringLiteral("450"));
  beEdit("Text3")->setText(QStringLiteral("700"));
  EXPECT_EQ(beEdit("Text4")->text(), QStringLiteral("700"));
}

// Direct input (Option4) disables the span. Unequal overhangs (Option2) enable b2 even then, and
// Option3 enables the span again.
TEST_F(CombinBeamBeTest, DirectInputLocksTheSpan) {
  openWidthWindow();
  beChoose("Option4");
  EXPECT_FALSE(beEdit("Text2")->isEnabled());
  EXPECT_FALSE(beEdit("Text4")->isEnabled());
  beChoose("Option2");
  EXPECT_TRUE(beEdit("Text4")->isEnabled());
  beChoose("Option3");
  EXPECT_TRUE(beEdit("Text2")->isEnabled());
  EXPECT_TRUE(beEdit("Text4")->isEnabled());
}

// 250.5 + 600 + 600 = 1450.5. Return closes the window and writes that figure into Text7.
TEST_F(CombinBeamBeTest, ReturnAfterACalculationWritesTheWidthIntoTheCompositeWindow) {
  openWidthWindow();
  beEdit("Text1")->setText(QStringLiteral("250.5"));
  beClick("Command1");
  EXPECT_EQ(beLabel("Label8"), QStringLiteral("1450.5"));
  beClick("Command3");
  settle();
  EXPECT_EQ(ui::findWindow<CombinBeam_be>(), nullptr);
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1450.5"));
  // The composite window reads it as its be.
  EXPECT_EQ(w->currentInput().be, 1450.5);
}

// Without a calculation here there is no width to hand back: the composite window keeps its own.
// (It used to be emptied, and the next calculation silently gave the bare steel.)
TEST_F(CombinBeamBeTest, ReturnWithoutACalculationLeavesTheWidthField) {
  // The composite window's own width is set before opening, so the test can show it is kept.
  edit("Text7")->setText(QStringLiteral("1200"));
  openWidthWindow();
  beClick("Command3");
  settle();
  EXPECT_EQ(ui::findWindow<CombinBeam_be>(), nullptr);
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1200"));
  EXPECT_EQ(w->currentInput().be, 1200.0);
}

// The calculation with b0 100 gives 1300, but neither Command2 nor the close box carries it back,
// so Text7 keeps its default 1500.
TEST_F(CombinBeamBeTest, CancelAndTheCloseBoxWriteNothing) {
  openWidthWindow();
  beEdit("Text1")->setText(QStringLiteral("100"));
  beClick("Command1");
  beClick("Command2");
  settle();
  EXPECT_EQ(ui::findWindow<CombinBeam_be>(), nullptr);
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1500"));
  CombinBeam_be* be = openWidthWindow();
  beClick("Command1");
  be->close();
  settle();
  EXPECT_EQ(ui::findWindow<CombinBeam_be>(), nullptr);
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1500"));
}

// 300 + 1e308 + 1e308 is beyond the range of a double, so the calculation is refused and Label8
// keeps 1500.
TEST_F(CombinBeamBeTest, OverflowingSumSaysSoAndKeepsTheLastWidth) {
  openWidthWindow();
  beChoose("Option2");
  beEdit("Text1")->setText(QStringLiteral("1e308"));
  beEdit("Text3")->setText(QStringLiteral("1e308"));
  beClick("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(beLabel("Label8"), QStringLiteral("1500"));
  // Nothing was worked out, so nothing is handed back.
  edit("Text7")->setText(QStringLiteral("1200"));
  beClick("Command3");
  settle();
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1200"));
}

// A width without a number is refused by "计  算 &C": the input error, the focus on the field, the
// width shown and the width to be returned as they were.
struct BeNoNumberRow {
  const char* name;
  const char* field;
  const char* text;
  bool unequal;  // "b1≠b2", so b2 is typed
};
class CombinBeamBeNoNumber : public CombinBeamBeTest, public ::testing::WithParamInterface<BeNoNumberRow> {};
// A first calculation with b0 200 gives 200+600+600 = 1400, so there is a width to keep. The
// refused field must then leave that width shown and returned.
TEST_P(CombinBeamBeNoNumber, IsRefused) {
  const BeNoNumberRow& r = GetParam();
  CombinBeam_be* be = openWidthWindow();
  // The window must be active for focusWidget to report where the refusal put the focus.
  ASSERT_TRUE(test::activate(be));
  beEdit("Text1")->setText(QStringLiteral("200"));
  beClick("Command1");
  ASSERT_EQ(beLabel("Label8"), QStringLiteral("1400"));
  if (r.unequal) beChoose("Option2");
  beEdit(r.field)->setText(QString::fromUtf8(r.text));
  // The earlier messages are cleared, so the one counted is the refusal.
  dialogs.messages.clear();
  beClick("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(be->focusWidget(), beEdit(r.field));
  EXPECT_EQ(beLabel("Label8"), QStringLiteral("1400"));
  beClick("Command3");
  settle();
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("1400"));
}
// The rows cover an empty b0, letters in the span, full-width digits in b1, and letters in b2,
// which needs the unequal option so Text4 is enabled.
INSTANTIATE_TEST_SUITE_P(Fields, CombinBeamBeNoNumber,
                         ::testing::Values(BeNoNumberRow{"EmptyB0", "Text1", "", false},
                                           BeNoNumberRow{"LettersInSpan", "Text2", "abc", false},
                                           BeNoNumberRow{"FullWidthB1", "Text3", "\uFF16\uFF10\uFF10", false},
                                           BeNoNumberRow{"LettersInB2", "Text4", "b2", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The span change alone rewrites b1 to -999. Calculating then refuses it with the input error and
// leaves the width at 1500.
TEST_F(CombinBeamBeTest, ANegativeSpanGivesOverhangsThatAreRefused) {
  openWidthWindow();
  beEdit("Text2")->setText(QStringLiteral("-6000"));
  EXPECT_EQ(beEdit("Text3")->text(), QStringLiteral("-999"));
  beClick("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(beLabel("Label8"), QStringLiteral("1500"));
}

// The composite window is closed first. Calculating and returning must then still close the width
// window with nothing to write into.
TEST_F(CombinBeamBeTest, ReturnAfterTheCompositeWindowClosedWritesNowhere) {
  CombinBeam_be* be = openWidthWindow();
  ASSERT_NE(be, nullptr);
  w->close();
  settle();
  EXPECT_EQ(ui::findWindow<CombinBeam0>(), nullptr);
  beClick("Command1");
  beClick("Command3");
  settle();
  EXPECT_EQ(ui::findWindow<CombinBeam_be>(), nullptr);
}

}  // namespace
}  // namespace ostrel::combinbeam
