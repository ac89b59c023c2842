#include "section/sizetable_drawing.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/drawing_kit.h"
#include "ui/form.h"

namespace ostrel::section::size_table_view {
namespace {

const QColor& kSteel = ui::palette::kSteelFill;
const QColor& kEdge = ui::palette::kSteelEdge;
const QColor& kDimension = ui::palette::kDimension;

// Plate outlines of an I or T shape, with optional root fillets, as one closed path. The shape
// runs from yTop to yBottom; the bottom flange is left out for a T.
QPainterPath plateShape(QRectF box, double web, double flange, double root, bool withBottomFlange) {
  const double cx = box.center().x();
  const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
  const double wl = cx - web / 2, wr = cx + web / 2;
  QPainterPath path;
  path.moveTo(l, t);
  path.lineTo(r, t);
  path.lineTo(r, t + flange);
  path.lineTo(wr + root, t + flange);
  if (root > 0) path.arcTo(wr, t + flange, 2 * root, 2 * root, 90, 90);
  if (withBottomFlange) {
    path.lineTo(wr, b - flange - root);
    if (root > 0) path.arcTo(wr, b - flange - 2 * root, 2 * root, 2 * root, 180, 90);
    path.lineTo(r, b - flange);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.lineTo(l, b - flange);
    path.lineTo(wl - root, b - flange);
    if (root > 0) path.arcTo(wl - 2 * root, b - flange - 2 * root, 2 * root, 2 * root, 270, 90);
  } else {
    path.lineTo(wr, b);
    path.lineTo(wl, b);
  }
  path.lineTo(wl, t + flange + root);
  if (root > 0) path.arcTo(wl - 2 * root, t + flange, 2 * root, 2 * root, 0, 90);
  path.lineTo(l, t + flange);
  path.closeSubpath();
  return path;
}

class Sketcher {
 public:
  explicit Sketcher(QPainter& p) : p_(p) {
    p_.setRenderHint(QPainter::Antialiasing);
    QFont f = p_.font();
    f.setPointSizeF(9);
    p_.setFont(f);
  }

  void section(const QPainterPath& path) {
    p_.setPen(QPen(kEdge, 1.4));
    p_.setBrush(kSteel);
    p_.drawPath(path);
  }

  // A horizontal dimension between x1 and x2 at height y, its text above (or below) the line.
  void across(double x1, double x2, double y, const QString& text, bool textBelow = false) {
    const QPointF a(x1, y), b(x2, y);
    line(a, b);
    label(ui::textBeside(a, b, QSizeF(60, 14), textBelow ? ui::Beside::Below : ui::Beside::Above, 2), text,
          Qt::AlignCenter);
  }

  // A vertical dimension between y1 and y2 at x, its text left (or right) of the line.
  void along(double y1, double y2, double x, const QString& text, bool textRight = false) {
    const QPointF a(x, y1), b(x, y2);
    line(a, b);
    if (textRight)
      label(ui::textBeside(a, b, QSizeF(30, 14), ui::Beside::Right, 3), text, Qt::AlignLeft | Qt::AlignVCenter);
    else
      label(ui::textBeside(a, b, QSizeF(30, 14), ui::Beside::Left, 4), text, Qt::AlignRight | Qt::AlignVCenter);
  }

  // A leader from a point of the section to a symbol.
  void leader(QPointF at, QPointF textAt, const QString& text) {
    p_.setPen(QPen(kDimension, 0.9));
    p_.drawLine(at, textAt);
    p_.setBrush(kDimension);
    p_.drawEllipse(at, 1.6, 1.6);
    label(QRectF(textAt.x() + 2, textAt.y() - 7, 40, 14), text, Qt::AlignLeft | Qt::AlignVCenter);
  }

  // The centroidal axes, dash-dotted, named at their ends.
  void axes(QPointF centre, double halfWidth, double halfHeight, bool xNamedLeft = false) {
    p_.setPen(QPen(ui::palette::kAxis, 0.9, Qt::DashDotLine));
    p_.drawLine(QPointF(centre.x() - halfWidth, centre.y()), QPointF(centre.x() + halfWidth, centre.y()));
    p_.drawLine(QPointF(centre.x(), centre.y() - halfHeight), QPointF(centre.x(), centre.y() + halfHeight));
    p_.setPen(ui::palette::kAxis);
    const double xAt = xNamedLeft ? centre.x() - halfWidth - 15 : centre.x() + halfWidth + 1;
    p_.drawText(QRectF(xAt, centre.y() - 7, 14, 14), Qt::AlignCenter, QStringLiteral("x"));
    p_.drawText(QRectF(centre.x() - 7, centre.y() - halfHeight - 15, 14, 14), Qt::AlignCenter, QStringLiteral("y"));
  }

 private:
  // A dimension line with its ticks.
  void line(QPointF a, QPointF b) {
    p_.setPen(QPen(kDimension, 0.9));
    ui::drawDimensionLine(p_, a, b);
  }
  void label(const QRectF& r, const QString& text, Qt::Alignment align) {
    p_.setPen(kDimension);
    p_.drawText(r, align, text);
  }

  QPainter& p_;
};

// A table whose columns keep at least their contents' width and share any width left over in
// proportion to it, so that wide tables stay readable and narrow ones fill their page.
class SizeTableWidget final : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

  void fitColumns() {
    resizeColumnsToContents();
    natural_.clear();
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
      natural_.push_back(columnWidth(c) + 8);
      total += natural_.back();
    }
    setMinimumWidth(total + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
    spread();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTableWidget::resizeEvent(event);
    spread();
  }

 private:
  void spread() {
    int total = 0;
    for (int w : natural_) total += w;
    if (total == 0) return;
    const double scale = std::max(1.0, static_cast<double>(viewport()->width()) / total);
    int used = 0;
    for (int c = 0; c + 1 < columnCount(); ++c) {
      const int w = static_cast<int>(natural_[static_cast<std::size_t>(c)] * scale);
      setColumnWidth(c, w);
      used += w;
    }
    if (columnCount() > 0) setColumnWidth(columnCount() - 1, std::max(natural_.back(), viewport()->width() - used));
  }

  std::vector<int> natural_;
};

}  // namespace

SketchWidget::SketchWidget(Sketch sketch, QWidget* parent) : QWidget(parent), sketch_(sketch) {
  setMinimumSize(150, 170);
  setAccessibleName(QStringLiteral("截面示意图"));
}

void SketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  Sketcher s(painter);
  // The section sits in a box with room for the dimensions on the left and below.
  const QRectF area = QRectF(rect()).adjusted(42, 26, -22, -36);
  const double side = std::min(area.width(), area.height());
  const QPointF c = area.center();

  switch (sketch_) {
    case Sketch::RectTube: {
      const double h = side, b = side * 0.68, t = b * 0.09;
      const QRectF outer(c.x() - b / 2, c.y() - h / 2, b, h);
      QPainterPath path;
      path.addRoundedRect(outer, 2 * t, 2 * t);
      path.addRoundedRect(outer.adjusted(t, t, -t, -t), t, t);
      path.setFillRule(Qt::OddEvenFill);
      s.section(path);
      s.axes(c, b / 2 + 8, h / 2 + 6);
      s.across(outer.left(), outer.right(), outer.bottom() + 16, QStringLiteral("B"), true);
      s.along(outer.top(), outer.bottom(), outer.left() - 12, QStringLiteral("H"));
      s.leader(QPointF(outer.right() - t / 2, outer.top() + h * 0.25),
               QPointF(outer.right() + 6, outer.top() + h * 0.12), QStringLiteral("t"));
      break;
    }
    case Sketch::RoundTube: {
      const double d = side * 0.9, t = d * 0.08;
      QPainterPath path;
      path.addEllipse(c, d / 2, d / 2);
      path.addEllipse(c, d / 2 - t, d / 2 - t);
      path.setFillRule(Qt::OddEvenFill);
      s.section(path);
      s.axes(c, d / 2 + 6, d / 2 + 6);
      s.across(c.x() - d / 2, c.x() + d / 2, c.y() + d / 2 + 16, QStringLiteral("D"), true);
      s.leader(QPointF(c.x() + (d / 2 - t / 2) * 0.7071, c.y() - (d / 2 - t / 2) * 0.7071),
               QPointF(c.x() + d / 2 + 2, c.y() - d / 2 - 2), QStringLiteral("t"));
      break;
    }
    case Sketch::WeldedH:
    case Sketch::HotRolledH: {
      const bool rolled = sketch_ == Sketch::HotRolledH;
      const double h = side, b = side * 0.8, tw = b * 0.08, tf = h * 0.08;
      const QRectF box(c.x() - b / 2, c.y() - h / 2, b, h);
      s.section(plateShape(box, tw, tf, rolled ? tw * 1.3 : 0, true));
      s.axes(c, b / 2 + 8, h / 2 + 6);
      s.across(box.left(), box.right(), box.bottom() + 16, QStringLiteral("B"), true);
      s.along(box.top(), box.bottom(), box.left() - 12, QStringLiteral("H"));
      s.leader(QPointF(c.x() + tw / 2, c.y() + h * 0.2), QPointF(c.x() + b * 0.22, c.y() + h * 0.28),
               rolled ? QStringLiteral("t1") : QStringLiteral("tw"));
      s.leader(QPointF(box.right() - b * 0.12, box.top() + tf / 2), QPointF(box.right() - b * 0.04, box.top() - 12),
               rolled ? QStringLiteral("t2") : QStringLiteral("tf"));
      if (rolled)
        s.leader(QPointF(c.x() - tw / 2 - tw * 0.35, box.bottom() - tf - tw * 0.35),
                 QPointF(c.x() - b * 0.36, box.bottom() - tf - h * 0.2), QStringLiteral("r"));
      break;
    }
    case Sketch::SplitT: {
      const double h = side * 0.62, b = side * 0.8, t1 = b * 0.08, t2 = h * 0.13;
      const QRectF box(c.x() - b / 2, c.y() - h / 2, b, h);
      s.section(plateShape(box, t1, t2, t1 * 1.3, false));
      const double cx = box.top() + h * 0.3;  // where the centroid of such a T lies
      // Cx runs down to the x axis on the right, so the axis is named at its left end.
      s.axes(QPointF(c.x(), cx), b / 2 + 8, h * 0.3 + 6, true);
      s.across(box.left(), box.right(), box.bottom() + 16, QStringLiteral("B"), true);
      s.along(box.top(), box.bottom(), box.left() - 22, QStringLiteral("h"));
      s.along(box.top(), cx, box.right() + 12, QStringLiteral("Cx"), true);
      s.leader(QPointF(c.x() + t1 / 2, box.bottom() - h * 0.15), QPointF(c.x() + b * 0.2, box.bottom() - h * 0.05),
               QStringLiteral("t1"));
      s.leader(QPointF(box.left() + b * 0.12, box.top() + t2 / 2), QPointF(box.left() + b * 0.02, box.top() - 12),
               QStringLiteral("t2"));
      break;
    }
  }
}

QWidget* buildPage(const SizeTablePage& page, Sketch sketch, const QString& objectName, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(objectName);
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);

  auto* title = new QLabel(ui::q(page.title), widget);
  title->setObjectName(objectName + QStringLiteral("_Title"));
  title->setAlignment(Qt::AlignCenter);
  title->setFont(ui::namedFont(QStringLiteral("宋体"), 11, true));
  column->addWidget(title);

  auto* row = new QHBoxLayout;
  auto* sketchBox = new QVBoxLayout;
  sketchBox->addWidget(new SketchWidget(sketch, widget));
  sketchBox->addStretch(1);
  row->addLayout(sketchBox);

  auto* table = new SizeTableWidget(static_cast<int>(page.rows.size()), static_cast<int>(page.headers.size()), widget);
  table->setObjectName(objectName + QStringLiteral("_Table"));
  table->setAccessibleName(ui::q(page.title));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->setVisible(false);
  table->verticalHeader()->setDefaultSectionSize(20);
  QStringList headers;
  for (const auto& h : page.headers) headers << ui::q(h);
  table->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(ui::q(page.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignCenter);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);  // reference data, never typed over
      table->setItem(r, c, item);
    }
  table->fitColumns();
  row->addWidget(table, 1);
  column->addLayout(row, 1);

  if (!page.note.empty()) {
    auto* note = new QLabel(ui::q(page.note), widget);
    note->setObjectName(objectName + QStringLiteral("_Note"));
    note->setWordWrap(true);
    column->addWidget(note);
  }
  return widget;
}

void showNextPage(QStackedWidget& holder, QPushButton& next, QPushButton& previous) {
  switch (holder.currentIndex()) {
    case 0:
      holder.setCurrentIndex(1);
      previous.setEnabled(true);
      break;
    case 1:
      holder.setCurrentIndex(2);
      next.setEnabled(false);
      previous.setEnabled(true);
      break;
    default:  // the last page: nothing to show
      break;
  }
}

void showPreviousPage(QStackedWidget& holder, QPushButton& next, QPushButton& previous) {
  switch (holder.currentIndex()) {
    case 2:
      holder.setCurrentIndex(1);
      next.setEnabled(true);
      break;
    case 1:
      holder.setCurrentIndex(0);
      previous.setEnabled(false);
      next.setEnabled(true);
      break;
    default:  // the first page
      break;
  }
}

PagingButtons addPagingButtons(QWidget& window, QBoxLayout& column, const QString& exitCaption) {
  auto button = [&window](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, &window);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(96);
    return b;
  };
  PagingButtons b{button(QStringLiteral("下一页>>"), "Command1"), button(QStringLiteral("<<上一页"), "Command2"),
                  button(exitCaption, "Command3"), button(QStringLiteral("界面打印&P"), "Command4")};
  auto* row = new QHBoxLayout;
  row->addWidget(b.previous);
  row->addWidget(b.next);
  row->addStretch(1);
  row->addWidget(b.print);
  row->addWidget(b.exit);
  column.addLayout(row);
  return b;
}

void installDefaultAndCancel(QWidget& window, QPushButton* defaultButton, QPushButton* cancelButton) {
  if (defaultButton) {
    defaultButton->setDefault(true);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
      QObject::connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, defaultButton,
                       [&window, defaultButton] {
                         auto* focused = qobject_cast<QPushButton*>(window.focusWidget());
                         (focused ? focused : defaultButton)->click();
                       });
  }
  if (cancelButton)
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window), &QShortcut::activated, cancelButton,
                     &QPushButton::click);
}

}  // namespace ostrel::section::size_table_view
