#include "section/Section_Tabel2.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "section/sizetable_drawing.h"
#include "ui/files.h"
#include "ui/form.h"

namespace ostrel::section {

Section_Tabel2::Section_Tabel2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Section_Tabel2"));
  buildForm();
  connectEvents();
  load();
}

void Section_Tabel2::buildForm() {
  setWindowTitle(QStringLiteral("圆钢管通用规格表"));
  resize(700, 660);
  auto* column = new QVBoxLayout(this);

  Image1_ = new QStackedWidget(this);
  Image1_->setObjectName(QStringLiteral("Image1"));
  const auto pages = sizeTablePages(SizeTable::RoundTube);
  for (std::size_t i = 0; i < pages.size(); ++i)
    Image1_->addWidget(size_table_view::buildPage(pages[i], size_table_view::Sketch::RoundTube,
                                                  QStringLiteral("Image%1").arg(i + 2), Image1_));
  column->addWidget(Image1_, 1);

  auto* notes = new QFrame(this);
  notes->setObjectName(QStringLiteral("Frame1"));
  notes->setFrameShape(QFrame::NoFrame);
  auto* noteLines = new QVBoxLayout(notes);
  noteLines->setContentsMargins(4, 2, 4, 2);
  noteLines->setSpacing(1);
  const QString texts[] = {QStringLiteral("注：钢管的通常长度：热轧钢管为3-12.5M；"),
                           QStringLiteral("焊接钢管：当30mm≤D≤70mm时为3-10M；"),
                           QStringLiteral("当D＞70mm时为4-10M。")};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(texts[i], notes);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    // The later lines continue the note, indented under its first words.
    if (i > 0) label->setIndent(label->fontMetrics().horizontalAdvance(QStringLiteral("注：")));
    noteLines->addWidget(label);
  }
  column->addWidget(notes);

  const auto buttons = size_table_view::addPagingButtons(*this, *column, QStringLiteral("退   出 &E"));
  Command1_ = buttons.next;
  Command2_ = buttons.previous;
  Command3_ = buttons.exit;
  Command4_ = buttons.print;
  size_table_view::installDefaultAndCancel(*this, Command3_, Command3_);
}

void Section_Tabel2::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Section_Tabel2::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Section_Tabel2::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &Section_Tabel2::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &Section_Tabel2::Command4_Click);
}

void Section_Tabel2::load() {
  Image1_->setCurrentIndex(0);
  Command2_->setEnabled(false);
  Command1_->setEnabled(true);
}

void Section_Tabel2::Command1_Click() { size_table_view::showNextPage(*Image1_, *Command1_, *Command2_); }

void Section_Tabel2::Command2_Click() { size_table_view::showPreviousPage(*Image1_, *Command1_, *Command2_); }

void Section_Tabel2::Command3_Click() { close(); }

void Section_Tabel2::Command4_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

}  // namespace ostrel::section
