// The section properties window in free use: load state, tab switching, the H tab's two layouts and
// refresh, catalogue rows, calculations, and awkward input in every box.
#include "section/Section_Main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "section/Section_HotRolledH.h"
#include "section/Section_Tabel.h"
#include "section/Section_Tabel2.h"
#include "section/Section_Tabel3.h"
#include "section/section_picker.h"
#include "support/fake_dialogs.h"
#include "ui/clock.h"
#include "ui/windows.h"

namespace ostrel::section {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

class SectionMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setFixedClock(QStringLiteral("2024-05-06"), QStringLiteral("08:09:10"));
    w = std::make_unique<Section_Main>();
  }
  void TearDown() override { ui::setFixedClock(QString(), QString()); }

  QLabel* label(const char* name) const { return w->findChild<QLabel*>(QString::fromLatin1(name)); }
  QLineEdit* edit(const char* name) const { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QPushButton* button(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
  QWidget* widget(const char* name) const { return w->findChild<QWidget*>(QString::fromLatin1(name)); }
  QListWidget* list(const char* name) const { return w->findChild<QListWidget*>(QString::fromLatin1(name)); }
  QString caption(const char* name) const { return label(name)->text(); }

  void selectTab(const QString& key) {
    auto* tabs = w->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabData(i).toString() == key) tabs->setCurrentIndex(i);
    }
  }
  void selectHLayout(const QString& key) {
    auto* tabs = w->findChild<QTabBar*>(QStringLiteral("TabStrip2"));
    tabs->setCurrentIndex(key == u"Symmetry" ? 0 : 1);
  }
  void type(const char* name, const QString& text) { edit(name)->setText(text); }
  // The events a user's mouse sends: entering a widget, moving over it.
  static void mouseEnters(QWidget* target) {
    const QPointF at(2, 2);
    QEnterEvent e(at, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
  }
  static void mouseMovesOver(QWidget* target) {
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
  }
  void focus(const char* name) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit(name), &in);
  }
  void expectTexts(const Texts& expected) const {
    for (const auto& [name, text] : expected) {
      EXPECT_EQ(caption(name), QString::fromUtf8(text)) << name;
    }
  }

  ui::FakeDialogs dialogs;
  std::unique_ptr<Section_Main> w;
};

TEST_F(SectionMainTest, LoadStateShowsTheSavedCaptionsOfEveryTab) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("截面特性"));
  expectTexts({// H: inputs set, results empty, the symmetric captions
               {"Label3", ""},
               {"Label5", ""},
               {"Label35", ""},
               {"Label18", "   Wx："},
               {"Label19", "----"},
               {"Label17", "--"},
               {"Label21", "   Sx："},
               {"Label22", "----"},
               {"Label16", ""},
               // C and Z: the catalogue rows of the default dimensions
               {"Label83", " 160"},
               {"Label101", " 288.13"},
               {"Label113", " 19.47"},
               {"Label114", " 8.66"},
               {"Label122", " 1.85"},
               {"Label92", " 7.48"},
               {"Label93", " 5.87"},
               {"Label2", " 7.676"},
               {"Label88", " 22.128"},
               {"Label100", " 11.775"},
               // I-beam and channel: the rows I20a and [ 20a as they were saved, "7.0" included
               {"Label37", " 200"},
               {"Label43", " 11.4"},
               {"Label107", " 136.1"},
               {"Label49", " 27.9"},
               {"Label182", "200"},
               {"Label186", "7.0"},
               {"Label187", "1780"},
               {"Label195", "22.6"},
               // angles
               {"Label137", "--"},
               {"Label141", "--"},
               {"Label131", "--"},
               {"Label36_94", "重心距 z0："},
               // round tube and rectangular tube: literal, not a fresh calculation (6.794 and 3.19)
               {"Label174", "63.593"},
               {"Label168", "6.793"},
               {"Label169", "5.332"},
               {"Label111", ".28"},
               {"Label26", "438.16"},
               {"Label32", "3.18"},
               {"Label116", "0.4"},
               {"Label106", ""}});
  EXPECT_FALSE(label("Label17")->isEnabled());
  EXPECT_FALSE(label("Label16")->isEnabled());
  EXPECT_TRUE(label("Label106")->isHidden());
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("200"));
  EXPECT_EQ(edit("Text8")->text(), QStringLiteral("8"));
  EXPECT_TRUE(edit("Text7")->isHidden());
  EXPECT_EQ(list("List1")->currentRow(), -1);
  EXPECT_EQ(list("List5")->currentRow(), -1);
  EXPECT_FALSE(list("List4")->isEnabled());
  EXPECT_EQ(w->pickKind(), 0);

  const QStatusBar* bar = w->statusBar();
  EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel4"))->text(),
            QStringLiteral("04-04-02 Edition    "));
  EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel5"))->text(), QStringLiteral("Kelvra之截面特性"));
}

TEST_F(SectionMainTest, TabsAndButtonsCarryTheirCaptionsKeysAndTips) {
  auto* tabs = w->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  const std::pair<const char*, const char*> expectedTabs[] = {
      {"  H型钢  ", "HSteel"},  {"  C型钢  ", "CSteel"}, {"  Z型钢  ", "ZSteel"},      {"   工字钢   ", "ISteel"},
      {"   槽钢   ", "USteel"}, {"  角钢  ", "LSteel"},  {"  圆钢及圆管  ", "OSteel"}, {"   矩形管     ", "JSteel"}};
  ASSERT_EQ(tabs->count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(expectedTabs[i].first)) << i;
    EXPECT_EQ(tabs->tabData(i).toString(), QString::fromLatin1(expectedTabs[i].second)) << i;
  }
  auto* layouts = w->findChild<QTabBar*>(QStringLiteral("TabStrip2"));
  EXPECT_EQ(layouts->tabText(0), QStringLiteral("    对称截面   "));
  EXPECT_EQ(layouts->tabText(1), QStringLiteral("   不对称截面   "));

  struct ButtonCase {
    const char* name;
    const char* text;
    const char* tip;
  };
  for (const ButtonCase& b :
       {ButtonCase{"Command1", "计算&C", "计算截面特性"}, ButtonCase{"Command3", "刷新&N", "刷新"},
        ButtonCase{"Command4", "界面打印&P", ""}, ButtonCase{"Command2", "退出&E", "退出程序"}}) {
    EXPECT_EQ(button(b.name)->text(), QString::fromUtf8(b.text)) << b.name;
    EXPECT_EQ(button(b.name)->toolTip(), QString::fromUtf8(b.tip)) << b.name;
  }
  EXPECT_TRUE(button("Command1")->isDefault());
}

struct MainTabCase {
  const char* key;
  const char* frame;
  bool calculate;
  bool refresh;
  int calcMode;  // -1: unchanged from the rectangular tube tab visited before
};

class TabSwitchTest : public SectionMainTest, public ::testing::WithParamInterface<MainTabCase> {};

TEST_P(TabSwitchTest, ShowsOnlyItsFrameAndSetsTheButtons) {
  const MainTabCase& c = GetParam();
  selectTab(QStringLiteral("JSteel"));
  selectTab(QString::fromLatin1(c.key));
  for (const char* frame : {"Frame1", "Frame10", "Frame22", "Frame5", "Frame18", "Frame12", "Frame15", "Frame19"}) {
    EXPECT_EQ(widget(frame)->isHidden(), std::string(frame) != c.frame) << frame;
  }
  EXPECT_EQ(button("Command1")->isEnabled(), c.calculate);
  EXPECT_EQ(button("Command3")->isEnabled(), c.refresh);
  EXPECT_EQ(w->calcMode(), c.calcMode < 0 ? int(Section_Main::CalcRectTube) : c.calcMode);
}

INSTANTIATE_TEST_SUITE_P(Keys, TabSwitchTest,
                         ::testing::Values(MainTabCase{"HSteel", "Frame1", true, true, 0},
                                           MainTabCase{"CSteel", "Frame10", true, false, 2},
                                           MainTabCase{"ZSteel", "Frame22", true, false, 3},
                                           MainTabCase{"ISteel", "Frame5", false, false, -1},
                                           MainTabCase{"USteel", "Frame18", false, false, -1},
                                           MainTabCase{"LSteel", "Frame12", false, false, -1},
                                           MainTabCase{"OSteel", "Frame15", false, false, -1},
                                           MainTabCase{"JSteel", "Frame19", true, false, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.key); });

TEST_F(SectionMainTest, AngleTabStartsAgainFromTheEqualAngleList) {
  selectTab(QStringLiteral("LSteel"));
  w->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
  EXPECT_TRUE(list("List4")->isEnabled());
  EXPECT_EQ(caption("Label36_97"), QStringLiteral("       Iy："));
  selectTab(QStringLiteral("ISteel"));
  selectTab(QStringLiteral("LSteel"));
  EXPECT_TRUE(list("List3")->isEnabled());
  EXPECT_FALSE(list("List4")->isEnabled());
  EXPECT_TRUE(widget("Picture5")->isHidden());
  EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
  // Clicking the chosen option again brings its list back.
  w->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
  EXPECT_TRUE(list("List4")->isEnabled());
}

TEST_F(SectionMainTest, SymmetricHSectionFillsTheLabels) {
  button("Command1")->click();
  expectTexts({{"Label3", "49.04"},
               {"Label4", "38.49"},
               {"Label5", "7968.14"},
               {"Label6", "1067.17"},
               {"Label7", "531.2"},
               {"Label17", "---"},
               {"Label8", "106.71"},
               {"Label9", "12.74"},
               {"Label10", "4.66"},
               {"Label20", "294.09"},
               {"Label35", "1.38"},
               {"Label16", "---"}});
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SectionMainTest, UnsymmetricLayoutBeforeAndAfterCalculating) {
  selectHLayout(QStringLiteral("UnSymmetry"));
  EXPECT_FALSE(w->hSymmetric());
  EXPECT_FALSE(edit("Text7")->isHidden());
  EXPECT_TRUE(widget("Picture1")->isHidden());
  EXPECT_FALSE(widget("Picture8")->isHidden());
  expectTexts({{"Label17", "0"},
               {"Label16", "0"},
               {"Label18", "Wxmax："},
               {"Label22", "Sxmin："},
               {"Label23", "H   h*b1*(b2)*tw*t1*(t2)(mm)"}});
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("150"));
  EXPECT_EQ(edit("Text8")->text(), QStringLiteral("10"));

  // Shown, flange 2 no longer follows flange 1.
  type("Text2", QStringLiteral("210"));
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("150"));
  type("Text2", QStringLiteral("200"));

  button("Command1")->click();
  expectTexts({{"Label3", "47.92"},
               {"Label5", "7681.26"},
               {"Label6", "815.09"},
               {"Label7", "525.08"},
               {"Label17", "499.71"},
               {"Label8", "81.5"},
               {"Label20", "285.02"},
               {"Label16", "285.02"},
               {"Label35", "1.28"}});

  selectHLayout(QStringLiteral("Symmetry"));
  expectTexts({{"Label17", "--"}, {"Label16", "--"}, {"Label19", "----"}, {"Label23", "H   h*b*tw*t(mm)"}});
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("200"));
  EXPECT_EQ(edit("Text8")->text(), QStringLiteral("8"));
  // Back to unsymmetric: the last Wxmin returns, the flange 2 inputs start again from 150*10.
  selectHLayout(QStringLiteral("UnSymmetry"));
  EXPECT_EQ(caption("Label17"), QStringLiteral("499.71"));
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("150"));
}

TEST_F(SectionMainTest, RefreshEmptiesMainInputsAndSomeResultsOnly) {
  struct Case {
    const char* layout;
    bool flange2Kept;
  };
  for (const Case& c : {Case{"Symmetry", false}, Case{"UnSymmetry", true}}) {
    SCOPED_TRACE(c.layout);
    w = std::make_unique<Section_Main>();
    selectHLayout(QString::fromLatin1(c.layout));
    button("Command1")->click();
    const QString u = caption("Label35"), wxmin = caption("Label17"), sxmin = caption("Label16");
    button("Command3")->click();
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_TRUE(edit(box)->text().isEmpty()) << box;
    for (const char* name :
         {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label20"}) {
      EXPECT_TRUE(caption(name).isEmpty()) << name;
    }
    EXPECT_EQ(caption("Label35"), u);
    EXPECT_EQ(caption("Label17"), wxmin);
    EXPECT_EQ(caption("Label16"), sxmin);
    EXPECT_FALSE(u.isEmpty());
    EXPECT_EQ(edit("Text7")->text().isEmpty(), !c.flange2Kept);
    EXPECT_EQ(edit("Text8")->text().isEmpty(), !c.flange2Kept);
  }
}

TEST_F(SectionMainTest, ColdFormedTabsCatalogueRowsAndCalculation) {
  selectTab(QStringLiteral("CSteel"));
  list("List2")->setCurrentRow(21);  // " C250*75*20*2.5"
  EXPECT_FALSE(button("Command1")->isEnabled());
  expectTexts({{"Label83", " 250"},
               {"Label85", " 75"},
               {"Label89", " 2.5"},
               {"Label92", " 10.48"},
               {"Label93", " 8.23"},
               {"Label122", " 1.93"},
               {"Label101", " 952.33"},
               {"Label103", " 9.53"},
               {"Label102", " 76.19"},
               {"Label112", " 71.31"},
               {"Label115", " 2.69"},
               {"Label114", " 12.81"},
               {"Label113", " 36.86"}});
  focus("Text13");
  EXPECT_TRUE(button("Command1")->isEnabled());
  button("Command1")->click();
  expectTexts({{"Label83", " 160"},
               {"Label92", " 7.75"},
               {"Label93", " 6.08"},
               {"Label101", " 305.22"},
               {"Label102", " 38.15"},
               {"Label103", " 6.27"},
               {"Label112", " 38.68"},
               {"Label113", " 20.5"},
               {"Label114", " 9.4"},
               {"Label115", " 2.23"},
               {"Label122", " 1.88"}});

  // A zero flange width gives a negative Wymin, shown as it is.
  type("Text13", QStringLiteral("0"));
  button("Command1")->click();
  expectTexts({{"Label113", " .87"}, {"Label114", "-.87"}});

  selectTab(QStringLiteral("ZSteel"));
  list("List6")->setCurrentRow(17);  // " Z250*75*20*2.5"
  EXPECT_FALSE(button("Command1")->isEnabled());
  expectTexts({{"Label52", " 250"}, {"Label88", " 15.385"}, {"Label70", " 1057.3"}, {"Label100", " 16.169"}});
  focus("Text19");
  button("Command1")->click();
  expectTexts({{"Label2", " 7.823"},
               {"Label11", " 6.141"},
               {"Label88", " 21.941"},
               {"Label53", " 312.508"},
               {"Label64", " 6.32"},
               {"Label54", " 39.063"},
               {"Label90", " 73.972"},
               {"Label96", " 3.074"},
               {"Label70", " 358.716"},
               {"Label86", " 6.771"},
               {"Label82", " 48.647"},
               {"Label84", " 37.304"},
               {"Label97", " 27.764"},
               {"Label105", " 1.883"},
               {"Label98", " 8.941"}});
}

TEST_F(SectionMainTest, RolledCatalogueRowsInTheirNumberForms) {
  list("List1")->setCurrentRow(33);  // I63c, blank-signed
  expectTexts({{"Label37", " 630"},
               {"Label80", " 180"},
               {"Label81", " 17"},
               {"Label43", " 22"},
               {"Label45", " 15"},
               {"Label61", " 102250"},
               {"Label62", " 3298"},
               {"Label65", " 23.8"},
               {"Label66", " 52.9"},
               {"Label107", " 1945.9"},
               {"Label74", " 1925"},
               {"Label75", " 214"},
               {"Label76", " 3.27"},
               {"Label47", " 180"},
               {"Label49", " 141"}});
  list("List5")->setCurrentRow(0);  // [ 5, plain
  expectTexts({{"Label182", "50"},
               {"Label183", "7"},
               {"Label184", "37"},
               {"Label185", "7"},
               {"Label186", "4.5"},
               {"Label187", "26"},
               {"Label188", "10.4"},
               {"Label189", "1.94"},
               {"Label108", "6.4"},
               {"Label191", "8.3"},
               {"Label192", "3.55"},
               {"Label193", "1.1"},
               {"Label198", "20.9"},
               {"Label200", "1.35"},
               {"Label194", "6.9"},
               {"Label195", "5.4"}});

  selectTab(QStringLiteral("LSteel"));
  list("List3")->setCurrentRow(0);  // L 20*3
  expectTexts({{"Label137", "3.5"},
               {"Label138", "6"},
               {"Label139", "--"},
               {"Label140", "0.4"},
               {"Label157", "0.67"},
               {"Label159", "0.29"},
               {"Label142", "0.59"},
               {"Label179", "0.75"},
               {"Label144", "0.39"},
               {"Label130", "1.13"},
               {"Label131", "0.89"}});
  w->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
  expectTexts({{"Label157", "--"},
               {"Label159", "--"},
               {"Label179", "--"},
               {"Label156", "     -----"},
               {"Label36_94", "重心距 zx："},
               {"Label36_95", "重心距 zy："},
               {"Label135", "       iy："}});
  list("List4")->setCurrentRow(64);  // L 200*125*18
  expectTexts({{"Label137", "14"},
               {"Label138", "30.6"},
               {"Label139", "67.8"},
               {"Label140", "677"},
               {"Label141", "2238"},
               {"Label142", "3.49"},
               {"Label143", "6.35"},
               {"Label144", "2.7"},
               {"Label130", "55.5"},
               {"Label131", "43.6"}});
  w->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
  expectTexts({{"Label139", "--"},
               {"Label141", "--"},
               {"Label143", "--"},
               {"Label156", "     Wxmax："},
               {"Label178", "       ix0："},
               {"Label36_95", "      -----"}});
}

TEST_F(SectionMainTest, RoundTabFollowsEveryChangeAndTheBarOption) {
  type("Text5", QStringLiteral("0"));
  type("Text5", QStringLiteral("89"));
  expectTexts({{"Label168", " 6.794"},
               {"Label169", " 5.333"},
               {"Label111", " .28"},
               {"Label174", " 63.593"},
               {"Label175", " 3.059"},
               {"Label94", " 127.186"},
               {"Label95", " 28.581"}});
  w->findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
  EXPECT_FALSE(w->tubeNotBar());
  EXPECT_EQ(edit("Text6")->text(), QStringLiteral("0"));
  EXPECT_FALSE(edit("Text6")->isEnabled());
  EXPECT_EQ(caption("Label163"), QStringLiteral("   ---："));
  const QString barArea = caption("Label168");
  EXPECT_NE(barArea, QStringLiteral(" 6.794"));
  w->findChild<QRadioButton*>(QStringLiteral("Option3"))->click();
  EXPECT_EQ(edit("Text6")->text(), QStringLiteral("2.5"));
  EXPECT_TRUE(edit("Text6")->isEnabled());
  EXPECT_EQ(caption("Label168"), QStringLiteral(" 6.794"));
  // A zero diameter under a wall of 2.5 is no tube (it once showed area 0 beside a negative
  // weight): the input error, and the tube's results stay.
  dialogs.messages.clear();
  type("Text5", QStringLiteral("0"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(caption("Label168"), QStringLiteral(" 6.794"));

  // A tube wall typed as 0 before choosing the bar still gives the bar's values; the vanished
  // area reads "0", not the guard value.
  type("Text5", QStringLiteral("89"));
  type("Text6", QStringLiteral("0"));
  EXPECT_EQ(caption("Label168"), QStringLiteral("0"));
  w->findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
  EXPECT_EQ(caption("Label168"), barArea);
}

TEST_F(SectionMainTest, RectangularTubeCalculatesFromTheStoredDimensions) {
  selectTab(QStringLiteral("JSteel"));
  button("Command1")->click();
  expectTexts({{"Label26", "438.16"},
               {"Label27", "73.03"},
               {"Label28", "4.41"},
               {"Label30", "229.01"},
               {"Label31", "57.25"},
               {"Label32", "3.19"},
               {"Label33", "22.56"},
               {"Label34", "17.71"},
               {"Label109", "44.86"},
               {"Label110", "33.58"},
               {"Label116", "0.4"}});
}

// Every box of every computed tab, one at a time and all together, with text that reads badly.
TEST_F(SectionMainTest, AwkwardInputNeverShowsNonFiniteNumbers) {
  struct Tab {
    const char* key;
    std::vector<const char*> boxes;
  };
  const Tab tabs[] = {{"HSteel", {"Text1", "Text2", "Text3", "Text4"}},
                      {"CSteel", {"Text12", "Text13", "Text14", "Text15"}},
                      {"ZSteel", {"Text16", "Text17", "Text18", "Text19"}},
                      {"OSteel", {"Text5", "Text6"}},
                      {"JSteel", {"Text9", "Text10", "Text11"}}};
  const char* inputs[] = {"", "0", "-40", "1e300", "-1E300", "abc", "1e-300", "9e15"};
  auto check = [this](const std::string& what) {
    for (QLabel* l : w->findChildren<QLabel*>()) {
      const QString t = l->text().toLower();
      EXPECT_FALSE(t.contains(u"nan") || t.contains(u"inf")) << what << " " << l->objectName().toStdString();
    }
    for (const auto& m : dialogs.messages) {
      EXPECT_EQ(m.text, QStringLiteral("输入数据有误！")) << what;
      EXPECT_EQ(m.title, QStringLiteral("注意"));
      EXPECT_EQ(m.icon, ui::Icon::Exclamation);
    }
  };
  for (const Tab& tab : tabs) {
    for (const char* input : inputs) {
      for (int which = -1; which < int(tab.boxes.size()); ++which) {
        w = std::make_unique<Section_Main>();
        dialogs.messages.clear();
        selectTab(QString::fromLatin1(tab.key));
        if (std::string(tab.key) == "HSteel") selectHLayout(QStringLiteral("UnSymmetry"));
        for (int i = 0; i < int(tab.boxes.size()); ++i) {
          if (which < 0 || which == i) {
            focus(tab.boxes[i]);
            type(tab.boxes[i], QString::fromLatin1(input));
          }
        }
        button("Command1")->click();
        check(std::string(tab.key) + " '" + input + "' box " + std::to_string(which));
      }
    }
  }
}

// A negative or missing dimension is refused with the input error, and the results shown stay.
TEST_F(SectionMainTest, NegativeOrMissingDimensionIsRefused) {
  struct Case {
    const char* tab;
    const char* box;
    const char* typed;
    const char* result;  // a result label of the tab, which keeps its text
  };
  const Case cases[] = {
      {"HSteel", "Text1", "-300", "Label3"}, {"HSteel", "Text3", "", "Label5"},
      {"HSteel", "Text4", "abc", "Label3"},  {"CSteel", "Text15", "-2.5", "Label92"},
      {"ZSteel", "Text17", "", "Label2"},    {"JSteel", "Text11", "-6", "Label33"},
      {"JSteel", "Text9", "", "Label26"},    {"OSteel", "Text5", "-89", "Label168"},
      {"OSteel", "Text6", "", "Label174"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + c.box + " '" + c.typed + "'");
    w = std::make_unique<Section_Main>();
    selectTab(QString::fromLatin1(c.tab));
    if (button("Command1")->isEnabled()) button("Command1")->click();
    const QString before = caption(c.result);
    dialogs.messages.clear();
    focus(c.box);
    type(c.box, QString::fromLatin1(c.typed));
    if (button("Command1")->isEnabled()) button("Command1")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("注意"));
    EXPECT_EQ(caption(c.result), before);
    EXPECT_FALSE(before.isEmpty());
  }
}

TEST_F(SectionMainTest, EveryDimensionFieldIsBoundWithCaptionAndUnit) {
  int bound = 0;
  for (const ui::FieldSpec& spec : w->fieldTable().specs()) {
    if (!spec.options.store) continue;
    ++bound;
    EXPECT_FALSE(spec.options.caption.isEmpty()) << spec.objectName;
    EXPECT_EQ(spec.options.unit, QStringLiteral("mm")) << spec.objectName;
  }
  EXPECT_EQ(bound, 19);  // Text1 to Text19
}

TEST_F(SectionMainTest, FailedCalculationKeepsThePreviousResults) {
  button("Command1")->click();
  type("Text1", QStringLiteral("1e300"));
  button("Command1")->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(caption("Label5"), QStringLiteral("7968.14"));
}

TEST_F(SectionMainTest, PrintAsksFirst) {
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    dialogs.answers.push_back(answer);
    button("Command4")->click();
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  const auto& m = dialogs.messages[0];
  EXPECT_EQ(m.text, QStringLiteral("你确定要打印此界面吗？"));
  EXPECT_EQ(m.title, QStringLiteral("提示"));
  EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(m.icon, ui::Icon::Question);
  EXPECT_EQ(m.defaultButton, ui::Answer::No);
  EXPECT_EQ(dialogs.prints, 1);
}

// Enter: the button that has the focus, otherwise the default calculate
// button while it is enabled.
TEST_F(SectionMainTest, EnterPressesTheFocusedButtonOrElseCalculates) {
  struct Case {
    const char* tab;
    const char* focused;
    bool calculated;
    bool printAsked;
    bool closed;
  };
  const Case cases[] = {{"HSteel", "Text1", true, false, false},
                        {"HSteel", "Command4", false, true, false},
                        {"HSteel", "Command2", false, false, true},
                        {"ISteel", "List1", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + c.focused);
    w = std::make_unique<Section_Main>();
    dialogs.messages.clear();
    dialogs.answers = {ui::Answer::No};
    selectTab(QString::fromLatin1(c.tab));
    w->show();
    widget(c.focused)->setFocus();
    ASSERT_EQ(w->focusWidget(), widget(c.focused));
    int enterKeys = 0;
    for (QShortcut* shortcut : w->findChildren<QShortcut*>()) {
      if (shortcut->key() == QKeySequence(Qt::Key_Return)) {
        ++enterKeys;
        emit shortcut->activated();
      }
    }
    ASSERT_EQ(enterKeys, 1);
    EXPECT_EQ(!caption("Label5").isEmpty(), c.calculated);
    EXPECT_EQ(dialogs.messages.size(), c.printAsked ? 1u : 0u);
    EXPECT_EQ(w->isVisible(), !c.closed);
  }
}

TEST_F(SectionMainTest, LinksLightUpUnderTheMouseAndFadeOverTheirFrame) {
  const QColor face = label("Label117")->palette().color(QPalette::Window);
  mouseEnters(label("Label117"));
  EXPECT_EQ(label("Label117")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(label("Label118")->palette().color(QPalette::Window), face);
  mouseEnters(label("Label118"));
  mouseMovesOver(widget("Frame4"));
  EXPECT_EQ(label("Label117")->palette().color(QPalette::Window), face);
  EXPECT_EQ(label("Label118")->palette().color(QPalette::Window), face);
}

TEST_F(SectionMainTest, SizeTablesOpenFromTheirPicturesAndLinks) {
  QTest::mouseClick(label("Label117"), Qt::LeftButton);
  QTest::mouseClick(label("Label118"), Qt::LeftButton);
  selectTab(QStringLiteral("OSteel"));
  QTest::mouseClick(widget("Picture6"), Qt::LeftButton);
  selectTab(QStringLiteral("JSteel"));
  QTest::mouseClick(widget("Picture9"), Qt::LeftButton);
  ASSERT_NE(ui::findWindow<Section_Tabel3>(), nullptr);
  ASSERT_NE(ui::findWindow<Section_HotRolledH>(), nullptr);
  ASSERT_NE(ui::findWindow<Section_Tabel2>(), nullptr);
  ASSERT_NE(ui::findWindow<Section_Tabel>(), nullptr);
  EXPECT_TRUE(ui::findWindow<Section_Tabel>()->isVisible());

  // The tube table stays beside its own tab only; the others stay open wherever the user goes.
  selectTab(QStringLiteral("JSteel"));
  EXPECT_TRUE(ui::findWindow<Section_Tabel>()->isVisible());
  selectTab(QStringLiteral("CSteel"));
  EXPECT_FALSE(ui::findWindow<Section_Tabel>()->isVisible());
  EXPECT_TRUE(ui::findWindow<Section_Tabel2>()->isVisible());
  EXPECT_TRUE(ui::findWindow<Section_Tabel3>()->isVisible());

  // Entering picking mode, even for the tube itself, hides it too.
  selectTab(QStringLiteral("JSteel"));
  ui::findWindow<Section_Tabel>()->show();
  w->startPicking(PickerCaller::SimplySupportedBeam, PickedKind::RectTube);
  EXPECT_FALSE(ui::findWindow<Section_Tabel>()->isVisible());

  ui::findWindow<Section_Tabel>()->close();
  ui::findWindow<Section_Tabel2>()->close();
  ui::findWindow<Section_Tabel3>()->close();
  ui::findWindow<Section_HotRolledH>()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace ostrel::section
