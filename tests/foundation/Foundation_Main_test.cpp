/*
 * Drives the footing-design window through its widgets as a user would and checks its defaults,
 * calculated labels, message boxes and drawing helper. Each TEST_F closes every top-level window
 * and then opens a fresh Foundation_Main in SetUp. FakeDialogs records the boxes the window raises
 * instead of showing them, so a test reads its results from the nine labels and its messages from
 * that record. The parameterised suites reuse the fixture: they feed one bad value into one field
 * after a good calculation and compare the labels before and after. The last two tests call
 * footingShape directly with a FootingView.
 */
#include "foundation/Foundation_Main.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_dialogs.h"
#include "support/keys.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/windows.h"

namespace ostrel::foundation {
namespace {

// The nine labels that hold calculated values, in the order results() returns them; the default
// calculation fills them as " 49", " 95.5" and so on down to " 789.87".
const char* const kResultLabels[] = {"Label25", "Label27", "Label29", "Label13", "Label31",
                                     "Label33", "Label39", "Label43", "Label45"};

class FoundationWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closing first means a window left open by an earlier test can't be the one the new test
    // finds.
    closeAll();
    w = ui::openWindow<Foundation_Main>();
  }
  void TearDown() override { closeAll(); }

  static void closeAll() {
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    // Flushing DeferredDelete runs the deleteLater requests the closes queued, so closed widgets
    // are destroyed here rather than lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class T = QWidget>
  T* find(const char* name) const {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, so the lookup can be used inside expressions; a missing child is
    // reported with its object name.
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
  QPushButton* button(const char* name) const { return find<QPushButton>(name); }
  QRadioButton* option(const char* name) const { return find<QRadioButton>(name); }
  std::string label(const char* name) const { return find<QLabel>(name)->text().toStdString(); }

  // Sets the text directly, so no key events reach the field; only the signals that setText emits
  // fire.
  void type(const char* name, const char* utf8) { edit(name)->setText(QString::fromUtf8(utf8)); }
  // Picks an item as the user does with the keyboard: the list opened, the arrow keys to the item,
  // Enter.
  void pick(const char* name, const char* item) {
    QComboBox* c = combo(name);
    const int index = c->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    ASSERT_TRUE(c->isEnabled()) << name;
    // Opening the popup first sends the keys to the list view, as for a real user, so the combo's
    // own activation path runs rather than a bare setCurrentIndex.
    c->showPopup();
    QAbstractItemView* view = c->view();
    // Steps one row at a time toward index, pressing Down while below it and Up while above it;
    // the count bound ends the loop even if the row never reaches the target. For example, moving
    // from row 1 to row 3 takes two Down presses.
    for (int i = 0; i < c->count() && view->currentIndex().row() != index; ++i)
      QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    // Return commits the highlighted row; the assertion then checks that the combo really took it.
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(c->currentIndex(), index) << item;
  }
  void calculate() { button("Command1")->click(); }

  std::vector<std::string> results() const {
    std::vector<std::string> texts;
    for (const char* n : kResultLabels) texts.push_back(label(n));
    return texts;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    // Texts of every box the fake recorded since the last clear, oldest first.
    for (const auto& m : dialogs.messages) texts.push_back(m.text.toStdString());
    return texts;
  }
  // The caption of a control, found as the label whose buddy it is.
  QLabel* captionOf(const char* name) const {
    // The control itself must exist; then every QLabel of the window is scanned for one whose
    // buddy points at it.
    QWidget* field = find(name);
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->buddy() == field) return l;
    ADD_FAILURE() << "no caption for " << name;
    return nullptr;
  }

  // In place before SetUp opens the window; the tests read the window's boxes from
  // dialogs.messages.
  ui::FakeDialogs dialogs;
  Foundation_Main* w = nullptr;
};

TEST_F(FoundationWindow, LoadsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("基础设计"));
  EXPECT_EQ(w->size(), QSize(ui::twips(10455), ui::twips(8400)));
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(label("Label2"), "独立基础设计");
  // Object name and default text of each edit field; Text15 starts empty, so the check works out
  // the effective height itself.
  const std::pair<const char*, const char*> texts[] = {
      {"Text1", "工程一"}, {"Text2", "ZJ-1"}, {"Text3", "700"},  {"Text4", "500"}, {"Text5", "1.2"}, {"Text8", "2"},
      {"Text9", "2"},      {"Text15", ""},    {"Text18", "1.5"}, {"Text6", "120"}, {"Text7", "70"},  {"Text16", "20"},
      {"Text17", "20"},    {"Text10", "100"}, {"Text13", "50"},  {"Text11", "10"}, {"Text14", "0"},  {"Text12", "0"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(edit(name)->text().toStdString(), text) << name;
  EXPECT_EQ(combo("Combo1")->currentText(), QStringLiteral("0"));
  EXPECT_EQ(combo("Combo2")->currentText(), QStringLiteral("1.0"));
  EXPECT_EQ(combo("Combo3")->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(combo("Combo4")->currentText(), QStringLiteral(" I 级"));
  EXPECT_EQ(combo("Combo1")->count(), 6);
  EXPECT_EQ(combo("Combo2")->count(), 8);
  EXPECT_EQ(combo("Combo3")->count(), 5);
  EXPECT_EQ(combo("Combo4")->count(), 2);
  EXPECT_TRUE(option("Option2")->isChecked());
  EXPECT_TRUE(option("Option3")->isChecked());
  EXPECT_FALSE(option("Option4")->isEnabled());
  // Disabled at start: the typed-capacity field Text6 with its caption Label4, Text18, Label35,
  // Text14, Text12 and Command3; the buddy captions of Text14 and Text12 are then checked as well.
  for (const char* off : {"Text6", "Label4", "Text18", "Label35", "Text14", "Text12", "Command3"})
    EXPECT_FALSE(find(off)->isEnabled()) << off;
  EXPECT_FALSE(captionOf("Text14")->isEnabled());
  EXPECT_FALSE(captionOf("Text12")->isEnabled());
  for (const char* on : {"Text7", "Combo1", "Combo2", "Label8", "Label9", "Label10", "Label11", "Text16", "Text17"})
    EXPECT_TRUE(find(on)->isEnabled()) << on;
  // No result is shown until Command1 is clicked.
  for (const std::string& r : results()) EXPECT_EQ(r, "");
  EXPECT_TRUE(button("Command1")->isDefault());
  EXPECT_EQ(edit("Text5")->toolTip(), QStringLiteral("一般自室外地面标高算起"));
  EXPECT_EQ(edit("Text15")->toolTip(), QStringLiteral("当不输入时程序将自动计算"));
  EXPECT_EQ(edit("Text11")->toolTip(), QStringLiteral("当与图示方向相反时取负值"));
  const FootingInput& in = w->storedInput();
  EXPECT_EQ(in.ft, 1.1);
  EXPECT_EQ(in.fy, 210.0f);
  EXPECT_FALSE(in.direct);
  QStringList panels;
  // The status-bar panels are QLabels; the test only requires that the two texts appear among
  // them.
  for (auto* l : w->statusBar()->findChildren<QLabel*>()) panels << l->text();
  EXPECT_TRUE(panels.contains(QStringLiteral("02-08-07 Edition    ")));
  EXPECT_TRUE(panels.contains(QStringLiteral("Kelvra之独立基础设计")));
}

TEST_F(FoundationWindow, DefaultsCalculateTheWorkedExample) {
  // With the defaults, N + G = 100 + 20 × 2 × 2 × 1.2 = 196 over a 2 × 2 base, so the first label
  // shows 196 / 4 = 49; the next two, " 95.5" and " 2.49", add up to about twice that.
  calculate();
  // Results keep a leading space and drop the zero before the point, so 0.31 shows as " .31".
  const std::vector<std::string> expected{" 49", " 95.5",   " 2.49",   " 84",    " .31",
                                          " 0",  " 144.61", " 931.98", " 789.87"};
  EXPECT_EQ(results(), expected);
  // Exactly one box is raised, and it is the pass message.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("底面积验算均通过！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("验算结果"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
}

TEST_F(FoundationWindow, EccentricityRowsAreInMetres) {
  calculate();
  // The accessible name joins the row caption, the value and the unit, so a screen reader hears ex
  // in metres.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(find("Label31"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("x方向偏心矩 ex(m)：  .31 m"));
}

TEST_F(FoundationWindow, PartialContactExample) {
  // A larger Mx pushes ex to .46 m, beyond L / 6 ≈ 0.33 m for the 2 m length, so the base is only
  // partly in contact: the minimum pressure shows 0 and the check fails with a Stop box.
  type("Text13", "80");
  calculate();
  EXPECT_EQ(label("Label31"), " .46");
  EXPECT_EQ(label("Label29"), " 0");
  EXPECT_EQ(label("Label27"), " 123.12");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Pmax > 1.2 * f  底面积验算未通过！"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Stop);
}

TEST_F(FoundationWindow, LiftedOffBaseLeavesEveryResult) {
  calculate();
  const std::vector<std::string> before = results();
  // With L = 2.5, G = 20 × 2.5 × 2 × 1.2 = 120, so Mx / (N + G) alone is 150 / 220 ≈ 0.68 m, above
  // L / 4 = 0.625 m. The window warns and writes none of the nine labels, so they still equal the
  // first run.
  type("Text13", "150");
  type("Text8", "2.5");
  calculate();
  EXPECT_EQ(results(), before);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("基底部分脱开地基，且偏心矩ex > L / 4，重新验算"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Stop);
}

// Sizes that make no footing are the input error and leave every result as it was. A negative width
// once stopped with "肯定是哪出问题了！！" after writing the pressures, and h0 = -5 showed
// reinforcement of -26954.78.
struct NonsenseSize {
  std::string name;
  const char* field;
  const char* text;
};

// Parameterised over NonsenseSize; each case changes one size field after a good calculation.
class FoundationNonsenseSize : public FoundationWindow, public ::testing::WithParamInterface<NonsenseSize> {};

TEST_P(FoundationNonsenseSize, IsTheInputError) {
  // A good calculation comes first, so before holds real numbers; its pass message is then
  // cleared, which leaves only what the bad size raises.
  calculate();
  const std::vector<std::string> before = results();
  dialogs.messages.clear();
  type(GetParam().field, GetParam().text);
  calculate();
  EXPECT_EQ(results(), before);
  // Exactly one box is raised and it carries the input-error text; no stop or pass message follows
  // it.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"输入数据有误！"});
}

// The name member becomes the gtest case name. ColumnLongerThanTheFooting puts a 2500 mm column on
// the 2 m footing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoundationNonsenseSize,
    ::testing::Values(NonsenseSize{"NegativeTypedHeight", "Text15", "-5"}, NonsenseSize{"NegativeWidth", "Text9", "-1"},
                      NonsenseSize{"ZeroLength", "Text8", "0"}, NonsenseSize{"ZeroColumnLength", "Text3", "0"},
                      NonsenseSize{"NegativeColumnWidth", "Text4", "-500"}, NonsenseSize{"ZeroDepth", "Text5", "0"},
                      NonsenseSize{"ColumnLongerThanTheFooting", "Text3", "2500"}),
    [](const auto& i) { return i.param.name; });

// Records, at each message box, what the reinforcement labels showed then.
class SequenceDialogs final : public ui::Dialogs {
 public:
  // Registers itself as the dialogs provider when constructed and clears that registration when
  // destroyed, so it only sees boxes raised while it is in scope.
  explicit SequenceDialogs(std::function<std::string()> snapshot) : snapshot_(std::move(snapshot)) {
    ui::setDialogs(this);
  }
  ~SequenceDialogs() override { ui::setDialogs(nullptr); }
  ui::Answer message(const QString& text, const QString&, ui::Buttons, ui::Icon, ui::Answer) override {
    // Each entry is the box text, " | " and a snapshot taken while the box is up, so the string
    // shows which labels were written before the box.
    seen.push_back(text.toStdString() + " | " + snapshot_());
    // Answering Ok lets the calculation carry on past every box.
    return ui::Answer::Ok;
  }
  QString openFileName(const QString&, int) override { return {}; }
  QString saveFileName(const QString&, int) override { return {}; }
  void printWindow(QWidget&) override {}
  void openExternally(const QString&) override {}
  std::vector<std::string> seen;

 private:
  std::function<std::string()> snapshot_;
};

TEST_F(FoundationWindow, TypedHeightTooSmallWarnsBeforeTheReinforcementIsWritten) {
  type("Text15", "100");
  // The snapshot joins the three reinforcement labels with slashes; an empty label leaves nothing
  // between two slashes.
  SequenceDialogs seq([this] { return label("Label39") + "/" + label("Label43") + "/" + label("Label45"); });
  calculate();
  // At the warning only Label39 holds its value; Label43 and Label45 are filled after it, and the
  // pass message comes second.
  const std::vector<std::string> expected{"输入的基础有效高度不满足要求！ |  144.61//",
                                          "底面积验算均通过！ |  144.61/ 1347.73/ 1142.24"};
  EXPECT_EQ(seq.seen, expected);
}

TEST_F(FoundationWindow, WarningHasItsTitleAndNoIcon) {
  type("Text15", "100");
  calculate();
  // A typed h0 of 100 raises the height warning first, then the pass message.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("注意！"));
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::None);
  EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::Ok);
}

TEST_F(FoundationWindow, TypedCapacityOverridesTheSoilData) {
  // Picking through the open list first shows that Option1 still disables Combo2 after the list
  // has been used.
  pick("Combo2", "4.4");  // picked while the list is in use
  option("Option1")->click();
  EXPECT_TRUE(find("Text6")->isEnabled());
  EXPECT_TRUE(find("Label4")->isEnabled());
  // With the typed capacity chosen, every soil-data field and caption is off, including Label23
  // and Label24.
  for (const char* off : {"Text7", "Combo1", "Combo2", "Text16", "Text17", "Label8", "Label9", "Label10", "Label11",
                          "Label23", "Label24"})
    EXPECT_FALSE(find(off)->isEnabled()) << off;
  // These soil values would change f if they were used; Label13 still shows the typed 120.
  type("Text7", "300");
  type("Text16", "30");
  calculate();
  EXPECT_EQ(label("Label13"), " 120");

  option("Option2")->click();
  EXPECT_FALSE(find("Text6")->isEnabled());
  EXPECT_TRUE(find("Label11")->isEnabled());
  calculate();
  // Back on Option2 the soil data counts again, so f is worked out and differs from the typed 120.
  EXPECT_NE(label("Label13"), " 120");
}

// The lists take no typed text: ηb once showed a typed "0" while the check used the 3.0 picked before.
// What a list shows is what the check uses.
TEST_F(FoundationWindow, TheListsTakeNoTypedTextAndUseWhatTheyShow) {
  for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
    // Neither editable nor backed by a line edit, so a list can only hold one of its own items.
    EXPECT_FALSE(combo(name)->isEditable()) << name;
    EXPECT_EQ(combo(name)->lineEdit(), nullptr) << name;
  }
  type("Text9", "4");  // ηb acts above a width of 3 m: f = 84 + ηb·20
  struct Pick {
    const char* item;
    const char* f;
  };
  // Traced: 3.0 gives 84 + 60 = 144, 0 gives 84 and 0.3 gives 90; a calculation follows each pick,
  // so a stale ηb would show in Label13.
  for (const Pick& p : {Pick{"3.0", " 144"}, Pick{"0", " 84"}, Pick{"0.3", " 90"}}) {
    pick("Combo1", p.item);
    calculate();
    EXPECT_EQ(combo("Combo1")->currentText().toStdString(), p.item);
    EXPECT_EQ(label("Label13"), p.f) << p.item;
  }
  // Enter on a list calculates, as in the other fields, and changes no item.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  type("Text7", "80");
  // Sent straight to the combo, not to its popup. Raising fk from 70 to 80 lifts f by 10, from 90
  // to 100, which shows that the Enter ran a calculation.
  QCoreApplication::sendEvent(combo("Combo1"), &enter);
  EXPECT_EQ(label("Label13"), " 100");
  // The list still shows the last pick.
  EXPECT_EQ(combo("Combo1")->currentText(), QStringLiteral("0.3"));
}

TEST_F(FoundationWindow, GradesSetTheirStrengths) {
  pick("Combo3", "C30");
  pick("Combo4", " II级");
  EXPECT_EQ(w->storedInput().ft, 1.5);
  EXPECT_EQ(w->storedInput().fy, 310.0f);
  // setEditText on a non-editable combo changes no item, so ft keeps the C30 value.
  combo("Combo3")->setEditText(QStringLiteral("C10"));
  EXPECT_EQ(w->storedInput().ft, 1.5);
}

TEST_F(FoundationWindow, InputErrorKeepsTheResults) {
  calculate();
  const std::vector<std::string> before = results();
  // The defaults give G = 20 × 2 × 2 × 1.2 = 96, so N = −96 makes the total vertical load zero.
  type("Text10", "-96");  // N + G = 0
  calculate();
  EXPECT_EQ(results(), before);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
}

// Whatever is typed into any one field, a calculation shows nothing that is not a number.
struct BadText {
  std::string name;
  const char* text;
};

class FoundationBadInput : public FoundationWindow, public ::testing::WithParamInterface<BadText> {};

TEST_P(FoundationBadInput, NeverShowsANonNumber) {
  // Each value is typed into each field in turn and the earlier fields are not restored, so later
  // fields are checked with earlier ones still bad.
  for (const char* field : {"Text3", "Text4", "Text5", "Text8", "Text9", "Text15", "Text6", "Text7", "Text16", "Text17",
                            "Text10", "Text13", "Text11"}) {
    type(field, GetParam().text);
    calculate();
    for (const std::string& r : results()) {
      // The text forms nan and inf are looked for in every label after every calculation, whether
      // or not the window refused the input.
      EXPECT_EQ(r.find("nan"), std::string::npos) << field << " " << r;
      EXPECT_EQ(r.find("inf"), std::string::npos) << field << " " << r;
    }
  }
  // Runs once more with the typed capacity in use, where Text6 is read instead of the soil data.
  option("Option1")->click();
  calculate();
  for (const std::string& r : results()) EXPECT_EQ(r.find("nan"), std::string::npos) << r;
}

// 1e39 is beyond float range and 1e400 beyond double range; 1e-300 sits near the low end of
// double.
INSTANTIATE_TEST_SUITE_P(Cases, FoundationBadInput,
                         ::testing::Values(BadText{"Letters", "abc"}, BadText{"Empty", ""}, BadText{"Negative", "-3"},
                                           BadText{"Huge", "1e39"}, BadText{"Overflow", "1e400"},
                                           BadText{"Tiny", "1e-300"}),
                         [](const auto& i) { return i.param.name; });

// A field that holds no number is refused before anything is computed: the input error, the focus on
// that field, and every result as it was. Empty ac, bc, d, γ, Mx or Vx once counted as 0 and passed.
struct RefusedField {
  std::string name;
  const char* field;
  const char* text;
  bool direct;  // the typed bearing capacity is in use
};

class FoundationRefusedField : public FoundationWindow, public ::testing::WithParamInterface<RefusedField> {};

TEST_P(FoundationRefusedField, ShowsTheInputErrorAndKeepsTheResults) {
  const RefusedField& r = GetParam();
  // The window must be active for the focus check at the end to mean anything.
  ASSERT_TRUE(test::activate(w));
  calculate();
  const std::vector<std::string> before = results();
  ASSERT_EQ(before[0], " 49");
  // The typed-capacity case first switches to Option1 so that Text6 is read.
  if (r.direct) option("Option1")->click();
  dialogs.messages.clear();
  type(r.field, r.text);
  calculate();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(dialogs.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(results(), before);
  // After the refusal, focus sits in the field that was refused.
  EXPECT_EQ(w->focusWidget(), find(r.field));
}

INSTANTIATE_TEST_SUITE_P(Cases, FoundationRefusedField,
                         ::testing::Values(RefusedField{"EmptyColumnLength", "Text3", "", false},
                                           RefusedField{"EmptyColumnWidth", "Text4", "", false},
                                           RefusedField{"EmptyDepth", "Text5", " ", false},
                                           RefusedField{"LettersInLength", "Text8", "abc", false},
                                           RefusedField{"FullWidthWidth", "Text9", "\xef\xbc\x92", false},
                                           RefusedField{"EmptyAxialForce", "Text10", "", false},
                                           RefusedField{"EmptyMoment", "Text13", "", false},
                                           RefusedField{"EmptyShear", "Text11", "", false},
                                           RefusedField{"EmptyCharacteristicCapacity", "Text7", "", false},
                                           RefusedField{"EmptySoilWeight", "Text16", "", false},
                                           RefusedField{"OverflowMeanSoilWeight", "Text17", "1e400", false},
                                           RefusedField{"LettersInTypedHeight", "Text15", "h0", false},
                                           RefusedField{"EmptyTypedCapacity", "Text6", "", true}),
                         [](const auto& i) { return i.param.name; });

// Fields that are not in use are never refused, and an empty effective height is the one not typed.
TEST_F(FoundationWindow, FieldsNotInUseAndAnEmptyHeightAreNotRefused) {
  type("Text6", "");   // the typed capacity, disabled while f is worked out
  type("Text15", "");  // not typed: the check works it out
  type("Text18", "");  // not used by the check
  type("Text1", "");
  // Only the pass message appears and Label39 matches the default run, so blank unused fields
  // change nothing.
  calculate();
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"底面积验算均通过！"});
  EXPECT_EQ(label("Label39"), " 144.61");
}

TEST_F(FoundationWindow, EveryCheckedFieldIsBoundWithACaption) {
  int bound = 0;
  // Every spec in the window's field table must carry a caption; the specs with store set are
  // counted.
  for (const ui::FieldSpec& spec : w->fieldTable().specs()) {
    EXPECT_FALSE(spec.options.caption.isEmpty()) << spec.objectName;
    if (spec.options.store) ++bound;
  }
  // ac, bc, d, L, B, h0, f, fk, γ, γm, N, Mx, Vx, My, Vy.
  EXPECT_EQ(bound, 15);
}

TEST_F(FoundationWindow, PrintAsksFirst) {
  // No answer is queued for this first click, and no print follows; the box's default button is
  // No.
  button("Command2")->click();
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("你确定要打印此界面吗？"));
  EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
  EXPECT_EQ(dialogs.lastMessage().defaultButton, ui::Answer::No);
  EXPECT_EQ(dialogs.prints, 0);
  // Queues Yes for the next box, so the second click prints once.
  dialogs.answers.push_back(ui::Answer::Yes);
  button("Command2")->click();
  EXPECT_EQ(dialogs.prints, 1);
}

TEST_F(FoundationWindow, ExitClosesOnlyThisWindow) {
  button("Command4")->click();
  // The exit button closes the window; flushing the deferred deletion lets findWindow see that it
  // is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<Foundation_Main>(), nullptr);
  w = ui::openWindow<Foundation_Main>();
  // A newly opened window starts with empty results, so nothing carries over from the closed one.
  EXPECT_EQ(label("Label25"), "");
}

TEST_F(FoundationWindow, PictureFollowsTheInputs) {
  auto* picture = find<ui::PictureBox>("Picture1");
  // Each grab renders the picture box as it is now, so each comparison sees the drawing after the
  // last typed change.
  const QImage before = picture->grab().toImage();
  type("Text8", "4");
  const QImage longer = picture->grab().toImage();
  EXPECT_NE(before, longer);
  type("Text15", "400");
  EXPECT_NE(picture->grab().toImage(), longer);
  // Only when the environment variable is set, the default calculation is saved as a screenshot of
  // the whole window in that directory.
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR")) {
    type("Text8", "2");
    type("Text15", "");
    calculate();
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/Foundation_Main.png"));
  }
}

TEST(FootingDrawing, KeepsTheProportionsItCanDraw) {
  FootingView v;
  v.L = 3;
  v.B = 1.5;
  v.ac = 600;
  v.bc = 400;
  v.d = 1.5;
  v.h0 = 460;
  // ac and bc in millimetres come back in metres, 600 → 0.6 and 400 → 0.4; h0 460 → 0.46, and the
  // full height h is 0.5, 0.04 above it.
  const FootingShape s = footingShape(v);
  EXPECT_EQ(s.L, 3);
  EXPECT_EQ(s.B, 1.5);
  EXPECT_DOUBLE_EQ(s.ac, 0.6);
  EXPECT_DOUBLE_EQ(s.bc, 0.4);
  EXPECT_EQ(s.d, 1.5);
  EXPECT_DOUBLE_EQ(s.h, 0.5);
  EXPECT_DOUBLE_EQ(s.h0, 0.46);
}

TEST(FootingDrawing, StandsInForSizesItCannotDraw) {
  FootingView v;
  v.L = 0;
  v.B = -1;
  v.ac = std::numeric_limits<double>::infinity();
  v.d = 1e9;
  v.h0 = 1e9;
  const FootingShape s = footingShape(v);
  // The zero, negative, infinite and huge inputs each come back as a finite positive size.
  for (double x : {s.L, s.B, s.ac, s.bc, s.d, s.h, s.h0}) {
    EXPECT_TRUE(std::isfinite(x) && x > 0);
  }
  // The replaced sizes keep the height under the depth and the column inside the length.
  EXPECT_LT(s.h, s.d);
  EXPECT_LT(s.ac, s.L);
}

}  // namespace
}  // namespace ostrel::foundation
