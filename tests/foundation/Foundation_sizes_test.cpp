// The footing window's utilisation labels, its list of the smallest passing plans and its
// calculation book.
#include "foundation/Foundation_Sizes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/Foundation_Main.h"
#include "support/fake_dialogs.h"
#include "ui/book.h"
#include "ui/windows.h"

namespace ostrel::foundation {
namespace {

// Fixture: each test closes every top-level widget, then opens a fresh main footing window, so
// sizes() cannot find a size list left open by an earlier test. The dialogs member collects the
// messages the window shows, read through lastMessage() and messages, and supplies the save paths
// queued in savePaths.
class FootingChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    closeAll();
    w = ui::openWindow<Foundation_Main>();
  }
  void TearDown() override { closeAll(); }
  static void closeAll() {
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    // Closing a window can post deferred deletions; sending those events now removes the old
    // widgets before the next window opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // When no QLabel has that object name, this records a non-fatal failure naming it and still
  // returns what findChild gave.
  QLabel* labelAt(const char* name) const {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(l, nullptr) << name;
    return l;
  }
  QString text(const char* name) const { return labelAt(name)->text(); }
  // Sets the field's text directly, without key events; the text is taken as UTF-8 so Chinese or
  // symbol input can be typed.
  void type(const char* name, const char* utf8) {
    w->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(utf8));
  }
  // click() emits clicked synchronously, so whatever the button does has happened by the time
  // press returns.
  void press(const char* name) { w->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
  // The size list is a separate top-level window; this returns null once it is hidden or closed,
  // which the tests use to see that Enter or Esc closed it.
  Foundation_Sizes* sizes() const {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* s = qobject_cast<Foundation_Sizes*>(top); s && s->isVisible()) return s;
    return nullptr;
  }
  // A failing ratio is marked by a pure red WindowText colour in the label's palette; any other
  // colour counts as not red.
  static bool red(const QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(Qt::red); }

  ui::FakeDialogs dialogs;
  Foundation_Main* w = nullptr;
};

TEST_F(FootingChecks, RatiosStandBesideThePressuresAndTheTypedHeight) {
  // The defaults are the worked example, and the ratio labels stay empty until the first
  // calculation.
  for (const char* r : {"Label25_ratio", "Label27_ratio", "Label39_ratio"}) EXPECT_EQ(text(r), QString()) << r;
  press("Command1");
  // P 49 of f 84, Pmax 95.5 of 1.2·84; no height typed: nothing to compare the required one with.
  EXPECT_EQ(text("Label25_ratio"), QStringLiteral("应力比 0.58"));
  // Pmax 95.5 over 1.2·84 = 100.8 is 0.947, shown as 0.95; it is not above 1, so the label is not
  // red.
  EXPECT_EQ(text("Label27_ratio"), QStringLiteral("应力比 0.95"));
  EXPECT_EQ(text("Label39_ratio"), QString());
  EXPECT_FALSE(red(labelAt("Label27_ratio")));
  // The labels described stay as they were.
  EXPECT_EQ(text("Label25"), QStringLiteral(" 49"));
  // The value labels keep the leading space that the core's number formatting gives.
  EXPECT_EQ(text("Label27"), QStringLiteral(" 95.5"));
  // A screen reader hears the check with its ratio.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(labelAt("Label27_ratio"))->text(QAccessible::Name),
            QStringLiteral("基底边缘最大压力值Pmax(kPa)： 应力比 0.95"));
  // Each sits right of its value, clear of the next control.
  for (const char* name : {"Label25", "Label27", "Label39"}) {
    // Layout rule: each ratio label starts at or right of its value's right edge, sits on the same
    // row, and overlaps no other visible direct child of the same parent.
    const QLabel* value = labelAt(name);
    const QLabel* ratio = labelAt((std::string(name) + "_ratio").c_str());
    EXPECT_GE(ratio->x(), value->x() + value->width()) << name;
    EXPECT_EQ(ratio->y(), value->y()) << name;
    for (QWidget* other : ratio->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != ratio && other->isVisible()) {
        EXPECT_FALSE(other->geometry().intersects(ratio->geometry()))
            << name << " over " << other->objectName().toStdString();
      }
  }

  // Mx 80 lifts part of the base: Pmax 123.12 over 100.8 fails, red.
  type("Text13", "80");
  type("Text15", "100");  // less than the 144.61 mm needed
  press("Command1");
  // 123.12 / 100.8 = 1.2214, shown as 1.22; it is above 1, so the label turns red.
  EXPECT_EQ(text("Label27_ratio"), QStringLiteral("应力比 1.22"));
  EXPECT_TRUE(red(labelAt("Label27_ratio")));
  // The height ratio is the required height over the typed one. It is rebuilt from Label39's text
  // over the typed 100 through ratioText, so the label must match the core's formatting, not a
  // fixed literal.
  EXPECT_EQ(
      text("Label39_ratio"),
      QStringLiteral("应力比 ") + QString::fromStdString(ratioText(std::stod(text("Label39").toStdString()) / 100)));
  EXPECT_TRUE(red(labelAt("Label39_ratio")));
  // A snapshot is saved only when the environment variable is set; without it the test does
  // nothing more.
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/Foundation_ratios.png"));
}

TEST_F(FootingChecks, SizeListAppliesTheChosenPlanAndTheCheckGivesWhatItShowed) {
  type("Text10", "600");  // fails at 2 × 2
  type("Text8", "2.4");
  type("Text9", "1.6");  // L/B = 1.5
  // CommandSize checks the fields and opens the list of the smallest passing plans as its own
  // top-level window.
  press("CommandSize");
  Foundation_Sizes* list = sizes();
  ASSERT_NE(list, nullptr);
  QListWidget* rows = list->list();
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    list->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/Foundation_sizes.png"));
  ASSERT_EQ(rows->count(), 2);  // the typed proportion and a square
  EXPECT_TRUE(rows->item(0)->text().startsWith(QStringLiteral("长宽比 L/B = 1.5：")));
  EXPECT_TRUE(rows->item(1)->text().startsWith(QStringLiteral("正方形：")));
  // What the core finds for the inputs shown.
  const auto square = smallestFooting(w->storedInput(), SizeShape::Square, 1);
  ASSERT_TRUE(square);
  EXPECT_EQ(rows->item(1)->text().toStdString(), sizeListLine(*square));
  // Down to the square, Enter: the list closes, L and B take its size.
  rows->setFocus();
  QTest::keyClick(rows, Qt::Key_Down);
  QTest::keyClick(rows, Qt::Key_Return);
  EXPECT_EQ(sizes(), nullptr);
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text8"))->text().toStdString(), square->LText);
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text9"))->text().toStdString(), square->BText);
  // After the applied size is recalculated, the labels must show exactly the texts the list's
  // result carried.
  press("Command1");
  EXPECT_EQ(text("Label25").toStdString(), square->result.pressures->PText);
  EXPECT_EQ(text("Label27").toStdString(), square->result.pressures->PmaxText);
  EXPECT_EQ(text("Label39").toStdString(), square->result.h0calcText);
  EXPECT_EQ(text("Label43").toStdString(), square->result.reinforcement->AsIText);
  EXPECT_EQ(text("Label45").toStdString(), square->result.reinforcement->AsIIText);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("底面积验算均通过！"));
}

TEST_F(FootingChecks, EscClosesTheListWithoutAChange) {
  press("CommandSize");
  Foundation_Sizes* list = sizes();
  ASSERT_NE(list, nullptr);
  // Return is not pressed; Escape closes the list and L keeps its default "2".
  EXPECT_EQ(list->list()->count(), 1);  // 2 × 2 typed: the square only
  QTest::keyClick(list->list(), Qt::Key_Escape);
  EXPECT_EQ(sizes(), nullptr);
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text8"))->text(), QStringLiteral("2"));
}

TEST_F(FootingChecks, ListSaysSoWhenNoSizePassesAndAppliesNothing) {
  // Option1 is the other choice of capacity, so the 20 in Text6 is used as f. The footing's own
  // weight alone presses harder than that, so no plan size passes.
  w->findChild<QAbstractButton*>(QStringLiteral("Option1"))->click();
  type("Text6", "20");  // less than the footing's own weight presses
  press("CommandSize");
  Foundation_Sizes* list = sizes();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->list()->count(), 1);
  // With L equal to B only the square shape is listed, and its single row is the no-size line.
  EXPECT_EQ(list->list()->item(0)->text().toStdString(), noSizeLine(SizeShape::Square, 1));
  // Return on the no-size row applies nothing, so L stays "2".
  QTest::keyClick(list->list(), Qt::Key_Return);
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text8"))->text(), QStringLiteral("2"));
}

TEST_F(FootingChecks, SizeListRefusesAFieldWithoutANumber) {
  // A field with no number stops the search before the list opens and shows the input-error
  // message.
  type("Text10", "abc");
  press("CommandSize");
  EXPECT_EQ(sizes(), nullptr);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("输入数据有误！"));
}

TEST_F(FootingChecks, BookOfTheWorkedExampleCarriesEveryInputResultRatioAndVerdict) {
  press("Command1");
  const ui::Book book = w->calculationBook();
  EXPECT_EQ(book.calculator, QStringLiteral("基础设计"));
  EXPECT_TRUE(book.basis.isEmpty());  // the window names no code
  // The book is rendered with an empty header and searched as plain text, so each caption and
  // value only has to appear somewhere in it.
  const QString doc = ui::bookDocument(ui::BookHeader{}, book)->toPlainText();
  // The inputs of the check, each with its caption and value; the capacity as chosen, not the f typed
  // for the other choice.
  QStringList captions;
  for (const ui::BookRow& row : book.inputs) {
    captions << row.caption;
    EXPECT_TRUE(doc.contains(row.caption) && doc.contains(row.value)) << row.caption.toStdString();
  }
  // Each field is matched to its FieldSpec by object name, and its caption must be among the
  // book's input captions.
  for (const char* name : {"Text3", "Text4", "Text5", "Text8", "Text9", "Text7", "Combo1", "Combo2", "Text16", "Text17",
                           "Text10", "Text13", "Text11", "Combo3", "Combo4"}) {
    bool found = false;
    for (const ui::FieldSpec& spec : w->fieldTable().specs())
      if (QString::fromLatin1(spec.objectName) == QString::fromLatin1(name))
        found = captions.contains(spec.options.caption);
    EXPECT_TRUE(found) << name;
  }
  EXPECT_FALSE(captions.contains(QStringLiteral("承载力设计值 f")));
  // The book records the computed choice of capacity in place of the typed f.
  EXPECT_TRUE(doc.contains(QStringLiteral("计算确定")));
  // Every result as the window shows it.
  for (const char* name :
       {"Label25", "Label27", "Label29", "Label13", "Label31", "Label33", "Label39", "Label43", "Label45"})
    EXPECT_TRUE(doc.contains(text(name).trimmed())) << name;
  // The two bearing checks with their ratios and verdicts, and the closing message.
  ASSERT_EQ(book.checks.size(), 2u);
  for (const CheckLine& c : book.checks) {
    EXPECT_TRUE(doc.contains(QString::fromStdString(c.name)));
    EXPECT_TRUE(doc.contains(QString::fromStdString(ratioText(c.ratio))));
    EXPECT_TRUE(doc.contains(QString::fromStdString(c.verdict)));
  }
  // These are the same ratios the labels showed in the first test.
  EXPECT_TRUE(doc.contains(QStringLiteral("0.58")));
  EXPECT_TRUE(doc.contains(QStringLiteral("0.95")));
  EXPECT_TRUE(doc.contains(QStringLiteral("底面积验算均通过！")));
}

TEST_F(FootingChecks, BookOfATypedHeightTooSmallJudgesItAndConcludesWithTheWarning) {
  type("Text15", "100");
  press("Command1");
  const ui::Book book = w->calculationBook();
  // A typed height adds a third check line after the two bearing checks.
  ASSERT_EQ(book.checks.size(), 3u);
  EXPECT_EQ(book.checks[2].name, kHeightCheck);
  EXPECT_TRUE(book.checks[2].failed);
  // The conclusion joins the height warning and the closing message with '\r', in the order the
  // run showed them.
  EXPECT_EQ(book.conclusion, QStringLiteral("输入的基础有效高度不满足要求！\r底面积验算均通过！"));
  const QString doc = ui::bookDocument(ui::BookHeader{}, book)->toPlainText();
  EXPECT_TRUE(doc.contains(QString::fromStdString(ratioText(144.61 / 100))));
  EXPECT_TRUE(doc.contains(QStringLiteral("不满足要求")));
}

TEST_F(FootingChecks, BookButtonWritesAFileForAFullCheckOfTheInputsShown) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // With no calculation yet, the book is refused with a message.
  press("CommandBook");
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请先计算！"));
  press("Command1");
  const QString path = folder.filePath(QStringLiteral("footing.pdf"));
  // The save dialog hands back this queued path, so the PDF is written to the temporary folder.
  dialogs.savePaths.push_back(path);
  press("CommandBook");
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    QFile::copy(path, QString::fromLocal8Bit(dir) + QStringLiteral("/footing-book.pdf"));
  // An input changed, or the other choice of capacity, since that check: refused.
  const size_t before = dialogs.messages.size();
  type("Text10", "120");
  press("CommandBook");
  ASSERT_EQ(dialogs.messages.size(), before + 1);
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请先计算！"));
  // Putting Text10 back does not help once the capacity choice changes too; the book is refused a
  // second time.
  type("Text10", "100");
  w->findChild<QAbstractButton*>(QStringLiteral("Option1"))->click();
  press("CommandBook");
  EXPECT_EQ(dialogs.messages.size(), before + 2);
  // A run that stops part-way is no full check.
  w->findChild<QAbstractButton*>(QStringLiteral("Option2"))->click();
  type("Text13", "500");  // ex beyond L/4
  // Mx 500 puts ex beyond L/4, so the run stops with the lifted-off message before any
  // reinforcement.
  press("Command1");
  // Typing 50 back does not turn the stopped run into a full check; the book is still refused.
  type("Text13", "50");
  press("CommandBook");
  EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请先计算！"));
}

}  // namespace
}  // namespace ostrel::foundation
