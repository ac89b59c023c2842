// The single-span beam window: start state, case choice, loads, calculation and awkward input.
#include <QAccessible>
#include <QFocusEvent>
#include <QRegularExpression>
#include <cstdlib>

#include "singlebeam/beamcase_drawing.h"
#include "singlebeam/singlebeam_window_fixture.h"
#include "ui/form.h"

namespace ostrel::singlebeam {
namespace {

using ui::Icon;

const char* const kResultLabels[] = {"Label17", "Label18", "Label19", "Label15", "Label20", "Label21",
                                     "Label28", "Label29", "Label30", "Label31", "Label32", "Label33"};

// The load state: case 1-1 with only the simply supported gallery and the force frame shown, the
// a, b and c boxes disabled and empty, and the section property boxes read-only because the
// starting section comes from a table rather than being typed in the custom mode.
TEST_F(SingleBeamWindow, StartsOnCase1_1WithForceFrameAndNoLengthsButL) {
  EXPECT_EQ(text("Text1"), "1-1");
  EXPECT_EQ(static_cast<BeamCaseView*>(widget("Image1"))->caseKey(), "1-1");
  EXPECT_EQ(shownLoadFrame(), 3);
  EXPECT_FALSE(list(1)->isHidden());
  for (int i : {2, 3, 4}) EXPECT_TRUE(list(i)->isHidden()) << i;
  for (const char* box : {"Text3", "Text4", "Text5"}) {
    EXPECT_FALSE(edit(box)->isEnabled()) << box;
    EXPECT_TRUE(edit(box)->text().isEmpty()) << box;
  }
  for (const char* box : {"Text19", "Text20", "Text21", "Text22", "Text23", "Text15"})
    EXPECT_TRUE(edit(box)->isReadOnly()) << box;
  // The starting section, which the sizing tests also take as the value left in place after Esc.
  EXPECT_EQ(text("Label25"), "H型钢：350*200*6*8");
  // Nothing has been calculated yet, so every result and verdict label is empty.
  for (const char* l : kResultLabels) EXPECT_EQ(text(l), "") << l;
  // Lengths never typed reach the library as 0.0001, never as 0.
  EXPECT_EQ(w->input().lengths, (CaseLengths{6.0, 0.0001, 0.0001, 0.0001}));
  // The default strengths 215 and 125 are what the starting ratios 208.52 / 215 and 24.83 / 125
  // are divided by.
  EXPECT_EQ(w->input().f, 215);
  EXPECT_EQ(w->input().fv, 125);
  // Read through the dynamic "text" property because widget() returns a plain QWidget; the
  // trailing spaces are part of the expected text.
  EXPECT_EQ(widget("StatusBar1_Panel4")->property("text").toString(), QStringLiteral("03-12-22 Edition    "));
}

// A gallery's pictures are drawn the first time it is shown: at opening only the simply supported
// one has them; each other kind's gallery has them once chosen, and each picture is its own case's.
TEST_F(SingleBeamWindow, GalleriesHoldEachKindsCasesInOrderWithPictures) {
  // Cases per support kind, indexed by kind with slot 0 unused: 15 + 14 + 14 + 12 gives 55 cases
  // in all.
  const int sizes[] = {0, 15, 14, 14, 12};
  const char* prefixes[] = {"", "简支", "简/固", "两端固定", "悬挑"};
  // Before any other kind is chosen, the galleries of kinds 2 to 4 have only null icons, because
  // their pictures are drawn on first showing.
  for (int kind = 2; kind <= 4; ++kind)
    for (int i = 0; i < list(kind)->count(); ++i) EXPECT_TRUE(list(kind)->item(i)->icon().isNull()) << kind << i;
  for (int kind = 1; kind <= 4; ++kind) {
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // the test emits it itself to run the window's handler as a real pick would.
    combo("Combo11")->setCurrentIndex(kind - 1);
    emit combo("Combo11")->activated(kind - 1);
    ASSERT_EQ(list(kind)->count(), sizes[kind]) << kind;
    for (int i = 0; i < sizes[kind]; ++i) {
      // The key is built from kind and position; for example, kind 3, row 0 gives "3-1".
      const QString key = QStringLiteral("%1-%2").arg(kind).arg(i + 1);
      QListWidgetItem* item = list(kind)->item(i);
      EXPECT_EQ(item->data(Qt::UserRole).toString(), key);
      EXPECT_EQ(item->text(), QString::fromUtf8(prefixes[kind]) + key);
      const QSize size = list(kind)->iconSize();
      ASSERT_FALSE(item->icon().isNull()) << key.toStdString();
      // The icon is rendered at the list's icon size and device pixel ratio 1, then compared with
      // a freshly drawn icon-detail picture; both are converted to RGB32 so that a difference in
      // pixel format alone does not fail the test.
      EXPECT_EQ(
          item->icon().pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_RGB32),
          beamCasePixmap(key.toStdString(), size, CaseDetail::Icon).toImage().convertToFormat(QImage::Format_RGB32))
          << key.toStdString();
      EXPECT_FALSE(item->flags() & Qt::ItemIsEditable) << key.toStdString();
    }
  }
}

// A key of another kind typed into the key box shows that kind's gallery with its pictures drawn and
// the case marked in it.
TEST_F(SingleBeamWindow, TypedKeyOfAnUnshownKindShowsItsGalleryWithPictures) {
  for (const char* key : {"2-5", "3-14", "4-1"}) {
    // The key is set straight into the box, with no click in any gallery and no pick in Combo11.
    edit("Text1")->setText(QString::fromLatin1(key));
    const int kind = key[0] - '0';
    EXPECT_FALSE(list(kind)->isHidden()) << key;
    ASSERT_NE(list(kind)->currentItem(), nullptr) << key;
    EXPECT_EQ(list(kind)->currentItem()->data(Qt::UserRole).toString(), QString::fromLatin1(key));
    // Every picture of that kind is drawn, even though its gallery was reached only through the
    // typed key.
    for (int i = 0; i < list(kind)->count(); ++i) EXPECT_FALSE(list(kind)->item(i)->icon().isNull()) << key << i;
  }
}

// ---- Case choice -------------------------------------------------------------------------------

struct GalleryCase {
  const char* name;
  int kind;
  const char* key;
  int frame;  // 3 forces, 4 uniform, 5 moments
  // Whether the case uses length a (Text3), b (Text4) and c (Text5), and so whether each box and
  // its labels are enabled.
  bool a, b, c;
};

class GalleryChoice : public SingleBeamWindow, public ::testing::WithParamInterface<GalleryCase> {};

TEST_P(GalleryChoice, SetsKeyPictureLoadFrameAndLengthFields) {
  const GalleryCase& g = GetParam();
  combo("Combo11")->setCurrentIndex(g.kind - 1);
  emit combo("Combo11")->activated(g.kind - 1);
  // Only the chosen kind's gallery is visible.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(list(i)->isHidden(), i != g.kind) << i;
  // Choosing the support kind alone keeps the case.
  EXPECT_EQ(text("Text1"), "1-1");

  clickCase(g.kind, g.key);
  EXPECT_EQ(text("Text1"), g.key);
  EXPECT_EQ(w->input().key, g.key);
  EXPECT_EQ(static_cast<BeamCaseView*>(widget("Image1"))->caseKey(), g.key);
  EXPECT_EQ(shownLoadFrame(), g.frame);
  // Each length box is enabled or disabled together with its two labels, according to the case.
  const bool used[3] = {g.a, g.b, g.c};
  const char* boxes[3][3] = {
      {"Text3", "Label5", "Label22_1"}, {"Text4", "Label6", "Label22_2"}, {"Text5", "Label7", "Label22_3"}};
  for (int i = 0; i < 3; ++i)
    for (const char* control : boxes[i]) EXPECT_EQ(widget(control)->isEnabled(), used[i]) << control;
}

// The name generator gives each case a readable test name; the names use underscores because a
// test name must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, GalleryChoice,
                         ::testing::Values(GalleryCase{"Simple_1_4", 1, "1-4", 3, true, true, true},
                                           GalleryCase{"Simple_1_11", 1, "1-11", 4, true, false, true},
                                           GalleryCase{"Propped_2_9", 2, "2-9", 4, true, true, true},
                                           GalleryCase{"Propped_2_14", 2, "2-14", 5, false, false, false},
                                           GalleryCase{"Fixed_3_14", 3, "3-14", 5, true, true, false},
                                           GalleryCase{"Cantilever_4_3", 4, "4-3", 3, false, false, true},
                                           GalleryCase{"Cantilever_4_10", 4, "4-10", 4, false, false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The picture beside the key is drawn with the lengths as they are typed.
TEST_F(SingleBeamWindow, CasePictureTakesTheTypedLengths) {
  // Case 2-2 with a = 4 and b = 2; the view keeps the typed lengths, and the scaled lengths it
  // draws keep a longer than b.
  clickCase(2, "2-2");
  type("Text3", "4");
  type("Text4", "2");
  auto* picture = w->findChild<BeamCaseView*>(QStringLiteral("Image1"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->lengths(), w->input().lengths);
  EXPECT_EQ(picture->lengths().a, 4.0);
  const CaseLengths drawn = pictureLengths(*findBeamCase("2-2"), &picture->lengths());
  EXPECT_GT(drawn.a, drawn.b);
  // When the environment variable is set, the picture is saved to that path for a visual check.
  if (const char* png = std::getenv("OSTREL_CASE_PNG")) picture->grab().save(QString::fromLocal8Bit(png));
}

// Case 1-2 uses a and b, while case 1-1 uses neither; after switching, Text3 is disabled but its
// typed 2 still reaches the input.
TEST_F(SingleBeamWindow, DisabledLengthKeepsItsValue) {
  clickCase(1, "1-2");
  type("Text3", "2");
  type("Text4", "4");
  clickCase(1, "1-1");
  EXPECT_FALSE(edit("Text3")->isEnabled());
  EXPECT_EQ(text("Text3"), "2");
  EXPECT_EQ(w->input().lengths.a, 2.0);
}

// Case 4-2 uses a and b but not c, and typing its key also switches Combo11 and the shown gallery
// to the cantilever kind.
TEST_F(SingleBeamWindow, TypedKeyOfAnotherKindBringsItsKindAndIsMeasuredAgainst2L) {
  type("Text3", "2");
  type("Text4", "4");
  type("Text1", "4-2");
  EXPECT_EQ(shownLoadFrame(), 3);
  EXPECT_TRUE(edit("Text3")->isEnabled());
  EXPECT_TRUE(edit("Text4")->isEnabled());
  EXPECT_FALSE(edit("Text5")->isEnabled());
  EXPECT_EQ(text("Combo11"), "悬臂梁");
  EXPECT_TRUE(list(1)->isHidden());
  EXPECT_FALSE(list(4)->isHidden());
  press("Command1");
  // A cantilever's deflection is measured against 2L.
  EXPECT_EQ(text("Label28"), "116.28");
  // With L = 6 m, 2L = 12000 mm, and 12000 / 116.28 ≈ 103.2.
  EXPECT_EQ(text("Label29"), "1/103.2");
}

TEST_F(SingleBeamWindow, TypedKeyIsMarkedInItsGallery) {
  type("Text1", "1-7");
  ASSERT_NE(list(1)->currentItem(), nullptr);
  EXPECT_EQ(list(1)->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("1-7"));
  type("Text1", "3-2");
  ASSERT_NE(list(3)->currentItem(), nullptr);
  EXPECT_EQ(list(3)->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("3-2"));
  EXPECT_EQ(text("Text1"), "3-2");  // marking runs no click handler
}

// "1-" matches no case, so the picture and load frame stay on 1-1, and a second "计算" writes the
// same twelve labels as the first.
TEST_F(SingleBeamWindow, UnknownKeyAppliesNothingAndRepeatsThePreviousResults) {
  press("Command1");
  std::vector<std::string> before;
  for (const char* l : kResultLabels) before.push_back(text(l));
  type("Text1", "1-");
  EXPECT_EQ(static_cast<BeamCaseView*>(widget("Image1"))->caseKey(), "1-1");
  EXPECT_EQ(shownLoadFrame(), 3);
  press("Command1");
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(text(kResultLabels[i]), before[i]) << kResultLabels[i];
}

// ---- Lengths and their warnings ------------------------------------------------------------------

TEST_F(SingleBeamWindow, LengthOfZeroOrNoNumberIsStoredAsTenThousandth) {
  // Zero, empty, non-numeric and space-padded zero all count as "no length".
  for (const char* typed : {"0", "", "abc", " 0.0 "}) {
    // The box is reset to 5 first, so each typed text is a change away from a valid number.
    type("Text2", "5");
    type("Text2", typed);
    EXPECT_EQ(w->input().lengths.L, 0.0001) << typed;
  }
  // A negative length is stored as typed; only zero and texts without a number are replaced.
  type("Text2", "-3");
  EXPECT_EQ(w->input().lengths.L, -3.0);
}

struct GeometryCase {
  const char* name;
  const char* key;
  const char* L;
  const char* a;
  const char* b;
  const char* c;
  // The number of warning messages that leaving a length box should produce.
  int warnings;
};

class GeometryWarnings : public SingleBeamWindow, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryWarnings, LeavingALengthBoxShowsEachWarning) {
  const GeometryCase& g = GetParam();
  type("Text1", g.key);
  type("Text2", g.L);
  type("Text3", g.a);
  type("Text4", g.b);
  type("Text5", g.c);
  dialogs.messages.clear();
  // The focus-out handler is called directly, so the checks run without sending any focus event.
  w->Length_LostFocus();
  // Each rule that fails adds its own message; SumAndPatchBothFail therefore expects two.
  ASSERT_EQ(static_cast<int>(dialogs.messages.size()), g.warnings);
  for (const auto& m : dialogs.messages) {
    EXPECT_EQ(m.text, QStringLiteral("输入数据有误！"));
    EXPECT_EQ(m.title, QStringLiteral("注意"));
    EXPECT_EQ(m.icon, Icon::Exclamation);
  }
}

// In floating-point arithmetic 0.1 + 0.2 is not exactly 0.3, and the window warns in that case;
// enabled boxes left empty trigger no check at all.
INSTANTIATE_TEST_SUITE_P(Rules, GeometryWarnings,
                         ::testing::Values(GeometryCase{"SumShort", "1-2", "6", "2", "3", "", 1},
                                           GeometryCase{"SumExact", "1-2", "6", "2", "4", "", 0},
                                           GeometryCase{"SumNotExactInBinary", "1-2", "0.3", "0.1", "0.2", "", 1},
                                           GeometryCase{"SpacingFraction", "1-5", "6", "", "", "1.55", 1},
                                           GeometryCase{"HalfSpanPatch", "1-11", "6", "2", "", "1.5", 1},
                                           GeometryCase{"SumAndPatchBothFail", "1-9", "6", "1", "3", "3", 2},
                                           GeometryCase{"EnabledBoxEmptyChecksNothing", "1-3", "6", "", "", "", 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// For case 1-2, 2 + 3 falls short of the default L of 6, so a warning is due.
TEST_F(SingleBeamWindow, OnlyFocusMovingToAnotherControlRaisesTheWarning) {
  type("Text1", "1-2");
  type("Text3", "2");
  type("Text4", "3");
  dialogs.messages.clear();
  // Focus that leaves for another window raises no warning, while focus that moves by Tab to
  // another control raises exactly one.
  QFocusEvent toWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(edit("Text4"), &toWindow);  // a message box or another window came up
  EXPECT_TRUE(dialogs.messages.empty());
  QFocusEvent toControl(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(edit("Text4"), &toControl);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// ---- Loads ---------------------------------------------------------------------------------------

TEST_F(SingleBeamWindow, EveryLoadChangeFormsAllSixTotals) {
  // Pg 50 with Pq 36 gives a standard total of 86 and a design total of 50 × 1.2 + 36 × 1.4 =
  // 110.4.
  type("Text6", "50");
  EXPECT_EQ(text("Text16"), "86");
  EXPECT_EQ(text("Text8"), "110.4");
  // With both uniform loads at 6, γ = 1.35 gives 6 × 1.35 + 6 × 1.4 = 16.5, and the standard total
  // stays 12.
  pick("Combo3", "1.35");
  EXPECT_EQ(text("Text17"), "12");
  EXPECT_EQ(text("Text11"), "16.5");
  // Moments of 108 each: 108 × 1.2 + 108 × 1.3 = 270 design, and 216 standard.
  typeCombo("Combo6", "1.3");
  EXPECT_EQ(text("Text14"), "270");
  EXPECT_EQ(w->input().totals, (LoadTotals{86, 110.4, 12, 16.5, 216, 270}));
}

// A typed design force of 100 on the simply supported 1-1 gives RA = 100 / 2 = 50.
TEST_F(SingleBeamWindow, TypedDesignValueHoldsUntilALoadInputChanges) {
  type("Text8", "100");
  press("Command1");
  EXPECT_EQ(text("Label17"), "50");
  type("Text16", "80.004");  // a typed standard value counts as round2 of its reading
  EXPECT_EQ(w->input().totals.Pk, 80.0);
  // The totals are formed again from the loads: 36 × 1.2 + 36 × 1.4 = 93.6, which gives RA = 46.8
  // and overrides both typed totals.
  pick("Combo1", "1.2");  // picking a factor, even the same one, forms the totals again
  EXPECT_EQ(text("Text8"), "93.6");
  EXPECT_EQ(text("Text16"), "72");
  press("Command1");
  EXPECT_EQ(text("Label17"), "46.8");
}

TEST_F(SingleBeamWindow, NegativeFormedTotalIsKeptAsShown) {
  // round2 is not idempotent below zero (-1.23 reads back as -1.22): the box keeps the formed value.
  type("Text6", "-1.236");
  type("Text7", "0");
  EXPECT_EQ(text("Text16"), "-1.23");
  EXPECT_EQ(w->input().totals.Pk, -1.23);
}

// ---- Calculation ---------------------------------------------------------------------------------

struct CalcCase {
  const char* name;
  int kind;
  const char* key;
  const char* values[8];    // Label17, 18, 19, 15, 20, 21, 28, 29
  const char* verdicts[3];  // bending, shear, deflection
  // The expected message text, with its lines separated by '\r'.
  const char* message;
  Icon icon;
};

class CalculationShown : public SingleBeamWindow, public ::testing::WithParamInterface<CalcCase> {};

// Only the cantilever and fixed kinds need a kind pick and a click; kind 1 starts on 1-1.
TEST_P(CalculationShown, WritesEveryResultVerdictColourAndMessage) {
  const CalcCase& c = GetParam();
  if (c.kind != 1) {
    pick("Combo11", c.kind == 4 ? "悬臂梁" : "两端固定梁");
    clickCase(c.kind, c.key);
  }
  dialogs.messages.clear();
  press("Command1");
  const char* values[8] = {"Label17", "Label18", "Label19", "Label15", "Label20", "Label21", "Label28", "Label29"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(text(values[i]), c.values[i]) << values[i];
  EXPECT_EQ(text("Label30"), c.verdicts[0]);
  EXPECT_EQ(text("Label31"), c.verdicts[1]);
  // Both end-shear labels show the single shear verdict.
  EXPECT_EQ(text("Label32"), c.verdicts[1]);
  EXPECT_EQ(text("Label33"), c.verdicts[2]);
  // Each value label is paired with the index of its verdict: red when that check failed, blue
  // otherwise.
  const std::pair<const char*, int> coloured[] = {{"Label30", 0}, {"Label15", 0}, {"Label31", 1}, {"Label32", 1},
                                                  {"Label20", 1}, {"Label21", 1}, {"Label33", 2}, {"Label28", 2}};
  for (const auto& [name, check] : coloured) {
    // The failing verdict word is matched exactly, including its leading space.
    const bool failed = std::string(c.verdicts[check]) == " false!";
    EXPECT_EQ(ui::textColour(label(name)), failed ? QColor(255, 0, 0) : QColor(0, 0, 255)) << name;
  }
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QString::fromUtf8(c.message));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("校核结果"));
  EXPECT_EQ(dialogs.lastMessage().icon, c.icon);
  EXPECT_EQ(dialogs.lastMessage().buttons, ui::Buttons::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    StartingValues, CalculationShown,
    ::testing::Values(CalcCase{"Simple_1_1_AllPass",
                               1,
                               "1-1",
                               {"46.8", "46.8", "140.4", "208.52", "24.83", "24.83", "14.02", "1/428.1"},
                               {" ok! ", " ok! ", " ok! "},
                               "弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! \r"
                               "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! \r"
                               "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ",
                               Icon::Exclamation},
                      CalcCase{"Cantilever_4_1_BendingAndDeflectionFail",
                               4,
                               "4-1",
                               {"0", "93.6", "-561.59", "834.1", "0", "49.66", "224.25", "1/53.5"},
                               {" false!", " ok! ", " false!"},
                               "弯曲正应力    σmax=  834.1 N/mm2 >  抗弯设计值  f : 215 N/mm2 false!\r"
                               "支座最大剪应力τmax=  49.66 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! \r"
                               "跨中挠度相对值 v=2L/  53.5 >  挠度控制值  ［v］:2L/ 250 false!",
                               Icon::Stop}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A screen reader reads each result label as its caption, the value the check gave and its unit; a
// label not yet written is read by its caption alone.
TEST_F(SingleBeamWindow, ResultsAreReadWithCaptionValueAndUnit) {
  struct Read {
    const char* label;
    const char* caption;
    // A pointer to the result's text member, so each label can be checked against the exact string
    // the result holds.
    std::string BeamCheckResult::*value;
    const char* unit;
  };
  const Read reads[] = {{"Label17", "支座反力RA", &BeamCheckResult::raText, "KN"},
                        {"Label18", "支座反力RB", &BeamCheckResult::rbText, "KN"},
                        {"Label19", "最大弯矩Mmax", &BeamCheckResult::mmaxText, "KN.M"},
                        {"Label15", "弯曲正应力σmax", &BeamCheckResult::sigmaText, "N/mm2"},
                        {"Label21", "B处剪应力τB", &BeamCheckResult::tauBText, "N/mm2"},
                        {"Label28", "最大挠度fmax", &BeamCheckResult::fmaxText, "mm"},
                        {"Label29", "相对挠度ν", &BeamCheckResult::rText, ""}};
  // Returns a marker text when no accessible interface exists, so the comparison fails visibly
  // instead of crashing.
  auto spoken = [this](const char* name) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label(name));
    return a ? a->text(QAccessible::Name) : QStringLiteral("(no interface)");
  };
  // Before any calculation, each label is read by its caption alone.
  for (const Read& e : reads) EXPECT_EQ(spoken(e.label), QString::fromUtf8(e.caption)) << e.label;

  pick("Combo11", "悬臂梁");
  clickCase(4, "4-1");
  press("Command1");
  const BeamCheckResult& r = w->lastResult();
  ASSERT_TRUE(r.calculated);
  for (const Read& e : reads) {
    const QString value = QString::fromStdString(r.*e.value);
    ASSERT_FALSE(value.isEmpty()) << e.label;
    EXPECT_EQ(text(e.label), r.*e.value) << e.label;
    QString expected = QString::fromUtf8(e.caption) + QLatin1Char(' ') + value;
    // A unit is appended only when one is given; the relative deflection has none.
    if (*e.unit) expected += QLatin1Char(' ') + QString::fromUtf8(e.unit);
    EXPECT_EQ(spoken(e.label), expected) << e.label;
  }
  // A verdict is read with the check it judges.
  EXPECT_EQ(spoken("Label30"), QStringLiteral("弯曲正应力验算 ") + QString::fromStdString(r.bending.word));
  if (const char* out = std::getenv("SINGLEBEAM_SCREENSHOT")) w->grab().save(QString::fromLocal8Bit(out));
}

// Case 1-8 with a = 2, b = 4 and a load in Text9; the result must have a real deflection, neither
// 0 nor "1/∞".
TEST_F(SingleBeamWindow, ACaseWithoutClosedDeflectionFormulaShowsTheElasticCurveMaximum) {
  clickCase(1, "1-8");
  type("Text3", "2");
  type("Text4", "4");
  type("Text9", "20");
  dialogs.messages.clear();
  press("Command1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("校核结果"));
  EXPECT_NE(text("Label28"), "0");
  EXPECT_NE(text("Label29"), "1/∞");
}

// Whatever is typed, nothing non-finite reaches a label or a message; where the check has no result
// the window says so and keeps the previous results.
class AnyText : public SingleBeamWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnyText, InAnyFieldGivesFiniteResultsOrTheInputError) {
  // Catches "nan" and "inf" in any letter case, as a formatted non-finite double would appear.
  const QRegularExpression nonFinite(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
  const char* fields[] = {"Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text16", "Text8",
                          "Text9",  "Text10", "Text17", "Text11", "Text12", "Text13", "Text18", "Text14",
                          "Text19", "Text20", "Text21", "Text22", "Text23", "Text15", "Combo1", "Combo2",
                          "Combo3", "Combo4", "Combo5", "Combo6", "Combo8", "Combo9"};
  // Empty, zero, negative, huge, tiny, non-numeric and malformed numbers, plus one full-width
  // character.
  const char* junk[] = {"", "0", "-7.5", "1e300", "-1e300", "1e-300", "abc", "1E", "3..5", "ｘ"};
  type("Text1", GetParam());
  type("Text3", "2");
  type("Text4", "4");
  type("Text5", "1.5");
  // Sections are typed in the custom mode; the boxes are locked otherwise.
  pick("Combo7", "自定义");
  for (const char* field : fields) {
    const std::string original = text(field);
    for (const char* typed : junk) {
      // A fresh calculation before each change gives a σmax to compare against if the change is
      // rejected.
      press("Command1");
      const std::string sigmaBefore = text("Label15");
      dialogs.messages.clear();
      // The field is either a line edit or an editable combo, and each is filled the way a user
      // would fill it.
      if (edit(field)) {
        type(field, typed);
      } else {
        typeCombo(field, typed);
      }
      press("Command1");
      for (const char* l : kResultLabels)
        EXPECT_FALSE(label(l)->text().contains(nonFinite)) << field << "=" << typed << ": " << l;
      for (const char* box : {"Text16", "Text8", "Text17", "Text11", "Text18", "Text14"})
        EXPECT_FALSE(edit(box)->text().contains(nonFinite)) << field << "=" << typed << ": " << box;
      bool inputError = false;
      for (const auto& m : dialogs.messages) {
        EXPECT_FALSE(m.text.contains(nonFinite)) << field << "=" << typed << ": " << m.text.toStdString();
        inputError = inputError || m.text == QStringLiteral("输入数据有误！");
      }
      // An input error must leave the previous σmax in place.
      if (inputError) {
        EXPECT_EQ(text("Label15"), sigmaBefore) << field << "=" << typed;
      }
    }
    // The field's text is restored before moving on, so only one field holds junk at a time.
    if (edit(field)) {
      type(field, original.c_str());
    } else {
      typeCombo(field, original.c_str());
    }
  }
}

// The name generator swaps the key's single hyphen; for example, "2-10" gives "Case_2_10".
INSTANTIATE_TEST_SUITE_P(Cases, AnyText, ::testing::Values("1-1", "1-4", "1-9", "2-10", "3-5", "3-14", "4-3", "4-12"),
                         [](const auto& caseInfo) {
                           std::string name = std::string("Case_") + caseInfo.param;
                           name[name.find('-')] = '_';
                           return name;
                         });

// In the custom mode, Text23 = 20 looks up f = 205; 101 is outside the table, so the message
// appears and f stays 205.
TEST_F(SingleBeamWindow, StrengthOutOfRangeKeepsTheStrengthAndSaysSo) {
  pick("Combo7", "自定义");
  type("Text23", "20");
  EXPECT_EQ(w->input().f, 205);
  dialogs.messages.clear();
  type("Text23", "101");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("厚度大于100，已超出计算范围！"));
  EXPECT_EQ(dialogs.lastMessage().icon, Icon::None);
  EXPECT_EQ(w->input().f, 205);
  // Changing the grade to Q345 re-looks up fv from tw, while f keeps its old value because the
  // lookup for 101 mm fails again.
  pick("Combo10", "Q345");
  EXPECT_EQ(w->input().fv, 180);  // tw 6 mm; f stays as the look-up for 101 mm fails again
  EXPECT_EQ(w->input().f, 205);
}

}  // namespace
}  // namespace ostrel::singlebeam
