#pragma once
// A calculation report as an A4 PDF: the report's lines in the fixed-width report font, then its
// figures (case picture, diagrams, beam picture), each drawn by its painter function at full page
// width. The CJK font is embedded, so the file reads the same on any machine. Written atomically: a
// failed write leaves an earlier file whole.
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class QRectF;

namespace ostrel::ui {

struct ReportFigure {
  QString caption;                                     // printed above the figure
  std::function<void(QPainter&, const QRectF&)> draw;  // draws into the given area
  double heightPerWidth = 0.5;                         // the figure's proportions
};

// reportUtf8 uses carriage returns (code 13) as line breaks. On failure returns false and puts the
// reason into *error when given.
bool writeReportPdf(const QString& path, const std::string& reportUtf8, const std::vector<ReportFigure>& figures,
                    QString* error = nullptr);

}  // namespace ostrel::ui
