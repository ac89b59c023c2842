/*
 * Shows a size table of hot-rolled H-sections and split T-sections as a modeless window of three
 * stacked pages, with a notes label and buttons for next, previous, exit and print beneath. The
 * constructor builds the form, wires each button to its Click handler, and only then calls load(),
 * which puts up page 1 with the previous button disabled. The shared size-table helpers build the
 * pages and buttons; showNextPage and showPreviousPage get the stack and both paging buttons and
 * set which way paging can go. NotesLabel splits the notes caption at runs of blanks and draws
 * each note on its own line.
 */
#include "section/Section_HotRolledH.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "section/sizetable_drawing.h"
#include "ui/files.h"
#include "ui/form.h"

namespace ostrel::section {
namespace {

// A label whose caption keeps its blanks but shows each blank-separated note on its own line,
// the later ones indented under the first note's number.
class NotesLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  // The width is the widest line plus the indent, and the height is one line spacing per line; the
  // extra 8 and 4 match the 4-pixel left offset and 2-pixel top offset that paintEvent draws with.
  QSize sizeHint() const override {
    const QFontMetrics fm(font());
    int width = 0;
    for (const auto& line : lines()) width = std::max(width, fm.horizontalAdvance(line) + indent());
    return {width + 8, fm.lineSpacing() * static_cast<int>(lines().size()) + 4};
  }
  // Because the minimum is the full preferred size, the layout cannot squeeze the notes so far
  // that lines get cut.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  // QLabel's own painting is bypassed because it would show the caption as one line that still
  // holds its runs of blanks.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    int y = 2 + fm.ascent();
    bool first = true;
    for (const auto& line : lines()) {
      // The first note starts at x = 4; later notes are shifted by the width of "注：" so that they
      // sit under the first note's text.
      p.drawText(4 + (first ? 0 : indent()), y, line);
      y += fm.lineSpacing();
      first = false;
    }
  }

 private:
  // Only a run of two or more blanks splits the caption, so a single blank stays inside its note;
  // SkipEmptyParts drops the empty piece left by a run at either end.
  QStringList lines() const { return text().split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts); }
  int indent() const { return QFontMetrics(font()).horizontalAdvance(QStringLiteral("注：")); }
};

}  // namespace

Section_HotRolledH::Section_HotRolledH(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Section_热轧H型钢"));
  buildForm();
  connectEvents();
  load();
}

void Section_HotRolledH::buildForm() {
  setWindowTitle(QStringLiteral("热轧H型钢和剖分T型钢规格"));
  resize(1080, 700);
  auto* column = new QVBoxLayout(this);

  Picture1_ = new QStackedWidget(this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  const auto pages = sizeTablePages(SizeTable::HotRolledH);
  // Paired with the pages by index: the first two pages get the H-section sketch and the third
  // gets the split-T sketch.
  const size_table_view::Sketch sketches[] = {size_table_view::Sketch::HotRolledH, size_table_view::Sketch::HotRolledH,
                                              size_table_view::Sketch::SplitT};
  for (std::size_t i = 0; i < pages.size(); ++i)
    Picture1_->addWidget(
        size_table_view::buildPage(pages[i], sketches[i], QStringLiteral("Picture%1").arg(i + 2), Picture1_));
  column->addWidget(Picture1_, 1);

  Label1_ = new NotesLabel(QString::fromUtf8(kHotRolledHNotes), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  column->addWidget(Label1_);

  // The helper returns the four buttons it adds; they are kept under their form names so that the
  // Click handlers and load() can reach them.
  const auto buttons = size_table_view::addPagingButtons(*this, *column, QStringLiteral("退 出 &E"));
  Command1_ = buttons.next;
  Command2_ = buttons.previous;
  Command3_ = buttons.exit;
  Command4_ = buttons.print;
}

void Section_HotRolledH::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Section_HotRolledH::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Section_HotRolledH::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &Section_HotRolledH::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &Section_HotRolledH::Command4_Click);
}

void Section_HotRolledH::load() {
  // Both buttons are set explicitly, so every opening starts on page 1 with only forward paging
  // possible.
  Picture1_->setCurrentIndex(0);
  Command2_->setEnabled(false);
  Command1_->setEnabled(true);
}

void Section_HotRolledH::Command1_Click() { size_table_view::showNextPage(*Picture1_, *Command1_, *Command2_); }

void Section_HotRolledH::Command2_Click() { size_table_view::showPreviousPage(*Picture1_, *Command1_, *Command2_); }

void Section_HotRolledH::Command3_Click() { close(); }

// The whole window is printed with the B wording.
void Section_HotRolledH::Command4_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

}  // namespace ostrel::section
