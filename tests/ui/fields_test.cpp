/*
 * Tests FieldTable, which ties named controls in a window to numbered record fields. It reads and
 * writes each field by control kind, checks bound inputs and finds text that cannot be saved. The
 * same file also tests the result helpers describeResult, ResultTable and showOutcome. FieldWindow
 * builds one window holding each kind of control, with a table over five of them. The tests fill
 * the controls and compare what the table reads, records and restores. Message boxes go through
 * FakeDialogs, so a test that expects a message creates one first and then reads its recorded
 * messages.
 */
#include "ui/fields.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include "support/fake_dialogs.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::ui {
namespace {

// A small window with one control of each kind a field table handles.
struct FieldWindow {
  // Owns every control: the constructor's layout calls addWidget, and Qt reparents each added
  // widget to the window.
  QWidget window;
  QLineEdit* text = textBox("Text1");
  QComboBox* editable = comboBox("Combo1", true, {QStringLiteral("1.2"), QStringLiteral("1.35")});
  QComboBox* list = comboBox("Combo2", false, {QStringLiteral("Q235"), QStringLiteral("Q345")});
  QLabel* label = new QLabel;
  QRadioButton* option = optionButton("Option1", QStringLiteral("对称"));
  QLabel* result = resultLabel("Label9");
  // Counts textChanged signals from Text1, so the restore test can show that writing a field runs
  // the control's own handlers.
  int textChanges = 0;
  // Raised only by the Combo2 entry's after hook.
  int comboClicks = 0;
  // Starts default-built and is assigned in the constructor body, after the controls are named and
  // laid out, because FieldTable looks each object name up in the window and throws on a missing
  // one.
  FieldTable fields;

  FieldWindow() {
    label->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{text, editable, list, label, option, result})
      layout->addWidget(w);
    QObject::connect(text, &QLineEdit::textChanged, &window, [this] { ++textChanges; });
    // Each entry pairs an object name with its record field number. Combo2 also runs an after hook
    // when written, and Label1 is marked unchecked, so it is saved but left out of checkedTexts.
    fields = FieldTable(window, {
                                    {"Text1", 2},
                                    {"Combo1", 1},
                                    {"Combo2", 4, {.after = [this] { ++comboClicks; }}},
                                    {"Label1", 3, {.checked = false}},
                                    {"Option1", 5},
                                });
  }
};

// The record follows field numbers rather than table order: 1 Combo1 "1.3", 2 Text1 " 6.5m", 3 the
// label, 4 Combo2, 5 Option1. value reads the leading number of " 6.5m", dropping the blank and
// the unit, so it gives 6.5.
TEST(FieldTable, ReadsByControlKindAndBuildsTheRecordInRecordOrder) {
  FieldWindow w;
  w.text->setText(QStringLiteral(" 6.5m"));
  setListedText(w.editable, QStringLiteral("1.3"));
  setListedText(w.list, QStringLiteral("Q345"));
  w.label->setText(QStringLiteral("对称H型钢"));
  // A checked option is recorded as the text "True".
  w.option->setChecked(true);
  EXPECT_DOUBLE_EQ(w.fields.value("Text1"), 6.5);
  EXPECT_EQ(w.fields.recordFields(), (std::vector<std::string>{"1.3", " 6.5m", "对称H型钢", "Q345", "True"}));
  // The label is saved but is not an input of the check.
  EXPECT_EQ(w.fields.checkedTexts(), (std::vector<std::string>{" 6.5m", "1.3", "Q345", "True"}));
}

// Traced: field 1 "1.35" goes to Combo1, 2 "12" to Text1, 3 to the label and 4 "Q345" to Combo2.
// Field 5 is absent, so the option ends unchecked.
TEST(FieldTable, RestoreWritesThroughTheControlsAndRunsTheirHandlers) {
  FieldWindow w;
  const int changesBefore = w.textChanges;
  // Numbered from 1 as an opened record is; field 5 is missing and reads as empty.
  w.fields.restore({"", "1.35", "12", "不对称H型钢", "Q345"});
  EXPECT_EQ(w.text->text(), QStringLiteral("12"));
  // Exactly one textChanged shows the text reaches the box the way a user edit would, so connected
  // handlers run once.
  EXPECT_EQ(w.textChanges, changesBefore + 1);
  EXPECT_EQ(w.editable->currentText(), QStringLiteral("1.35"));
  EXPECT_EQ(w.editable->currentIndex(), 1);  // a listed text is also the list's selection
  EXPECT_EQ(w.list->currentIndex(), 1);
  // Writing Combo2 ran its after hook exactly once.
  EXPECT_EQ(w.comboClicks, 1);
  EXPECT_EQ(w.label->text(), QStringLiteral("不对称H型钢"));
  EXPECT_FALSE(w.option->isChecked());
}

// Writing an editable combo with a text not in its list adds no item, so count stays 2 and no
// entry is selected.
TEST(FieldTable, ATypedComboTextOutsideTheListStaysAsTyped) {
  FieldWindow w;
  w.fields.write("Combo1", QStringLiteral("1.25"));
  EXPECT_EQ(w.editable->currentText(), QStringLiteral("1.25"));
  EXPECT_EQ(w.editable->count(), 2);
  EXPECT_EQ(w.editable->currentIndex(), -1);
}

// The table is built over a window with no Text7, so construction throws rather than leaving a
// dead entry.
TEST(FieldTable, AControlMissingFromTheWindowIsAProgrammingError) {
  QWidget window;
  EXPECT_THROW(FieldTable(window, {{"Text7", 1}}), std::logic_error);
}

// The accessible name is caption, value and unit joined by blanks, and it follows later text
// changes. With the text cleared it is the caption alone, with no trailing blank.
TEST(DescribedResult, AScreenReaderReadsCaptionValueAndUnit) {
  FieldWindow w;
  describeResult(w.result, QStringLiteral("Ix："), QStringLiteral("cm4"));
  w.result->setText(QStringLiteral("7968.14"));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.result);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Ix： 7968.14 cm4"));
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("7968.14"));
  w.result->setText(QStringLiteral("8000"));
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Ix： 8000 cm4"));
  w.result->clear();
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Ix："));
}

// Every member starts at -1 or empty, so the test can see that store wrote each one.
struct BoundInput {
  double L = -1;
  float t = -1;
  int n = -1;
  std::string size;
};

// Bound fields read into the input in one step; the one shared rule refuses a field without a number.
TEST(FieldTable, BoundFieldsReadIntoTheInputAndAFieldWithoutANumberIsRefused) {
  FakeDialogs fake;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  QLineEdit* L = textBox("Text1");
  QLineEdit* t = textBox("Text2");
  QLineEdit* n = textBox("Text3");
  QComboBox* size = comboBox("Combo1", true, {QStringLiteral(" M20"), QStringLiteral(" M24")});
  for (QWidget* w : std::initializer_list<QWidget*>{L, t, n, size}) layout->addWidget(w);
  BoundInput in;
  // The number, single, integer and listed binders tie a field to a member of in and give it a
  // caption. The caption becomes the control's accessible name, as checked just below.
  FieldTable fields(window, {{"Text1", 1, number(in, &BoundInput::L, QStringLiteral("跨度 L"), QStringLiteral("m"))},
                             {"Text2", 2, single(in, &BoundInput::t, QStringLiteral("厚度 t"))},
                             {"Text3", 3, integer(in, &BoundInput::n, QStringLiteral("螺栓数"))},
                             {"Combo1", 4, listed(in, &BoundInput::size, comboEntries(size), QStringLiteral("螺栓"))}});
  // The window is shown so that hiding L later really changes its visibility.
  window.show();
  EXPECT_EQ(L->accessibleName(), QStringLiteral("跨度 L"));
  L->setText(QStringLiteral("6.5m"));
  t->setText(QStringLiteral("0.1"));
  n->setText(QStringLiteral("4.9"));
  size->setEditText(QStringLiteral("m24"));
  // An empty result means every field was accepted. "6.5m" gives 6.5 with the unit dropped, "0.1"
  // is stored as a float, and "4.9" gives 4. "m24" matches the listed entry " M24" despite its
  // case and the missing leading blank, and the entry is stored as listed.
  EXPECT_FALSE(fields.store().has_value());
  EXPECT_EQ(in.L, 6.5);
  EXPECT_EQ(in.t, 0.1f);
  EXPECT_EQ(in.n, 4);
  EXPECT_EQ(in.size, " M24");  // the entry as listed

  struct Bad {
    QLineEdit* edit;
    const char* text;
    const char* field;
  };
  // Each bad text must name its own field. The cases are an empty text, letters, full-width
  // digits, 1e400 (beyond double), 1e39 (beyond float) and 9e9 (beyond int). The previous text is
  // put back after each case, so only one field is bad at a time.
  for (const Bad& b : {Bad{L, "", "Text1"}, Bad{L, "abc", "Text1"}, Bad{L, "１２", "Text1"}, Bad{t, "1e400", "Text2"},
                       Bad{t, "1e39", "Text2"}, Bad{n, "9e9", "Text3"}}) {
    const QString before = b.edit->text();
    b.edit->setText(QString::fromUtf8(b.text));
    const auto problem = fields.store();
    ASSERT_TRUE(problem.has_value()) << b.text;
    EXPECT_STREQ(problem->objectName, b.field);
    b.edit->setText(before);
  }
  // "M36" is in no entry of the list, so the listed field refuses it.
  size->setEditText(QStringLiteral("M36"));
  ASSERT_TRUE(fields.store().has_value());
  EXPECT_STREQ(fields.store()->objectName, "Combo1");
  size->setEditText(QStringLiteral(" M20"));

  // A disabled or hidden field is never refused; readInputs tells the user and puts the focus there.
  L->clear();
  L->setEnabled(false);
  // L is empty but disabled, so it is skipped and reading succeeds.
  EXPECT_TRUE(fields.readInputs());
  L->setEnabled(true);
  EXPECT_FALSE(fields.readInputs());
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
  L->hide();
  EXPECT_TRUE(fields.readInputs());
}

// QChar(1) is the same byte that saved records place between fields. unsavable names the first
// field holding it, and saveProject refuses with one message that names that field.
TEST(FieldTable, AFieldHoldingAControlCharacterIsNotSaved) {
  FakeDialogs fake;
  FieldWindow w;
  w.text->setText(QStringLiteral("A") + QChar(1) + QStringLiteral("B"));
  ASSERT_TRUE(w.fields.unsavable().has_value());
  EXPECT_STREQ(w.fields.unsavable()->objectName, "Text1");
  EXPECT_FALSE(saveProject(w.fields, "x\x01"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_TRUE(fake.lastMessage().text.contains(QStringLiteral("Text1")));
  EXPECT_TRUE(fake.fileFilters.empty());  // refused before any file dialog
  w.text->setText(QStringLiteral("AB"));
  EXPECT_FALSE(w.fields.unsavable().has_value());
}

// Each entry holds a label name, a caption, a unit, a text function and a verdict function. write
// sets the text and picks kFailColour for a true verdict or kPassColour for a false one. It also
// sets the accessible name to caption, value and unit.
TEST(ResultTable, WritesEveryLabelWithItsVerdictColourAndDescribesIt) {
  struct R {
    double sigma;
    bool failed;
  };
  QWidget window;
  auto* label = resultLabel("Label9");
  label->setParent(&window);
  ResultTable<R> results(
      window, {{"Label9", QStringLiteral("σ"), QStringLiteral("N/mm2"), [](const R& r) { return plainText(r.sigma); },
                [](const R& r) { return std::optional<bool>(r.failed); }}});
  results.write({131.59, true});
  EXPECT_EQ(label->text(), QStringLiteral("131.59"));
  EXPECT_EQ(textColour(label), kFailColour);
  results.write({80, false});
  EXPECT_EQ(textColour(label), kPassColour);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("σ 80 N/mm2"));
}

// A default-built Outcome counts as an input error: the writer is never called, and one
// exclamation message is shown.
TEST(ShowOutcome, AnInputErrorKeepsTheResultsAndOtherwiseMessagesFollowTheResults) {
  FakeDialogs fake;
  std::vector<int> written;
  Outcome<int> bad;
  EXPECT_FALSE(showOutcome(bad, [&](int r) { written.push_back(r); }));
  EXPECT_TRUE(written.empty());
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("注意"));
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);

  // An Ok outcome carries the result 7 and two messages, each given as text, title and icon. The
  // writer runs first, then the messages are shown in their listed order.
  Outcome<int> good{
      CheckStatus::Ok, 7, {{"警告", "注意", MessageIcon::Exclamation}, {"ok!", "验算结果", MessageIcon::Stop}}};
  EXPECT_TRUE(showOutcome(good, [&](int r) {
    written.push_back(r);
    EXPECT_EQ(fake.messages.size(), 1u);  // results are written before any message
  }));
  EXPECT_EQ(written, std::vector<int>{7});
  ASSERT_EQ(fake.messages.size(), 3u);
  EXPECT_EQ(fake.messages[1].text, QStringLiteral("警告"));
  EXPECT_EQ(fake.messages[2].title, QStringLiteral("验算结果"));
  EXPECT_EQ(fake.messages[2].icon, Icon::Stop);
}

}  // namespace
}  // namespace ostrel::ui
