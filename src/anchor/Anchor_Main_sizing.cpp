// The anchor-bolt choice of the column-base window: the smallest listed size (for the count as
// typed) and the smallest listed count (for the size as typed) whose check passes, in a list to
// choose from with the keyboard or the mouse.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "anchor/Anchor_Main.h"
#include "common/numtext.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::anchor {
namespace {

const QString kSizingTitle = QStringLiteral("锚栓选型");

}  // namespace

void Anchor_Main::Sizing_Click() {
  if (!fields_.readInputs()) return;
  const AnchorInput in = checkedInput();
  if (!CheckAnchorBolts(in).ok()) {
    ui::showInputError();
    return;
  }
  const std::optional<AnchorCandidate> bySize = smallestBoltSize(in);
  std::optional<AnchorCandidate> byCount = smallestBoltCount(in);
  if (bySize && byCount && bySize->boltSize == byCount->boltSize && bySize->result.n == byCount->result.n)
    byCount.reset();  // the same bolts: listed once
  if (!bySize && !byCount) {
    ui::dialogs().message(QStringLiteral("所列锚栓大小与单侧颗数均不满足要求，请加大底板或调整锚栓位置！"), kSizingTitle,
                          ui::Buttons::Ok, ui::Icon::Exclamation);
    return;
  }
  if (auto* open = findChild<QDialog*>(QStringLiteral("SizingList"))) delete open;

  auto* dialog = new QDialog(this);
  dialog->setObjectName(QStringLiteral("SizingList"));
  dialog->setWindowTitle(kSizingTitle);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  auto* box = new QVBoxLayout(dialog);
  box->addWidget(new QLabel(QStringLiteral("满足要求的最小锚栓（↑↓ 选择，Enter 选用，Esc 关闭）：")));
  auto* table = new QTreeWidget(dialog);
  table->setObjectName(QStringLiteral("SizingTable"));
  table->setAccessibleName(kSizingTitle);
  table->setRootIsDecorated(false);
  table->setHeaderLabels({QStringLiteral("选型"), QStringLiteral("锚栓大小"), QStringLiteral("单侧颗数"),
                          QStringLiteral("Nt (KN)"), QStringLiteral("n·Ntk (KN)"), QStringLiteral("应力比"),
                          QStringLiteral("结论")});
  struct Choice {
    QString what;
    AnchorCandidate candidate;
    bool count;  // the count is the choice; else the size
  };
  std::vector<Choice> choices;
  if (bySize) choices.push_back({QStringLiteral("最小锚栓大小"), *bySize, false});
  if (byCount) choices.push_back({QStringLiteral("最少单侧颗数"), *byCount, true});
  for (const Choice& c : choices) {
    const AnchorResult& r = c.candidate.result;
    auto* item = new QTreeWidgetItem(table, {c.what, ui::q(c.candidate.boltSize), QString::number(r.n),
                                             ui::q(plainText(r.Nt)), ui::q(plainText(r.capacity)),
                                             ui::q(ratioText(r.check.ratio)), ui::q(r.verdict.word).trimmed()});
    item->setForeground(6, r.check.failed ? QColor(255, 0, 0) : QColor(0, 0, 255));
  }
  table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setCurrentItem(table->topLevelItem(0));
  box->addWidget(table);

  auto apply = [this, dialog, table, choices] {
    const int row = table->indexOfTopLevelItem(table->currentItem());
    if (row < 0) return;
    const Choice& c = choices[static_cast<size_t>(row)];
    if (c.count) {
      ui::setListedText(Combo3_, ui::q(c.candidate.boltsPerSide));
      Combo3_Click();
    } else {
      ui::setListedText(Combo2_, ui::q(c.candidate.boltSize));
    }
    dialog->accept();
  };
  connect(table, &QTreeWidget::activated, dialog, apply);
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* use = buttons->addButton(QStringLiteral("选用(&Y)"), QDialogButtonBox::AcceptRole);
  QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
  // Enter in the list chooses its row (activated); no button takes Enter away from it.
  for (QPushButton* b : {use, close}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(use, &QPushButton::clicked, dialog, apply);
  connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  box->addWidget(buttons);
  dialog->resize(640, 170);
  dialog->show();
  table->setFocus(Qt::OtherFocusReason);
}

}  // namespace ostrel::anchor
