#include "evaluation/evaluation_drawing.h"

#include <QPainter>

namespace ostrel::evaluation {
namespace {

const QColor kLineColour(0, 0, 128);
const QColor kHeaderFill(224, 232, 248);
const QColor kInsertedFill(255, 248, 220);
const QColor kSymbolColour(0, 0, 160);

// The header column is narrower than the value columns.
constexpr double kHeaderShare = 0.7;

double columnWidth(const QRectF& area) { return area.width() / (kTableColumns - 1 + kHeaderShare); }
double rowHeight(const QRectF& area) { return area.height() / kTableRows; }

}  // namespace

QString tableSymbol(int row, int column) {
  static const char* const symbols[kTableRows][kTableColumns] = {
      {"", "A1", "Ai", "A2"},
      {"B1", "X11", "X1i", "X12"},
      {"Bj", "Xj1", "Xji", "Xj2"},
      {"B2", "X21", "X2i", "X22"},
  };
  if (row < 0 || row >= kTableRows || column < 0 || column >= kTableColumns) return QString();
  return QString::fromLatin1(symbols[row][column]);
}

bool isInsertedCell(int row, int column) { return row == 2 || column == 2; }

QRectF tableCell(const QRectF& area, int row, int column) {
  const double w = columnWidth(area);
  const double h = rowHeight(area);
  const double header = w * kHeaderShare;
  const double left = column == 0 ? area.left() : area.left() + header + (column - 1) * w;
  return QRectF(left, area.top() + row * h, column == 0 ? header : w, h);
}

QRectF fieldRect(const QRectF& area, int row, int column, double fieldHeight) {
  const QRectF cell = tableCell(area, row, column);
  const double margin = 6;
  return QRectF(cell.left() + margin, cell.bottom() - fieldHeight - 4, cell.width() - 2 * margin, fieldHeight);
}

void drawTableLayout(QPainter& p, const QRectF& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(area, Qt::white);
  for (int row = 0; row < kTableRows; ++row) {
    for (int column = 0; column < kTableColumns; ++column) {
      const QRectF cell = tableCell(area, row, column);
      if (row == 0 || column == 0)
        p.fillRect(cell, kHeaderFill);
      else if (isInsertedCell(row, column))
        p.fillRect(cell, kInsertedFill);
    }
  }
  p.setPen(QPen(kLineColour, 1));
  for (int row = 0; row < kTableRows; ++row)
    for (int column = 0; column < kTableColumns; ++column) p.drawRect(tableCell(area, row, column));
  p.setPen(QPen(kLineColour, 2));
  p.drawRect(area.adjusted(1, 1, -1, -1));

  // The corner: a diagonal with A above it and B below it, as code tables name their arguments.
  const QRectF corner = tableCell(area, 0, 0);
  p.setPen(QPen(kLineColour, 1));
  p.drawLine(corner.topLeft(), corner.bottomRight());
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  p.setPen(kSymbolColour);
  p.drawText(corner.adjusted(0, 2, -8, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("A"));
  p.drawText(corner.adjusted(8, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("B"));

  f.setBold(false);
  f.setPointSizeF(f.pointSizeF() * 0.85);
  p.setFont(f);
  for (int row = 0; row < kTableRows; ++row) {
    for (int column = 0; column < kTableColumns; ++column) {
      if (row == 0 && column == 0) continue;
      p.drawText(tableCell(area, row, column).adjusted(6, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                 tableSymbol(row, column));
    }
  }
  p.restore();
}

}  // namespace ostrel::evaluation
