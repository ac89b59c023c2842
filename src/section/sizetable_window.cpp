#include "section/sizetable_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/files.h"
#include "ui/form.h"

namespace ostrel::section {

OnePageTableWindow::OnePageTableWindow(const OnePageTable& definition, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromLatin1(definition.objectName));
  buildForm(definition);
  connectEvents();
}

void OnePageTableWindow::buildForm(const OnePageTable& definition) {
  setWindowTitle(definition.title);
  resize(860, 640);
  auto* column = new QVBoxLayout(this);
  column->addWidget(size_table_view::buildPage(sizeTablePages(definition.table).front(), definition.sketch,
                                               QStringLiteral("Picture1"), this),
                    1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Command2_ = new QPushButton(QStringLiteral("界面打印&P"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  Command1_ = new QPushButton(QStringLiteral("退  出 &E"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  if (!definition.exitToolTip.isEmpty()) Command1_->setToolTip(definition.exitToolTip);
  for (auto* b : {Command2_, Command1_}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
  }
  column->addLayout(buttons);
  size_table_view::installDefaultAndCancel(*this, Command1_, definition.escapeCloses ? Command1_ : nullptr);
}

void OnePageTableWindow::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &OnePageTableWindow::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &OnePageTableWindow::Command2_Click);
}

void OnePageTableWindow::Command1_Click() { close(); }

void OnePageTableWindow::Command2_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

}  // namespace ostrel::section
