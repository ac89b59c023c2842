#include "ui/book.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <cmath>
#include <optional>

#include "support/book_text.h"
#include "support/fake_dialogs.h"
#include "ui/fields.h"
#include "ui/form.h"

namespace ostrel::ui {
namespace {

struct Demo {
  double M = 0;
  std::string grade;
};

Book sampleBook(int extraChecks = 0) {
  Book b;
  b.calculator = QStringLiteral("简支梁设计验算");
  b.basis = {QStringLiteral("《钢结构设计规范》GB 50017-2003")};
  b.inputs = {{QStringLiteral("跨度 L"), QStringLiteral("6"), QStringLiteral("m")},
              {QStringLiteral("钢号"), QStringLiteral("Q235"), QString()}};
  b.figures = {
      {QStringLiteral("截面"), [](QPainter& p, const QRectF& r) { p.drawRect(r.adjusted(10, 10, -10, -10)); }, 0.3}};
  b.results = {{QStringLiteral("Mmax"), QStringLiteral("56.25"), QStringLiteral("kN·m")}};
  b.checks = {checkLine("弯曲正应力", 131.59, 215, "N/mm2", false, "ok!"),
              checkLine("挠度", 27.5, 24, "mm", true, "false!")};
  for (int i = 0; i < extraChecks; ++i)
    b.checks.push_back(checkLine("附加验算 " + std::to_string(i + 1), 10, 100, "kN", false, "ok!"));
  b.conclusion = QStringLiteral("挠度不满足要求");
  b.appendix = QStringLiteral("                简支梁设计验算\r     1、荷载 qk = 12.5 kN/m\r");
  return b;
}

BookHeader sampleHeader() {
  return {QStringLiteral("某办公楼"), QStringLiteral("L-1"),  QStringLiteral("张三"),
          QStringLiteral("李四"),     QStringLiteral("王五"), QDate(2026, 12, 14)};
}

QString squeezed(QString s) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return s.remove(blanks);
}

std::optional<QString> pdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess proc;
  proc.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!proc.waitForFinished(30000)) return std::nullopt;
  return QString::fromUtf8(proc.readAllStandardOutput());
}

TEST(CalculationBook, DocumentHoldsHeaderInputsChecksConclusionAndAppendix) {
  const auto doc = bookDocument(sampleHeader(), sampleBook());
  const QString text = doc->toPlainText();
  for (const char* expected : {"计 算 书",     "简支梁设计验算",
                               "某办公楼",     "L-1",
                               "张三",         "李四",
                               "王五",         "2026/12/14",
                               "计算依据",     "GB 50017-2003",
                               "跨度 L",       "Q235",
                               "Mmax",         "56.25",
                               "kN·m",         "弯曲正应力",
                               "131.59",       "215",
                               "0.61",         "ok!",
                               "挠度",         "1.15",
                               "false!",       "挠度不满足要求",
                               "附：计算文件", "1、荷载 qk = 12.5 kN/m",
                               "图1  截面"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// A heading is never left at the foot of a page apart from what it introduces: however many inputs
// come before, the drawings' heading and the first drawing share a page.
TEST(CalculationBook, AHeadingStaysWithItsFigure) {
  for (int rows = 10; rows <= 40; rows += 2) {
    Book b = sampleBook();
    b.figures.front().heightPerWidth = 0.6;
    for (int i = 0; i < rows; ++i) b.inputs.push_back({QStringLiteral("输入 %1").arg(i), QStringLiteral("1"), {}});
    const auto doc = bookDocument(sampleHeader(), b);
    const double page = doc->pageSize().height();
    double headingPage = -1, figurePage = -2;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      const double y = doc->documentLayout()->blockBoundingRect(block).top();
      if (block.text().endsWith(QStringLiteral("计算简图"))) headingPage = std::floor(y / page);
      if (block.text().contains(QChar::ObjectReplacementCharacter) && figurePage < 0) figurePage = std::floor(y / page);
    }
    EXPECT_EQ(headingPage, figurePage) << rows << " inputs";
  }
}

TEST(CalculationBook, NoBasisSectionWhenNoCodeIsNamed) {
  Book b = sampleBook();
  b.basis.clear();
  const QString text = bookDocument(sampleHeader(), b)->toPlainText();
  EXPECT_FALSE(text.contains(QStringLiteral("计算依据")));
  EXPECT_TRUE(text.contains(QStringLiteral("一、输入数据")));
}

TEST(CalculationBook, PdfNumbersEveryPageAndCarriesTheTexts) {
  QTemporaryDir dir;
  const QString path = qEnvironmentVariableIsSet("OSTREL_KEEP_BOOK") ? qEnvironmentVariable("OSTREL_KEEP_BOOK")
                                                                     : dir.filePath(QStringLiteral("book.pdf"));
  QString reason;
  ASSERT_TRUE(writeBookPdf(path, sampleHeader(), sampleBook(60), &reason)) << reason.toStdString();
  const auto text = pdfText(path);
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString flat = squeezed(*text);
  // Pages as the PDF counts them; a book of sixty-odd checks spans more than one.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const int pages = static_cast<int>(f.readAll().count("/Type /Page\n"));
  ASSERT_GE(pages, 2);
  for (int i = 1; i <= pages; ++i) EXPECT_TRUE(flat.contains(QStringLiteral("第%1页共%2页").arg(i).arg(pages))) << i;
  EXPECT_FALSE(flat.contains(QStringLiteral("第%1页").arg(pages + 1)));
  for (const char* expected :
       {"工程名称：某办公楼", "简支梁设计验算计算书", "弯曲正应力", "0.61", "1.15", "附加验算60", "1、荷载qk=12.5kN/m"})
    EXPECT_TRUE(flat.contains(QString::fromUtf8(expected))) << expected;
}

TEST(CalculationBook, OdtHoldsTheSameTables) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.odt"));
  QString reason;
  ASSERT_TRUE(writeBookOdt(path, sampleHeader(), sampleBook(), &reason)) << reason.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray zip = f.readAll();
  ASSERT_TRUE(zip.contains("application/vnd.oasis.opendocument.text"));
  const auto content = zipMember(zip, "content.xml");
  ASSERT_TRUE(content.has_value());
  const QString xml = QString::fromUtf8(*content);
  // header, inputs, results and checks: four tables
  EXPECT_EQ(xml.count(QStringLiteral("<table:table ")), 4);
  for (const char* expected : {"某办公楼", "跨度 L", "131.59", "0.61", "false!", "挠度不满足要求"})
    EXPECT_TRUE(xml.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_TRUE(zip.contains("book-figure-1.png") || xml.contains(QStringLiteral("draw:image")));
}

TEST(CalculationBook, SaveFlowWritesPdfOrOdtByTheNameTyped) {
  QTemporaryDir dir;
  FakeDialogs fake;
  fake.savePaths = {dir.filePath(QStringLiteral("梁")), dir.filePath(QStringLiteral("梁.odt"))};
  const auto pdf = saveCalculationBook(sampleBook());
  ASSERT_TRUE(pdf.has_value());
  EXPECT_EQ(*pdf, dir.filePath(QStringLiteral("梁.pdf")));
  const auto odt = saveCalculationBook(sampleBook());
  ASSERT_TRUE(odt.has_value());
  EXPECT_EQ(*odt, dir.filePath(QStringLiteral("梁.odt")));
  QFile a(*pdf), b(*odt);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_TRUE(a.read(4) == "%PDF");
  EXPECT_TRUE(b.read(2) == "PK");
  // Cancelling the file dialog writes nothing and says nothing.
  EXPECT_FALSE(saveCalculationBook(sampleBook()).has_value());
  EXPECT_TRUE(fake.messages.empty());
}

TEST(CalculationBook, InputsAreTheCaptionedShownFieldsAsTyped) {
  QWidget w;
  auto* m = new QLineEdit(QStringLiteral(" 12.5"), &w);
  m->setObjectName(QStringLiteral("Text1"));
  auto* hidden = new QLineEdit(QStringLiteral("3"), &w);
  hidden->setObjectName(QStringLiteral("Text2"));
  hidden->hide();
  auto* g = new QLineEdit(QStringLiteral("q235"), &w);
  g->setObjectName(QStringLiteral("Text3"));
  auto* plain = new QLineEdit(QStringLiteral("x"), &w);
  plain->setObjectName(QStringLiteral("Text4"));
  Demo demo;
  FieldTable fields(
      w, {{"Text1", 1, number(demo, &Demo::M, QStringLiteral("弯矩 M"), QStringLiteral("kN·m"))},
          {"Text2", 2, number(demo, &Demo::M, QStringLiteral("隐藏"), QString())},
          {"Text3", 3,
           listed(demo, &Demo::grade, {QStringLiteral("Q235"), QStringLiteral("Q345")}, QStringLiteral("钢号"))},
          {"Text4", 4}});
  const auto rows = bookInputs(fields);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].caption, QStringLiteral("弯矩 M"));
  EXPECT_EQ(rows[0].value, QStringLiteral("12.5"));
  EXPECT_EQ(rows[0].unit, QStringLiteral("kN·m"));
  EXPECT_EQ(rows[1].value, QStringLiteral("Q235"));
}

struct Shown {
  double sigma = 0;
  CheckLine line;
};

TEST(RatioLabels, BesideTheVerdictColouredAndRead) {
  QWidget w;
  auto* value = new QLabel(&w);
  value->setObjectName(QStringLiteral("Label1"));
  auto* verdict = new QLabel(&w);
  verdict->setObjectName(QStringLiteral("Label2"));
  verdict->setGeometry(100, 40, 60, 20);
  ResultTable<Shown> table(w, {{"Label1",
                                QStringLiteral("σ"),
                                QStringLiteral("N/mm2"),
                                [](const Shown& s) { return std::to_string(s.sigma); },
                                {}},
                               {"Label2",
                                QStringLiteral("弯曲正应力"),
                                {},
                                [](const Shown& s) { return s.line.verdict; },
                                [](const Shown& s) { return std::optional<bool>(s.line.failed); }}});
  table.withRatios({{"Label2", [](const Shown& s) { return &s.line; }}});
  QLabel* ratio = table.ratioLabelOf("Label2");
  ASSERT_NE(ratio, nullptr);
  EXPECT_EQ(ratio->objectName(), QStringLiteral("Label2_ratio"));
  EXPECT_GE(ratio->x(), verdict->x() + verdict->width());
  EXPECT_EQ(ratio->y(), verdict->y());

  Shown s{220, checkLine("弯曲正应力", 220, 215, "N/mm2", true, "false!")};
  table.write(s);
  EXPECT_EQ(ratio->text(), QStringLiteral("应力比 1.02"));
  EXPECT_EQ(textColour(ratio), kFailColour);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ratio);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("弯曲正应力 应力比 1.02"));
  s = {100, checkLine("弯曲正应力", 100, 215, "N/mm2", false, "ok!")};
  table.write(s);
  EXPECT_EQ(ratio->text(), QStringLiteral("应力比 0.47"));
  EXPECT_EQ(textColour(ratio), kPassColour);
  EXPECT_EQ(textColour(verdict), kPassColour);
}

}  // namespace
}  // namespace ostrel::ui
