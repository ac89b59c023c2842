// How "验算" reads the fields: every enabled field must hold a value the joint can have, the lists'
// texts must be entries of their lists, and a project is saved only when every field fits a record.
#include <QAccessible>
#include <QApplication>

#include "joint/joint_window_fixture.h"

namespace ostrel::joint {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

const char* const kResultLabels[] = {"Label29", "Label45", "Label27", "Label46", "Label60", "Label55"};

struct FieldRow {
  const char* field;
  const char* typed;
};

class JointRefusedField : public JointWindowTest, public ::testing::WithParamInterface<FieldRow> {};

// A field without a number, with a negative value or with a text off its list is the input error: the
// field gets the focus, nothing is computed and the last results stay.
TEST_P(JointRefusedField, IsTheInputErrorAndKeepsTheResults) {
  const FieldRow& row = GetParam();
  w->show();
  QApplication::setActiveWindow(w);
  click("Command2");
  QStringList before;
  for (const char* l : kResultLabels) before << text(l);
  ASSERT_EQ(before.first(), u"79.28"_s);
  QWidget* field = child<QWidget>(row.field);
  if (auto* c = qobject_cast<QComboBox*>(field)) {
    c->setEditText(QString::fromUtf8(row.typed));
  } else {
    type(row.field, QString::fromUtf8(row.typed));
  }
  const size_t messages = fake.messages.size();
  click("Command2");
  ASSERT_EQ(fake.messages.size(), messages + 1);
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(QApplication::focusWidget(),
            qobject_cast<QComboBox*>(field) ? static_cast<QWidget*>(combo(row.field)) : field);
  QStringList after;
  for (const char* l : kResultLabels) after << text(l);
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Fields, JointRefusedField,
                         ::testing::Values(FieldRow{"Text16", ""}, FieldRow{"Text18", ""}, FieldRow{"Text19", ""},
                                           FieldRow{"Text21", ""}, FieldRow{"Text22", ""}, FieldRow{"Text21", "abc"},
                                           FieldRow{"Text22", "１２"}, FieldRow{"Text16", "1e400"},
                                           FieldRow{"Text5", "-5"}, FieldRow{"Text7", "-5"}, FieldRow{"Text16", "-5"},
                                           FieldRow{"Text18", "-5"}, FieldRow{"Text17", "-5"}, FieldRow{"Text19", "-5"},
                                           FieldRow{"Text27", "-5"}, FieldRow{"Text28", "-5"}, FieldRow{"Text29", "-5"},
                                           FieldRow{"Text23", "-5"}, FieldRow{"Text20", "-5"}, FieldRow{"Text22", "-5"},
                                           FieldRow{"Text21", "-5"}, FieldRow{"Combo3", "-0.35"},
                                           FieldRow{"Combo3", "abc"}, FieldRow{"Combo2", "M36"},
                                           FieldRow{"Combo2", "M2"}, FieldRow{"Combo1", "十一排"}),
                         [](const auto& i) {
                           std::string name = std::string(i.param.field) + "_";
                           for (const char c : std::string(i.param.typed))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : 'x';
                           return name + "_" + std::to_string(i.index);
                         });

TEST_F(JointWindowTest, ANewlyEnabledGapLeftBlankIsTheInputError) {
  pick("Combo1", 4);  // 六 排: ef3, ef5, ef7, ef9 enabled, ef9 blank
  ASSERT_TRUE(edit("Text11")->isEnabled());
  ASSERT_TRUE(text("Text11").isEmpty());
  click("Command2");
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_TRUE(text("Label29").isEmpty());
  type("Text11", u"100"_s);
  click("Command2");
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  EXPECT_EQ(w->input().ef[9], 100);
  EXPECT_FALSE(text("Label29").isEmpty());
}

TEST_F(JointWindowTest, DisabledFieldsAreNotJudged) {
  // The beam-to-beam kind empties and disables db, dc and tc; the symmetric arrangement keeps the
  // right-hand gaps disabled, whatever they hold.
  option("Option8")->click();
  ASSERT_TRUE(text("Text27").isEmpty());
  edit("Text10")->setText(u"abc"_s);  // ef8, disabled and forced to 0 at 4 rows
  click("Command2");
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  EXPECT_EQ(text("Label29"), u"79.28"_s);
}

// A size typed into the size box is the listed size it matches apart from blanks and letter case.
struct SizeRow {
  const char* typed;
  const char* P;
};

class JointTypedSize : public JointWindowTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(JointTypedSize, IsTheListedSize) {
  combo("Combo2")->setEditText(QString::fromUtf8(GetParam().typed));
  click("Command2");
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  EXPECT_EQ(text("Label45"), QString::fromLatin1(GetParam().P));
}

INSTANTIATE_TEST_SUITE_P(Sizes, JointTypedSize,
                         ::testing::Values(SizeRow{" M24", "225"}, SizeRow{"M24", "225"}, SizeRow{"m24 ", "225"},
                                           SizeRow{"M 3 0", "355"}, SizeRow{"m16", "100"}, SizeRow{" M20", "155"}));

TEST_F(JointWindowTest, TypedSizeFollowsTheGrade) {
  combo("Combo2")->setEditText(u"m27"_s);
  option("Option4")->click();
  click("Command2");
  EXPECT_EQ(text("Label45"), u"230"_s);
}

TEST_F(JointWindowTest, TypedRowCountIsPickedBeforeReading) {
  // "二排" is the entry " 二 排": the two-row layout with ef3, ef5, as if picked from the list.
  combo("Combo1")->setEditText(u"二排"_s);
  click("Command2");
  EXPECT_EQ(w->rows(), 2);
  EXPECT_EQ(text("Label34"), u"二 排 ："_s);
  EXPECT_FALSE(edit("Text9")->isEnabled());
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  // efh = (50 + 50 + 60) / 2 = 80, Nt = 1000·90 / (4·80)
  EXPECT_EQ(text("Label29"), u"281.25"_s);
}

TEST_F(JointWindowTest, AFieldARecordCannotHoldIsNotSaved) {
  type("Text1", u"工程"_s + QChar(1) + u"一"_s);
  fake.savePaths.push_back(path("j.kvr"));
  click("Command5");
  EXPECT_TRUE(fake.fileFilters.empty());
  EXPECT_FALSE(QFile::exists(path("j.kvr")));
  ASSERT_FALSE(fake.messages.empty());
  EXPECT_TRUE(fake.lastMessage().text.contains(u"工程名称"_s));
  EXPECT_EQ(fake.lastMessage().title, u"文件保存错误"_s);
  type("Text1", u"工程一"_s);
  click("Command5");
  EXPECT_TRUE(QFile::exists(path("j.kvr")));
}

TEST_F(JointWindowTest, EveryBoundFieldHasACaption) {
  int bound = 0;
  for (const ui::FieldSpec& s : w->fieldTable().specs()) {
    EXPECT_FALSE(s.options.caption.isEmpty()) << s.objectName;
    if (s.options.store) ++bound;
  }
  // ef3 ... ef13, b, bs, ew, ef, db, dc, tc, tw, a, M, V, μ, the rows and the size.
  EXPECT_EQ(bound, 11 + 11 + 3);
}

struct ReadResult {
  const char* label;
  const char* caption;
  const char* unit;
};

// Every result label is read by a screen reader as its caption, the value shown and its unit, before
// and after a change of the joint's kind (τ is no result of the beam-to-beam kind: caption alone).
TEST_F(JointWindowTest, ScreenReaderReadsEveryResultWithCaptionValueAndUnit) {
  const ReadResult rows[] = {
      {"Label29", "受力最大螺栓承受的拉力 Nt", "KN"}, {"Label45", "高强度螺栓设计预拉力值 P", "KN"},
      {"Label27", "每个高强螺栓承受的剪力 Nv", "KN"}, {"Label46", "每个高强螺栓抗剪承载力设计值 Nvb", "KN"},
      {"Label60", "节点域剪应力 τ", "N/mm2"},         {"Label55", "端板所需厚度 t≥", "mm"}};
  for (const char* kind : {"Option7", "Option8"}) {
    option(kind)->click();
    click("Command2");
    for (const ReadResult& row : rows) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QLabel>(row.label));
      ASSERT_NE(a, nullptr) << row.label;
      const QString shown = text(row.label);
      const QString caption = QString::fromUtf8(row.caption);
      const QString expected = shown.isEmpty() ? caption : caption + u' ' + shown + u' ' + QString::fromUtf8(row.unit);
      EXPECT_EQ(a->text(QAccessible::Name), expected) << kind << " " << row.label;
      EXPECT_EQ(a->text(QAccessible::Value), shown) << kind << " " << row.label;
    }
    EXPECT_EQ(text("Label60").isEmpty(), std::string(kind) == "Option8") << kind;
  }
}

}  // namespace
}  // namespace ostrel::joint
