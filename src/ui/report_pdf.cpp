#include "ui/report_pdf.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

#include "ui/Cal_file.h"

namespace ostrel::ui {

bool writeReportPdf(const QString& path, const std::string& reportUtf8, const std::vector<ReportFigure>& figures,
                    QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (path.isEmpty()) return fail(QStringLiteral("没有文件名"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  {
    QPdfWriter pdf(&file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("计算书"));
    pdf.setCreator(QStringLiteral("Ostrel"));
    QPainter p;
    if (!p.begin(&pdf)) {
      file.cancelWriting();
      return fail(QStringLiteral("无法生成 PDF"));
    }
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    const QFont font = reportFont(9);
    p.setFont(font);
    const QFontMetricsF fm(p.font(), &pdf);
    const double lineHeight = fm.lineSpacing();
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
      newPageIfNeeded(lineHeight);
      p.drawText(QPointF(0, y + fm.ascent()), line);
      y += lineHeight;
    }

    for (const ReportFigure& f : figures) {
      if (!f.draw) continue;
      const double width = page.width();
      const double height = std::min(width * f.heightPerWidth, page.height() - 2 * lineHeight);
      y += lineHeight;
      newPageIfNeeded(lineHeight + height);
      if (!f.caption.isEmpty()) {
        p.drawText(QPointF(0, y + fm.ascent()), f.caption);
        y += lineHeight;
      }
      // Figures are drawn at screen proportions: a painter scaled from a 96-dpi area keeps their
      // line widths and texts in the sizes they were made for.
      const double scale = pdf.resolution() / 96.0;
      p.save();
      p.translate(0, y);
      p.scale(scale, scale);
      // A figure that sets no font of its own writes in 9-point text at screen size.
      QFont figureFont;
      figureFont.setPixelSize(12);
      p.setFont(figureFont);
      f.draw(p, QRectF(0, 0, width / scale, height / scale));
      p.restore();
      p.setFont(font);
      y += height;
    }
    if (!p.end()) {
      file.cancelWriting();
      return fail(QStringLiteral("无法生成 PDF"));
    }
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}

}  // namespace ostrel::ui
