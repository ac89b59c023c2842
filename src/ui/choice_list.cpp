#include "ui/choice_list.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/form.h"

namespace ostrel::ui {

void showChoiceList(QWidget& owner, const ChoiceList& list, std::function<void(int row)> apply) {
  if (auto* open = owner.findChild<QDialog*>(QStringLiteral("SizingList"), Qt::FindDirectChildrenOnly)) delete open;
  auto* dialog = new QDialog(&owner);
  dialog->setObjectName(QStringLiteral("SizingList"));
  dialog->setWindowTitle(list.title);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  auto* box = new QVBoxLayout(dialog);
  box->addWidget(new QLabel(list.prompt));
  auto* table = new QTreeWidget(dialog);
  table->setObjectName(QStringLiteral("SizingTable"));
  table->setAccessibleName(list.title);
  table->setRootIsDecorated(false);
  table->setHeaderLabels(list.headers);
  for (const ChoiceRow& row : list.rows) {
    auto* item = new QTreeWidgetItem(table, row.cells);
    if (row.failed && row.verdictColumn >= 0)
      item->setForeground(row.verdictColumn, *row.failed ? kFailColour : kPassColour);
  }
  table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setCurrentItem(table->topLevelItem(list.current));
  box->addWidget(table);

  auto choose = [dialog, table, apply = std::move(apply)] {
    const int row = table->indexOfTopLevelItem(table->currentItem());
    if (row < 0) return;
    apply(row);
    dialog->accept();
  };
  QObject::connect(table, &QTreeWidget::activated, dialog, choose);
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* use = buttons->addButton(QStringLiteral("选用(&Y)"), QDialogButtonBox::AcceptRole);
  QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
  // Enter in the list chooses its row (activated); no button takes Enter away from it.
  for (QPushButton* b : {use, close}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  QObject::connect(use, &QPushButton::clicked, dialog, choose);
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  box->addWidget(buttons);
  dialog->resize(list.size);
  dialog->show();
  table->setFocus(Qt::OtherFocusReason);
}

}  // namespace ostrel::ui
