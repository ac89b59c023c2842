#include "singlebeam/SingleBeam_Sizing.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::singlebeam {

SingleBeam_Sizing::SingleBeam_Sizing(const section::SizingResult& result, const QString& familyName, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("SingleBeam_Sizing"));
  setWindowTitle(QStringLiteral("优选截面"));
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose);
  const bool passing = !result.passing.empty();
  candidates_ = passing ? result.passing : result.closest;

  auto* col = new QVBoxLayout(this);
  auto* heading = new QLabel(this);
  heading->setObjectName(QStringLiteral("SizingHeading"));
  heading->setWordWrap(true);
  heading->setText(
      passing
          ? QStringLiteral("满足全部验算的%1共 %2 个，按每米重量由轻到重排列：").arg(familyName).arg(candidates_.size())
          : QStringLiteral("没有满足全部验算的%1。应力比最接近的三个截面：").arg(familyName));
  if (!passing) ui::setTextColour(heading, QColor(255, 0, 0));
  col->addWidget(heading);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("SizingList"));
  list_->setAccessibleName(heading->text());
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHeaderLabels(
      {QStringLiteral("截面"), QStringLiteral("G (kg/m)"), QStringLiteral("控制验算"), QStringLiteral("应力比")});
  for (const section::SizedSection& c : candidates_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, QString::fromStdString(c.candidate.designation));
    item->setText(1, QString::fromStdString(plainText(c.candidate.weight)));
    item->setText(2, QString::fromStdString(c.governing.name));
    item->setText(3, QString::fromStdString(ratioText(c.governing.ratio)));
    for (int column : {1, 3}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setForeground(3, c.governing.failed ? QColor(255, 0, 0) : QColor(0, 0, 255));
  }
  list_->header()->setStretchLastSection(false);
  for (int column = 0; column < 4; ++column) list_->resizeColumnToContents(column);
  list_->setColumnWidth(0, list_->columnWidth(0) + 16);
  list_->setMinimumWidth(list_->header()->length() + 24);
  list_->setMinimumHeight(list_->sizeHintForRow(0) * 12 + list_->header()->height());
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  col->addWidget(list_, 1);
  // Enter on a row and a double click apply it.
  connect(list_, &QTreeWidget::itemActivated, this, [this] { apply(); });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* use = ui::button("SizingApply", QStringLiteral("选用"));
  QPushButton* close = ui::button("SizingClose", QStringLiteral("关闭"));
  buttons->addButton(use, QDialogButtonBox::AcceptRole);
  buttons->addButton(close, QDialogButtonBox::RejectRole);
  use->setDefault(true);
  use->setEnabled(!candidates_.empty());
  connect(use, &QPushButton::clicked, this, [this] { apply(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  col->addWidget(buttons);
  list_->setFocus();
}

void SingleBeam_Sizing::apply() {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  const section::SizingCandidate chosen = candidates_[static_cast<size_t>(row)].candidate;
  accept();
  if (onApply) onApply(chosen);
}

}  // namespace ostrel::singlebeam
