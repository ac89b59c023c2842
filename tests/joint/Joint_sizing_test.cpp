// The utilisations beside the results and the bolt choice of the splice joint window.
#include <QAccessible>
#include <QDialog>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include "joint/joint_window_fixture.h"
#include "support/book_text.h"
#include "ui/book.h"
#include "ui/form.h"

namespace ostrel::joint {
namespace {

using namespace Qt::StringLiterals;

// Builds the expected text from the result's own check ratio through ratioText. The tests
// therefore compare against the window's formatting rather than against fixed numbers.
QString shownRatio(const SpliceResult& r, const char* check) {
  return u"应力比 "_s + QString::fromStdString(ratioText(findCheck(r, check)->ratio));
}

// Adds lookups for the ratio labels and for the bolt sizing list and its table.
class JointChecksTest : public JointWindowTest {
 protected:
  // Each ratio label is named after its verdict label plus "_ratio", for example Label29_ratio.
  QLabel* ratio(const char* verdict) const { return child<QLabel>((std::string(verdict) + "_ratio").c_str()); }
  // Looked up by objectName on each call. This gives null if the sizing list has never been
  // created.
  QDialog* sizingList() const { return w->findChild<QDialog*>(u"SizingList"_s); }
  QTreeWidget* sizingTable() const { return w->findChild<QTreeWidget*>(u"SizingTable"_s); }
  // The texts of every column of top-level row i, left to right.
  QStringList row(int i) const {
    QStringList cells;
    QTreeWidgetItem* item = sizingTable()->topLevelItem(i);
    for (int c = 0; c < sizingTable()->columnCount(); ++c) cells << item->text(c);
    return cells;
  }
};

TEST_F(JointChecksTest, UtilisationsBesideTheResultsOfTheWorkedExample) {
  // Before any calculation the ratio labels are blank.
  for (const char* v : {"Label29", "Label27", "Label60"}) EXPECT_TRUE(ratio(v)->text().isEmpty()) << v;
  click("Command2");
  // 79.28 of 124, 1.87 of 17.6, 112.5 of 125.
  EXPECT_EQ(ratio("Label29")->text(), u"应力比 0.64"_s);
  EXPECT_EQ(ratio("Label27")->text(), u"应力比 0.11"_s);
  EXPECT_EQ(ratio("Label60")->text(), u"应力比 0.90"_s);
  for (const char* v : {"Label29", "Label27", "Label60"}) {
    // Passing checks show their ratio in blue; failing ones show it in red.
    EXPECT_EQ(ui::textColour(ratio(v)), QColor(0, 0, 255)) << v;
    EXPECT_TRUE(ratio(v)->isVisibleTo(w)) << v;
  }
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ratio("Label29"));
  ASSERT_NE(a, nullptr);
  // A screen reader reads the ratio label as its result's caption followed by the ratio text.
  EXPECT_EQ(a->text(QAccessible::Name), u"受力最大螺栓承受的拉力 Nt 应力比 0.64"_s);
  // The values themselves are as they always were.
  EXPECT_EQ(text("Label29"), u"79.28"_s);
  EXPECT_EQ(text("Label60"), u"112.5"_s);
}

TEST_F(JointChecksTest, FailedChecksShowRedRatiosAndThePanelOnlyForBeamToColumn) {
  type("Text21", u"300"_s);  // Nt 264.29 > 124 and Nvb below zero; τ = 375 > 125
  click("Command2");
  const SpliceResult& r = *w->lastResult();
  for (const auto& [verdict, check] :
       {std::pair{"Label29", kTensionCheck}, std::pair{"Label27", kShearCheck}, std::pair{"Label60", kPanelCheck}}) {
    EXPECT_EQ(ratio(verdict)->text(), shownRatio(r, check)) << verdict;
    EXPECT_EQ(ui::textColour(ratio(verdict)), QColor(255, 0, 0)) << verdict;
  }
  // Nv is measured against a capacity below zero, so the label shows the capped text instead of a
  // number.
  EXPECT_EQ(ratio("Label27")->text(), u"应力比 >99.99"_s);
  // When JOINT_PICTURES is set, a screenshot is saved to that folder. It only records the window
  // and checks nothing.
  if (const char* dirName = std::getenv("JOINT_PICTURES")) {
    w->show();
    w->grab().save(QString::fromLocal8Bit(dirName) + u"/joint_ratios.png"_s);
  }

  // setChecked switches the kind without a click. The following Command2 then recalculates with no
  // panel-zone check.
  option("Option8")->setChecked(true);  // beam-to-beam: no panel zone
  click("Command2");
  EXPECT_TRUE(text("Label60").isEmpty());
  EXPECT_TRUE(ratio("Label60")->text().isEmpty());
  EXPECT_FALSE(ratio("Label29")->text().isEmpty());
}

// With grade 8.8 chosen, the sizing list puts 8.8 rows ahead of 10.9 rows of the same size.
TEST_F(JointChecksTest, TheChosenBoltGivesWhatTheListShowed) {
  option("Option4")->setChecked(true);  // 8.8
  child<QPushButton>("SizingButton")->click();
  ASSERT_NE(sizingList(), nullptr);
  EXPECT_TRUE(sizingList()->isVisible());
  // Default joint: M20 is the smallest passing size of both grades, 8.8 listed first.
  ASSERT_EQ(sizingTable()->topLevelItemCount(), 2);
  EXPECT_EQ(row(0).mid(0, 2), (QStringList{u"M20"_s, u"8.8级"_s}));
  EXPECT_EQ(row(1).mid(0, 2), (QStringList{u"M20"_s, u"10.9级"_s}));
  EXPECT_EQ(sizingTable()->headerItem()->text(2), u"Nt/0.8P 应力比"_s);
  EXPECT_EQ(row(0)[4], u"验算通过！"_s);
  if (const char* dirName = std::getenv("JOINT_PICTURES"))
    sizingList()->grab().save(QString::fromLocal8Bit(dirName) + u"/joint_sizing.png"_s);
  // Row 1 (M20, 10.9级) is captured before the keys are pressed. Its ratio columns are what the
  // recalculation must reproduce.
  const QStringList chosen = row(1);

  // Down to the second row, Enter chooses it and closes the list.
  QTest::keyClick(sizingTable(), Qt::Key_Down);
  QTest::keyClick(sizingTable(), Qt::Key_Return);
  EXPECT_FALSE(sizingList() && sizingList()->isVisible());
  EXPECT_EQ(text("Combo2"), u" M20"_s);
  // Choosing the 10.9 row switches the grade option from Option4 to Option3.
  EXPECT_TRUE(option("Option3")->isChecked());

  click("Command2");
  const SpliceResult& r = *w->lastResult();
  // Column 2 holds the tension ratio and column 3 the shear ratio, as the recalculated result
  // formats them.
  EXPECT_EQ(u"应力比 "_s + chosen[2], shownRatio(r, kTensionCheck));
  EXPECT_EQ(u"应力比 "_s + chosen[3], shownRatio(r, kShearCheck));
  EXPECT_EQ(ratio("Label29")->text(), u"应力比 "_s + chosen[2]);
  EXPECT_TRUE(r.tensionShearPassed);
}

// At a moment of 280 only M30 of grade 10.9 passes. Escape closes the list without changing the
// size; Enter on the keypad applies it as Return does.
TEST_F(JointChecksTest, ALargerMomentChoosesTheLastBoltAndEscapeLeavesTheInputs) {
  type("Text21", u"280"_s);
  child<QPushButton>("SizingButton")->click();
  ASSERT_EQ(sizingTable()->topLevelItemCount(), 1);
  EXPECT_EQ(row(0).mid(0, 2), (QStringList{u"M30"_s, u"10.9级"_s}));
  QTest::keyClick(sizingTable(), Qt::Key_Escape);
  EXPECT_FALSE(sizingList() && sizingList()->isVisible());
  EXPECT_EQ(text("Combo2"), u" M20"_s);

  child<QPushButton>("SizingButton")->click();
  // The listed tension ratio is read before Enter closes the list.
  const QString shown = row(0)[2];
  QTest::keyClick(sizingTable(), Qt::Key_Enter);
  EXPECT_EQ(text("Combo2"), u" M30"_s);
  click("Command2");
  EXPECT_FALSE(w->lastResult()->tension.failed);
  EXPECT_EQ(ratio("Label29")->text(), u"应力比 "_s + shown);
}

// When no listed bolt passes, or an input cannot be read, only a message appears and the list
// dialog is never created.
TEST_F(JointChecksTest, NoPassingBoltOrNoResultIsSaidAndNoListOpens) {
  type("Text21", u"400"_s);
  child<QPushButton>("SizingButton")->click();
  EXPECT_EQ(sizingList(), nullptr);
  EXPECT_EQ(fake.lastMessage().text, u"所列螺栓均不满足拉力与抗剪要求，请调整螺栓布置或连接构件！"_s);
  EXPECT_EQ(fake.lastMessage().title, u"螺栓选型"_s);
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);

  type("Text21", u"abc"_s);
  child<QPushButton>("SizingButton")->click();
  EXPECT_EQ(sizingList(), nullptr);
  EXPECT_EQ(fake.lastMessage().text, u"输入数据有误！"_s);
}

}  // namespace
}  // namespace ostrel::joint

namespace ostrel::joint {
namespace {

using namespace Qt::StringLiterals;

// The header passed to bookDocument. The checks below look only at the book's content.
ui::BookHeader header() { return {u"某厂房"_s, u"J-1"_s, u"张三"_s, u"李四"_s, u"王五"_s, QDate(2026, 12, 14)}; }

// The book of the worked example holds every input, result, utilisation and verdict, and the report.
TEST_F(JointWindowTest, CalculationBookOfTheWorkedExample) {
  // As with the report, a book needs a calculation first.
  click("CommandBook");
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u" 节点尚未进行验算！"_s);

  click("Command2");
  // The book comes from the last calculation and is checked through its plain-text rendering.
  const ui::Book book = w->calculationBook();
  EXPECT_EQ(book.basis, QStringList{u"《门式刚架轻型房屋钢结构技术规程》CECS 102:2002"_s});
  const QString doc = ui::bookDocument(header(), book)->toPlainText();
  // Every captioned input with the text shown in its field (the option pairs by the option chosen);
  // a blank field (the gaps beyond four rows) is no input.
  for (const ui::FieldSpec& spec : w->fieldTable().specs()) {
    // Fields with no caption and blank fields are skipped. With four rows the gaps beyond them are
    // blank, which is why ef8 is missing.
    if (spec.options.caption.isEmpty() || w->fieldTable().text(spec.objectName).trimmed().isEmpty()) continue;
    EXPECT_TRUE(doc.contains(spec.options.caption)) << spec.objectName;
  }
  EXPECT_FALSE(doc.contains(u"ef8"_s));
  for (const char* field : {"Text5", "Text7", "Text9", "Text16", "Text18", "Text17", "Text19", "Text27", "Text28",
                            "Text29", "Text23", "Text20", "Text21", "Text22"})
    EXPECT_TRUE(doc.contains(text(field))) << field;
  for (const QString& shown :
       {u"梁柱连接"_s, u"对称布置"_s, u"四 排"_s, u"M20"_s, u"10.9级"_s, u"0.35"_s, u"Q235"_s, u"kN·m"_s})
    EXPECT_TRUE(doc.contains(shown)) << shown.toStdString();
  // Results, utilisations (Nt, Nv, τ, σw), verdicts and the conclusion.
  for (const QString& shown :
       {u"79.28"_s, u"155"_s, u"1.87"_s, u"17.6"_s, u"112.5"_s, u"16.5"_s, u"124"_s, u"0.64"_s, u"0.11"_s, u"0.90"_s,
        u"0.79"_s, u"169.4"_s, u"OK！"_s, u"验算通过！"_s, QString::fromUtf8(kTensionCheck),
        QString::fromUtf8(kPanelCheck), QString::fromUtf8(kWebCheck), u"高强螺栓布置图"_s, u"端板支撑条件"_s})
    EXPECT_TRUE(doc.contains(shown)) << shown.toStdString();
  // The calculation file's text, unchanged.
  EXPECT_TRUE(doc.contains(u"受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！"_s));
  EXPECT_TRUE(doc.contains(u"kelvra之拼接节点设计"_s));
  // The book's basis names only the standard listed at 631.
  EXPECT_FALSE(doc.contains(u"GB 50017"_s));

  // A changed input refuses the book as it refuses the report.
  type("Text21", u"95"_s);
  const size_t before = fake.messages.size();
  click("CommandBook");
  ASSERT_EQ(fake.messages.size(), before + 1);
  EXPECT_EQ(fake.lastMessage().text, u" 节点尚未进行验算！"_s);
}

// The save paths are queued in the order they are asked for, the PDF first. Neither book click may
// raise a message.
TEST_F(JointWindowTest, BookButtonWritesThePdfAndTheEditableBook) {
  const QString pdf = std::getenv("JOINT_PICTURES")
                          ? QString::fromLocal8Bit(std::getenv("JOINT_PICTURES")) + u"/joint_book.pdf"_s
                          : path("节点.pdf");
  // Deleting any earlier PDF ensures the %PDF check reads a file written by this run.
  QFile::remove(pdf);
  fake.savePaths = {pdf, path("节点.odt")};
  type("Text21", u"300"_s);
  click("Command2");
  const size_t before = fake.messages.size();
  click("CommandBook");
  click("CommandBook");
  EXPECT_EQ(fake.messages.size(), before);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(4), QByteArray("%PDF"));
  const auto xml = ui::odtContent(path("节点.odt"));
  ASSERT_TRUE(xml.has_value());
  // In the ODT's XML the capped ratio appears with its > escaped as &gt;.
  for (const QString& shown : {u"264.29"_s, u"2.13"_s, u"&gt;99.99"_s, u"3.00"_s, u"False！"_s, u"验算未通过！"_s})
    EXPECT_TRUE(xml->contains(shown)) << shown.toStdString();
}

}  // namespace
}  // namespace ostrel::joint
