#include "section/Section_Tabel3.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "section/sizetable_drawing.h"
#include "ui/files.h"
#include "ui/form.h"

namespace ostrel {

Section_Tabel3::Section_Tabel3(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Section_Tabel3"));
  buildForm();
  connectEvents();
}

void Section_Tabel3::buildForm() {
  setWindowTitle(QStringLiteral("高频H型钢规格表"));
  resize(860, 640);
  auto* column = new QVBoxLayout(this);
  column->addWidget(size_table_view::buildPage(sizeTablePages(SizeTable::WeldedH).front(),
                                               size_table_view::Sketch::WeldedH,
                                               QStringLiteral("Picture1"), this),
                    1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Command2_ = new QPushButton(QStringLiteral("界面打印&P"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  Command1_ = new QPushButton(QStringLiteral("退  出 &E"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  for (auto* b : {Command2_, Command1_}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
  }
  column->addLayout(buttons);
  size_table_view::installDefaultAndCancel(*this, Command1_, nullptr);
}

void Section_Tabel3::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Section_Tabel3::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Section_Tabel3::Command2_Click);
}

void Section_Tabel3::Command1_Click() { close(); }

void Section_Tabel3::Command2_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

}  // namespace ostrel
