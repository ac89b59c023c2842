#include "ui/report_pdf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/pdf_unicode.h"

namespace ostrel::ui {
namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a PDF as poppler reads it (what a search or a copy gets); nothing when pdftotext
// (poppler-utils) is not installed.
std::optional<QString> pdfText(const QString& path, const QStringList& options = {}) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return std::nullopt;
  QProcess proc;
  proc.start(pdftotext,
             options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!proc.waitForFinished(30000)) return std::nullopt;
  return QString::fromUtf8(proc.readAllStandardOutput());
}

QString withoutWhitespace(QString s) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return s.remove(blanks);
}

bool hasRadicalOrStroke(const QString& s) {
  for (const char32_t c : s.toUcs4())
    if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3190 && c <= 0x31EF)) return true;
  return false;
}

TEST(ReportPdf, HoldsTheReportTextAndItsFigures) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  int drawn = 0;
  std::vector<ReportFigure> figures{{QStringLiteral("弯矩图"),
                                     [&](QPainter& p, const QRectF& r) {
                                       ++drawn;
                                       p.drawLine(r.topLeft(), r.bottomRight());
                                     },
                                     0.4}};
  std::string report = "                         单跨梁设计验算\r     1、荷载 qk = 12.5 kN/m";
  for (int i = 0; i < 120; ++i) report += "\rline " + std::to_string(i);  // more than one page
  QString error;
  ASSERT_TRUE(writeReportPdf(path, report, figures, &error)) << error.toStdString();
  EXPECT_EQ(drawn, 1);
  const QByteArray bytes = readAll(path);
  ASSERT_GT(bytes.size(), 1000);
  EXPECT_TRUE(bytes.startsWith("%PDF"));

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QProcess proc;
  proc.start(pdftotext, {path, QStringLiteral("-")});
  ASSERT_TRUE(proc.waitForFinished(30000));
  const QString text = QString::fromUtf8(proc.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("单跨梁设计验算"))) << text.left(200).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("qk = 12.5 kN/m")));
  EXPECT_TRUE(text.contains(QStringLiteral("line 119")));
  EXPECT_TRUE(text.contains(QStringLiteral("弯矩图")));
}

TEST(ReportPdf, AFailedWriteIsToldAndLeavesTheEarlierFile) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("no such folder/report.pdf"));
  QString error;
  EXPECT_FALSE(writeReportPdf(missing, "计算书", {}, &error));
  EXPECT_FALSE(error.isEmpty());
  // A folder where the file should go cannot be replaced.
  const QString folder = dir.filePath(QStringLiteral("taken.pdf"));
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_FALSE(writeReportPdf(folder, "计算书", {}, &error));
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

// Every line of the report is in the PDF's text, whole: long formula lines and a long note typed
// into the viewer are wrapped, not cut at the page edge, and the text reads back as written (no
// Kangxi radicals in place of 工, 一, 支, 力, 面, 长; blanks as blanks).
TEST(ReportPdf, TextReadsBackAsWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  std::string report =
      "                         单跨梁设计验算\r"
      "  工程名称： 一号厂房           梁编号：  L-1        2026/12/13 20:07:01\r"
      "     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝ 12.35  N/mm2   \r"
      "     支座反力、荷载面积、梁长 l、力矩 γx\r"
      "     4、最大挠度  fmax = Pk / (6 * L) * (L - x) * (a * (L * L - a * a - (L - x) ^ 2) + (L - c) * (L * L - "
      "(L - c) ^ 2 - (L - x) ^ 2))(其中x为最大挠度处至A端距离) * 1 / ( E * I )=18.69  mm   \r";
  std::string note = "备注：";
  for (int i = 0; i < 40; ++i) note += "第" + std::to_string(i) + "条说明文字，";
  report += note;
  QString error;
  std::vector<ReportFigure> figures;
  if (const char* shots = std::getenv("OSTREL_SCREENSHOT_DIR")) {
    // For a look at the page: the report with a figure of 9-point texts.
    figures.push_back({QStringLiteral("简图"),
                       [](QPainter& p, const QRectF& r) {
                         p.drawRect(r.adjusted(1, 1, -1, -1));
                         QFont f = p.font();
                         f.setPointSizeF(9);
                         p.setFont(f);
                         p.drawText(r, Qt::AlignCenter, QStringLiteral("9 点文字 l = 6 m"));
                       },
                       0.3});
    ASSERT_TRUE(writeReportPdf(QString::fromLocal8Bit(shots) + QStringLiteral("/report.pdf"), report, figures));
  }
  ASSERT_TRUE(writeReportPdf(path, report, {}, &error)) << error.toStdString();
  const auto text = pdfText(path);
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(text->contains(QStringLiteral("工程名称"))) << text->left(300).toStdString();
  EXPECT_TRUE(text->contains(QStringLiteral("=18.69 mm"))) << text->toStdString();
  EXPECT_FALSE(hasRadicalOrStroke(*text)) << text->toStdString();
  EXPECT_EQ(withoutWhitespace(*text).toStdString(), withoutWhitespace(QString::fromStdString(report)).toStdString());
  // Report lines are in the text in their order, each one whole on its line (up to blanks).
  const QStringList lines = text->split(QLatin1Char('\n'));
  for (const char* expected :
       {"工程名称：一号厂房", "τA=RA*Sx/(Ix*tw)＝12.35N/mm2", "支座反力、荷载面积、梁长l、力矩γx"}) {
    const QString want = QString::fromUtf8(expected);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
      return withoutWhitespace(l).contains(want);
    })) << expected;
  }
}

TEST(ReportPdf, ToUnicodeMapsNameIdeographsAndBlanks) {
  QByteArray pdf(
      "stream\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
      "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0005> [<2F2F> <7A0B> <0009> <2F00> <03C3> ]\n"
      "<0006> <0006> <2F12>\n<0007> <0008> <2F40>\nendbfrange\n"
      "1 beginbfchar\n<0009> <2F12>\nendbfchar\nendstream\n");
  const qsizetype size = pdf.size();
  EXPECT_EQ(repairToUnicodeMaps(pdf), 5);
  EXPECT_EQ(pdf.size(), size);  // codes keep their length: no offset of the file moves
  EXPECT_TRUE(pdf.contains("<0001> <0005> [<5DE5> <7A0B> <0020> <4E00> <03C3> ]")) << pdf.constData();
  EXPECT_TRUE(pdf.contains("<0006> <0006> <529B>"));
  // A range of consecutive codes cannot be corrected in place and stays.
  EXPECT_TRUE(pdf.contains("<0007> <0008> <2F40>"));
  EXPECT_TRUE(pdf.contains("<0009> <529B>"));
  EXPECT_TRUE(pdf.contains("<0000> <0000> <0000>"));
  EXPECT_EQ(searchableCharacter(U'σ'), U'σ');
  EXPECT_EQ(searchableCharacter(U'⼯'), U'工');
}

// σ, τ and γ count two cells in the report's padding; in the PDF they take two cells, so the "＝"
// after them stands in the column of the "＝" of a line of the same cell count.
TEST(ReportPdf, ColumnsOfGreekLinesStayAligned) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("columns.pdf"));
  ASSERT_TRUE(writeReportPdf(path, "   σ   ＝  1\r   ab   ＝  2\r   τγ ＝  3\r   abcd ＝  4", {}));
  const auto html = pdfText(path, {QStringLiteral("-bbox")});
  if (!html) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<double> equals;
  for (auto it = word.globalMatch(*html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(2) == QStringLiteral("＝")) equals.push_back(m.captured(1).toDouble());
  }
  ASSERT_EQ(equals.size(), 4u) << html->toStdString();
  for (double x : equals) EXPECT_NEAR(x, equals[0], 0.2);
}

// A figure draws on paper at the sizes of its picture box: a 9-point text takes the figure units it
// takes on screen, not three times as many.
TEST(ReportPdf, FiguresKeepTheirScreenProportions) {
  QTemporaryDir dir;
  double paperHeight = 0;
  double areaWidth = 0;
  QFont nine;
  nine.setPointSizeF(9);
  std::vector<ReportFigure> figures{{QStringLiteral("简图"),
                                     [&](QPainter& p, const QRectF& r) {
                                       // Text is sized for the device, then drawn through the
                                       // figure's transform: this many figure units high.
                                       paperHeight = QFontMetricsF(nine, p.device()).height();
                                       areaWidth =
                                           r.width() * p.worldTransform().m11() * 96.0 / p.device()->logicalDpiX();
                                     },
                                     0.5}};
  ASSERT_TRUE(writeReportPdf(dir.filePath(QStringLiteral("f.pdf")), "计算书", figures));
  QImage screen(10, 10, QImage::Format_RGB32);
  screen.setDotsPerMeterX(3780);  // 96 dpi
  screen.setDotsPerMeterY(3780);
  const double screenHeight = QFontMetricsF(nine, &screen).height();
  EXPECT_NEAR(paperHeight, screenHeight, 0.05 * screenHeight);
  // A figure unit is a screen pixel on paper, and the figure spans the page's text width (177 mm).
  EXPECT_NEAR(areaWidth, 177 / 25.4 * 96, 3);
}

TEST(ReportPdf, AFailedWriteSaysWhyInChinese) {
  QTemporaryDir dir;
  QFile plain(dir.filePath(QStringLiteral("plain.txt")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  QString error;
  EXPECT_FALSE(writeReportPdf(dir.filePath(QStringLiteral("plain.txt/r.pdf")), "计算书", {}, &error));
  EXPECT_EQ(error, QStringLiteral("所在的文件夹不存在。"));
}

TEST(ReportPdf, AReadOnlyFolderIsNamedInChinese) {
  QTemporaryDir dir;
  QString error;
  if (getuid() == 0) GTEST_SKIP() << "a read-only folder is writable for root";
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(locked));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_FALSE(writeReportPdf(locked + QStringLiteral("/r.pdf"), "计算书", {}, &error));
  EXPECT_EQ(error, QStringLiteral("所在的文件夹不能写入（只读或没有权限）。"));
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace ostrel::ui
