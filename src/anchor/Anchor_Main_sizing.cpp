// The anchor-bolt choice of the column-base window: the smallest listed size (for the count as
// typed) and the smallest listed count (for the size as typed) whose check passes, in a list to
// choose from with the keyboard or the mouse.
#include <QComboBox>

#include "anchor/Anchor_Main.h"
#include "common/numtext.h"
#include "ui/choice_list.h"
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
    ui::dialogs().message(QStringLiteral("所列锚栓大小与单侧颗数均不满足要求，请加大底板或调整锚栓位置！"),
                          kSizingTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
    return;
  }
  struct Choice {
    QString what;
    AnchorCandidate candidate;
    bool count;  // the count is the choice; else the size
  };
  std::vector<Choice> choices;
  if (bySize) choices.push_back({QStringLiteral("最小锚栓大小"), *bySize, false});
  if (byCount) choices.push_back({QStringLiteral("最少单侧颗数"), *byCount, true});
  ui::ChoiceList list{.title = kSizingTitle,
                      .prompt = QStringLiteral("满足要求的最小锚栓（↑↓ 选择，Enter 选用，Esc 关闭）："),
                      .headers = {QStringLiteral("选型"), QStringLiteral("锚栓大小"), QStringLiteral("单侧颗数"),
                                  QStringLiteral("Nt (KN)"), QStringLiteral("n·Ntk (KN)"), QStringLiteral("应力比"),
                                  QStringLiteral("结论")},
                      .rows = {},
                      .size = QSize(640, 170)};
  for (const Choice& c : choices) {
    const AnchorResult& r = c.candidate.result;
    list.rows.push_back(
        {{c.what, ui::q(c.candidate.boltSize), QString::number(r.n), ui::q(plainText(r.Nt)),
          ui::q(plainText(r.capacity)), ui::q(ratioText(r.check.ratio)), ui::q(r.verdict.word).trimmed()},
         r.check.failed,
         6});
  }
  ui::showChoiceList(*this, list, [this, choices](int row) {
    const Choice& c = choices[static_cast<size_t>(row)];
    if (c.count) {
      ui::setListedText(Combo3_, ui::q(c.candidate.boltsPerSide));
      Combo3_Click();
    } else {
      ui::setListedText(Combo2_, ui::q(c.candidate.boltSize));
    }
  });
}

}  // namespace ostrel::anchor
