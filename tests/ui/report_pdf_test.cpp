#include "ui/report_pdf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ostrel::ui {
namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ReportPdf, HoldsTheReportTextAndItsFigures) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  int drawn = 0;
  std::vector<ReportFigure> figures{{QStringLiteral("弯矩图"), [&](QPainter& p, const QRectF& r) {
                                       ++drawn;
                                       p.drawLine(r.topLeft(), r.bottomRight());
                                     }, 0.4}};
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

}  // namespace
}  // namespace ostrel::ui
