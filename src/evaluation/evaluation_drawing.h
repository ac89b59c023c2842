#pragma once
// The picture behind the interpolation window's fields: the table cell as a code table prints it,
// a header row of the arguments A, a header column of the arguments B, and the values at their
// crossings, each cell marked with its symbol.
#include <QRectF>
#include <QString>

class QPainter;

namespace ostrel::evaluation {

inline constexpr int kTableRows = 4;
inline constexpr int kTableColumns = 4;

// The symbol of a cell: row 0 holds A1, Ai, A2; column 0 holds B1, Bj, B2; row 0 column 0 is the
// corner that names the two arguments.
QString tableSymbol(int row, int column);
// Whether the cell holds an inserted argument or a value found from them (Ai, Bj, X1i, ...).
bool isInsertedCell(int row, int column);
// Where a cell lies in the picture of the given size; a field sits in the lower part of its cell,
// below the symbol.
QRectF tableCell(const QRectF& area, int row, int column);
QRectF fieldRect(const QRectF& area, int row, int column, double fieldHeight);

void drawTableLayout(QPainter& p, const QRectF& area);

}  // namespace ostrel::evaluation
