#pragma once
// The splice joint's two pictures, drawn from the values they show:
//   the bolt layout of 2 ... 10 rows: the end plate of width b, the web, the bolts at ew either side
//   of it, the two flanges and the dimension chain ef1 ... ef(n+3) down the side;
//   the end-plate support conditions: two plate elevations with the regions 伸臂, 两边, 无肋 and 三边
//   and the dimensions b, ew, ef, a, bs.
#include <array>
#include <vector>

class QPainter;
class QRectF;

namespace ostrel::ui {
struct DrawnLayout;
}

namespace ostrel::joint {

struct BoltLayoutPicture {
  int n = 4;
  double b = 220;
  double ew = 61;
  std::array<double, 14> ef = {};  // ef[1] ... ef[13]
};

enum class StationKind { Edge, Row, Flange };
struct Station {
  StationKind kind;
  int row;    // for a row: 1 ... 10
  double at;  // distance from the plate's top edge along the chain, mm (negative gaps count as 0)
};
struct Gap {
  int k;        // ef k
  double from;  // the stations it joins
  double to;
};

// The stations from the top edge down (edge, row 1, flange, rows 3, 5, ..., the even rows back up to
// 4, flange, row 2, edge) and the gaps of the chain between them.
std::vector<Station> layoutStations(const BoltLayoutPicture& p);
std::vector<Gap> layoutChain(const BoltLayoutPicture& p);

// record, when given, receives every line and text box drawn (their texts never cross a line, another
// text or the border).
void drawBoltLayout(QPainter& painter, const QRectF& area, const BoltLayoutPicture& p,
                    ui::DrawnLayout* record = nullptr);

struct SupportPicture {
  double b = 220;
  double bs = 100;
  double ew = 61;
  double ef = 50;
  double a = 0;
};
void drawSupportConditions(QPainter& painter, const QRectF& area, const SupportPicture& p,
                           ui::DrawnLayout* record = nullptr);

}  // namespace ostrel::joint
