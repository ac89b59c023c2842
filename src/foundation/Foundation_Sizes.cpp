/*
 * Shows a dialog listing each passing footing size as a selectable row, then a disabled row for
 * each proportion that found none, and passes the chosen size to the apply callback. The passing
 * sizes are added first, so rows 0 to sizes_.size() - 1 match sizes_ one to one. Activating a row
 * calls applyRow, which ignores the disabled rows by their index, then applies the size and closes
 * the dialog.
 */
#include "foundation/Foundation_Sizes.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ostrel::foundation {

Foundation_Sizes::Foundation_Sizes(QWidget* parent, std::vector<SizedFooting> sizes,
                                   const std::vector<std::string>& notFound,
                                   std::function<void(const SizedFooting&)> apply)
    : QDialog(parent), sizes_(std::move(sizes)), apply_(std::move(apply)) {
  setObjectName(QStringLiteral("Foundation_Sizes"));
  setWindowTitle(QStringLiteral("自动确定基础尺寸"));
  // Closing the dialog deletes it, so nothing may use it after applyRow's close().
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  auto* note =
      new QLabel(QStringLiteral("满足 P ≤ f 及 Pmax ≤ 1.2f 的最小基础尺寸（边长按 100mm 递增）。"
                                "回车采用所选尺寸，Esc 关闭。"));
  note->setWordWrap(true);
  v->addWidget(note);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("List1"));
  list_->setAccessibleName(QStringLiteral("基础尺寸"));
  for (const SizedFooting& s : sizes_) list_->addItem(QString::fromStdString(sizeListLine(s)));
  for (const std::string& line : notFound) {
    auto* item = new QListWidgetItem(QString::fromStdString(line));
    item->setFlags(Qt::ItemIsEnabled);  // shown, not chosen
    list_->addItem(item);
  }
  // The first passing size is preselected so that Enter applies it; with no passing sizes, no row
  // is current.
  if (!sizes_.empty()) list_->setCurrentRow(0);
  v->addWidget(list_);
  connect(list_, &QListWidget::activated, this, [this](const QModelIndex& index) { applyRow(index.row()); });
  // The width fits the widest row plus 40 px, never below 480; the height gives every row and one
  // spare row its hinted height, plus 100 px.
  const int width = list_->sizeHintForColumn(0) + 40;
  resize(qMax(width, 480), 60 + list_->sizeHintForRow(0) * (list_->count() + 1) + 40);
}

void Foundation_Sizes::applyRow(int row) {
  if (row < 0 || row >= static_cast<int>(sizes_.size())) return;
  // The chosen size is copied before apply_ runs and the dialog closes and deletes itself.
  const SizedFooting chosen = sizes_[static_cast<size_t>(row)];
  apply_(chosen);
  close();
}

}  // namespace ostrel::foundation
