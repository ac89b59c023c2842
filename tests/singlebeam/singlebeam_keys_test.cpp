// The single-span window from the keyboard and for a screen reader, and checks without a number.
#include <QAccessible>
#include <QPushButton>

#include "singlebeam/singlebeam_window_fixture.h"
#include "support/keys.h"
#include "common/numtext.h"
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
    for (const char* l : {"Label17", "Label15", "Label28", "Label30", "Label31", "Label33"}) EXPECT_EQ(text(l), "") << l;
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
                                           NoNumber{"signOnlyLoad", "Text6", "-"},
                                           NoNumber{"emptyIx", "Text19", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleBeamKeys, ATypedZeroSpanIsANumberAndRunsTheCheckWithItsGuard) {
  // 1-1 with the starting loads (Pd = 93.6 kN): the span of 0 is stored as 0.0001, so RA = RB =
  // Pd / 2, the moment and the deflection round to 0, and nothing fails.
  type("Text2", "0");
  dialogs.messages.clear();
  calculate();
  EXPECT_EQ(w->input().lengths.L, 0.0001);
  ASSERT_TRUE(w->lastResult().calculated);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("校核结果"));
  EXPECT_NE(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(text("Label17"), "46.8");
  EXPECT_EQ(text("Label18"), "46.8");
  EXPECT_EQ(text("Label19"), "0");
  EXPECT_EQ(text("Label28"), "0");
  for (const char* l : {"Label30", "Label31", "Label32", "Label33"}) EXPECT_EQ(text(l), " ok! ") << l;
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

TEST_F(SingleBeamKeys, SectionDesignationIsAnnouncedWithItsText) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label("Label25"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("H型钢：350*200*6*8"));
  if (const char* png = std::getenv("OSTREL_SINGLEBEAM_PNG")) w->grab().save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace ostrel::singlebeam
