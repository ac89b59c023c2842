// The bolt choice of the splice joint window: the smallest listed size of each grade whose tension
// and shear checks pass for the layout as typed, in a list to choose from with the keyboard or the
// mouse.
#include <QComboBox>
#include <QRadioButton>

#include "common/numtext.h"
#include "joint/Joint_Main.h"
#include "ui/choice_list.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::joint {
namespace {

const QString kSizingTitle = QStringLiteral("螺栓选型");

QString gradeText(BoltGrade g) { return g == BoltGrade::G8_8 ? QStringLiteral("8.8级") : QStringLiteral("10.9级"); }

}  // namespace

void Joint_Main::Sizing_Click() {
  // The layout as the calculation would take it: a typed row count picked, every field read.
  takeTypedRows();
  if (!fields_.readInputs()) return;
  SpliceInput in = input_;
  in.n = static_cast<float>(n_);
  if (!CheckSplice(in).ok()) {
    ui::showInputError();
    return;
  }
  const std::vector<SpliceBoltCandidate> found = smallestSpliceBolts(in);
  if (found.empty()) {
    ui::dialogs().message(QStringLiteral("所列螺栓均不满足拉力与抗剪要求，请调整螺栓布置或连接构件！"), kSizingTitle,
                          ui::Buttons::Ok, ui::Icon::Exclamation);
    return;
  }
  ui::ChoiceList list{.title = kSizingTitle,
                      .prompt = QStringLiteral("拉力与抗剪均满足要求的最小螺栓（↑↓ 选择，Enter 选用，Esc 关闭）："),
                      .headers = {QStringLiteral("螺栓"), QStringLiteral("强度等级"), QStringLiteral("Nt/0.8P 应力比"),
                                  QStringLiteral("Nv/Nvb 应力比"), QStringLiteral("节点结论")},
                      .rows = {},
                      .size = QSize(520, 150)};
  for (const SpliceBoltCandidate& c : found) {
    const CheckLine* tension = findCheck(c.result, kTensionCheck);
    const CheckLine* shear = findCheck(c.result, kShearCheck);
    // The joint's own conclusion, as the report closes: a failing panel zone fails it whatever the bolt.
    list.rows.push_back(
        {{QString::fromLatin1(kBoltSizeNames[c.boltSize]), gradeText(c.grade), ui::q(ratioText(tension->ratio)),
          ui::q(ratioText(shear->ratio)), QString::fromUtf8(c.result.passed ? kJointPassed : kJointFailed)},
         !c.result.passed,
         4});
  }
  ui::showChoiceList(*this, list, [this, found](int row) {
    const SpliceBoltCandidate& c = found[static_cast<size_t>(row)];
    ui::setListedText(Combo2_, Combo2_->itemText(c.boltSize));
    Option_[c.grade == BoltGrade::G8_8 ? 4 : 3]->setChecked(true);
  });
}

}  // namespace ostrel::joint
