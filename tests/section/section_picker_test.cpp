// The section-picking service, driven from a stand-in beam window that has the controls the real
// beam windows have: the notice, the prefill from Label25, and the write-back on the exit button.
#include "section/section_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "section/Section_Main.h"
#include "support/fake_dialogs.h"
#include "ui/windows.h"

namespace ostrel::section {
namespace {

const char* const kCallerBoxes[] = {"Text15", "Text19", "Text20", "Text21", "Text22", "Text23"};

// A beam window as the picker sees it: it hands out its designation and writes a picked section into
// its own named labels and text boxes, the picture first.
class StandInBeam final : public QMainWindow, public SectionPickerCaller {
 public:
  // Builds the two labels and the six text boxes the picker writes into. Each box starts as
  // "untouched" so tests can tell written boxes from skipped ones, and every later text change
  // appends the box name to changes.
  explicit StandInBeam(const char* name) {
    setObjectName(QString::fromLatin1(name));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    for (const char* l : {"Label25", "Label34"}) {
      auto* label = new QLabel(body);
      label->setObjectName(QString::fromLatin1(l));
      column->addWidget(label);
    }
    for (const char* box : kCallerBoxes) {
      auto* e = new QLineEdit(QStringLiteral("untouched"), body);
      e->setObjectName(QString::fromLatin1(box));
      column->addWidget(e);
      // The lambda keeps the box pointer, which points into kCallerBoxes and so stays valid for
      // the whole run.
      QObject::connect(e, &QLineEdit::textChanged, this, [this, box] { changes.push_back(box); });
    }
    setCentralWidget(body);
    // This default, a symmetric 350*200*6*8 H section, is the designation most tests prefill from.
    setDesignation(QStringLiteral("H型钢：350*200*6*8"));
  }
  QString pickerDesignation() const override { return text("Label25"); }
  // Records "Picture1" before any box is written, so changes shows the picture arriving first.
  // Label34 and Label25 are labels, not line edits, so their updates leave no entry.
  void takeSection(const PickedSection& s) override {
    picture = s.picture;
    changes.push_back("Picture1");
    findChild<QLabel*>(QStringLiteral("Label34"))->setText(s.kind);
    setDesignation(s.designation);
    // The order of this table sets the order of change entries the symmetric-H test expects: web,
    // flange thickness, then Ix, Wx, Sx, G.
    const std::pair<const char*, QString> boxes[] = {{"Text15", s.webThickness}, {"Text23", s.flangeThickness},
                                                     {"Text19", s.Ix},           {"Text20", s.Wx},
                                                     {"Text21", s.Sx},           {"Text22", s.G}};
    for (const auto& [box, value] : boxes) findChild<QLineEdit*>(QString::fromLatin1(box))->setText(value);
  }

  void setDesignation(const QString& text) { findChild<QLabel*>(QStringLiteral("Label25"))->setText(text); }
  // Looks for a label of that name first and otherwise reads the line edit, so one accessor serves
  // both Label25/Label34 and the Text boxes.
  QString text(const char* name) const {
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    return findChild<QLineEdit*>(QString::fromLatin1(name))->text();
  }

  int picture = 0;
  std::vector<std::string> changes;  // text-box change events and the picture, in the order they came
};

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override { beam = std::make_unique<StandInBeam>("beam_Form1"); }
  void TearDown() override {
    // Closing alone only schedules deletion; settle then destroys the window so the next test
    // finds none.
    if (Section_Main* w = ui::findWindow<Section_Main>()) w->close();
    settle();
  }
  // Deletions queued by closing are only carried out here. That is why tests settle before
  // expecting window() to be null.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Defaults to the simply supported caller and the fixture's own beam. A test passes another
  // StandInBeam to check which caller gets the result.
  Section_Main* open(PickedKind kind, PickerCaller who = PickerCaller::SimplySupportedBeam,
                     StandInBeam* caller = nullptr) {
    return openSectionPicker(caller ? *caller : *beam, who, kind);
  }
  Section_Main* window() const { return ui::findWindow<Section_Main>(); }
  QLineEdit* edit(const char* name) const { return window()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QLabel* label(const char* name) const { return window()->findChild<QLabel*>(QString::fromLatin1(name)); }
  QWidget* widget(const char* name) const { return window()->findChild<QWidget*>(QString::fromLatin1(name)); }
  // Command2 is the button that writes the section back. Settling afterwards lets the closed
  // picker disappear.
  void leave() {
    window()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    settle();
  }
  // Streams the name with each mismatch so a failure points at the exact label or box.
  void expectCaller(const StandInBeam& caller, const std::map<std::string, QString>& expected) const {
    for (const auto& [name, text] : expected) EXPECT_EQ(caller.text(name.c_str()), text) << name;
  }

  ui::FakeDialogs dialogs;
  std::unique_ptr<StandInBeam> beam;
};

// The notice is built from the caller name and the kind name. pickedKindFromText maps a kind name
// back and gives nullopt for text that names no pickable kind.
TEST(PickerNotice, EightNoticesNameTheCallerAndTheKind) {
  EXPECT_EQ(pickerNotice(PickerCaller::SimplySupportedBeam, PickedKind::HSection),
            QStringLiteral("正被简支梁程序调用“H型钢” 仅能调整选定的类型"));
  EXPECT_EQ(pickerNotice(PickerCaller::SingleSpanBeam, PickedKind::RectTube),
            QStringLiteral("正被单跨梁程序调用“矩形管” 仅能调整选定的类型"));
  EXPECT_EQ(pickerNotice(PickerCaller::SingleSpanBeam, PickedKind::IBeam),
            QStringLiteral("正被单跨梁程序调用“工字钢” 仅能调整选定的类型"));
  EXPECT_EQ(pickerNotice(PickerCaller::SimplySupportedBeam, PickedKind::Channel),
            QStringLiteral("正被简支梁程序调用“槽钢” 仅能调整选定的类型"));
  EXPECT_EQ(pickedKindFromText(QStringLiteral("槽钢")), PickedKind::Channel);
  EXPECT_EQ(pickedKindFromText(QStringLiteral("自定义")), std::nullopt);
}

// An I-beam pick reports pickKind 2, shows Frame5, hides Frame1 and locks the kind tab strip.
// Command1 is disabled because the I-beam is taken from a list, not calculated.
TEST_F(PickerTest, OpeningRestrictsTheWindowToOneKind) {
  Section_Main* w = open(PickedKind::IBeam);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(label("Label106")->isHidden());
  EXPECT_EQ(label("Label106")->text(), pickerNotice(PickerCaller::SimplySupportedBeam, PickedKind::IBeam));
  EXPECT_FALSE(w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->isEnabled());
  EXPECT_EQ(w->pickerCaller(), PickerCaller::SimplySupportedBeam);
  EXPECT_EQ(w->pickKind(), 2);
  EXPECT_FALSE(widget("Frame5")->isHidden());
  EXPECT_TRUE(widget("Frame1")->isHidden());
  // The tab strip shows the kind's tab, and the calculate button follows it.
  EXPECT_EQ(w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->currentIndex(), 3);
  EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
}

TEST_F(PickerTest, SymmetricHPrefilledCalculatedAndWrittenBack) {
  // Clearing changes ensures that only writes made by the picker are compared at the end.
  beam->changes.clear();
  open(PickedKind::HSection);
  EXPECT_EQ(window()->pickKind(), 1);
  EXPECT_TRUE(window()->hSymmetric());
  // For a symmetric H, Text7 and Text8 repeat the first flange's width and thickness (200 and 8).
  for (auto [box, text] : {std::pair{"Text1", "350"},
                           {"Text2", "200"},
                           {"Text3", "6"},
                           {"Text4", "8"},
                           {"Text7", "200"},
                           {"Text8", "8"}}) {
    EXPECT_EQ(edit(box)->text(), QString::fromLatin1(text)) << box;
  }
  // Label119 shows the designation without its "H型钢：" prefix.
  EXPECT_EQ(label("Label119")->text(), QStringLiteral("350*200*6*8"));
  window()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  // The results shown after Command1 are what the caller's Ix, Wx, Sx and G boxes must receive.
  const QString ix = label("Label5")->text(), wx = label("Label7")->text(), sx = label("Label20")->text(),
                g = label("Label4")->text();
  EXPECT_FALSE(ix.isEmpty());
  leave();
  EXPECT_EQ(window(), nullptr);
  expectCaller(*beam, {{"Label25", QStringLiteral("H型钢：350*200*6*8")},
                       {"Label34", QStringLiteral("对称H型钢")},
                       {"Text15", QStringLiteral("6")},
                       {"Text23", QStringLiteral("8")},
                       {"Text19", ix},
                       {"Text20", wx},
                       {"Text21", sx},
                       {"Text22", g}});
  EXPECT_EQ(beam->picture, kPictureSymmetricH);
  // Text boxes change in exactly the order takeSection writes them, after the picture.
  EXPECT_EQ(beam->changes,
            (std::vector<std::string>{"Picture1", "Text15", "Text23", "Text19", "Text20", "Text21", "Text22"}));
}

TEST_F(PickerTest, UnsymmetricHRoundTripsItsDesignation) {
  // The parenthesised numbers carry the second flange: height 400, flange 250, second flange
  // (180), web 8, flange 12, second flange thickness (10).
  beam->setDesignation(QStringLiteral("H型钢：400*250*(180)*8*12*(10)"));
  open(PickedKind::HSection);
  EXPECT_FALSE(window()->hSymmetric());
  EXPECT_FALSE(edit("Text7")->isHidden());
  for (auto [box, text] : {std::pair{"Text1", "400"},
                           {"Text2", "250"},
                           {"Text3", "8"},
                           {"Text4", "12"},
                           {"Text7", "180"},
                           {"Text8", "10"}}) {
    EXPECT_EQ(edit(box)->text(), QString::fromLatin1(text)) << box;
  }
  // The layout changes, the H tab strip and the result captions do not.
  EXPECT_EQ(window()->findChild<QTabBar*>(QStringLiteral("TabStrip2"))->currentIndex(), 0);
  // Prefilling an unsymmetric section switches the input layout but leaves TabStrip2 on 0 and the
  // caption at "   Wx：".
  EXPECT_EQ(label("Label18")->text(), QStringLiteral("   Wx："));
  // Switching to the unsymmetric tab keeps the caller's flange 2.
  auto* layouts = window()->findChild<QTabBar*>(QStringLiteral("TabStrip2"));
  // Moving to tab 1 keeps the prefilled 180 and changes the caption to Wxmax.
  layouts->setCurrentIndex(1);
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("180"));
  EXPECT_EQ(label("Label18")->text(), QStringLiteral("Wxmax："));
  leave();
  expectCaller(*beam, {{"Label25", QStringLiteral("H型钢：400*250*(180)*8*12*(10)")},
                       {"Label34", QStringLiteral("不对称H型钢")},
                       {"Text15", QStringLiteral("8")},
                       {"Text23", QStringLiteral("12")},
                       {"Text19", QString()}});
  EXPECT_EQ(beam->picture, kPictureUnsymmetricH);
}

TEST_F(PickerTest, ClickingTheSelectedSymmetricTabLeavesAnUnsymmetricPrefill) {
  beam->setDesignation(QStringLiteral("H型钢：400*250*(180)*8*12*(10)"));
  open(PickedKind::HSection);
  auto* layouts = window()->findChild<QTabBar*>(QStringLiteral("TabStrip2"));
  ASSERT_EQ(layouts->currentIndex(), 0);
  // Emitting the click directly is needed because setCurrentIndex(0) on the current tab would
  // change nothing. The click forces the symmetric layout, hides Text7 and copies Text2 (250) into
  // it. The written-back designation therefore drops both parenthesised parts: 400*250*8*12.
  emit layouts->tabBarClicked(0);
  EXPECT_TRUE(window()->hSymmetric());
  EXPECT_TRUE(edit("Text7")->isHidden());
  EXPECT_EQ(edit("Text7")->text(), QStringLiteral("250"));
  leave();
  EXPECT_EQ(beam->text("Label25"), QStringLiteral("H型钢：400*250*8*12"));
}

// A designation of another kind, or a tube without the □ mark, leaves the window's own load values
// in place: 300/200/6/8 for H, 120/80/6 for a tube.
TEST_F(PickerTest, DesignationOfAnotherKindIsNotPrefilled) {
  struct Case {
    PickedKind kind;
    const char* designation;
    std::vector<std::pair<const char*, const char*>> loadInputs;
  };
  const Case cases[] = {
      {PickedKind::HSection, "工字钢：I20a", {{"Text1", "300"}, {"Text2", "200"}, {"Text3", "6"}, {"Text4", "8"}}},
      {PickedKind::HSection, "矩形管：□150*150*8", {{"Text1", "300"}, {"Text4", "8"}}},
      {PickedKind::RectTube, "H型钢：350*200*6*8", {{"Text9", "120"}, {"Text10", "80"}, {"Text11", "6"}}},
      {PickedKind::RectTube, "矩形管：150*150*8", {{"Text9", "120"}}},  // no □: not a tube designation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designation);
    beam->setDesignation(QString::fromUtf8(c.designation));
    open(c.kind);
    for (auto [box, text] : c.loadInputs) EXPECT_EQ(edit(box)->text(), QString::fromLatin1(text)) << box;
    // Closing instead of leaving writes nothing back, so the next case opens on an unchanged
    // caller apart from its new designation.
    window()->close();
    settle();
  }
}

TEST_F(PickerTest, IBeamLeftAtOnceSendsI20a) {
  open(PickedKind::IBeam);
  // Tabbing into the list makes a row current without picking it.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(window()->findChild<QListWidget*>(QStringLiteral("List1")), &focusIn);
  leave();
  // I-beam values come back with a leading space, as the table row text gives them.
  expectCaller(*beam, {{"Label25", QStringLiteral("工字钢：I20a")},
                       {"Label34", QStringLiteral("工字钢")},
                       {"Text15", QStringLiteral(" 7")},
                       {"Text23", QStringLiteral(" 11.4")},
                       {"Text19", QStringLiteral(" 2370")},
                       {"Text20", QStringLiteral(" 237")},
                       {"Text21", QStringLiteral(" 136.1")},
                       {"Text22", QStringLiteral(" 27.9")}});
  EXPECT_EQ(beam->picture, kPictureIBeam);
}

TEST_F(PickerTest, IBeamSendsThePickedRow) {
  open(PickedKind::IBeam);
  // Making row 0 current picks I10, the first row of the list.
  window()->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
  leave();
  expectCaller(*beam, {{"Label25", QStringLiteral("工字钢：I10")},
                       {"Text15", QStringLiteral(" 4.5")},
                       {"Text23", QStringLiteral(" 7.6")},
                       {"Text19", QStringLiteral(" 245")},
                       {"Text20", QStringLiteral(" 49")},
                       {"Text21", QStringLiteral(" 28.2")},
                       {"Text22", QStringLiteral(" 11.2")}});
}

TEST_F(PickerTest, ChannelLeftAtOnceSendsTheRowInPlainNumbers) {
  open(PickedKind::Channel, PickerCaller::SimplySupportedBeam);
  leave();
  // The channel designation keeps its spaced " [ 20a " form, while its numbers come without the
  // leading spaces the I-beam values have.
  expectCaller(*beam, {{"Label25", QStringLiteral("槽钢： [ 20a ")},
                       {"Label34", QStringLiteral("槽钢")},
                       {"Text15", QStringLiteral("7")},
                       {"Text23", QStringLiteral("11")},
                       {"Text19", QStringLiteral("1780")},
                       {"Text20", QStringLiteral("178")},
                       {"Text21", QStringLiteral("104.7")},
                       {"Text22", QStringLiteral("22.6")}});
  EXPECT_EQ(beam->picture, kPictureChannel);
}

TEST_F(PickerTest, RectangularTubePrefilledAndLeftWithTheLoadCaptions) {
  beam->setDesignation(QStringLiteral("矩形管：□150*150*8"));
  open(PickedKind::RectTube);
  // A 150*150*8 tube is prefilled into the rectangular-tube mode and calculated without a Command1
  // click. Its equal sides give "等边矩形管" and the square-tube picture.
  EXPECT_EQ(window()->calcMode(), int(Section_Main::CalcRectTube));
  EXPECT_FALSE(widget("Frame19")->isHidden());
  EXPECT_EQ(edit("Text9")->text(), QStringLiteral("150"));
  EXPECT_EQ(edit("Text10")->text(), QStringLiteral("150"));
  EXPECT_EQ(edit("Text11")->text(), QStringLiteral("8"));
  leave();
  expectCaller(*beam, {{"Label25", QStringLiteral("矩形管：□150*150*8")},
                       {"Label34", QStringLiteral("等边矩形管")},
                       {"Text15", QStringLiteral("8")},
                       {"Text23", QStringLiteral("8")},
                       {"Text19", QStringLiteral("438.16")},
                       {"Text20", QStringLiteral("73.03")},
                       {"Text21", QStringLiteral("44.86")},
                       {"Text22", QStringLiteral("17.71")}});
  EXPECT_EQ(beam->picture, kPictureSquareTube);
}

TEST_F(PickerTest, UnequalTubeCalculatedBeforeLeaving) {
  // Unequal sides (200 by 100) choose "不等边矩形管" and the rectangular-tube picture, and the Ix read
  // after Command1 must differ from the square tube's.
  beam->setDesignation(QStringLiteral("矩形管：□200*100*5"));
  open(PickedKind::RectTube);
  window()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  const QString ix = label("Label26")->text();
  EXPECT_NE(ix, QStringLiteral("438.16"));
  leave();
  expectCaller(*beam, {{"Label25", QStringLiteral("矩形管：□200*100*5")},
                       {"Label34", QStringLiteral("不等边矩形管")},
                       {"Text19", ix},
                       {"Text15", QStringLiteral("5")}});
  EXPECT_EQ(beam->picture, kPictureRectTube);
}

TEST_F(PickerTest, CloseBoxWritesNothingAndTheNextCallStartsAfresh) {
  open(PickedKind::HSection);
  edit("Text1")->setText(QStringLiteral("500"));
  window()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  // Closing through the window rather than Command2 must leave every caller box "untouched" and
  // the picture at 0.
  window()->close();
  settle();
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(beam->text("Label25"), QStringLiteral("H型钢：350*200*6*8"));
  EXPECT_EQ(beam->text("Label34"), QString());
  for (const char* box : kCallerBoxes) EXPECT_EQ(beam->text(box), QStringLiteral("untouched")) << box;
  EXPECT_EQ(beam->picture, 0);

  // Reopening shows no result and the default height 300, so the earlier 500 and its calculation
  // did not carry over.
  Section_Main* again = open(PickedKind::IBeam);
  EXPECT_EQ(again->findChild<QLabel*>(QStringLiteral("Label5"))->text(), QString());
  EXPECT_EQ(edit("Text1")->text(), QStringLiteral("300"));
}

TEST_F(PickerTest, HandsBackToTheCallerItWasOpenedFor) {
  StandInBeam single("SingleBeam_main");
  single.setDesignation(QStringLiteral("工字钢：I20a"));
  // The I-beam designation does not match the channel kind, so the channel default [ 20a goes
  // back, and only to the caller the picker was opened for.
  open(PickedKind::Channel, PickerCaller::SingleSpanBeam, &single);
  EXPECT_EQ(window()->pickerCaller(), PickerCaller::SingleSpanBeam);
  leave();
  EXPECT_EQ(single.text("Label25"), QStringLiteral("槽钢： [ 20a "));
  EXPECT_EQ(beam->text("Label25"), QStringLiteral("H型钢：350*200*6*8"));
  EXPECT_EQ(beam->picture, 0);
}

TEST_F(PickerTest, FreeUseAndUnknownNoticesWriteNothing) {
  // A window opened without a picker call is free use: leaving it writes nothing.
  ui::openWindow<Section_Main>();
  leave();
  // A notice naming a kind the picker does not know (角钢) opens in free use with pickKind 0.
  openSectionPicker(QStringLiteral("正被简支梁程序调用“角钢” 仅能调整选定的类型"));
  EXPECT_EQ(window()->pickKind(), 0);
  leave();
  EXPECT_EQ(beam->text("Label34"), QString());
  EXPECT_EQ(beam->text("Text19"), QStringLiteral("untouched"));
}

TEST_F(PickerTest, HandsBackTheLastCalculationNotTheLabels) {
  open(PickedKind::HSection);
  window()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  const QString ix = label("Label5")->text();
  // 11221.81 is the Ix the window calculates for the caller's 350*200*6*8.
  ASSERT_EQ(ix, QStringLiteral("11221.81"));  // the 350*200*6*8 of the caller, as the beam window shows it
  // A label text changed behind the window's back is not a result.
  label("Label5")->setText(QStringLiteral("99999"));
  leave();
  expectCaller(*beam, {{"Text19", ix},
                       {"Text20", QStringLiteral("641.24")},
                       {"Text21", QStringLiteral("357.26")},
                       {"Text22", QStringLiteral("40.85")}});

  // After "刷新" has emptied the results there is no calculation to hand back.
  open(PickedKind::HSection);
  window()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  // Command3 empties the results after the calculation, so an empty Ix is handed back.
  window()->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  leave();
  EXPECT_EQ(beam->text("Text19"), QString());
}

TEST_F(PickerTest, APickingNoticeWrittenOnItsOwnLeavesFreeUse) {
  // The mode comes from the call that opens the picker, never from the notice text.
  openSectionPicker(pickerNotice(PickerCaller::SimplySupportedBeam, PickedKind::IBeam));
  // The notice is shown, but pickKind stays 0 and there is no caller, so leaving writes nothing.
  EXPECT_EQ(window()->pickKind(), 0);
  EXPECT_EQ(window()->pickerCaller(), std::nullopt);
  EXPECT_EQ(label("Label106")->text(), pickerNotice(PickerCaller::SimplySupportedBeam, PickedKind::IBeam));
  leave();
  EXPECT_EQ(beam->text("Label34"), QString());
  EXPECT_EQ(beam->text("Text19"), QStringLiteral("untouched"));
}

TEST_F(PickerTest, ReleaseClosesAPickerAndFreesAWindowInFreeUse) {
  open(PickedKind::HSection);
  // Releasing an open picker closes it without writing anything to the caller.
  releaseSectionPicker();
  settle();
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(beam->text("Label34"), QString());

  Section_Main* w = ui::openWindow<Section_Main>();
  // In free use, releasing keeps the window open but undoes the picker's restrictions: the tab
  // strip is re-enabled and the notice hidden.
  w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setEnabled(false);
  releaseSectionPicker();
  settle();
  ASSERT_EQ(window(), w);
  EXPECT_TRUE(w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->isEnabled());
  EXPECT_TRUE(label("Label106")->isHidden());

  w->close();
  settle();
  releaseSectionPicker();  // nothing open: nothing is loaded
  EXPECT_EQ(window(), nullptr);
}

}  // namespace
}  // namespace ostrel::section
