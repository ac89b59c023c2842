// The calculation book (计算书) of the column-base window: the inputs, the column base drawing, the
// results with their utilisations, the conclusion and the calculation file's text, for the last
// anchor-bolt check while the fields are still its inputs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "anchor/Anchor_Main.h"
#include "anchor/anchor_report_calc.h"
#include "ui/book.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ostrel::anchor {

bool Anchor_Main::concreteCurrent() const {
  return lastBolts_ && lastConcrete_ && sameBearingInputs(lastConcrete_->input, lastBolts_->input);
}

std::optional<std::string> Anchor_Main::reportText() {
  AnchorReportContext context;
  context.projectName = ui::s(Text5_->text());
  context.boltMark = ui::s(Text7_->text());
  context.clock = ui::s(Label33_->text());
  // The inputs as checked: the stored numbers and the entries the lists' texts stood for (the texts
  // are unchanged since the check); the report prints the texts as shown.
  context.input = input();
  context.input.concreteClass = lastBolts_->input.concreteClass;
  context.input.boltSize = lastBolts_->input.boltSize;
  context.input.boltsPerSide = lastBolts_->input.boltsPerSide;
  context.shownClass = ui::s(Combo1_->currentText());
  context.shownSize = ui::s(Combo2_->currentText());
  context.shownCount = ui::s(Combo3_->currentText());
  const Outcome<std::string> report = buildAnchorReport(context, *lastBolts_, lastConcrete_);
  if (!report.ok()) return std::nullopt;
  return report.result;
}

std::optional<ui::Book> Anchor_Main::calculationBook() {
  const std::optional<std::string> report = reportText();
  const std::optional<std::string> conclusion = anchorConclusion(lastBolts_->input, *lastBolts_, lastConcrete_);
  if (!report || !conclusion) return std::nullopt;
  ui::Book book;
  book.calculator = windowTitle();
  // No design code is named for the column base: its tables are the program's own.
  book.inputs = ui::bookInputs(fields_);
  // The steel is an option pair: the book names the steel chosen.
  for (ui::BookRow& row : book.inputs)
    if (row.caption == QStringLiteral("锚栓材质")) row.value = ui::q(steel_);
  // A field left blank (a gap beyond the rows, an unnamed project) is no input of the book.
  std::erase_if(book.inputs, [](const ui::BookRow& row) { return row.value.isEmpty(); });
  const ColumnBaseView view = pictureView();
  book.figures = {{QStringLiteral("刚接柱脚形式及尺寸图"),
                   [view](QPainter& p, const QRectF& r) { drawColumnBase(p, r, view); }, 1.15}};
  book.results = results_.bookRows<ui::BookRow>();
  book.checks = {lastBolts_->check};
  // The concrete check belongs to the book when it was made on the same plate, loads and class.
  if (concreteCurrent()) {
    const auto concrete = concreteResults_.bookRows<ui::BookRow>();
    book.results.insert(book.results.end(), concrete.begin(), concrete.end());
    book.checks.push_back(lastConcrete_->check);
  }
  book.conclusion = ui::q(*conclusion);
  book.appendix = ui::q(*report);
  return book;
}

void Anchor_Main::CommandBook_Click() {
  // As the calculation file: only for the inputs of the last anchor-bolt check.
  if (!resultsCurrent()) {
    ui::dialogs().message(QString::fromUtf8(kNotCheckedText), QString::fromUtf8(kNotCheckedTitle), ui::Buttons::Ok,
                          ui::Icon::Exclamation);
    return;
  }
  const std::optional<ui::Book> book = calculationBook();
  if (!book) {
    ui::showInputError();
    return;
  }
  ui::saveCalculationBook(*book);
}

}  // namespace ostrel::anchor
