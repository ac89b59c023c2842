#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "anchor/anchor_window_fixture.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace ostrel::anchor {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

TEST_F(AnchorWindowTest, LoadsItsDefaults) {
  const std::pair<const char*, const char*> starts[] = {
      {"Text5", "工程一"},
      {"Text7", "M1"},
      {"Text2", "50"},
      {"Text1", "100"},
      {"Text3", "700"},
      {"Text4", "300"},
      {"Text6", "650"},
      {"Combo1", "C25"},
      {"Combo2", "M24"},
      {"Combo3", " 2 颗"},
      {"Label32", "柱脚锚栓设计"},
      {"Label15", "关于。。。"},
  };
  for (const auto& [name, value] : starts) EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
  const std::pair<const char*, QStringList> lists[] = {
      {"Combo1", {u"C15"_s, u"C20"_s, u"C25"_s, u"C30"_s, u"C35"_s, u"C40"_s}},
      {"Combo2", {u"M20"_s, u"M24"_s, u"M30"_s, u"M36"_s, u"M42"_s, u"M48"_s}},
      {"Combo3", {u" 2 颗 "_s, u" 3 颗 "_s, u" 4 颗 "_s}},
  };
  for (const auto& [name, items] : lists) {
    QComboBox* c = combo(name);
    QStringList shown;
    for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
    EXPECT_EQ(shown, items) << name;
    EXPECT_TRUE(c->isEditable()) << name;
    EXPECT_EQ(c->currentIndex(), c->findText(text(name))) << name;
  }
  // The start count has no trailing blank, so no entry is selected.
  EXPECT_EQ(combo("Combo3")->currentIndex(), -1);
  EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
  EXPECT_FALSE(child<QRadioButton>("Option2")->isChecked());
  for (const char* name : {"Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label31", "Label34"})
    EXPECT_TRUE(text(name).isEmpty()) << name;
  EXPECT_FALSE(child<QLabel>("Label34")->isVisibleTo(w));
  EXPECT_FALSE(child<QLabel>("Label35")->isVisibleTo(w));
  EXPECT_FALSE(child<QLabel>("Label33")->isVisibleTo(w));
  EXPECT_EQ(text("Label33"), u"2024-01-02 10:11:12"_s);
  EXPECT_EQ(child<QLabel>("Label15")->toolTip(), u"关于主题"_s);
  const std::pair<const char*, const char*> buttons[] = {
      {"Command1", "锚栓验算&C"},     {"Command2", "混凝土验算&H"},   {"Command4", "界面打印&P"},
      {"Command3", "退出&E"},         {"Command5", "保存计算文件&S"}, {"Command6", "保存工程记录&K"},
      {"Command7", "打开已有工程&O"},
  };
  for (const auto& [name, caption] : buttons) EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption)) << name;
  EXPECT_TRUE(button("Command1")->isDefault());
  EXPECT_EQ(w->windowTitle(), u"柱脚锚栓设计"_s);
  EXPECT_EQ(w->size(), QSize(ui::twips(10590), ui::twips(9690)));
  EXPECT_EQ(text("StatusBar1_Panel4"), u"03-12-03 Edition    "_s);
  EXPECT_EQ(text("StatusBar1_Panel5"), u"Kelvra之柱脚锚栓设计"_s);
  EXPECT_EQ(w->input(), AnchorInput{});
}

TEST_F(AnchorWindowTest, StoredValuesFollowEveryChange) {
  type("Text2", u"1 2.5kN"_s);
  type("Text1", u""_s);
  type("Text3", u"abc"_s);
  type("Text4", u"1E3"_s);
  type("Text6", u"-5"_s);
  const AnchorInput in = w->input();
  EXPECT_EQ(in.M, 12.5);
  EXPECT_EQ(in.N, 0);
  EXPECT_EQ(in.L, 0);
  EXPECT_EQ(in.B, 1000);
  EXPECT_EQ(in.d, -5);
  child<QRadioButton>("Option2")->click();
  EXPECT_EQ(w->input().steel, "Q345");
  child<QRadioButton>("Option1")->click();
  EXPECT_EQ(w->input().steel, "Q235");
}

TEST_F(AnchorWindowTest, AnchorCheckOfTheDefaults) {
  button("Command1")->click();
  const std::pair<const char*, const char*> shown[] = {
      {"Label23", "57.96"},  {"Label24", "2.51"},   {"Label25", "-1.57"}, {"Label26", "430.63"},
      {"Label27", "506.45"}, {"Label28", "206.45"}, {"Label31", " OK! "},
  };
  for (const auto& [name, value] : shown) EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
  EXPECT_EQ(ui::textColour(child<QLabel>("Label31")), ui::kPassColour);
  EXPECT_EQ(ui::textColour(child<QLabel>("Label23")), ui::kPassColour);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u"锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!"_s);
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  EXPECT_EQ(fake.lastMessage().buttons, ui::Buttons::Ok);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
}

TEST_F(AnchorWindowTest, FailedAnchorCheckIsRedAndStops) {
  type("Text2", u"200"_s);
  button("Command1")->click();
  EXPECT_EQ(text("Label31"), u"False!"_s);
  EXPECT_EQ(text("Label23"), u"336.75"_s);
  EXPECT_EQ(ui::textColour(child<QLabel>("Label31")), ui::kFailColour);
  EXPECT_EQ(ui::textColour(child<QLabel>("Label23")), ui::kFailColour);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Stop);
  type("Text2", u"50"_s);
  button("Command1")->click();
  EXPECT_EQ(ui::textColour(child<QLabel>("Label23")), ui::kPassColour);
}

TEST_F(AnchorWindowTest, EnterRunsTheAnchorCheck) {
  w->show();
  edit("Text2")->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edit("Text2"), &enter);
  EXPECT_EQ(text("Label23"), u"57.96"_s);
}

TEST_F(AnchorWindowTest, ConcreteCheckShowsItsMessageOnly) {
  button("Command2")->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u"底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!"_s);
  EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_TRUE(text("Label24").isEmpty());
  EXPECT_TRUE(text("Label31").isEmpty());
  pick("Combo1", 0);  // C15
  type("Text2", u"200"_s);
  button("Command2")->click();
  EXPECT_EQ(fake.lastMessage().text, u"底板边缘混凝土最大压应力 σmax = 8.63 >  fcc= 7.5  False!"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Stop);
}

// A bolt size or class typed outside the lists is not checked against another entry's value.
struct TypoRow {
  const char* name;
  const char* control;
  const char* typed;
  const char* button;
};

class AnchorTypos : public AnchorWindowTest, public ::testing::WithParamInterface<TypoRow> {};

TEST_P(AnchorTypos, SayInputErrorAndKeepTheResults) {
  const TypoRow& row = GetParam();
  button("Command1")->click();
  type(row.control, QString::fromUtf8(row.typed));
  type("Text2", u"500"_s);
  button(row.button)->click();
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  EXPECT_EQ(text("Label23"), u"57.96"_s);
  EXPECT_EQ(text("Label31"), u" OK! "_s);
}

// A size or class that differs from an entry only by blanks or letter case ("M24 ", "c25") is that
// entry and is checked (anchor_inputs_test); these rows once expected the input error for them and now
// hold texts that match no entry however they are spaced or cased.
INSTANTIATE_TEST_SUITE_P(Rows, AnchorTypos,
                         ::testing::Values(TypoRow{"SizeNotListed", "Combo2", "M27", "Command1"},
                                           TypoRow{"SizeWithBlank", "Combo2", "M 27 ", "Command1"},
                                           TypoRow{"ClassNotListed", "Combo1", "C28", "Command2"},
                                           TypoRow{"ClassLowerCase", "Combo1", "c 28", "Command2"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(AnchorWindowTest, SizeTypoInFreshWindowIsNotChecked) {
  type("Combo2", u"M64"_s);
  button("Command1")->click();
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_TRUE(text("Label31").isEmpty());
}

TEST_F(AnchorWindowTest, PlateOfZeroIsGuardedAndStored) {
  type("Text4", u"0"_s);
  type("Text3", u"0"_s);
  button("Command1")->click();
  EXPECT_FALSE(text("Label31").isEmpty());
  EXPECT_EQ(w->input().B, 0.00001);
  EXPECT_EQ(w->input().L, 0.00001);
  EXPECT_EQ(text("Text4"), u"0"_s);
  for (const char* name : {"Label23", "Label24", "Label25", "Label26", "Label27", "Label28"}) {
    EXPECT_FALSE(text(name).contains(u"nan"_s, Qt::CaseInsensitive)) << name;
    EXPECT_FALSE(text(name).contains(u"inf"_s, Qt::CaseInsensitive)) << name;
  }
}

TEST_F(AnchorWindowTest, MomentZeroFollowsTheFormulas) {
  type("Text2", u"0"_s);
  button("Command1")->click();
  EXPECT_EQ(text("Label26"), u"32899999.99"_s);
  EXPECT_EQ(text("Label23"), u"-100"_s);
  EXPECT_EQ(text("Label31"), u" OK! "_s);
}

TEST_F(AnchorWindowTest, HugeInputsSayInputError) {
  button("Command1")->click();
  type("Text2", u"1e306"_s);
  button("Command1")->click();
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_EQ(text("Label23"), u"57.96"_s);
}

TEST_F(AnchorWindowTest, PictureFollowsCountAndLastCheck) {
  EXPECT_EQ(w->pictureView().bolts, 2);
  EXPECT_FALSE(w->pictureView().result);
  pick("Combo3", 2);
  EXPECT_EQ(w->pictureView().bolts, 4);
  pick("Combo3", 1);
  EXPECT_EQ(w->pictureView().bolts, 3);
  type("Combo3", u"4"_s);  // a count text outside the list counts as 2
  EXPECT_EQ(w->pictureView().bolts, 2);
  // Such a count is the input error of the check (it used to be checked as 2 bolts): no result to draw
  // until the count is one of the list.
  button("Command1")->click();
  EXPECT_FALSE(w->pictureView().result);
  type("Combo3", u" 2 颗"_s);
  button("Command1")->click();
  ASSERT_TRUE(w->pictureView().result);
  EXPECT_EQ(w->pictureView().result->e, 430.63);
  // Lift-off against full compression: the diagram's shape comes from the last check.
  type("Text2", u"5"_s);
  EXPECT_FALSE(w->pictureView().result);
  button("Command1")->click();
  ASSERT_TRUE(w->pictureView().result);
  EXPECT_GT(w->pictureView().result->sigmaMin, 0);
  const QImage image = child<ui::PictureBox>("Picture1")->grab().toImage();
  EXPECT_FALSE(image.isNull());
  if (const char* out = std::getenv("ANCHOR_SCREENSHOT")) {
    w->show();
    w->grab().save(QString::fromLocal8Bit(out));
  }
}

TEST_F(AnchorWindowTest, PrintAsksFirst) {
  button("Command4")->click();
  EXPECT_EQ(fake.lastMessage().text, u"你确定要打印此界面吗？"_s);
  EXPECT_EQ(fake.lastMessage().title, u"提示"_s);
  EXPECT_EQ(fake.lastMessage().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(fake.lastMessage().icon, Icon::Question);
  EXPECT_EQ(fake.lastMessage().defaultButton, ui::Answer::No);
  EXPECT_EQ(fake.prints, 0);
  fake.answers.push_back(ui::Answer::Yes);
  button("Command4")->click();
  EXPECT_EQ(fake.prints, 1);
}

TEST_F(AnchorWindowTest, AboutLabelAndItsColours) {
  int opened = 0;
  Anchor_Main::openAbout = [&opened] { ++opened; };
  auto* link = child<ui::LinkLabel>("Label15");
  const QPointF inside(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, inside, link->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, link->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(link, &press);
  QApplication::sendEvent(link, &release);
  EXPECT_EQ(opened, 1);
  Anchor_Main::openAbout = nullptr;
  emit link->hovered();
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(link->palette().color(QPalette::Window), QColor(224, 224, 224));
  emit link->left();
  EXPECT_EQ(link->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(AnchorWindowTest, ExitClosesAndTheNextOpeningLoadsAfresh) {
  type("Text2", u"80"_s);
  w->show();
  button("Command3")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<Anchor_Main>(), nullptr);
  w = ui::openWindow<Anchor_Main>();
  EXPECT_EQ(text("Text2"), u"50"_s);
}

}  // namespace
}  // namespace ostrel::anchor
