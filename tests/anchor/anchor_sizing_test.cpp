// The utilisations beside the verdicts and the anchor-bolt choice of the column-base window.
#include <QAccessible>
#include <QDialog>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include "anchor/anchor_window_fixture.h"
#include "support/book_text.h"
#include "ui/book.h"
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
  // A screen reader reads the rows with their columns.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(sizingTable());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->tableInterface(), nullptr);
  EXPECT_EQ(a->tableInterface()->columnCount(), 7);
  EXPECT_EQ(a->tableInterface()->columnDescription(5), u"应力比"_s);
  EXPECT_EQ(a->text(QAccessible::Name), u"锚栓选型"_s);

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

namespace ostrel::anchor {
namespace {

using namespace Qt::StringLiterals;

ui::BookHeader header() { return {u"某厂房"_s, u"Z-1"_s, u"张三"_s, u"李四"_s, u"王五"_s, QDate(2026, 12, 14)}; }

// The book of the window defaults holds every input, result, utilisation and verdict, and the report.
TEST_F(AnchorWindowTest, CalculationBookOfTheDefaults) {
  button("CommandBook")->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, u"锚栓尚未进行验算！"_s);

  button("Command1")->click();
  button("Command2")->click();
  const std::optional<ui::Book> book = w->calculationBook();
  ASSERT_TRUE(book.has_value());
  EXPECT_TRUE(book->basis.isEmpty());  // no design code is named for the column base
  ASSERT_EQ(book->checks.size(), 2u);
  const QString doc = ui::bookDocument(header(), *book)->toPlainText();
  for (const ui::FieldSpec& spec : w->fieldTable().specs())
    EXPECT_TRUE(doc.contains(spec.options.caption)) << spec.objectName;
  for (const QString& shown :
       {u"工程一"_s, u"M1"_s, u"50"_s, u"100"_s, u"700"_s, u"300"_s, u"650"_s, u"C25"_s, u"M24"_s, u"2 颗"_s, u"Q235"_s,
        u"kN·m"_s,
        // results, the two checks with their utilisations and verdicts, the conclusion
        u"2.51"_s, u"-1.57"_s, u"430.63"_s, u"506.45"_s, u"206.45"_s, u"57.96"_s, u"98.8"_s, u"12.5"_s, u"0.59"_s,
        u"0.20"_s, u"OK!"_s, u"Ok!"_s, u"满足要求！"_s, QString::fromUtf8(kBoltCheck),
        QString::fromUtf8(kConcreteCheck), u"刚接柱脚形式及尺寸图"_s, u"kelvra之柱脚锚栓设计"_s,
        u"锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!"_s})
    EXPECT_TRUE(doc.contains(shown)) << shown.toStdString();
  EXPECT_FALSE(doc.contains(u"计算依据"_s));

  // A bolt check of other loads leaves the concrete check out of the book, as out of the report.
  type("Text1", u"150"_s);
  button("CommandBook")->click();
  EXPECT_EQ(fake.lastMessage().text, u"锚栓尚未进行验算！"_s);
  button("Command1")->click();
  const std::optional<ui::Book> bolts = w->calculationBook();
  ASSERT_TRUE(bolts.has_value());
  ASSERT_EQ(bolts->checks.size(), 1u);
  EXPECT_EQ(bolts->checks[0].name, kBoltCheck);
}

TEST_F(AnchorWindowTest, BookButtonWritesThePdfAndTheEditableBook) {
  const QString pdf = std::getenv("ANCHOR_PICTURES")
                          ? QString::fromLocal8Bit(std::getenv("ANCHOR_PICTURES")) + u"/anchor_book.pdf"_s
                          : path("柱脚.pdf");
  QFile::remove(pdf);
  fake.savePaths = {pdf, path("柱脚.odt")};
  type("Text2", u"200"_s);
  button("Command1")->click();
  const size_t before = fake.messages.size();
  button("CommandBook")->click();
  button("CommandBook")->click();
  EXPECT_EQ(fake.messages.size(), before);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(4), QByteArray("%PDF"));
  const auto xml = ui::odtContent(path("柱脚.odt"));
  ASSERT_TRUE(xml.has_value());
  for (const QString& shown : {u"336.75"_s, u"3.41"_s, u"False!"_s, u"不满足要求！"_s})
    EXPECT_TRUE(xml->contains(shown)) << shown.toStdString();
}

}  // namespace
}  // namespace ostrel::anchor
