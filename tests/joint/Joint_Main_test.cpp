/*
 * Tests the joint window through the JointWindowTest fixture, whose helpers (text, edit, white,
 * click, type, pick, option, combo, child, reopen) act on the window w, while fake records each
 * message shown, hands out queued answers and counts prints. The tests check the window's starting
 * texts and states, the result message and labels after Command2, how the row count enables and
 * mirrors the gap fields, the warnings on leaving a field, that no typed text shows a non-finite
 * value, the side windows behind the links and the confirmation before printing.
 */
#include <QApplication>
#include <QStatusBar>
#include <QTest>

#include "common/records.h"
#include "joint/joint_window_fixture.h"
#include "ui/form.h"

namespace ostrel::joint {
namespace {

using ui::Icon;
using namespace Qt::StringLiterals;

TEST_F(JointWindowTest, LoadsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), u"拼接节点设计"_s);
  EXPECT_EQ(w->size(), QSize(821, 630));
  // Each pair is an object name and the text that control starts with; the combo texts keep their
  // leading blanks, and Label34 names the row count that Combo1 starts on.
  const std::pair<const char*, const char*> starts[] = {
      {"Text3", ""},        {"Text4", ""},      {"Text5", "50"},     {"Text6", "50"},         {"Text7", "60"},
      {"Text8", "60"},      {"Text9", "230"},   {"Text10", ""},      {"Text15", ""},          {"Text16", "220"},
      {"Text18", "100"},    {"Text17", "61"},   {"Text19", "50"},    {"Text27", "400"},       {"Text28", "400"},
      {"Text29", "6"},      {"Text23", "6"},    {"Text20", "0"},     {"Text21", "90"},        {"Text22", "15"},
      {"Combo1", " 四 排"}, {"Combo2", " M20"}, {"Combo3", " 0.35"}, {"Label34", "四 排 ："},
  };
  for (const auto& [name, t] : starts) EXPECT_EQ(text(name), QString::fromUtf8(t)) << name;
  // Enabled on white: ef3, ef5, ef7 and the dimensions; the rest of the gaps disabled on grey.
  for (const char* name : {"Text5", "Text7", "Text9", "Text16", "Text18", "Text17", "Text19", "Text27", "Text29"}) {
    EXPECT_TRUE(edit(name)->isEnabled()) << name;
    EXPECT_TRUE(white(name)) << name;
  }
  for (const char* name : {"Text3", "Text4", "Text6", "Text8", "Text10", "Text15"}) {
    EXPECT_FALSE(edit(name)->isEnabled()) << name;
    EXPECT_FALSE(white(name)) << name;
    // The mirrored value of a disabled gap stays readable on its grey ground.
    const QPalette pal = edit(name)->palette();
    // QColor::lightness runs from 0 to 255, so a gap of at least 100 between the disabled base and
    // text colours keeps the mirrored value legible.
    EXPECT_GE(pal.color(QPalette::Disabled, QPalette::Base).lightness() -
                  pal.color(QPalette::Disabled, QPalette::Text).lightness(),
              100)
        << name;
  }
  EXPECT_FALSE(child<QLabel>("Label9")->isEnabled());
  EXPECT_TRUE(option("Option7")->isChecked());
  EXPECT_TRUE(option("Option1")->isChecked());
  EXPECT_FALSE(option("Option2")->isEnabled());
  EXPECT_TRUE(option("Option3")->isChecked());
  EXPECT_TRUE(option("Option5")->isChecked());
  for (const char* name : {"Label29", "Label45", "Label27", "Label46", "Label60", "Label55", "Label37"})
    EXPECT_TRUE(text(name).isEmpty()) << name;
  EXPECT_FALSE(child<QLabel>("Label35")->isVisibleTo(w));
  EXPECT_TRUE(child<QPushButton>("Command2")->isDefault());
  EXPECT_EQ(child<QLabel>("StatusBar1_Panel4")->text(), u"03-12-03 Edition    "_s);
  EXPECT_EQ(child<QLabel>("StatusBar1_Panel5")->text(), u"Kelvra之拼接节点设计"_s);
  EXPECT_EQ(combo("Combo3")->toolTip(), u"系数可直接输入"_s);
  // The friction factor is read from Combo3's starting text " 0.35" and held as a float, so it is
  // compared with 0.35f, not the double 0.35.
  EXPECT_EQ(w->input().mu, 0.35f);
}

TEST_F(JointWindowTest, CalculatesTheDefaults) {
  click("Command2");
  ASSERT_EQ(fake.messages.size(), 1u);
  const ui::RecordedMessage& m = fake.lastMessage();
  EXPECT_EQ(m.title, u"验算结果"_s);
  EXPECT_EQ(m.icon, Icon::Exclamation);
  // The message is built line by line with \r between lines; only its first line, the tension
  // check, is fixed here, so the later lines can change without breaking this test.
  EXPECT_TRUE(m.text.startsWith(u"受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！\r"_s));
  const std::pair<const char*, const char*> results[] = {{"Label29", "79.28"}, {"Label60", "112.5"},
                                                         {"Label27", "1.87"},  {"Label46", "17.6"},
                                                         {"Label55", "16.5"},  {"Label45", "155"}};
  for (const auto& [name, t] : results) EXPECT_EQ(text(name), QString::fromLatin1(t)) << name;
}

// Sees which result labels are written when the result message is shown.
class LabelsAtMessage final : public ui::Dialogs {
 public:
  // The constructor installs this object as the dialogs and the destructor puts fake back, so it
  // has to live inside one test; copying is deleted because each copy would restore the dialogs
  // again.
  LabelsAtMessage(ui::FakeDialogs& fake, const Joint_Main& w) : fake_(fake), w_(w) { ui::setDialogs(this); }
  ~LabelsAtMessage() override { ui::setDialogs(&fake_); }
  LabelsAtMessage(const LabelsAtMessage&) = delete;
  LabelsAtMessage& operator=(const LabelsAtMessage&) = delete;

  ui::Answer message(const QString& text, const QString& title, ui::Buttons buttons, Icon icon,
                     ui::Answer defaultButton) override {
    // The six result labels are read at the moment the message is raised, before it is passed on
    // to fake, so the message is still recorded as usual.
    for (const char* name : {"Label29", "Label60", "Label27", "Label46", "Label55", "Label45"})
      seen.push_back(w_.findChild<QLabel*>(QString::fromLatin1(name))->text());
    return fake_.message(text, title, buttons, icon, defaultButton);
  }
  QString openFileName(const QString& f, int i) override { return fake_.openFileName(f, i); }
  QString saveFileName(const QString& f, int i) override { return fake_.saveFileName(f, i); }
  void printWindow(QWidget& window) override { fake_.printWindow(window); }
  void openExternally(const QString& url) override { fake_.openExternally(url); }

  QStringList seen;

 private:
  ui::FakeDialogs& fake_;
  const Joint_Main& w_;
};

TEST_F(JointWindowTest, NtAndTauBeforeTheMessageTheRestAfter) {
  LabelsAtMessage snoop(fake, *w);
  click("Command2");
  // Only Nt (Label29) and the panel stress (Label60) are written before the message appears; the
  // other four are still empty then, and Label45 holds 155 once the click returns.
  EXPECT_EQ(snoop.seen, (QStringList{u"79.28"_s, u"112.5"_s, QString(), QString(), QString(), QString()}));
  EXPECT_EQ(text("Label45"), u"155"_s);
}

TEST_F(JointWindowTest, EnterInAFieldCalculates) {
  // The window has to be shown and active for setFocus and the Return key to reach the field; each
  // Return must add exactly one result message.
  w->show();
  QApplication::setActiveWindow(w);
  for (const char* field : {"Text21", "Text7"}) {
    const size_t before = fake.messages.size();
    edit(field)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit(field), Qt::Key_Return);
    ASSERT_EQ(fake.messages.size(), before + 1) << field;
    EXPECT_EQ(fake.lastMessage().title, u"验算结果"_s) << field;
  }
  EXPECT_EQ(text("Label29"), u"79.28"_s);
}

TEST_F(JointWindowTest, FailingPanelZoneFailsTheJoint) {
  // With Text29 lowered from 6 to 4 the panel stress goes from 112.5 to 112.5·6/4 = 168.75, shown
  // as 168.7, and the joint fails with the Stop icon.
  type("Text29", u"4"_s);
  click("Command2");
  EXPECT_EQ(fake.lastMessage().icon, Icon::Stop);
  EXPECT_TRUE(fake.lastMessage().text.endsWith(u"\r\r节点域应加厚腹板或设置斜加劲肋！"_s));
  EXPECT_EQ(text("Label60"), u"168.7"_s);
}

TEST_F(JointWindowTest, BeamToBeamEmptiesThePanelZone) {
  // Option8 empties and disables the three panel-zone fields; the message then has three \r,
  // Label60 stays empty, and Nt is unchanged at 79.28.
  option("Option8")->click();
  for (const char* name : {"Text27", "Text28", "Text29"}) {
    EXPECT_TRUE(text(name).isEmpty()) << name;
    EXPECT_FALSE(edit(name)->isEnabled()) << name;
    EXPECT_FALSE(white(name)) << name;
  }
  click("Command2");
  EXPECT_EQ(fake.lastMessage().text.count(QLatin1Char('\r')), 3);
  EXPECT_TRUE(text("Label60").isEmpty());
  EXPECT_EQ(text("Label29"), u"79.28"_s);
  option("Option7")->click();
  EXPECT_TRUE(edit("Text27")->isEnabled());
  EXPECT_TRUE(white("Text27"));
}

TEST_F(JointWindowTest, TwoRowsSymmetric) {
  pick("Combo1", 0);
  EXPECT_EQ(w->rows(), 2);
  EXPECT_EQ(text("Label34"), u"二 排 ："_s);
  for (const char* name : {"Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15"})
    EXPECT_TRUE(text(name).isEmpty()) << name;
  EXPECT_TRUE(edit("Text5")->isEnabled());
  EXPECT_TRUE(edit("Text7")->isEnabled());
  EXPECT_FALSE(edit("Text6")->isEnabled());
  EXPECT_FALSE(edit("Text9")->isEnabled());
  // Text6 is disabled and mirrors Text5: it shows 50 at first and follows to 45 once Text5 is
  // typed.
  EXPECT_EQ(text("Text6"), u"50"_s);
  // ef5 is the middle gap with two rows: its partner stays empty.
  type("Text7", u"80"_s);
  EXPECT_TRUE(text("Text8").isEmpty());
  type("Text5", u"45"_s);
  EXPECT_EQ(text("Text6"), u"45"_s);
  click("Command2");
  // efh = (45 + 45 + 80)/2 = 85, Nt = 1000·90·85/(2·2·85²) = 264.70
  EXPECT_EQ(text("Label29"), u"264.7"_s);
}

TEST_F(JointWindowTest, TenRowsEnableTheLeftHandGapsAndMirror) {
  // Combo1 index 8 gives ten rows: every odd gap from Text5 to Text15 can be typed, and each even
  // gap up to Text14 mirrors the field before it.
  pick("Combo1", 8);
  for (const char* name : {"Text5", "Text7", "Text9", "Text11", "Text13", "Text15"})
    EXPECT_TRUE(edit(name)->isEnabled()) << name;
  for (const char* name : {"Text6", "Text8", "Text10", "Text12", "Text14"})
    EXPECT_FALSE(edit(name)->isEnabled()) << name;
  type("Text11", u"70"_s);
  EXPECT_EQ(text("Text12"), u"70"_s);
  type("Text15", u"33"_s);
  EXPECT_EQ(w->input().ef13, 33.0f);
}

TEST_F(JointWindowTest, MuFromTheListOrTyped) {
  // Index 4 of the list holds 0.5; a value typed into the combo's line edit is taken as well,
  // without choosing an entry from the list.
  pick("Combo3", 4);
  EXPECT_EQ(w->input().mu, 0.5f);
  QLineEdit* line = combo("Combo3")->lineEdit();
  line->selectAll();
  line->insert(u"0.42"_s);
  EXPECT_EQ(w->input().mu, 0.42f);
}

TEST_F(JointWindowTest, LostFocusWarnings) {
  w->show();
  QApplication::setActiveWindow(w);
  struct W {
    const char* field;
    const char* typed;
    const char* warning;
  };
  const W rows[] = {{"Text16", "0", "截面宽不应 ≤ 0 "},
                    {"Text17", "-1", "ew 不应 ≤ 0 "},
                    {"Text19", "abc", "不应≤0"},
                    {"Text29", "", "不应≤0"}};
  // Moving the focus to Text21 makes the field lose focus, and that raises exactly one warning; an
  // empty text and "abc" both read as not positive.
  for (const W& r : rows) {
    const size_t before = fake.messages.size();
    edit(r.field)->setFocus(Qt::TabFocusReason);
    type(r.field, QString::fromUtf8(r.typed));
    edit("Text21")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(fake.messages.size(), before + 1) << r.field;
    EXPECT_EQ(fake.lastMessage().text, QString::fromUtf8(r.warning)) << r.field;
    EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
    EXPECT_EQ(fake.lastMessage().icon, Icon::Exclamation);
  }
  // The zero becomes 0.00001; the text is left as typed.
  EXPECT_EQ(w->input().tc, 0.00001f);
  EXPECT_EQ(w->input().efFlange, 0.00001);
  EXPECT_EQ(text("Text29"), QString());
}

TEST_F(JointWindowTest, ZeroPlateWidthWarnsThenCalculates) {
  // A zero plate width is warned about during the calculation, and the calculation then goes on
  // with 0.00001 in its place, so two messages appear.
  type("Text16", u"0"_s);
  click("Command2");
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.messages[0].text, u"截面宽不应为 0 "_s);
  EXPECT_EQ(fake.messages[1].title, u"验算结果"_s);
  EXPECT_EQ(w->input().b, 0.00001);
}

TEST_F(JointWindowTest, NoResultKeepsTheLastResults) {
  // A first calculation fills the labels; the second, with no result, shows only the input error
  // and leaves the earlier labels as they were.
  click("Command2");
  type("Text17", u"0"_s);  // ew = 0 with a = 0
  click("Command2");
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"注意"_s);
  EXPECT_EQ(text("Label29"), u"79.28"_s);
  EXPECT_EQ(text("Label55"), u"16.5"_s);
}

TEST_F(JointWindowTest, AnyTextInAnyFieldShowsNothingNonFinite) {
  // The texts cover an empty field, letters, an exponent beyond double range, negative zero, ten
  // thousand nines, full-width digits, a leading NUL and values near the float limit; reopen gives
  // every field and text pair a fresh window.
  const QString texts[] = {
      QString(), u"abc"_s,  u"1e400"_s, u"-0"_s, QString(10000, u'9'), u"１２"_s, QString(QChar(0)) + u"5"_s,
      u"1e38"_s, u"-1e30"_s};
  const char* fields[] = {"Text5", "Text7", "Text16", "Text17", "Text19", "Text20", "Text21", "Text22", "Text29"};
  for (const QString& t : texts) {
    for (const char* f : fields) {
      reopen();
      type(f, t);
      click("Command2");
      for (const char* l : {"Label29", "Label45", "Label27", "Label46", "Label60", "Label55"}) {
        EXPECT_FALSE(text(l).contains(u"nan"_s, Qt::CaseInsensitive)) << f;
        EXPECT_FALSE(text(l).contains(u"inf"_s, Qt::CaseInsensitive)) << f;
      }
      EXPECT_FALSE(fake.lastMessage().text.contains(u"nan"_s, Qt::CaseInsensitive)) << f;
      EXPECT_FALSE(fake.lastMessage().text.contains(u"inf"_s, Qt::CaseInsensitive)) << f;
    }
  }
}

TEST_F(JointWindowTest, LinksOpenTheSideWindows) {
  int opened = 0;
  // openAbout is replaced by a counter, so clicking Label65 only counts the call; Label32 opens
  // Joint_Standard0, which findWindow finds, and its OK button hides it.
  Joint_Main::openAbout = [&opened] { ++opened; };
  auto* about = child<ui::LinkLabel>("Label65");
  QTest::mouseClick(about, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(opened, 1);
  QTest::mouseClick(child<ui::LinkLabel>("Label32"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  auto* standard = ui::findWindow<Joint_Standard0>();
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->windowTitle(), u"规范规定"_s);
  auto* l8 = standard->findChild<QLabel*>(u"Label8"_s);
  ASSERT_NE(l8, nullptr);
  EXPECT_TRUE(l8->text().endsWith(u"应力："_s + QChar(0x3000) + u"τ≤fv  (τ=1.2M/(db*dc*tc))"_s));
  standard->findChild<QPushButton*>(u"OKButton"_s)->click();
  EXPECT_FALSE(standard->isVisible());
}

TEST_F(JointWindowTest, PrintAsks) {
  // The queued Yes answers the confirmation; the dialog's default button is No, and fake counts a
  // single print.
  fake.answers.push_back(ui::Answer::Yes);
  click("Command3");
  EXPECT_EQ(fake.lastMessage().text, u"你确定要打印此界面吗？"_s);
  EXPECT_EQ(fake.lastMessage().defaultButton, ui::Answer::No);
  EXPECT_EQ(fake.prints, 1);
}

}  // namespace
}  // namespace ostrel::joint
