// SingleBeam_main: the calculation book (计算书) of the last check.
#include <QLabel>
#include <algorithm>

#include "singlebeam/SingleBeam_main.h"
#include "ui/book.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ostrel::singlebeam {

// The book of the last check: the inputs as the fields hold them (the section's designation before
// its values), the case picture and the shear, moment and deflection diagrams, the result labels, the
// four checks with their utilisation, the report's conclusion and, as its appendix, the report text.
ui::Book SingleBeam_main::calculationBook() const {
  ui::Book book;
  book.calculator = windowTitle();
  // The design strengths f and fv are those of the steel design code; the formulas of the cases are
  // the beam tables' and name no code.
  book.basis = {QStringLiteral("《钢结构设计规范》GB 50017-2003（钢材强度设计值 f、fv）")};
  book.inputs = ui::bookInputs(fields_);
  // The lengths a case does not take are disabled and kept as typed: they are no inputs of this check.
  for (const char* length : {"Text3", "Text4", "Text5"}) {
    if (fields_.widget(length)->isEnabled()) continue;
    for (const ui::FieldSpec& spec : fields_.specs())
      if (QString::fromLatin1(spec.objectName) == QString::fromLatin1(length))
        std::erase_if(book.inputs, [&spec](const ui::BookRow& row) { return row.caption == spec.options.caption; });
  }
  // The section's designation has no caption of its own (a screen reader reads it by its text): it
  // stands before the section's values.
  auto at = std::find_if(book.inputs.begin(), book.inputs.end(),
                         [](const ui::BookRow& row) { return row.caption == QStringLiteral("惯性矩 Ix"); });
  book.inputs.insert(at, ui::BookRow{QStringLiteral("截面"), Label25_->text(), QString()});
  for (const ui::ReportFigure& f : reportFigures()) book.figures.push_back({f.caption, f.draw, f.heightPerWidth});
  book.results = values_.bookRows<ui::BookRow>();
  book.checks = result_.checks;
  book.conclusion = ui::q(singleBeamConclusion(result_));
  book.appendix = ui::q(
      buildSingleBeamReport(currentFields(), result_, ui::s(ui::currentDateText()), ui::s(ui::currentTimeText())));
  return book;
}

// A book pairs the fields with the results they gave, as the report does: after a change it waits
// for the next calculation, with the report's own message.
void SingleBeam_main::Command9_Click() {
  if (!resultsCurrent()) {
    ui::showMessage({kNotCalculatedMessage, kNotCalculatedTitle, MessageIcon::Exclamation});
    return;
  }
  ui::saveCalculationBook(calculationBook());
}

}  // namespace ostrel::singlebeam
