// The utilisation labels beside the verdicts, and the sizing list ("优选截面") with its hand-over to the
// window.
#include "singlebeam/SingleBeam_Sizing.h"

#include <QAccessible>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "singlebeam/singlebeam_window_fixture.h"
#include "ui/form.h"

namespace ostrel::singlebeam {
namespace {

const char* const kVerdicts[4] = {"Label30", "Label31", "Label32", "Label33"};

class SingleBeamSizing : public SingleBeamWindow {
 protected:
  QLabel* ratio(const char* verdict) const { return label((std::string(verdict) + "_ratio").c_str()); }

  // The list open now (a closed one is deleted once the event loop runs).
  SingleBeam_Sizing* sizingList() const {
    for (SingleBeam_Sizing* d : w->findChildren<SingleBeam_Sizing*>())
      if (d->isVisible()) return d;
    return nullptr;
  }

  // "优选截面" pressed; the list it opened.
  SingleBeam_Sizing* size() {
    press("Command8");
    SingleBeam_Sizing* d = sizingList();
    EXPECT_NE(d, nullptr);
    return d;
  }

  QTreeWidget* tree(SingleBeam_Sizing* d) const { return d->findChild<QTreeWidget*>(QStringLiteral("SizingList")); }

  // The window's ratio labels and verdict words against the lines of a check.
  void expectShown(const std::vector<CheckLine>& lines) {
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(text(kVerdicts[i]), lines[static_cast<size_t>(i)].verdict) << kVerdicts[i];
      EXPECT_EQ(ratio(kVerdicts[i])->text().toStdString(), "应力比 " + ratioText(lines[static_cast<size_t>(i)].ratio))
          << kVerdicts[i];
    }
  }
};

// The starting check: 208.52 / 215, 24.83 / 125 at A and B, 250 / 428.1; the cantilever 4-1 fails
// bending (834.1 / 215) and deflection (250 / 53.5), each ratio coloured as its verdict.
TEST_F(SingleBeamSizing, EachVerdictHasItsUtilisationBesideIt) {
  for (const char* verdict : kVerdicts) {
    ASSERT_NE(ratio(verdict), nullptr) << verdict;
    EXPECT_TRUE(ratio(verdict)->text().isEmpty());
  }
  press("Command1");
  const char* expected[4] = {"应力比 0.97", "应力比 0.20", "应力比 0.20", "应力比 0.58"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ratio(kVerdicts[i])->text().toUtf8().toStdString(), expected[i]);
    EXPECT_EQ(ui::textColour(ratio(kVerdicts[i])), QColor(0, 0, 255));
  }
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ratio("Label30"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("弯曲正应力验算 应力比 0.97"));

  pick("Combo11", "悬臂梁");
  clickCase(4, "4-1");
  press("Command1");
  EXPECT_EQ(ratio("Label30")->text(), QStringLiteral("应力比 3.88"));
  EXPECT_EQ(ratio("Label33")->text(), QStringLiteral("应力比 4.67"));
  EXPECT_EQ(ui::textColour(ratio("Label30")), QColor(255, 0, 0));
  EXPECT_EQ(ui::textColour(ratio("Label32")), QColor(0, 0, 255));
  EXPECT_EQ(ui::textColour(ratio("Label33")), QColor(255, 0, 0));
  expectShown(w->lastResult().checks);
}

// The ratio labels stand right of the verdicts, inside the result frame, over no other control.
TEST_F(SingleBeamSizing, UtilisationLabelsOverlapNothing) {
  w->show();
  press("Command1");
  QApplication::processEvents();
  auto* frame = w->findChild<QGroupBox*>(QStringLiteral("Frame6"));
  for (const char* verdict : kVerdicts) {
    QLabel* r = ratio(verdict);
    EXPECT_GE(r->x(), label(verdict)->geometry().right()) << verdict;
    EXPECT_TRUE(frame->contentsRect().contains(r->geometry())) << verdict;
    EXPECT_GE(r->width(), r->fontMetrics().horizontalAdvance(QStringLiteral("应力比 >99.99"))) << verdict;
    for (QWidget* other : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (other != r && other->isVisible()) {
        EXPECT_FALSE(other->geometry().intersects(r->geometry())) << verdict;
      }
  }
  if (const char* png = std::getenv("OSTREL_SINGLEBEAM_PNG")) w->grab().save(QString::fromLocal8Bit(png));
}

// The starting loads need Wx ≥ 140.4 kN·m / (1.05 × 215 N/mm²) = 622 cm³: I32a (693 cm³) is the
// lightest I-beam, I28b (534 cm³) fails. The list holds the passing sections lightest first, the
// lightest selected; Enter puts it into the window, and "计算" then shows what the list showed.
TEST_F(SingleBeamSizing, TheLightestPassingSectionIsSelectedAndEnterAppliesIt) {
  pick("Combo7", "工字钢");
  SingleBeam_Sizing* d = size();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  QTreeWidget* list = tree(d);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->columnCount(), 4);
  EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("G (kg/m)"));
  ASSERT_GT(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("工字钢：I32a"));
  EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("52.7"));
  for (int i = 1; i < list->topLevelItemCount(); ++i)
    EXPECT_LE(list->topLevelItem(i - 1)->text(1).toDouble(), list->topLevelItem(i)->text(1).toDouble());
  if (const char* png = std::getenv("OSTREL_SIZING_PNG")) d->grab().save(QString::fromLocal8Bit(png));
  const section::SizedSection first = d->candidates().front();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(sizingList(), nullptr);
  EXPECT_EQ(text("Label25"), "工字钢：I32a");
  EXPECT_EQ(text("Text19"), first.candidate.Ix);
  press("Command1");
  expectShown(first.lines);
  EXPECT_EQ(ratio("Label30")->text(),
            QStringLiteral("应力比 ") + QString::fromStdString(ratioText(first.governing.ratio)));
}

// Arrow keys move through the list, Esc closes it and changes nothing; a double click applies.
TEST_F(SingleBeamSizing, ArrowsMoveEscClosesDoubleClickApplies) {
  SingleBeam_Sizing* d = size();
  ASSERT_NE(d, nullptr);
  QTreeWidget* list = tree(d);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_EQ(sizingList(), nullptr);
  EXPECT_EQ(text("Label25"), "H型钢：350*200*6*8");

  d = size();
  list = tree(d);
  const section::SizedSection second = d->candidates()[1];
  QTreeWidgetItem* item = list->topLevelItem(1);
  const QPoint at = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(text("Label25"), second.candidate.designation);
}

// Over every family and several cases, applying a listed section with "选用" and pressing "计算"
// gives exactly the verdicts and utilisation the list showed, passing sections and closest ones alike.
TEST_F(SingleBeamSizing, ApplyingThenCalculatingShowsWhatTheListShowed) {
  struct Load {
    int kind;
    const char* kindText;
    const char* key;
    const char* force;
  };
  const Load loads[] = {{1, "简支梁", "1-1", "36"},
                        {2, "一端简支一端固定梁", "2-1", "80"},
                        {4, "悬臂梁", "4-1", "20"},
                        {1, "简支梁", "1-1", "9000"}};
  for (const char* family : {"H型钢", "工字钢", "槽钢", "矩形管"}) {
    for (const Load& l : loads) {
      SCOPED_TRACE(std::string(family) + " " + l.key + " " + l.force);
      pick("Combo11", l.kindText);
      clickCase(l.kind, l.key);
      type("Text6", l.force);
      type("Text7", l.force);
      pick("Combo7", family);
      SingleBeam_Sizing* d = size();
      ASSERT_NE(d, nullptr);
      const std::vector<section::SizedSection> shown = d->candidates();
      ASSERT_FALSE(shown.empty());
      // The last row, the heaviest passing section or the third closest.
      QTreeWidget* list = tree(d);
      list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
      d->findChild<QPushButton*>(QStringLiteral("SizingApply"))->click();
      EXPECT_EQ(text("Label25"), shown.back().candidate.designation);
      dialogs.messages.clear();
      press("Command1");
      expectShown(shown.back().lines);
      EXPECT_EQ(w->lastResult().passed, shown.back().passed);
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.lastMessage().icon, shown.back().passed ? ui::Icon::Exclamation : ui::Icon::Stop);
    }
  }
}

// Pd = 1300 kN at midspan of 6 m (1950 kN·m) is beyond every channel: nothing passes; the list says so
// and shows the three closest, each failing.
TEST_F(SingleBeamSizing, NothingPassingIsSaidAndTheThreeClosestAreListed) {
  type("Text6", "500");
  type("Text7", "500");
  pick("Combo7", "槽钢");
  SingleBeam_Sizing* d = size();
  ASSERT_NE(d, nullptr);
  auto* heading = d->findChild<QLabel*>(QStringLiteral("SizingHeading"));
  EXPECT_EQ(heading->text(), QStringLiteral("没有满足全部验算的槽钢。应力比最接近的三个截面："));
  QTreeWidget* list = tree(d);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_GT(list->topLevelItem(i)->text(3).toDouble(), 1.0);
}

// A custom section has no table to choose from; a field without a number stops the sizing as it
// stops "计算".
TEST_F(SingleBeamSizing, ACustomSectionOrABadFieldOpensNoList) {
  type("Text2", "abc");
  press("Command8");
  EXPECT_EQ(sizingList(), nullptr);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
  type("Text2", "6");
  pick("Combo7", "自定义");
  press("Command8");
  EXPECT_EQ(sizingList(), nullptr);
  EXPECT_EQ(dialogs.lastMessage().text,
            QStringLiteral("自定义截面不能优选。请在“截面类型”中选择H型钢、工字钢、槽钢或矩形管。"));
}

}  // namespace
}  // namespace ostrel::singlebeam
