// The calculation book (计算书) of the splice joint window: the inputs, the two pictures, the results
// with their utilisations, the conclusion and the calculation file's text, for the last calculation
// while the fields are still its inputs.
#include <QLabel>
#include <QRadioButton>

#include "joint/Joint_Main.h"
#include "joint/joint_drawing.h"
#include "ui/book.h"
#include "ui/form.h"

namespace ostrel::joint {

bool Joint_Main::resultsCurrent() const {
  // A check sets last_ and the texts it read together, before any result is written.
  return last_ && fields_.checkedTexts() == checkedTexts_;
}

ui::Book Joint_Main::calculationBook() {
  ui::Book book;
  book.calculator = windowTitle();
  // The code the joint's rules and its code provisions window come from.
  book.basis = {QStringLiteral("《门式刚架轻型房屋钢结构技术规程》CECS 102:2002")};
  book.inputs = ui::bookInputs(fields_);
  // An option pair is saved as " 0" or " 1"; the book names the option chosen.
  const std::pair<int, int> pairs[] = {{7, 8}, {1, 2}, {3, 4}, {5, 6}};
  for (ui::BookRow& row : book.inputs)
    for (const auto& [first, second] : pairs)
      for (const ui::FieldSpec& spec : fields_.specs())
        if (spec.options.caption == row.caption &&
            QString::fromLatin1(spec.objectName) == Option_[second]->objectName())
          row.value = (Option_[second]->isChecked() ? Option_[second] : Option_[first])->text();
  // A field left blank (a gap beyond the rows, an unnamed project) is no input of the book.
  std::erase_if(book.inputs, [](const ui::BookRow& row) { return row.value.isEmpty(); });
  BoltLayoutPicture layout;
  layout.n = n_;
  layout.b = input_.b;
  layout.ew = input_.ew;
  layout.ef = input_.ef;
  layout.ef[13] = input_.ef13;
  const SupportPicture support{input_.b, input_.bs, input_.ew, input_.efFlange, input_.a};
  book.figures = {
      {QStringLiteral("高强螺栓布置图"), [layout](QPainter& p, const QRectF& r) { drawBoltLayout(p, r, layout); }, 0.7},
      {QStringLiteral("端板支撑条件"),
       [support](QPainter& p, const QRectF& r) { drawSupportConditions(p, r, support); }, 0.6},
  };
  book.results = results_.bookRows<ui::BookRow>();
  book.checks = last_->checks;
  book.conclusion = QString::fromUtf8(last_->passed ? kJointPassed : kJointFailed);
  book.appendix = ui::q(buildSpliceReport(reportTexts(), input_, *last_));
  return book;
}

void Joint_Main::CommandBook_Click() {
  // As the calculation file: only for the inputs of the last calculation.
  if (!resultsCurrent()) {
    warn(kNotCalculated);
    return;
  }
  ui::saveCalculationBook(calculationBook());
}

}  // namespace ostrel::joint
