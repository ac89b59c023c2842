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
#include "ui/fields.h"
#include "ui/widgets.h"

namespace ostrel::ui {
namespace {

// A small window with one control of each kind a field table handles.
struct FieldWindow {
  QWidget window;
  QLineEdit* text = textBox("Text1");
  QComboBox* editable = comboBox("Combo1", true, {QStringLiteral("1.2"), QStringLiteral("1.35")});
  QComboBox* list = comboBox("Combo2", false, {QStringLiteral("Q235"), QStringLiteral("Q345")});
  QLabel* label = new QLabel;
  QRadioButton* option = optionButton("Option1", QStringLiteral("对称"));
  QLabel* result = resultLabel("Label9");
  int textChanges = 0;
  int comboClicks = 0;
  FieldTable fields;

  FieldWindow() {
    label->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{text, editable, list, label, option, result})
      layout->addWidget(w);
    QObject::connect(text, &QLineEdit::textChanged, &window, [this] { ++textChanges; });
    fields = FieldTable(window, {
                                    {"Text1", 2},
                                    {"Combo1", 1},
                                    {"Combo2", 4, {.after = [this] { ++comboClicks; }}},
                                    {"Label1", 3, {.checked = false}},
                                    {"Option1", 5},
                                });
  }
};

TEST(FieldTable, ReadsByControlKindAndBuildsTheRecordInRecordOrder) {
  FieldWindow w;
  w.text->setText(QStringLiteral(" 6.5m"));
  setListedText(w.editable, QStringLiteral("1.3"));
  setListedText(w.list, QStringLiteral("Q345"));
  w.label->setText(QStringLiteral("对称H型钢"));
  w.option->setChecked(true);
  EXPECT_DOUBLE_EQ(w.fields.value("Text1"), 6.5);
  EXPECT_EQ(w.fields.recordFields(),
            (std::vector<std::string>{"1.3", " 6.5m", "对称H型钢", "Q345", "True"}));
  // The label is saved but is not an input of the check.
  EXPECT_EQ(w.fields.checkedTexts(), (std::vector<std::string>{" 6.5m", "1.3", "Q345", "True"}));
}

TEST(FieldTable, RestoreWritesThroughTheControlsAndRunsTheirHandlers) {
  FieldWindow w;
  const int changesBefore = w.textChanges;
  // Numbered from 1 as an opened record is; field 5 is missing and reads as empty.
  w.fields.restore({"", "1.35", "12", "不对称H型钢", "Q345"});
  EXPECT_EQ(w.text->text(), QStringLiteral("12"));
  EXPECT_EQ(w.textChanges, changesBefore + 1);
  EXPECT_EQ(w.editable->currentText(), QStringLiteral("1.35"));
  EXPECT_EQ(w.editable->currentIndex(), 1);  // a listed text is also the list's selection
  EXPECT_EQ(w.list->currentIndex(), 1);
  EXPECT_EQ(w.comboClicks, 1);
  EXPECT_EQ(w.label->text(), QStringLiteral("不对称H型钢"));
  EXPECT_FALSE(w.option->isChecked());
}

TEST(FieldTable, ATypedComboTextOutsideTheListStaysAsTyped) {
  FieldWindow w;
  w.fields.write("Combo1", QStringLiteral("1.25"));
  EXPECT_EQ(w.editable->currentText(), QStringLiteral("1.25"));
  EXPECT_EQ(w.editable->count(), 2);
  EXPECT_EQ(w.editable->currentIndex(), -1);
}

TEST(FieldTable, AControlMissingFromTheWindowIsAProgrammingError) {
  QWidget window;
  EXPECT_THROW(FieldTable(window, {{"Text7", 1}}), std::logic_error);
}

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

  Outcome<int> good{CheckStatus::Ok, 7, {{"警告", "注意", MessageIcon::Exclamation}, {"ok!", "验算结果", MessageIcon::Stop}}};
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
