#include "ui/report_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <cstdlib>

#include "ui/Cal_file.h"
#include "ui/windows.h"

namespace ostrel::ui {
namespace {

QString withoutBlanks(QString s) {
  s.remove(QLatin1Char(' '));
  return s;
}

TEST(ReportLayout, AsciiTakesOneCellEveryOtherCharacterTwo) {
  const struct {
    const char16_t* text;
    int cells;
  } cases[] = {
      {u"", 0},         {u"abc =", 5}, {u"工程", 4}, {u"σmax", 5},
      {u"τA γx ν", 10}, {u"kN·m", 5},  {u"＝", 2},   {u"［v］:L/250", 11},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reportCells(QString::fromUtf16(c.text)), c.cells) << QString::fromUtf16(c.text).toStdString();
  EXPECT_EQ(reportCells(U'\U00020000'), 2);  // outside the basic plane: one character, two cells
}

TEST(ReportLayout, ALineThatFitsIsOnePiece) {
  const QString line = QStringLiteral("     1、弯曲正应力σmax = Mmax / (γx * Wx)＝ 96.35  N/mm2");
  const auto pieces = wrapReportLine(line, reportCells(line));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].text, line);
  EXPECT_EQ(pieces[0].startCell, 0);
}

// The longest deflection line of the single-span report (case 1-4) is wider than an A4 page.
TEST(ReportLayout, ALongLineIsWrappedWithoutLosingAnything) {
  const QString line = QStringLiteral(
      "     4、最大挠度  fmax = Pk / (6 * L) * (L - x) * (a * (L * L - a * a - (L - x) ^ 2) + (L - c) * (L * L - "
      "(L - c) ^ 2 - (L - x) ^ 2))(其中x为最大挠度处至A端距离) * 1 / ( E * I )=18.69  mm   ");
  for (const int width : {111, 80, 57, 9}) {
    SCOPED_TRACE(width);
    const auto pieces = wrapReportLine(line, width);
    ASSERT_GT(pieces.size(), 1u);
    QString joined;
    for (const auto& p : pieces) {
      EXPECT_LE(p.startCell + reportCells(p.text), width) << p.text.toStdString();
      joined += p.text;
    }
    EXPECT_EQ(withoutBlanks(joined), withoutBlanks(line));
    // A piece never ends in a minus sign, which would read as a hyphen (hard breaks aside, which a
    // narrow width forces).
    if (width >= 57) {
      for (size_t i = 0; i + 1 < pieces.size(); ++i)
        EXPECT_FALSE(pieces[i].text.trimmed().endsWith(QLatin1Char('-'))) << pieces[i].text.toStdString();
    }
    EXPECT_EQ(pieces[0].startCell, 0);
    // Continuations stand further in than the line's text, so they read as part of it.
    for (size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].startCell, std::min(5 + 4, width / 3));
  }
  // Chinese punctuation that closes a phrase does not start a continuation.
  QString note = QStringLiteral("备注：");
  for (int i = 0; i < 40; ++i) note += QStringLiteral("第%1条说明文字，").arg(i);
  for (const int width : {111, 80, 57})
    for (const auto& p : wrapReportLine(note, width)) EXPECT_FALSE(p.text.startsWith(QStringLiteral("，"))) << width;
  // At page width the value is not torn apart: breaks fall at blanks or next to Chinese text.
  const auto pieces = wrapReportLine(line, 111);
  bool valueWhole = false;
  for (const auto& p : pieces) valueWhole = valueWhole || p.text.contains(QStringLiteral("=18.69  mm"));
  EXPECT_TRUE(valueWhole);
}

TEST(ReportLayout, AWrapNeverSplitsACharacter) {
  // Odd widths against two-cell characters, and a run without any blank.
  const QString chinese = QString(60, QChar(0x5DE5));
  const QString latin = QString(200, QLatin1Char('x'));
  for (const QString& line : {chinese, latin}) {
    for (const int width : {9, 21, 111}) {
      QString joined;
      for (const auto& p : wrapReportLine(line, width)) {
        EXPECT_LE(p.startCell + reportCells(p.text), width);
        EXPECT_FALSE(p.text.isEmpty());
        joined += p.text;
      }
      EXPECT_EQ(joined, line);
    }
  }
}

// In the viewer the "＝" of a line with Greek letters stands in the same column as that of a line
// of Latin letters of the same cell count.
TEST(ReportLayout, ViewerKeepsColumnsOfGreekLines) {
  const std::string report =
      "     弯曲正应力σmax = Mmax/(γx*Wx)＝ 96.35\r"
      "     弯曲正应力Smaxx = Mmax/(gax*Wx)＝ 96.35\r"
      "     A处剪应力 τA ＝ 12.5\r"
      "     A处剪应力 tAA ＝ 12.5";
  Cal_file* viewer = Cal_file::showReport(report);
  auto* box = viewer->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
  ASSERT_NE(box, nullptr);
  QApplication::processEvents();
  auto columnOf = [&](int blockNumber, const QString& what) {
    const QTextBlock block = box->document()->findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + static_cast<int>(block.text().indexOf(what)));
    return box->cursorRect(cursor).left();
  };
  EXPECT_EQ(columnOf(0, QStringLiteral("＝")), columnOf(1, QStringLiteral("＝")));
  EXPECT_EQ(columnOf(2, QStringLiteral("＝")), columnOf(3, QStringLiteral("＝")));
  EXPECT_EQ(columnOf(0, QStringLiteral("=")), columnOf(1, QStringLiteral("=")));
  // The text itself is what it was.
  EXPECT_EQ(viewer->reportText(), report);
  if (const char* shots = std::getenv("OSTREL_SCREENSHOT_DIR"))
    viewer->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/Cal_file_columns.png"));
  viewer->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace ostrel::ui
