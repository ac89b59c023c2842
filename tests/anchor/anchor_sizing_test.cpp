// The utilisations beside the verdicts and the anchor-bolt choice of the column-base window.
#include <QAccessible>
#include <QDialog>
#include <QTest>
#include <QTreeWidget>

#include "anchor/anchor_window_fixture.h"
#include "ui/form.h"

namespace ostrel::anchor {
namespace {

using namespace Qt::StringLiterals;

class AnchorChecksTest : public AnchorWindowTest {
 protected:
  QLabel* label(const char* name) const { return child<QLabel>(name); }
  QDialog* sizingList() const { return w->findChild<QDialog*>(u"SizingList"_s); }
  QTreeWidget* sizingTable() const { return w->findChild<QTreeWidget*>(u"SizingTable"_s); }
  QStringList row(int i) const {
    QStringList cells;
    QTreeWidgetItem* item = sizingTable()->topLevelItem(i);
    for (int c = 0; c < sizingTable()->columnCount(); ++c) cells << item->text(c);
    return cells;
  }
  bool listShown() const { return sizingList() && sizingList()->isVisible(); }
};

TEST_F(AnchorChecksTest, UtilisationsBesideBothVerdicts) {
  EXPECT_TRUE(label("Label31_ratio")->text().isEmpty());
  EXPECT_TRUE(label("ConcreteVerdict_ratio")->text().isEmpty());
  button("Command1")->click();
  // Nt 57.96 of 2 · 49.4 = 98.8.
  EXPECT_EQ(text("Label31"), u" OK! "_s);
  EXPECT_EQ(text("Label31_ratio"), u"应力比 0.59"_s);
  EXPECT_EQ(ui::textColour(label("Label31_ratio")), QColor(0, 0, 255));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label("Label31_ratio"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), u"锚栓验算 应力比 0.59"_s);
  EXPECT_TRUE(label("ConcreteVerdict_ratio")->text().isEmpty());

  button("Command2")->click();
  // σmax 2.51 of fcc 12.5.
  EXPECT_EQ(text("ConcreteVerdict"), u"Ok!"_s);
  EXPECT_EQ(text("ConcreteVerdict_ratio"), u"应力比 0.20"_s);
  EXPECT_EQ(ui::textColour(label("ConcreteVerdict_ratio")), QColor(0, 0, 255));

  type("Text2", u"200"_s);
  type("Combo1", u"C15"_s);
  button("Command1")->click();
  EXPECT_EQ(text("Label31"), u"False!"_s);
  EXPECT_EQ(text("Label31_ratio"), u"应力比 3.41"_s);  // 336.75 of 98.8
  EXPECT_EQ(ui::textColour(label("Label31_ratio")), QColor(255, 0, 0));
  button("Command2")->click();
  EXPECT_EQ(text("ConcreteVerdict"), u"False!"_s);
  EXPECT_EQ(ui::textColour(label("ConcreteVerdict_ratio")), QColor(255, 0, 0));
  EXPECT_EQ(text("Label23"), u"336.75"_s);
  if (const char* dirName = std::getenv("ANCHOR_PICTURES")) {
    w->show();
    w->grab().save(QString::fromLocal8Bit(dirName) + u"/anchor_ratios.png"_s);
  }
}

TEST_F(AnchorChecksTest, TheChosenSizeAndCountGiveWhatTheListShowed) {
  type("Text2", u"120"_s);
  button("SizingButton")->click();
  ASSERT_TRUE(listShown());
  // The smallest size for two bolts, then the fewest M24 bolts.
  ASSERT_EQ(sizingTable()->topLevelItemCount(), 2);
  if (const char* dirName = std::getenv("ANCHOR_PICTURES"))
    sizingList()->grab().save(QString::fromLocal8Bit(dirName) + u"/anchor_sizing.png"_s);
  const QStringList bySize = row(0);
  const QStringList byCount = row(1);
  EXPECT_EQ(bySize[2], u"2"_s);
  EXPECT_EQ(byCount[1], u"M24"_s);
  EXPECT_EQ(sizingTable()->headerItem()->text(5), u"应力比"_s);

  // Enter on the first row: its size, the count left as typed.
  QTest::keyClick(sizingTable(), Qt::Key_Return);
  EXPECT_FALSE(listShown());
  EXPECT_EQ(text("Combo2"), bySize[1]);
  EXPECT_EQ(text("Combo3"), u" 2 颗"_s);
  button("Command1")->click();
  EXPECT_EQ(text("Label31_ratio"), u"应力比 "_s + bySize[5]);
  EXPECT_EQ(text("Label23"), bySize[3]);
  EXPECT_EQ(text("Label31").trimmed(), bySize[6]);

  // Back to M24; the second row: its count.
  type("Combo2", u"M24"_s);
  button("SizingButton")->click();
  QTest::keyClick(sizingTable(), Qt::Key_Down);
  QTest::keyClick(sizingTable(), Qt::Key_Return);
  EXPECT_EQ(text("Combo2"), u"M24"_s);
  EXPECT_EQ(text("Combo3").trimmed(), byCount[2] + u" 颗"_s);
  button("Command1")->click();
  EXPECT_EQ(text("Label31_ratio"), u"应力比 "_s + byCount[5]);
  EXPECT_EQ(text("Label31").trimmed(), byCount[6]);
}

TEST_F(AnchorChecksTest, EscapeLeavesTheInputsAndNothingPassingIsSaid) {
  type("Text2", u"120"_s);
  button("SizingButton")->click();
  ASSERT_TRUE(listShown());
  QTest::keyClick(sizingTable(), Qt::Key_Escape);
  EXPECT_FALSE(listShown());
  EXPECT_EQ(text("Combo2"), u"M24"_s);

  type("Text2", u"2000"_s);
  const size_t before = fake.messages.size();
  button("SizingButton")->click();
  EXPECT_FALSE(listShown());
  ASSERT_EQ(fake.messages.size(), before + 1);
  EXPECT_EQ(fake.lastMessage().title, u"锚栓选型"_s);

  type("Text2", u"x"_s);
  button("SizingButton")->click();
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
}

}  // namespace
}  // namespace ostrel::anchor
