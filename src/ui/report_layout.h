#pragma once
// How a report is laid out in its fixed-width font, on screen and on paper. Report lines align their
// "＝" and "：" columns with blanks, counting a GBK double-byte character (Chinese, "σ", "τ", "γ",
// "×", "·") as two cells and an ASCII character as one. A monospaced CJK font draws Greek and a few
// symbols half-width, so the layout, not the font, gives every character its cells. The report
// text itself never changes.
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QSyntaxHighlighter>
#include <vector>

class QTextDocument;

namespace ostrel::ui {

// Cells of one character: one for ASCII, two for any other.
int reportCells(char32_t c);
int reportCells(const QString& text);

// A piece of a report line as printed: its text and the cell it starts at.
struct ReportPiece {
  QString text;
  int startCell = 0;
};

// A line wider than widthCells is wrapped so that nothing of it is lost at the page edge: it breaks
// after a blank (not one after a minus sign) or next to a Chinese character where it can, otherwise at the last cell
// that fits (never inside a character), and each continuation starts four cells further in than the line's own text. A
// line that fits is one piece. widthCells below 8 is taken as 8.
std::vector<ReportPiece> wrapReportLine(const QString& line, int widthCells);

// Draws (on screen) every character of a report in its cells: a character the font draws narrower
// than its cells gets the missing width as spacing after it. Install it on the viewer's document.
class ReportGridHighlighter final : public QSyntaxHighlighter {
 public:
  ReportGridHighlighter(QTextDocument* document, const QFont& font);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  // The spacing that widens a character to its cells (0 for most).
  double spacingFor(char32_t c);

  QFontMetricsF metrics_;
  double cellWidth_ = 0;
  QHash<char32_t, double> spacing_;
};

}  // namespace ostrel::ui
