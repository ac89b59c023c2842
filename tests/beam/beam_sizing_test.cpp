// Utilisation beside the verdicts of the beam and connection windows, and "优选截面": the list, the
// keyboard, and that a chosen section checks exactly as the list showed.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <cstdlib>

#include "beam/beam_sizing_calc.h"
#include "beam/beam_sizing_dialog.h"
#include "beam/beam_window_fixture.h"
#include "common/numtext.h"
#include "ui/form.h"

namespace ostrel::beam {
namespace {

using section::SizingFamily;

// Pictures for a look at the layout: OSTREL_BEAM_PNG_DIR=/some/dir.
void picture(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("OSTREL_BEAM_PNG_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name));
}

QString spoken(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

class BeamSizingTest : public BeamWindowTest {
 protected:
  QLabel* ratio(const char* verdict) { return child<QLabel>((std::string(verdict) + "_ratio").c_str()); }

  BeamSizingDialog* openSizing() {
    child<QPushButton>("Command9")->click();
    return w->findChild<BeamSizingDialog*>(QStringLiteral("beam_Sizing"));
  }
  static QPushButton* applyButton(BeamSizingDialog* d) {
    return d->findChild<QPushButton*>(QStringLiteral("Command_Apply"));
  }
  void setLoads(const char* L, const char* B, const char* g, const char* q, const char* limit) {
    edit("Text1")->setText(QString::fromLatin1(L));
    edit("Text2")->setText(QString::fromLatin1(B));
    edit("Text3")->setText(QString::fromLatin1(g));
    edit("Text4")->setText(QString::fromLatin1(q));
    ui::setComboText(combo("Combo3"), QString::fromLatin1(limit));
  }
  // Puts a section of the family into the window through the picker's path, so that the window's
  // section kind is that family's.
  void holdFamily(SizingFamily f) { w->takeSection(pickedSection(section::sizingCandidates(f).back())); }
};

TEST_F(BeamSizingTest, RatiosStandBesideTheVerdictsOfTheWorkedExample) {
  for (const char* v : {"Label50", "Label51", "Label52"}) EXPECT_TRUE(ratio(v)->text().isEmpty());
  child<QPushButton>("Command1")->click();
  EXPECT_EQ(ratio("Label50")->text(), QStringLiteral("应力比 0.61"));
  EXPECT_EQ(ratio("Label51")->text(), QStringLiteral("应力比 0.25"));
  EXPECT_EQ(ratio("Label52")->text(), QStringLiteral("应力比 0.47"));
  EXPECT_EQ(ui::textColour(ratio("Label50")), ui::kPassColour);
  EXPECT_EQ(spoken(ratio("Label50")), QStringLiteral("弯曲正应力验算 应力比 0.61"));
  // The verdict labels and the summary keep their texts.
  EXPECT_EQ(text("Label50"), QStringLiteral(" ok! "));
  EXPECT_EQ(fake.lastMessage().text.split(QLatin1Char('\r')).first(),
            QStringLiteral("弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 215N/mm2 ok! "));
  // A failed bending check: red, above 1.
  edit("Text20")->setText(QStringLiteral("300"));
  child<QPushButton>("Command1")->click();
  EXPECT_EQ(ui::textColour(ratio("Label50")), ui::kFailColour);
  EXPECT_GT(ratio("Label50")->text().mid(4).toDouble(), 1.0);
  // The ratio sits right of its verdict, on the verdict's row, clear of every other label.
  w->show();
  QApplication::processEvents();
  QLabel* r = ratio("Label50");
  QLabel* v = child<QLabel>("Label50");
  EXPECT_GE(r->x(), v->x() + v->width());
  EXPECT_EQ(r->y() + r->height() / 2, v->y() + v->height() / 2);
  for (QLabel* other : r->parentWidget()->findChildren<QLabel*>())
    if (other != r && other->isVisible()) {
      EXPECT_FALSE(other->geometry().intersects(r->geometry())) << other->text().toStdString();
    }
  EXPECT_TRUE(r->parentWidget()->rect().contains(r->geometry()));
  picture(w, "beam_ratios.png");
}

TEST_F(BeamSizingTest, ConnectionVerdictsShowTheirRatios) {
  child<QPushButton>("Command1")->click();
  child<QPushButton>("Command5")->click();
  beam_Form2* c = ui::findWindow<beam_Form2>();
  ASSERT_NE(c, nullptr);
  auto label = [c](const char* name) { return c->findChild<QLabel*>(QString::fromLatin1(name)); };
  c->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("螺栓、连接板抗剪均满足要求！"));
  EXPECT_EQ(label("Label_BoltCheck")->text(), QStringLiteral("螺栓抗剪满足要求！"));
  EXPECT_EQ(label("Label_BoltCheck_ratio")->text(), QStringLiteral("应力比 0.40"));
  EXPECT_EQ(label("Label_PlateCheck_ratio")->text(), QStringLiteral("应力比 0.21"));
  EXPECT_EQ(spoken(label("Label_BoltCheck_ratio")), QStringLiteral("螺栓抗剪验算 应力比 0.40"));
  // One bolt: V 59.07 over 48.8.
  c->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
  c->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(label("Label_BoltCheck")->text(), QStringLiteral("螺栓抗剪不满足要求！"));
  EXPECT_EQ(label("Label_BoltCheck_ratio")->text(), QStringLiteral("应力比 ") + ui::q(ratioText(59.07 / 48.8)));
  EXPECT_EQ(ui::textColour(label("Label_BoltCheck_ratio")), ui::kFailColour);
  c->show();
  QApplication::processEvents();
  picture(c, "connection_ratios.png");
}

TEST_F(BeamSizingTest, LightestPassingIBeamIsSelectedAndApplied) {
  // The load of the core test known by hand: I20a is the lightest I-beam that passes.
  holdFamily(SizingFamily::IBeam);
  setLoads("6", "1", "0", "7.5", "1/200");
  BeamSizingDialog* d = openSizing();
  ASSERT_NE(d, nullptr);
  QTreeWidget* list = d->list();
  ASSERT_GT(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("工字钢：I20a"));
  EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("27.9"));
  EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("弯曲正应力"));
  for (int k = 1; k < list->topLevelItemCount(); ++k)
    EXPECT_LE(list->topLevelItem(k - 1)->text(1).toDouble(), list->topLevelItem(k)->text(1).toDouble());
  d->show();
  QApplication::processEvents();
  picture(d, "sizing_list.png");
  // Enter in the list applies the selected row.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(text("Label25"), QStringLiteral("工字钢：I20a"));
  EXPECT_EQ(text("Text20"), QStringLiteral(" 237"));
  EXPECT_EQ(text("Label34"), QStringLiteral("工字钢"));
  EXPECT_EQ(text("Label50"), QStringLiteral(" ok! "));
  EXPECT_EQ(ratio("Label50")->text(), QStringLiteral("应力比 ") + list->topLevelItem(0)->text(3));
}

TEST_F(BeamSizingTest, EscClosesTheListAndChangesNothing) {
  BeamSizingDialog* d = openSizing();
  ASSERT_NE(d, nullptr);
  QTest::keyClick(d->list(), Qt::Key_Down);
  QTest::keyClick(d->list(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(text("Label25"), QStringLiteral("H型钢：350*200*6*8"));
  EXPECT_TRUE(text("Label50").isEmpty());
}

TEST_F(BeamSizingTest, NothingPassingShowsTheThreeClosest) {
  setLoads("20", "8", "50", "50", "1/250");
  BeamSizingDialog* d = openSizing();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label_SizingNote"))->text(),
            QStringLiteral("没有满足全部验算的截面。最接近的三个截面（按应力比）："));
  ASSERT_EQ(d->list()->topLevelItemCount(), 3);
  for (int k = 0; k < 3; ++k) EXPECT_GT(d->list()->topLevelItem(k)->text(3).toDouble(), 1.0);
  d->reject();
}

TEST_F(BeamSizingTest, CustomSectionHasNoFamilyToSearch) {
  QComboBox* c = combo("Combo7");
  c->setCurrentIndex(c->findText(QStringLiteral("自定义")));
  emit c->activated(c->currentIndex());
  child<QPushButton>("Command9")->click();
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("请先选择截面类型！"));
  EXPECT_EQ(w->findChild<BeamSizingDialog*>(), nullptr);
}

TEST_F(BeamSizingTest, CandidatesAreWhatThePickerHandsOver) {
  // The section window, used as the picker with the candidate's dimensions typed and calculated,
  // hands the window exactly the texts of the candidate.
  struct Typed {
    const char* type;
    SizingFamily family;
    const char* designation;
    std::vector<std::pair<const char*, const char*>> fields;
  };
  const Typed cases[] = {
      {"H型钢",
       SizingFamily::HSection,
       "H型钢：300*300*10*15",
       {{"Text1", "300"}, {"Text2", "300"}, {"Text3", "10"}, {"Text4", "15"}}},
      {"H型钢",
       SizingFamily::HSection,
       "H型钢：125*125*6.5*9",
       {{"Text1", "125"}, {"Text2", "125"}, {"Text3", "6.5"}, {"Text4", "9"}}},
      {"矩形管", SizingFamily::RectTube, "矩形管：□150*100*6", {{"Text9", "150"}, {"Text10", "100"}, {"Text11", "6"}}},
  };
  for (const Typed& t : cases) {
    const section::SizingCandidate* candidate = nullptr;
    for (const auto& c : section::sizingCandidates(t.family))
      if (c.designation == t.designation) candidate = &c;
    ASSERT_NE(candidate, nullptr) << t.designation;
    pickSectionType(QString::fromUtf8(t.type));
    section::Section_Main* picker = ui::findWindow<section::Section_Main>();
    ASSERT_NE(picker, nullptr);
    for (const auto& [name, value] : t.fields)
      picker->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(value));
    picker->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    picker->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    const section::PickedSection expected = pickedSection(*candidate);
    EXPECT_EQ(text("Label25"), expected.designation);
    EXPECT_EQ(text("Label34"), expected.kind);
    EXPECT_EQ(w->sectionPicture(), expected.picture);
    EXPECT_EQ(text("Text15"), expected.webThickness);
    EXPECT_EQ(text("Text23"), expected.flangeThickness);
    EXPECT_EQ(text("Text19"), expected.Ix) << t.designation;
    EXPECT_EQ(text("Text20"), expected.Wx) << t.designation;
    EXPECT_EQ(text("Text21"), expected.Sx) << t.designation;
    EXPECT_EQ(text("Text22"), expected.G) << t.designation;
    delete ui::findWindow<section::Section_Main>();
  }
}

TEST_F(BeamSizingTest, AChosenSectionChecksExactlyAsTheListShowed) {
  // Every family under a set of load cases; the first, a middle and the last row of each list chosen
  // with a double click, then the check button pressed: verdicts and ratios as listed.
  struct Loads {
    const char *L, *B, *g, *q, *limit, *grade;
  };
  const Loads cases[] = {
      {"6", "3", "3", "2", "1/250", "Q235"},
      {"4.5", "2.2", "4.5", "3.5", "1/400", "Q345"},
      {"9", "3.3", "5", "2.5", "1/200", "Q235"},
      {"18", "6", "8", "5", "1/300", "Q420"},  // nothing passes in most families: the closest three
  };
  int rowsChecked = 0;
  for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube}) {
    for (const Loads& l : cases) {
      holdFamily(f);
      pickGrade(QString::fromLatin1(f == SizingFamily::HSection ? l.grade : "Q235"));
      setLoads(l.L, l.B, l.g, l.q, l.limit);
      BeamSizingDialog* probe = openSizing();
      ASSERT_NE(probe, nullptr);
      const int count = probe->list()->topLevelItemCount();
      probe->reject();
      QApplication::processEvents();
      ASSERT_GT(count, 0);
      for (int row : {0, count / 2, count - 1}) {
        BeamSizingDialog* d = openSizing();
        ASSERT_NE(d, nullptr);
        QTreeWidgetItem* item = d->list()->topLevelItem(row);
        const section::SizedSection listed = d->listed()[static_cast<size_t>(row)];
        const QString shownRatio = item->text(3);
        const QString shownCheck = item->text(2);
        emit d->list()->itemDoubleClicked(item, 0);
        QApplication::processEvents();
        EXPECT_EQ(text("Label25"), ui::q(listed.candidate.designation));
        child<QPushButton>("Command1")->click();
        const char* verdicts[] = {"Label50", "Label51", "Label52"};
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(text(verdicts[i]), ui::q(listed.lines[static_cast<size_t>(i)].verdict))
              << listed.candidate.designation;
          EXPECT_EQ(ratio(verdicts[i])->text(),
                    QStringLiteral("应力比 ") + ui::q(ratioText(listed.lines[static_cast<size_t>(i)].ratio)))
              << listed.candidate.designation;
        }
        ASSERT_TRUE(w->lastCheck());
        const auto& checks = w->lastCheck()->result.checks;
        EXPECT_EQ(checks, listed.lines) << listed.candidate.designation;
        const CheckLine* governs = governing(checks);
        EXPECT_EQ(shownRatio, ui::q(ratioText(governs->ratio))) << listed.candidate.designation;
        EXPECT_EQ(shownCheck, ui::q(governs->name)) << listed.candidate.designation;
        ++rowsChecked;
      }
    }
  }
  EXPECT_EQ(rowsChecked, 4 * 4 * 3);
}

}  // namespace
}  // namespace ostrel::beam
