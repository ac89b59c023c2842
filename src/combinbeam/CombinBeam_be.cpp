/*
 * Runs the effective-width dialog: it keeps the numbers of its four fields in input_ as they are
 * typed and adds them into be on request. On opening, load takes the slab thickness and the kept
 * inputs from an open composite window, or keeps the defaults when there is none. A change of span
 * derives the overhang b2, and b1 as well while "b1=b2" is chosen, from the span and the slab
 * thickness. Return hands the calculated width, if any, and the current inputs back to the
 * composite window; cancel writes nothing.
 */
#include "combinbeam/CombinBeam_be.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "combinbeam/CombinBeam0.h"
#include "combinbeam/combinbeam_calc.h"
#include "common/numtext.h"
#include "common/rounding.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/widgets.h"
#include "ui/windows.h"

namespace ostrel::combinbeam {

CombinBeam_be::CombinBeam_be(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CombinBeam_be"));
  setWindowTitle(QStringLiteral("计算宽度be"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // The form must exist before the field table, which binds the text boxes by their names.
  buildForm();
  const QString mm = QStringLiteral("mm");
  // The span and b2 are bound with ui::single, and their change handlers likewise pass those
  // values through single(); b0 and b1 use ui::number.
  fields_ = ui::FieldTable(
      *this, {
                 {"Text1", 0, ui::number(input_, &EffectiveWidthInput::b0, QStringLiteral("b0"), mm)},
                 {"Text2", 0, ui::single(input_, &EffectiveWidthInput::span, QStringLiteral("梁的跨度 l"), mm)},
                 {"Text3", 0, ui::number(input_, &EffectiveWidthInput::b1, QStringLiteral("b1"), mm)},
                 {"Text4", 0, ui::single(input_, &EffectiveWidthInput::b2, QStringLiteral("b2"), mm)},
             });
  // The events are connected before load, so writing the kept texts fires the change handlers,
  // fills input_ and runs the span rule.
  connectEvents();
  load();
  // The size is fixed once every widget is in place.
  setFixedSize(sizeHint());
}

CombinBeam_be::~CombinBeam_be() = default;

void CombinBeam_be::buildForm() {
  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  QGroupBox* widthFrame = ui::frame("Frame1", QStringLiteral("计算宽度be："));
  auto* g = new QGridLayout(widthFrame);
  Text1_ = ui::textBox("Text1", 70);
  Text2_ = ui::textBox("Text2", 70);
  Text3_ = ui::textBox("Text3", 70);
  Text4_ = ui::textBox("Text4", 70);
  // Label3_ and Label5_ are kept so they can be enabled and disabled with Text2 and Text4.
  Label3_ = ui::caption(QStringLiteral("梁的跨度 l："), Text2_, "Label3");
  Label5_ = ui::caption(QStringLiteral("b2："), Text4_, "Label5");
  g->addWidget(ui::caption(QStringLiteral("b0："), Text1_, "Label1"), 0, 0, Qt::AlignRight);
  g->addWidget(Text1_, 0, 1);
  g->addWidget(Label3_, 1, 0, Qt::AlignRight);
  g->addWidget(Text2_, 1, 1);
  g->addWidget(ui::caption(QStringLiteral("b1："), Text3_, "Label4"), 2, 0, Qt::AlignRight);
  g->addWidget(Text3_, 2, 1);
  g->addWidget(Label5_, 3, 0, Qt::AlignRight);
  g->addWidget(Text4_, 3, 1);
  for (int row = 0; row < 4; ++row) g->addWidget(new QLabel(QStringLiteral("mm")), row, 2);
  Option3_ = ui::optionButton("Option3", QStringLiteral("计算求得"));
  Option4_ = ui::optionButton("Option4", QStringLiteral("直接输入"));
  auto* derived = new QButtonGroup(widthFrame);
  derived->addButton(Option3_);
  derived->addButton(Option4_);
  auto* derivedRow = new QHBoxLayout;
  derivedRow->addWidget(Option3_);
  derivedRow->addWidget(Option4_);
  g->addLayout(derivedRow, 4, 0, 1, 3);
  top->addWidget(widthFrame);

  QGroupBox* equalFrame = ui::frame("Frame2", QStringLiteral("b1、b2"));
  auto* ev = new QVBoxLayout(equalFrame);
  Option1_ = ui::optionButton("Option1", QStringLiteral("b1=b2"));
  Option2_ = ui::optionButton("Option2", QStringLiteral("b1≠b2"));
  auto* equal = new QButtonGroup(equalFrame);
  equal->addButton(Option1_);
  equal->addButton(Option2_);
  ev->addWidget(Option1_);
  ev->addWidget(Option2_);
  ev->addStretch();
  top->addWidget(equalFrame);
  v->addLayout(top);

  auto* result = new QHBoxLayout;
  Label8_ = ui::resultLabel("Label8", 90);
  ui::describeResult(Label8_, QStringLiteral("be=b0+b1+b2："), QStringLiteral("mm"));
  result->addWidget(ui::caption(QStringLiteral("be=b0+b1+b2："), nullptr, "Label7"));
  result->addWidget(Label8_);
  result->addWidget(new QLabel(QStringLiteral("mm")));
  result->addStretch();
  v->addLayout(result);

  auto* buttons = new QHBoxLayout;
  Command1_ = ui::button("Command1", QStringLiteral("计  算 &C"));
  Command1_->setDefault(true);
  Command3_ = ui::button("Command3", QStringLiteral("返  回 &R"));
  Command2_ = ui::button("Command2", QStringLiteral("取  消 &A"));
  // With autoDefault off on all three buttons, focusing another button does not take Enter from "计
  // 算", which stays the default.
  for (QPushButton* b : {Command1_, Command3_, Command2_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  Command1_->setDefault(true);
  v->addLayout(buttons);
}

void CombinBeam_be::connectEvents() {
  connect(Text1_, &QLineEdit::textChanged, this, &CombinBeam_be::Text1_Change);
  connect(Text2_, &QLineEdit::textChanged, this, &CombinBeam_be::Text2_Change);
  connect(Text3_, &QLineEdit::textChanged, this, &CombinBeam_be::Text3_Change);
  connect(Text4_, &QLineEdit::textChanged, this, &CombinBeam_be::Text4_Change);
  ui::onChecked(Option1_, this, [this] { Option1_Click(); });
  ui::onChecked(Option2_, this, [this] { Option2_Click(); });
  ui::onChecked(Option3_, this, [this] { Option3_Click(); });
  ui::onChecked(Option4_, this, [this] { Option4_Click(); });
  connect(Command1_, &QPushButton::clicked, this, &CombinBeam_be::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &CombinBeam_be::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &CombinBeam_be::Command3_Click);
}

// With no composite window open, hc1_ stays 0 and start keeps the defaults. hc1_ is read before
// the texts are written, so the span rule uses the current slab thickness.
void CombinBeam_be::load() {
  EffectiveWidthTexts start;
  if (const CombinBeam0* composite = ui::findWindow<CombinBeam0>()) {
    hc1_ = single(val(ui::s(composite->slabThicknessText())));
    start = composite->effectiveWidthInputs();
  }
  setInputTexts(start);
  // 1500 is the sum of the default inputs: 300 + 600 + 600. be_ is cleared, so Return hands back
  // no width until a calculation has been run here.
  Label8_->setText(QStringLiteral("1500"));
  be_.reset();
}

EffectiveWidthTexts CombinBeam_be::inputTexts() const {
  return {Text1_->text(), Text2_->text(), Text3_->text(), Text4_->text(), Option1_->isChecked(), Option3_->isChecked()};
}

void CombinBeam_be::setInputTexts(const EffectiveWidthTexts& texts) {
  (texts.equal ? Option1_ : Option2_)->setChecked(true);
  (texts.derived ? Option3_ : Option4_)->setChecked(true);
  fields_.write("Text1", texts.b0);
  fields_.write("Text2", texts.span);
  fields_.write("Text3", texts.b1);
  fields_.write("Text4", texts.b2);
}

void CombinBeam_be::setOverhang2Enabled(bool enabled) {
  Label5_->setEnabled(enabled);
  Text4_->setEnabled(enabled);
}

void CombinBeam_be::Text1_Change() { input_.b0 = fields_.value("Text1"); }

void CombinBeam_be::Text2_Change() {
  input_.span = single(fields_.value("Text2"));
  // When overhangFromSpan gives nothing, the input error is shown and neither overhang field
  // changes.
  const std::optional<double> b = overhangFromSpan(input_.span, hc1_);
  if (!b) {
    ui::showInputError();
    return;
  }
  const QString text = ui::q(plainText(*b));
  // The derived overhang is always written to b2, and to b1 only while the two are equal. Writing
  // Text3 also fires Text3_Change, which copies it into Text4 again.
  Text4_->setText(text);
  if (equal_) {
    Text3_->setText(text);
    setOverhang2Enabled(false);
  }
}

void CombinBeam_be::Text3_Change() {
  input_.b1 = fields_.value("Text3");
  if (equal_) {
    // Setting Text4 fires Text4_Change, so input_.b2 follows b1 as well as the text.
    Text4_->setText(Text3_->text());
    setOverhang2Enabled(false);
  }
}

void CombinBeam_be::Text4_Change() { input_.b2 = single(fields_.value("Text4")); }

void CombinBeam_be::Option1_Click() {
  // Text4 is disabled because it mirrors b1. It is not copied here; the copy happens on the next
  // change of b1 or the span.
  equal_ = true;
  setOverhang2Enabled(false);
}

void CombinBeam_be::Option2_Click() {
  equal_ = false;
  setOverhang2Enabled(true);
}

void CombinBeam_be::Option3_Click() {
  // The span field is used only while the overhangs are derived. b2 stays disabled while it
  // mirrors b1, whichever way the overhangs are given.
  Label3_->setEnabled(true);
  Text2_->setEnabled(true);
  setOverhang2Enabled(!equal_);
}

void CombinBeam_be::Option4_Click() {
  Label3_->setEnabled(false);
  Text2_->setEnabled(false);
  setOverhang2Enabled(!equal_);
}

void CombinBeam_be::Command1_Click() {
  // Stops when any field holds no number, leaving be_ and Label8 as they were.
  if (!fields_.readInputs()) return;
  const Outcome<double> o = effectiveWidth(input_.b0, input_.b1, input_.b2);
  // A width that comes out is kept in be_ for Return and shown in Label8.
  ui::showOutcome(o, [this](double be) {
    be_ = be;
    Label8_->setText(ui::q(plainText(be)));
  });
}

void CombinBeam_be::Command3_Click() {
  // Only a width worked out here is handed back; without one the composite window keeps its own.
  // The inputs are kept either way, so the window opens again (and is saved) as it was left.
  if (CombinBeam0* composite = ui::findWindow<CombinBeam0>()) {
    if (be_) composite->setEffectiveWidthText(ui::q(plainText(*be_)));
    composite->setEffectiveWidthInputs(inputTexts());
  }
  close();
}

// Inputs typed since the window opened are lost; the composite window keeps the ones it had.
void CombinBeam_be::Command2_Click() { close(); }

}  // namespace ostrel::combinbeam
