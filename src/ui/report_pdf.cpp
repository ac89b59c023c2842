#include "ui/report_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QStringView>
#include <cmath>

#include "ui/Cal_file.h"
#include "ui/files.h"
#include "ui/pdf_unicode.h"
#include "ui/report_layout.h"

namespace ostrel::ui {
namespace {

// The page works in screen pixels (96 per inch): point sizes, pen widths and the pixel offsets of
// a figure mean on paper what they mean in its picture box, so a figure looks the same on both.
// The PDF is vector output; the unit only names coordinates.
constexpr int kPageDpi = 96;

// Draws one report line on the cell grid: each character centred in its cells.
void drawOnGrid(QPainter& p, const QFontMetricsF& fm, double cellWidth, double x, double baseline,
                const QString& text) {
  double cell = 0;
  for (const char32_t c : QStringView(text).toUcs4()) {
    const int cells = reportCells(c);
    if (c != U' ') {
      const QString glyph = QString::fromUcs4(&c, 1);
      const double slack = cells * cellWidth - fm.horizontalAdvance(glyph);
      p.drawText(QPointF(x + cell * cellWidth + slack / 2, baseline), glyph);
    }
    cell += cells;
  }
}

bool writePdf(QIODevice& out, const std::string& reportUtf8, const std::vector<ReportFigure>& figures) {
  QPdfWriter pdf(&out);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter);
  pdf.setResolution(kPageDpi);
  pdf.setTitle(QStringLiteral("计算书"));
  pdf.setCreator(QStringLiteral("Ostrel"));
  QPainter p;
  if (!p.begin(&pdf)) return false;
  const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
  const QFont font = reportFont(9);
  p.setFont(font);
  const QFontMetricsF fm(p.font(), &pdf);
  const double lineHeight = fm.lineSpacing();
  const double cellWidth = fm.horizontalAdvance(QLatin1Char('0'));
  const int widthCells = static_cast<int>(std::floor(page.width() / cellWidth));
  double y = 0;
  auto newPageIfNeeded = [&](double needed) {
    if (y + needed > page.height() && y > 0) {
      pdf.newPage();
      y = 0;
    }
  };

  QString text = QString::fromStdString(reportUtf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  for (const QString& line : text.split(QLatin1Char('\r'))) {
    for (const ReportPiece& piece : wrapReportLine(line, widthCells)) {
      newPageIfNeeded(lineHeight);
      drawOnGrid(p, fm, cellWidth, piece.startCell * cellWidth, y + fm.ascent(), piece.text);
      y += lineHeight;
    }
  }

  for (const ReportFigure& f : figures) {
    if (!f.draw) continue;
    const double width = page.width();
    const double height = std::min(width * f.heightPerWidth, page.height() - 2 * lineHeight);
    y += lineHeight;
    newPageIfNeeded(lineHeight + height);
    if (!f.caption.isEmpty()) {
      for (const ReportPiece& piece : wrapReportLine(f.caption, widthCells)) {
        drawOnGrid(p, fm, cellWidth, piece.startCell * cellWidth, y + fm.ascent(), piece.text);
        y += lineHeight;
      }
    }
    p.save();
    p.translate(0, y);
    p.setClipRect(QRectF(0, 0, width, height));
    // A figure that sets no font of its own writes in the picture boxes' 9-point text.
    QFont figureFont;
    figureFont.setPointSizeF(9);
    p.setFont(figureFont);
    f.draw(p, QRectF(0, 0, width, height));
    p.restore();
    p.setFont(font);
    y += height;
  }
  return p.end();
}

}  // namespace

bool writeReportPdf(const QString& path, const std::string& reportUtf8, const std::vector<ReportFigure>& figures,
                    QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (path.isEmpty()) return fail(QStringLiteral("没有给出文件名。"));
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writePdf(buffer, reportUtf8, figures)) return fail(QStringLiteral("无法生成 PDF。"));
  }
  repairToUnicodeMaps(bytes);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(writeFailureReason(path, bytes.size()));
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return fail(writeFailureReason(path, bytes.size()));
  }
  if (!file.commit()) return fail(writeFailureReason(path, bytes.size()));
  return true;
}

}  // namespace ostrel::ui
