/*
 * Shows a sizing result as a four-column list and hands the chosen candidate back to the beam
 * window. The constructor copies either the passing sections or, when none passes, the closest
 * ones into listed_, and adds one row per entry in that order. Row i of the list is therefore
 * entry i of listed_, which applyCurrent relies on. Apply, a double click or Enter on the default
 * button all go through applyCurrent, which closes the dialog and then calls the stored apply
 * function.
 */
#include "beam/beam_sizing_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/checks.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::beam {

section::PickedSection pickedSection(const section::SizingCandidate& c) {
  // Aggregate order matters: the texts go into PickedSection's members in declaration order, with
  // the picture passed through as it is.
  return {ui::q(c.designation), ui::q(c.kind), c.picture, ui::q(c.webThickness), ui::q(c.flangeThickness), ui::q(c.Ix),
          ui::q(c.Wx),          ui::q(c.Sx),   ui::q(c.G)};
}

BeamSizingDialog::BeamSizingDialog(const section::SizingResult& result, Apply apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName(QStringLiteral("beam_Sizing"));
  setWindowTitle(QStringLiteral("优选截面"));
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  const bool anyPasses = !result.passing.empty();
  // A copy, so the dialog does not depend on the result outliving it.
  listed_ = anyPasses ? result.passing : result.closest;

  auto* outer = new QVBoxLayout(this);
  note_ = new QLabel(anyPasses ? QStringLiteral("满足全部验算的截面（按单位重量由轻到重）：")
                               : QStringLiteral("没有满足全部验算的截面。最接近的三个截面（按应力比）："));
  note_->setObjectName(QStringLiteral("Label_SizingNote"));
  ui::setTextColour(note_, anyPasses ? QColor(0, 0, 255) : QColor(255, 0, 0));
  outer->addWidget(note_);

  list_ = new QTreeWidget;
  list_->setObjectName(QStringLiteral("List_Sizing"));
  // The list takes the note's wording as its accessible name, so a screen reader says which of the
  // two lists it is.
  list_->setAccessibleName(note_->text());
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setUniformRowHeights(true);
  list_->setHeaderLabels(
      {QStringLiteral("截面"), QStringLiteral("G (kg/m)"), QStringLiteral("控制验算"), QStringLiteral("应力比")});
  note_->setBuddy(list_);
  // Rows are added in listed_ order and the list is never sorted, so row numbers stay indices into
  // listed_.
  for (const section::SizedSection& s : listed_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, ui::q(s.candidate.designation));
    item->setText(1, ui::q(s.candidate.G).trimmed());
    item->setText(2, ui::q(s.governing.name));
    item->setText(3, ui::q(ratioText(s.governing.ratio)));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // The ratio is red when the governing check failed, as it is for every row of a closest-three
    // list.
    item->setForeground(3, s.governing.failed ? QColor(255, 0, 0) : QColor(0, 0, 255));
  }
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 4; ++c) list_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  // The first row is made current, so Enter or Apply takes the lightest passing section.
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  outer->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  applyButton_ = ui::button("Command_Apply", QStringLiteral("选用(&U)"));
  applyButton_->setDefault(true);
  // With an empty list there is nothing to apply, and only cancel is left.
  applyButton_->setEnabled(!listed_.empty());
  cancelButton_ = ui::button("Command_Cancel", QStringLiteral("取消"));
  buttons->addStretch(1);
  buttons->addWidget(applyButton_);
  buttons->addWidget(cancelButton_);
  outer->addLayout(buttons);

  // Enter in the list reaches the default button; a double click applies the row clicked.
  connect(applyButton_, &QPushButton::clicked, this, &BeamSizingDialog::applyCurrent);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    list_->setCurrentItem(item);
    applyCurrent();
  });
  resize(500, 380);
  list_->setFocus();
}

void BeamSizingDialog::applyCurrent() {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  // No current item gives row −1, which is ignored.
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  // The candidate is copied before accept(), so the window receives it after the dialog has
  // closed.
  const section::SizingCandidate chosen = listed_[static_cast<size_t>(row)].candidate;
  accept();
  if (apply_) apply_(chosen);
}

}  // namespace ostrel::beam
