// How the two checks read the fields, how the lists' typed texts count, and what a project record may
// hold.
#include <QApplication>

#include "anchor/anchor_window_fixture.h"

namespace ostrel::anchor {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

const char* const kResultLabels[] = {"Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label31"};

struct FieldRow {
  const char* field;
  const char* typed;
  const char* button;
};

class AnchorRefusedField : public AnchorWindowTest, public ::testing::WithParamInterface<FieldRow> {};

// A box without a number or with a negative value is the input error for either check: the box gets
// the focus, nothing is checked and the results stay.
TEST_P(AnchorRefusedField, IsTheInputErrorAndKeepsTheResults) {
  const FieldRow& row = GetParam();
  w->show();
  QApplication::setActiveWindow(w);
  button("Command1")->click();
  QStringList before;
  for (const char* l : kResultLabels) before << text(l);
  ASSERT_EQ(before.first(), u"57.96"_s);
  type(row.field, QString::fromUtf8(row.typed));
  const size_t messages = fake.messages.size();
  button(row.button)->click();
  ASSERT_EQ(fake.messages.size(), messages + 1);
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(row.field));
  QStringList after;
  for (const char* l : kResultLabels) after << text(l);
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Fields, AnchorRefusedField,
                         ::testing::Values(FieldRow{"Text2", "", "Command1"}, FieldRow{"Text1", "", "Command1"},
                                           FieldRow{"Text3", "", "Command1"}, FieldRow{"Text4", "abc", "Command1"},
                                           FieldRow{"Text6", "１２", "Command1"}, FieldRow{"Text2", "-5", "Command1"},
                                           FieldRow{"Text1", "-5", "Command1"}, FieldRow{"Text3", "-5", "Command1"},
                                           FieldRow{"Text4", "-5", "Command1"}, FieldRow{"Text6", "-5", "Command1"},
                                           FieldRow{"Text2", "", "Command2"}, FieldRow{"Text1", "-5", "Command2"},
                                           FieldRow{"Text4", "-5", "Command2"}, FieldRow{"Text3", "1e400", "Command2"}),
                         [](const auto& i) { return std::string(i.param.field) + "_" + std::to_string(i.index); });

// A list text typed apart from blanks and letter case is the entry it matches; the report prints it
// as typed.
TEST_F(AnchorWindowTest, TypedListTextsAreTheirEntries) {
  type("Combo1", u"c30"_s);
  type("Combo2", u"m30 "_s);
  type("Combo3", u"3颗"_s);
  button("Command1")->click();
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  // Ntk of M30 in Q235 is 78.5; three bolts per side.
  EXPECT_TRUE(fake.lastMessage().text.endsWith(u" 3Ntk= 3* 78.5= 235.5 KN   Ok!"_s))
      << fake.lastMessage().text.toStdString();
  EXPECT_EQ(w->pictureView().bolts, 3);
  button("Command2")->click();
  EXPECT_EQ(fake.lastMessage().text, u"底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 15  Ok!"_s);
  fake.savePaths.push_back(path("r.doc"));
  button("Command5")->click();
  const std::string report = utf8Of(path("r.doc"));
  EXPECT_NE(report.find("混凝土等级     ： c30\r"), std::string::npos);
  EXPECT_NE(report.find("锚栓大小       ： m30 \r"), std::string::npos);
  EXPECT_NE(report.find("单侧锚栓颗数   ：3颗\r"), std::string::npos);
  EXPECT_NE(report.find(std::string(10, ' ') + "满足要求！\r"), std::string::npos);
}

TEST_F(AnchorWindowTest, GuardedXIsShownAndReported) {
  // d - e/3 = 143.55 - 430.63/3 lies below 0.01: x rounds down to 0 and takes its guard 0.00001.
  type("Text6", u"143.55"_s);
  button("Command1")->click();
  EXPECT_EQ(text("Label27"), u"1E-05"_s);
  EXPECT_EQ(text("Label31"), u"False!"_s);
  fake.savePaths.push_back(path("x.doc"));
  button("Command5")->click();
  EXPECT_NE(utf8Of(path("x.doc")).find("x=d-e/3= 1E-05   mm"), std::string::npos);
}

TEST_F(AnchorWindowTest, ACountOffTheListIsNotSaved) {
  type("Combo3", u"5 颗"_s);
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_TRUE(fake.fileFilters.empty());
  EXPECT_FALSE(QFile::exists(path("p.kvr")));
}

TEST_F(AnchorWindowTest, ATypedCountIsSavedAsItsEntryAndOpensAgain) {
  type("Combo3", u"4颗"_s);
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  ASSERT_TRUE(QFile::exists(path("p.kvr")));
  EXPECT_NE(utf8Of(path("p.kvr")).find(std::string("\x01 4 颗 \x01"), 0), std::string::npos);
  reopen();
  fake.openPaths.push_back(path("p.kvr"));
  button("Command7")->click();
  EXPECT_EQ(text("Combo3"), u" 4 颗 "_s);
  EXPECT_EQ(w->pictureView().bolts, 4);
}

TEST_F(AnchorWindowTest, AFieldARecordCannotHoldIsNotSaved) {
  type("Text7", u"M"_s + QChar(1) + u"1"_s);
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  EXPECT_TRUE(fake.fileFilters.empty());
  EXPECT_FALSE(QFile::exists(path("p.kvr")));
  EXPECT_TRUE(fake.lastMessage().text.contains(u"锚栓号"_s));
  EXPECT_EQ(fake.lastMessage().title, u"文件保存错误"_s);
}

TEST_F(AnchorWindowTest, EveryBoundFieldHasACaption) {
  int bound = 0;
  for (const ui::FieldSpec& s : w->fieldTable().specs()) {
    EXPECT_FALSE(s.options.caption.isEmpty()) << s.objectName;
    if (s.options.store) ++bound;
  }
  EXPECT_EQ(bound, 8);  // M, N, L, B, d and the three lists
}

TEST_F(AnchorWindowTest, AnOpenedFieldWithoutANumberIsNamedByTheCheck) {
  fake.savePaths.push_back(path("p.kvr"));
  button("Command6")->click();
  std::string record = utf8Of(path("p.kvr"));
  const std::string moment = "\x01 50\x01";
  const size_t at = record.find(moment);
  ASSERT_NE(at, std::string::npos);
  record.replace(at, moment.size(),
                 "\x01"
                 "abc"
                 "\x01");  // M edited by hand
  {
    QFile f(path("p.kvr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gbk(record));
  }
  reopen();
  fake.openPaths.push_back(path("p.kvr"));
  button("Command7")->click();
  EXPECT_EQ(text("Text2"), u"abc"_s);
  EXPECT_EQ(text("Text1"), u"100"_s);
  button("Command1")->click();
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_TRUE(text("Label23").isEmpty());
}

}  // namespace
}  // namespace ostrel::anchor
