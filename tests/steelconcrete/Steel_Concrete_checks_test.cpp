// The filled tube window's utilisation labels and its calculation book button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdlib>
#include <string>

#include "steelconcrete/Steel_Concrete.h"
#include "support/controls.h"
#include "support/fake_dialogs.h"
#include "ui/book.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel::steelconcrete {
namespace {

const char* const kCheckLabels[] = {"Label32", "Label33", "Label42", "Label43", "Label44", "Label45"};

class SteelConcreteChecks : public ::testing::Test {
 protected:
  // SetUp opens the window and shows tab 1 of TabStrip1, the rectangular page; the circular page
  // is tab 0, as the later tests switch to it explicitly.
  void SetUp() override {
    w = ui::openWindow<Steel_Concrete>();
    w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
  }
  // TearDown deletes whatever window findWindow returns, so each test starts from a freshly opened
  // window and its defaults.
  void TearDown() override { delete ui::findWindow<Steel_Concrete>(); }
  QLabel* labelAt(const std::string& name) const { return test::control<QLabel>(w, name.c_str()); }
  void press(const char* name) const { test::control<QPushButton>(w, name)->click(); }
  void type(const char* name, const char* text) const {
    test::control<QLineEdit>(w, name)->setText(QString::fromUtf8(text));
  }

  // The fake dialogs record every message box and hand out the queued save paths, so tests read
  // verdicts and refusals from fake instead of real dialogs.
  ui::FakeDialogs fake;
  Steel_Concrete* w = nullptr;
};

TEST_F(SteelConcreteChecks, EachCheckValueHasItsRatioColouredAsItsVerdict) {
  // Before any calculation every ratio label is empty; the loop checks this for all six.
  for (const char* name : kCheckLabels) EXPECT_EQ(labelAt(std::string(name) + "_ratio")->text(), QString()) << name;
  type("Text8", "3985");  // S1 exactly 1.000 passes, X1 1.041 fails
  press("Command3");
  // The expected checks come from the calculation itself with only N set, so the test relies on
  // the window's other default fields matching a default CfstInput.
  const Outcome<CfstResult> o = CheckRectangularColumn(
      [] {
        CfstInput in;
        in.N = 3985;
        return in;
      }(),
      {});
  ASSERT_TRUE(o.ok());
  // Index i pairs kCheckLabels[i] with o.result.checks[i], so the label order must follow the
  // order of the checks in the result.
  for (size_t i = 0; i < 6; ++i) {
    const QLabel* value = labelAt(kCheckLabels[i]);
    const QLabel* ratio = labelAt(std::string(kCheckLabels[i]) + "_ratio");
    const CheckLine& c = o.result.checks[i];
    EXPECT_EQ(ratio->text().toStdString(), "应力比 " + ratioText(c.ratio)) << kCheckLabels[i];
    EXPECT_EQ(ui::textColour(ratio), c.failed ? ui::kFailColour : ui::kPassColour) << kCheckLabels[i];
    // The value label keeps its text; the ratio sits right of it on the same line, over nothing.
    EXPECT_EQ(value->text().toStdString(), c.value);
    // Layout rule: the ratio starts at or right of the value label's right edge, shares its top,
    // and overlaps no visible direct sibling of its parent.
    EXPECT_GE(ratio->x(), value->x() + value->width()) << kCheckLabels[i];
    EXPECT_EQ(ratio->y(), value->y()) << kCheckLabels[i];
    for (QWidget* other : ratio->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != ratio && other->isVisible()) {
        EXPECT_FALSE(other->geometry().intersects(ratio->geometry()))
            << kCheckLabels[i] << " over " << other->objectName().toStdString();
      }
  }
  // Worked numbers: ratio 1.000 shows as "1.00" and 1.041 as "1.04", the two-decimal text
  // ratioText produces for these cases.
  EXPECT_EQ(labelAt("Label32_ratio")->text(), QStringLiteral("应力比 1.00"));
  EXPECT_EQ(labelAt("Label42_ratio")->text(), QStringLiteral("应力比 1.04"));
  // The accessible name puts the check's caption before the visible ratio text, so a screen reader
  // hears which check the ratio belongs to.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(labelAt("Label42_ratio"))->text(QAccessible::Name),
            QStringLiteral("X稳定一: 应力比 1.04"));
  // When OSTREL_SNAPSHOT_DIR is set, the window is grabbed to a PNG there for visual inspection;
  // otherwise nothing is written.
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/Steel_Concrete_ratios.png"));
}

// The document text with every blank and line break removed: the appendix wraps long report lines.
QString squeezed(QString s) {
  // Removing every whitespace character makes the comparison ignore where the book wrapped lines.
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

TEST_F(SteelConcreteChecks, RectangularBookCarriesInputsResultsRatiosVerdictsAndTheReport) {
  type("Text8", "3985");
  press("Command3");
  const ui::Book book = w->calculationBook();
  EXPECT_EQ(book.calculator, QStringLiteral("钢管混凝土柱"));
  EXPECT_TRUE(book.basis.isEmpty());  // the window names no code
  // All containment checks below run against the plain text of the rendered book, so formatting in
  // the document does not matter.
  const QString doc = ui::bookDocument(ui::BookHeader{}, book)->toPlainText();
  // The inputs of the rectangular page and the two names; none of the circular page's.
  QStringList captions;
  for (const ui::BookRow& row : book.inputs) {
    captions << row.caption;
    EXPECT_TRUE(doc.contains(row.caption) && doc.contains(row.value)) << row.caption.toStdString();
  }
  // These captions belong to the rectangular page plus the two project names; the circular page's
  // diameter caption must be absent.
  for (const char* caption : {"a", "b", "t", "钢材牌号", "混凝土强度等级", "抗震", "N", "Mx", "My", "βx", "βy", "Lox",
                              "Loy", "工程名称", "柱编号"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
  EXPECT_FALSE(captions.contains(QStringLiteral("柱直径d")));
  // Every result label as shown.
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->property("ostrelResult").toBool() && l->isVisible() && !l->text().isEmpty() &&
        !l->objectName().endsWith(QStringLiteral("_ratio"))) {
      // Only visible, non-empty labels marked with the ostrelResult property are checked; ratio
      // labels are left out here and checked through book.checks below.
      EXPECT_TRUE(doc.contains(l->text())) << l->objectName().toStdString();
    }
  // The six checks with their ratios and verdicts; the three verdicts as the conclusion.
  ASSERT_EQ(book.checks.size(), 6u);
  for (const CheckLine& c : book.checks) {
    EXPECT_TRUE(doc.contains(QString::fromStdString(c.name))) << c.name;
    EXPECT_TRUE(doc.contains(QString::fromStdString(ratioText(c.ratio)))) << c.name;
    EXPECT_TRUE(doc.contains(QString::fromStdString(c.verdict))) << c.name;
  }
  // The conclusion: the three verdicts of the message box the calculation showed.
  const QStringList verdicts = fake.lastMessage().text.split(QLatin1Char('\r'));
  // With N = 3985 the calculation's message holds exactly three '\r'-separated verdicts: strength
  // passes, stability about X fails.
  ASSERT_EQ(verdicts.size(), 3);
  EXPECT_EQ(verdicts[0], QStringLiteral("强度承载力满足要求！"));
  EXPECT_EQ(verdicts[1], QStringLiteral("绕 X 轴稳定性不满足要求！"));
  for (const QString& verdict : verdicts) EXPECT_TRUE(doc.contains(verdict)) << verdict.toStdString();
  // The report, unchanged, as the appendix.
  ASSERT_FALSE(book.appendix.isEmpty());
  // The appendix is compared with all whitespace stripped from both sides, since wrapping in the
  // book inserts breaks.
  EXPECT_TRUE(squeezed(doc).contains(squeezed(book.appendix)));
  EXPECT_TRUE(book.appendix.contains(QStringLiteral("稳定承载力验算公式7.3.13-5")));
}

TEST_F(SteelConcreteChecks, CircularBookHoldsItsInputsAndStiffnesses) {
  // The circular page keeps its own calculation; its book lists stiffness captions, no rectangular
  // inputs, no checks and no appendix.
  w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(0);
  press("Command3");
  const ui::Book book = w->calculationBook();
  const QString doc = ui::bookDocument(ui::BookHeader{}, book)->toPlainText();
  QStringList captions;
  for (const ui::BookRow& row : book.inputs) captions << row.caption;
  for (const char* caption : {"柱直径d", "组合轴压弹性模量Esc", "换算系数 Kh2", "截面抵抗矩系数 αs"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
  EXPECT_FALSE(captions.contains(QStringLiteral("Lox")));
  // These three labels must be filled by the circular calculation and appear in the book text as
  // shown.
  for (const char* name : {"Label3", "Label4", "Label5"}) {
    const QString shown = labelAt(name)->text();
    ASSERT_FALSE(shown.isEmpty()) << name;
    EXPECT_TRUE(doc.contains(shown)) << name;
  }
  EXPECT_TRUE(book.checks.empty());
  EXPECT_TRUE(book.appendix.isEmpty());
}

TEST_F(SteelConcreteChecks, BookButtonRefusesWhatTheReportRefusesAndWritesAFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Before any calculation the book button only shows a refusal message.
  press("CommandBook");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("组合截面尚未进行计算！"));
  press("Command3");
  // Editing an input after calculating makes the book refuse again; the expected text starts with
  // a blank, which sets it apart from the first refusal.
  type("Text8", "400");
  press("CommandBook");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral(" 组合截面尚未进行计算！"));
  press("Command3");
  const QString path = folder.filePath(QStringLiteral("column.pdf"));
  // The queued path is handed out by the fake save dialog; the file is then checked to start with
  // the five-byte PDF header.
  fake.savePaths.push_back(path);
  press("CommandBook");
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  if (const char* dir = std::getenv("OSTREL_SNAPSHOT_DIR"))
    QFile::copy(path, QString::fromLocal8Bit(dir) + QStringLiteral("/steelconcrete-book.pdf"));
  // The circular page: before its own calculation, and after a change of its inputs.
  w->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(0);
  // Calculating the rectangular page does not count for the circular page, which refuses with its
  // own message.
  press("CommandBook");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("请先计算！"));
  press("Command3");
  type("Text1", "600");
  press("CommandBook");
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("请先计算！"));
  // Setting Text1 back to the calculated value lets the book through, so the refusal depends on
  // the inputs differing from those calculated.
  type("Text1", "500");
  const QString odt = folder.filePath(QStringLiteral("circular.odt"));
  fake.savePaths.push_back(odt);
  // No new message must appear on success; the .odt file must exist with non-zero size.
  const size_t before = fake.messages.size();
  press("CommandBook");
  EXPECT_EQ(fake.messages.size(), before);
  EXPECT_GT(QFileInfo(odt).size(), 0);
}

}  // namespace
}  // namespace ostrel::steelconcrete
