#include "ui/report_layout.h"

#include <QStringView>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace ostrel::ui {
namespace {

// A line as code points with their cells, so that no cut falls inside a character.
struct Cell {
  char32_t c;
  int cells;
};

std::vector<Cell> cellsOf(const QString& line) {
  std::vector<Cell> out;
  for (const char32_t c : QStringView(line).toUcs4()) out.push_back({c, reportCells(c)});
  return out;
}

bool closesPhrase(char32_t c) {
  return std::u32string_view(U"，。、：；！？）》」』”’】〕…").find(c) != std::u32string_view::npos;
}

QString textOf(const std::vector<Cell>& cells, size_t from, size_t to) {
  QString s;
  for (size_t i = from; i < to; ++i) s.append(QString::fromUcs4(&cells[i].c, 1));
  return s;
}

}  // namespace

int reportCells(char32_t c) { return c < 0x80 ? 1 : 2; }

int reportCells(const QString& text) {
  int n = 0;
  for (const char32_t c : QStringView(text).toUcs4()) n += reportCells(c);
  return n;
}

std::vector<ReportPiece> wrapReportLine(const QString& line, int widthCells) {
  widthCells = std::max(widthCells, 8);
  const std::vector<Cell> cells = cellsOf(line);
  int total = 0;
  for (const Cell& c : cells) total += c.cells;
  if (total <= widthCells) return {{line, 0}};

  size_t lead = 0;
  while (lead < cells.size() && cells[lead].c == U' ') ++lead;
  const int indent = std::min(static_cast<int>(lead) + 4, widthCells / 3);

  std::vector<ReportPiece> pieces;
  size_t from = 0;
  int start = 0;
  while (from < cells.size()) {
    const int room = widthCells - start;
    // The longest run that fits, and within its second half the last place a line may break.
    size_t end = from;
    int used = 0;
    size_t breakAt = 0;
    char32_t lastDrawn = 0;
    while (end < cells.size() && used + cells[end].cells <= room) {
      used += cells[end].cells;
      ++end;
      if (cells[end - 1].c != U' ') lastDrawn = cells[end - 1].c;
      // A line ending in "-" reads as a hyphenated word (and text extraction joins it so): a minus
      // sign keeps its operand.
      const bool afterBlank = cells[end - 1].c == U' ' && lastDrawn != U'-';
      // Chinese punctuation that closes a phrase never starts a line.
      const bool nextToChinese = (cells[end - 1].cells == 2 || (end < cells.size() && cells[end].cells == 2)) &&
                                 !(end < cells.size() && closesPhrase(cells[end].c));
      if (end < cells.size() && (afterBlank || nextToChinese) && used * 2 >= room) breakAt = end;
    }
    if (end == from) ++end;  // a character wider than the room still moves on
    if (end < cells.size() && breakAt > from) end = breakAt;
    pieces.push_back({textOf(cells, from, end), start});
    from = end;
    // A continuation starts at its indent, not with the blanks it broke at.
    while (from < cells.size() && cells[from].c == U' ') ++from;
    start = indent;
  }
  return pieces;
}

ReportGridHighlighter::ReportGridHighlighter(QTextDocument* document, const QFont& font)
    : QSyntaxHighlighter(document), metrics_(font), cellWidth_(metrics_.horizontalAdvance(QLatin1Char('0'))) {}

double ReportGridHighlighter::spacingFor(char32_t c) {
  auto it = spacing_.find(c);
  if (it == spacing_.end()) {
    const double natural = metrics_.horizontalAdvance(QString::fromUcs4(&c, 1));
    it = spacing_.insert(c, reportCells(c) * cellWidth_ - natural);
  }
  return it.value();
}

void ReportGridHighlighter::highlightBlock(const QString& text) {
  qsizetype i = 0;
  while (i < text.size()) {
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    const int length = pair ? 2 : 1;
    const double extra = spacingFor(c);
    // Sub-pixel differences are the font's rounding, not a narrow character.
    if (std::abs(extra) > 0.25) {
      QTextCharFormat f;
      f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
      f.setFontLetterSpacing(extra);
      setFormat(static_cast<int>(i), length, f);
    }
    i += length;
  }
}

}  // namespace ostrel::ui
