#include "singlebeam/diagram_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/form.h"
#include "ui/picture_box.h"

namespace ostrel::singlebeam {
namespace {

const QColor kAxis(0, 0, 0);
const QColor kShearFill(255, 220, 200);
const QColor kMomentFill(200, 220, 255);
const QColor kDeflectionFill(210, 240, 210);
const QColor kCurve(0, 0, 160);
const QColor kMark(192, 0, 0);

// Texts in pixels of the drawing, so that they keep their size against the curves on any device (a
// PDF page draws at screen proportions under a scaled painter).
QFont drawingFont(const QFont& from, int pixels) {
  QFont f = from;
  f.setPixelSize(pixels);
  return f;
}

void drawCurve(QPainter& p, const QRectF& box, const DiagramCurve& c, double L, const QColor& fill, bool withTitle) {
  p.save();
  const QFont baseFont = drawingFont(p.font(), 12);
  if (withTitle) {
    QFont titleFont = drawingFont(baseFont, 13);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(kAxis);
    p.drawText(QRectF(box.left(), box.top(), box.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(c.title));
  }
  p.setFont(baseFont);
  const double titleRoom = withTitle ? 22 : 4;

  // Room above and below the curve for the marks' texts, which stand beside their points.
  const double textHeight = QFontMetricsF(baseFont).height();
  const QRectF plot = box.adjusted(40, titleRoom + textHeight + 2, -40, -(textHeight + 4));
  // The axis sits where the curve needs it: a curve on one side of it gets the whole height.
  const double sign = c.downwardPositive ? 1.0 : -1.0;
  double above = 0.0;
  double below = 0.0;
  for (const auto& pt : c.points) {
    above = std::max(above, -sign * pt.value);
    below = std::max(below, sign * pt.value);
  }
  const double extent = above + below;
  const double scale = extent > 0.0 ? plot.height() / extent : 0.0;
  const double yAxis = extent > 0.0 ? plot.top() + above * scale : plot.center().y();
  auto toPoint = [&](const DiagramPoint& pt) {
    const double x = plot.left() + (L > 0 ? pt.x / L : 0.0) * plot.width();
    return QPointF(x, yAxis + sign * pt.value * scale);
  };

  if (!c.points.empty()) {
    QPainterPath area;
    area.moveTo(plot.left(), yAxis);
    for (const auto& pt : c.points) area.lineTo(toPoint(pt));
    area.lineTo(plot.right(), yAxis);
    area.closeSubpath();
    p.fillPath(area, fill);
    QPainterPath curve;
    curve.moveTo(toPoint(c.points.front()));
    for (const auto& pt : c.points) curve.lineTo(toPoint(pt));
    p.setPen(QPen(kCurve, 1.5));
    p.drawPath(curve);
  }
  p.setPen(QPen(kAxis, 1));
  p.drawLine(QPointF(plot.left(), yAxis), QPointF(plot.right(), yAxis));
  p.drawLine(QPointF(plot.left(), yAxis - 4), QPointF(plot.left(), yAxis + 4));
  p.drawLine(QPointF(plot.right(), yAxis - 4), QPointF(plot.right(), yAxis + 4));
  p.drawText(QRectF(plot.left() - 38, yAxis - 9, 34, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("A"));
  p.drawText(QRectF(plot.right() + 4, yAxis - 9, 34, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("B"));

  const QFontMetricsF fm(p.font());
  for (const auto& m : c.marks) {
    const QPointF at = toPoint(m.at);
    p.setPen(QPen(kMark, 1));
    p.setBrush(kMark);
    p.drawEllipse(at, 2.5, 2.5);
    const QString text = QString::fromStdString(m.text);
    const double w = fm.horizontalAdvance(text) + 4;
    // A text at a support or at a jump stands on its own side of the point: clear of the letters A
    // and B beside the axis, and clear of the value on the other side of the jump.
    const double wanted = m.side == MarkSide::Right  ? at.x() + 3
                          : m.side == MarkSide::Left ? at.x() - 3 - w
                                                     : at.x() - w / 2;
    double left = std::clamp(wanted, box.left(), box.right() - w);
    // Beside the curve, on the side away from the axis.
    const bool under = at.y() > yAxis;
    const double top = under ? std::min(at.y() + 3, box.bottom() - fm.height())
                             : std::max(at.y() - 3 - fm.height(), box.top() + titleRoom);
    p.drawText(QRectF(left, top, w, fm.height()), Qt::AlignCenter, text);
  }
  p.restore();
}

QColor fillOf(const BeamDiagrams& d, const DiagramCurve& c) {
  return &c == &d.shear ? kShearFill : &c == &d.moment ? kMomentFill : kDeflectionFill;
}

}  // namespace

void drawBeamDiagram(QPainter& p, const QRectF& area, const BeamDiagrams& d, DiagramCurve BeamDiagrams::*which) {
  if (!d.ok || !which) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const DiagramCurve& c = d.*which;
  drawCurve(p, area, c, d.L, fillOf(d, c), false);
  p.restore();
}

void drawBeamDiagrams(QPainter& p, const QRectF& area, const BeamDiagrams& d, bool earlier) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  if (!d.ok) {
    p.setPen(kAxis);
    p.drawText(area, Qt::AlignCenter, QStringLiteral("构件尚未进行验算"));
    p.restore();
    return;
  }
  QRectF rest = area;
  if (earlier) {
    // The inputs shown beside the diagrams are no longer those they were drawn for.
    p.save();
    QFont f = drawingFont(p.font(), 13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kMark);
    const double noteHeight = QFontMetricsF(f).height() + 6;
    p.drawText(QRectF(area.left(), area.top(), area.width(), noteHeight), Qt::AlignCenter,
               QString::fromUtf8(kEarlierCheckNote));
    p.restore();
    rest.setTop(area.top() + noteHeight);
  }
  const QRectF a = rest;
  const double h = a.height() / 3;
  drawCurve(p, QRectF(a.left(), a.top(), a.width(), h), d.shear, d.L, fillOf(d, d.shear), true);
  drawCurve(p, QRectF(a.left(), a.top() + h, a.width(), h), d.moment, d.L, fillOf(d, d.moment), true);
  drawCurve(p, QRectF(a.left(), a.top() + 2 * h, a.width(), h), d.deflection, d.L, fillOf(d, d.deflection), true);
  p.restore();
}

SingleBeam_Diagrams::SingleBeam_Diagrams(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("SingleBeam_Diagrams"));
  setWindowTitle(QStringLiteral("内力图"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  Picture1_ = new ui::PictureBox(central, "Picture1");
  Picture1_->setMinimumSize(620, 540);
  Picture1_->setAccessibleName(QStringLiteral("剪力图、弯矩图、挠度图"));
  Picture1_->setPainter([this](QPainter& p, const QRectF& r) { drawBeamDiagrams(p, r, diagrams_, earlier_); });
  layout->addWidget(Picture1_, 1);
  auto* close = new QPushButton(QStringLiteral("关闭(&C)"), central);
  close->setObjectName(QStringLiteral("Command1"));
  layout->addWidget(close, 0, Qt::AlignRight);
  setCentralWidget(central);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QWidget::close);
}

void SingleBeam_Diagrams::setEarlier(bool earlier) {
  if (earlier == earlier_) return;
  earlier_ = earlier;
  describe();
  Picture1_->update();
}

void SingleBeam_Diagrams::setDiagrams(const BeamDiagrams& diagrams) {
  diagrams_ = diagrams;
  earlier_ = false;
  describe();
  Picture1_->update();
}

void SingleBeam_Diagrams::describe() {
  QString tip;
  if (earlier_) tip += QString::fromUtf8(kEarlierCheckNote) + QLatin1Char('\n');
  for (const DiagramCurve* c : {&diagrams_.shear, &diagrams_.moment, &diagrams_.deflection})
    for (const auto& m : c->marks) tip += QString::fromStdString(m.text) + QLatin1Char('\n');
  Picture1_->setAccessibleDescription(tip.trimmed());
}

}  // namespace ostrel::singlebeam
