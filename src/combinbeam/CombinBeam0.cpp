/*
 * The main window for the properties of a steel–concrete composite section. Eleven dimension
 * fields, the concrete grade box and two pairs of option buttons feed a CompositeInput. Ec_,
 * creep_ and region_ are held by the window alongside input_. Command1 computes the section,
 * writes the result labels and records the input that was calculated, its neutral axis and the Yx
 * and Io that the equivalent-steel search (Command4) needs. The picture and the calculation book
 * both compare that recorded input with the current fields, so neither shows an axis or results of
 * other inputs. Project records carry the fields and the effective-width inputs kept for the
 * CombinBeam_be window.
 */
#include "combinbeam/CombinBeam0.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "combinbeam/CombinBeam_be.h"
#include "combinbeam/combinbeam_drawing.h"
#include "common/records.h"
#include "common/rounding.h"
#include "ui/book.h"
#include "ui/dialogs.h"
#include "ui/events.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"
#include "ui/windows.h"

namespace ostrel::combinbeam {

namespace {

// The text fields in record order; load's start texts follow the same order.
const char* const kTextFields[] = {"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                                   "Text7", "Text8", "Text9", "Text10", "Text11"};
}  // namespace

CombinBeam0::CombinBeam0(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("CombinBeam0"));
  setWindowTitle(QStringLiteral("组合梁截面特性"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // buildForm creates the widgets that the field and result tables bind by name. The field table
  // must exist before connectEvents looks its widgets up, and load runs last on the finished form.
  buildForm();
  ui::installStatusBar(*this, QStringLiteral("04-06-14 Edition    "), QStringLiteral("组合梁截面特性"));
  makeFieldTable();
  makeResultTable();
  connectEvents();
  load();
  // The window is fixed at no less than 11400 × 8400 twips, or larger if its layout needs more.
  setFixedSize(sizeHint().expandedTo(QSize(ui::twips(11400), ui::twips(8400))));
}

CombinBeam0::~CombinBeam0() = default;

void CombinBeam0::makeFieldTable() {
  // Each field bound to the dimension it feeds, with its field of the project record; a calculation
  // or a replacement reads them all and refuses a field without a number.
  CompositeInput& in = input_;
  const QString mm = QStringLiteral("mm");
  // Text6, Text9, Text10 and Text11 are read in single precision, the same members that
  // currentInput narrows, so unchanged texts give an input equal to the one calculated.
  fields_ = ui::FieldTable(
      *this,
      {
          {"Text1", 1, ui::number(in, &CompositeInput::hs, QStringLiteral("钢梁高度 hs"), mm)},
          {"Text2", 2, ui::number(in, &CompositeInput::b1, QStringLiteral("下翼缘宽度 b1"), mm)},
          {"Text3", 3, ui::number(in, &CompositeInput::b2, QStringLiteral("上翼缘宽度 b2"), mm)},
          {"Text4", 4, ui::number(in, &CompositeInput::tw, QStringLiteral("腹板厚度 tw"), mm)},
          {"Text5", 5, ui::number(in, &CompositeInput::t1, QStringLiteral("下翼缘厚度 t1"), mm)},
          {"Text6", 6, ui::single(in, &CompositeInput::t2, QStringLiteral("上翼缘厚度 t2"), mm)},
          {"Text7", 7, ui::number(in, &CompositeInput::be, QStringLiteral("计算宽度 be"), mm)},
          {"Text8", 8, ui::number(in, &CompositeInput::hc1, QStringLiteral("混凝土板厚度 hc1"), mm)},
          {"Text9", 9, ui::single(in, &CompositeInput::hc2, QStringLiteral("板托高度 hc2"), mm)},
          {"Text10", 10,
           ui::single(in, &CompositeInput::Ar, QStringLiteral("计算宽度be范围内混凝土上层钢筋 Ar"),
                      QStringLiteral("mm2"))},
          {"Text11", 11, ui::single(in, &CompositeInput::ar, QStringLiteral("钢筋重心离混凝土顶面距离 ar"), mm)},
          // A reopened grade is taken as picked at the next calculation, as a typed one is.
          {"Combo1", 12,
           ui::listed(grade_, &GradeField::grade, ui::comboEntries(Combo1_), QStringLiteral("混凝土强度"))},
          // "True" for 考虑混凝土徐变 and for 连续梁近支座部分截面; "False" for the other choice.
          {"Option1",
           13,
           {.checked = false,
            .write = [this](
                         QWidget*,
                         const QString& t) { (t == QStringLiteral("True") ? Option1_ : Option2_)->setChecked(true); },
            .caption = QStringLiteral("考虑混凝土徐变")}},
          {"Option4",
           14,
           {.checked = false,
            .write = [this](
                         QWidget*,
                         const QString& t) { (t == QStringLiteral("True") ? Option4_ : Option3_)->setChecked(true); },
            .caption = QStringLiteral("连续梁近支座部分截面")}},
      });
}

void CombinBeam0::makeResultTable() {
  // Each result label with its caption and unit, so a screen reader hears "Io： 50158.96 cm4".
  using Text = std::string CompositeTexts::*;
  // Builds a reader for one text member of the result, so each row names only the member it shows.
  auto shown = [](Text member) { return [member](const CompositeResult& r) { return r.texts.*member; }; };
  const QString cm2 = QStringLiteral("cm2"), cm = QStringLiteral("cm"), cm3 = QStringLiteral("cm3"),
                cm4 = QStringLiteral("cm4");
  results_ = ui::ResultTable<CompositeResult>(
      *this,
      {
          {"Label7", QStringLiteral("混凝土弹性模量Ec："), QStringLiteral("N/mm2"), shown(&CompositeTexts::Ec), {}},
          {"Label9", QStringLiteral("弹性模量比值 αE："), {}, shown(&CompositeTexts::alphaE), {}},
          {"Label10", QStringLiteral("As："), cm2, shown(&CompositeTexts::As), {}},
          {"Label11", QStringLiteral("Ys："), cm, shown(&CompositeTexts::Ys), {}},
          {"Label12", QStringLiteral("Is："), cm4, shown(&CompositeTexts::Is), {}},
          {"Label13", QStringLiteral("Ws1："), cm3, shown(&CompositeTexts::Ws1), {}},
          {"Label14", QStringLiteral("Ws2："), cm3, shown(&CompositeTexts::Ws2), {}},
          {"Label15", QStringLiteral("Ao："), cm2, shown(&CompositeTexts::Ao), {}},
          {"Label16", QStringLiteral("Yx："), cm, shown(&CompositeTexts::Yx), {}},
          {"Label17", QStringLiteral("Io："), cm4, shown(&CompositeTexts::Io), {}},
          {"Label18", QStringLiteral("Woc："), cm3, shown(&CompositeTexts::Woc), {}},
          {"Label19", QStringLiteral("Wos："), cm3, shown(&CompositeTexts::Wos), {}},
      });
}

void CombinBeam0::connectEvents() {
  ui::onChecked(Option1_, this, [this] { Option1_Click(); });
  ui::onChecked(Option2_, this, [this] { Option2_Click(); });
  ui::onChecked(Option3_, this, [this] { Option3_Click(); });
  ui::onChecked(Option4_, this, [this] { Option4_Click(); });
  // activated fires only for a choice made in the list; a grade typed into the box is taken up by
  // readFields.
  connect(Combo1_, &QComboBox::activated, this, &CombinBeam0::Combo1_Click);
  if (QLineEdit* typed = Combo1_->lineEdit()) ui::pressOnEnter(typed, Command1_);
  for (const char* name : kTextFields)
    connect(qobject_cast<QLineEdit*>(fields_.widget(name)), &QLineEdit::textChanged, this, &CombinBeam0::Text_Change);
  connect(Command1_, &QPushButton::clicked, this, &CombinBeam0::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &CombinBeam0::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &CombinBeam0::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &CombinBeam0::Command4_Click);
  connect(Command5_, &QPushButton::clicked, this, &CombinBeam0::Command5_Click);
  connect(Command6_, &QPushButton::clicked, this, &CombinBeam0::Command6_Click);
  connect(Command7_, &QPushButton::clicked, this, &CombinBeam0::Command7_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &CombinBeam0::CommandBook_Click);
  connect(Label65_, &ui::LinkLabel::clicked, this, &CombinBeam0::Label65_Click);
  connect(Label65_, &ui::LinkLabel::hovered, this, &CombinBeam0::Label65_MouseMove);
  connect(Label65_, &ui::LinkLabel::left, this, &CombinBeam0::Form_MouseMove);
  // The drawing reads the fields afresh on every paint, so it follows typing without a
  // calculation.
  Picture1_->setPainter([this](QPainter& p, const QRectF& r) {
    CompositeDrawing d{currentInput(), std::nullopt};
    // The axis belongs to the section that was calculated; once a field differs it is left out.
    if (calculatedInput_ && *calculatedInput_ == d.section) d.neutralAxisDepth = neutralAxisDepth_;
    drawCompositeSection(p, r, d);
  });
}

void CombinBeam0::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  const CompositeInput start;
  const char* startTexts[] = {"250", "200", "100", "6", "10", "10", "1500", "100", "150", "1300", "30"};
  // Writing the start texts goes through the field table, as a restored record does.
  for (size_t i = 0; i < std::size(kTextFields); ++i) fields_.write(kTextFields[i], QString::fromLatin1(startTexts[i]));
  ui::setListedText(Combo1_, QStringLiteral("C20"));
  pickedGrade_ = Combo1_->currentText();
  // Ec_ starts with the default input's Ec; the combo shows C20 and pickedGrade_ is set to it, so
  // readFields finds nothing new to pick.
  Ec_ = start.Ec;
  Option2_->setChecked(true);
  Option3_->setChecked(true);
  // The handlers are called directly so creep_, region_ and the enabled state of the near-support
  // fields match the buttons just checked.
  Option2_Click();
  Option3_Click();
  Form_MouseMove();
  // The result labels open with the properties of the start section; they are no calculation, so
  // the replacement still asks for one.
  const Outcome<CompositeResult> startResult = ComputeCompositeSection(start);
  if (startResult.ok()) writeResults(startResult.result);
  Label21_->clear();
  Label24_->clear();
  // With no replacement, no last result and no calculated input, the book is refused and the
  // replacement search has no calculation to use.
  replacement_.reset();
  last_.reset();
  calculatedInput_.reset();
}

QString CombinBeam0::slabThicknessText() const { return fields_.text("Text8"); }

void CombinBeam0::setEffectiveWidthText(const QString& text) { fields_.write("Text7", text); }

// Reads the fields without validation, for the drawing and the book's comparison; it is built like
// the input Command1 calculates.
CompositeInput CombinBeam0::currentInput() const {
  CompositeInput in;
  in.hs = fields_.value("Text1");
  in.b1 = fields_.value("Text2");
  in.b2 = fields_.value("Text3");
  in.tw = fields_.value("Text4");
  in.t1 = fields_.value("Text5");
  in.t2 = single(fields_.value("Text6"));
  in.be = fields_.value("Text7");
  in.hc1 = fields_.value("Text8");
  in.hc2 = single(fields_.value("Text9"));
  in.Ar = single(fields_.value("Text10"));
  in.ar = single(fields_.value("Text11"));
  in.Ec = Ec_;
  in.creep = creep_;
  in.region = region_;
  return in;
}

void CombinBeam0::Text_Change() { Picture1_->update(); }

void CombinBeam0::Option1_Click() {
  creep_ = true;
  Picture1_->update();
}

void CombinBeam0::Option2_Click() {
  creep_ = false;
  Picture1_->update();
}

void CombinBeam0::setNearSupportFieldsEnabled(bool enabled) {
  // Ar and ar, with their captions, apply only to the section near a support.
  for (const char* name : {"Text10", "Text11"}) fields_.widget(name)->setEnabled(enabled);
  for (QLabel* caption : {Label3_28_, Label3_29_}) caption->setEnabled(enabled);
}

void CombinBeam0::Option3_Click() {
  region_ = Region::MidSpan;
  setNearSupportFieldsEnabled(false);
  Picture1_->update();
}

void CombinBeam0::Option4_Click() {
  region_ = Region::NearSupport;
  setNearSupportFieldsEnabled(true);
  Picture1_->update();
}

void CombinBeam0::Combo1_Click() {
  const std::optional<GradePick> pick = pickConcreteGrade(ui::s(Combo1_->currentText()));
  // A grade that pickConcreteGrade refuses changes nothing: the previous grade and its Ec stay in
  // use.
  if (!pick) return;
  pickedGrade_ = Combo1_->currentText();
  Ec_ = pick->Ec;
  if (pick->warning) ui::showMessage(*pick->warning);
  Picture1_->update();
}

void CombinBeam0::writeResults(const CompositeResult& r) { results_.write(r); }

bool CombinBeam0::readFields() {
  if (!fields_.readInputs()) return false;
  // A listed grade typed into the box counts as picked: its Ec is used, with the advisory a pick
  // gives, so the Ec in use is always that of the grade shown.
  const QString typed = QString::fromStdString(grade_.grade);
  // Only a grade different from the last one picked is taken, so the advisory is not repeated at
  // every calculation.
  if (typed != pickedGrade_) {
    ui::setListedText(Combo1_, typed);
    Combo1_Click();
  }
  return true;
}

void CombinBeam0::Command1_Click() {
  if (!readFields()) return;
  // Same assembly as currentInput, so the recorded calculated input compares equal while the
  // fields are unchanged.
  CompositeInput in = input_;
  in.Ec = Ec_;
  in.creep = creep_;
  in.region = region_;
  const Outcome<CompositeResult> o = ComputeCompositeSection(in);
  if (!o.ok()) {
    ui::showInputError();
    return;
  }
  // The advisory comes while the section is being worked out, before the results appear.
  for (const Message& m : o.messages) ui::showMessage(m);
  writeResults(o.result);
  // last_ keeps the Yx and Io that the replacement search compares against.
  last_ = LastComposite{o.result.Yx, o.result.Io};
  calculatedInput_ = in;
  // Stored with the input so the picture can show the axis only for that input.
  neutralAxisDepth_ = o.result.neutralAxisDepth;
  Picture1_->update();
}

// The calculation book of the section last calculated; refused until the fields shown have been
// calculated, so the book never holds results of other inputs.
void CombinBeam0::CommandBook_Click() {
  if (!calculatedInput_ || !(*calculatedInput_ == currentInput())) {
    ui::refuseBookBeforeCheck();
    return;
  }
  ui::Book book;
  book.calculator = windowTitle();
  book.inputs = ui::bookInputs(fields_);
  const CompositeDrawing drawing{*calculatedInput_, neutralAxisDepth_};
  // The figure keeps the picture's height-to-width ratio, or 0.6 while the picture has no width.
  const double proportion = Picture1_->width() > 0 ? double(Picture1_->height()) / Picture1_->width() : 0.6;
  // The drawing is captured by value, so the figure stays that of the calculated section.
  book.figures = {{QStringLiteral("组合截面"),
                   [drawing](QPainter& p, const QRectF& r) { drawCompositeSection(p, r, drawing); }, proportion}};
  book.results = results_.bookRows<ui::BookRow>();
  if (replacement_) {
    // Only a found replacement is stored, and each of its texts is added only when it holds
    // something.
    if (!replacement_->sectionText.empty())
      book.results.push_back({QStringLiteral("替换截面"), ui::q(replacement_->sectionText), {}});
    if (!replacement_->toleranceText.empty())
      book.results.push_back({QStringLiteral("误差率"), ui::q(replacement_->toleranceText), {}});
  }
  ui::saveCalculationBook(book);
}

void CombinBeam0::Command4_Click() {
  if (!readFields()) return;
  ReplacementInput in;
  in.hs = input_.hs;
  in.hc1 = input_.hc1;
  in.hc2 = input_.hc2;
  in.b1 = input_.b1;
  in.t1 = input_.t1;
  in.tw = input_.tw;
  // The search uses the result of the last calculation, which stays empty until one has been made.
  in.last = last_;
  const Outcome<ReplacementResult> o = FindEquivalentSteelSection(in);
  ui::showOutcome(o, [this](const ReplacementResult& r) {
    // Results other than Found leave the earlier replacement and its labels as they were.
    if (r.found != ReplacementFound::Found) return;
    replacement_ = r;
    Label21_->setText(ui::q(r.sectionText));
    Label24_->setText(ui::q(r.toleranceText));
  });
}

void CombinBeam0::Command5_Click() { ui::openWindow<CombinBeam_be>(); }

void CombinBeam0::setEffectiveWidthInputs(const EffectiveWidthTexts& texts) {
  widthInputs_ = texts;
  // An open effective-width window receives the texts at once; otherwise they are kept for when it
  // opens.
  if (CombinBeam_be* width = ui::findWindow<CombinBeam_be>()) width->setInputTexts(texts);
}

namespace {
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
}  // namespace

void CombinBeam0::Command6_Click() {
  std::vector<std::string> record = fields_.recordFields();
  const EffectiveWidthTexts& wi = widthInputs_;
  // Fields 15 to 20 of the record: b0, span, b1, b2 and the two flags as "True" or "False",
  // followed by the tag.
  for (const QString& t : {wi.b0, wi.span, wi.b1, wi.b2, wi.equal ? kTrue : kFalse, wi.derived ? kTrue : kFalse})
    record.push_back(ui::s(t));
  record.push_back(kCombinBeamRecordTag);
  // The effective-width inputs are checked for control characters as the fields are: a record that
  // holds one would not open again.
  for (size_t i = 14; i < record.size(); ++i)
    for (char c : record[i])
      if (static_cast<unsigned char>(c) < 0x20) {
        ui::showUnsavableField(QStringLiteral("计算宽度be"));
        return;
      }
  ui::saveProject(fields_, buildRecord(record));
}

void CombinBeam0::Command7_Click() {
  const auto split = ui::openTaggedProject(kCombinBeamRecordTagIndex, kCombinBeamRecordTag);
  if (!split) return;
  fields_.restore(*split);
  // recordField numbers fields from 1, as the record does.
  auto field = [&](int i) { return QString::fromStdString(recordField(*split, i)); };
  // A flag is set only by the exact text "True".
  setEffectiveWidthInputs({field(15), field(16), field(17), field(18), field(19) == kTrue, field(20) == kTrue});
}

void CombinBeam0::Command3_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

void CombinBeam0::Command2_Click() { close(); }

void CombinBeam0::Label65_Click() {
  if (openAbout) openAbout();
}

void CombinBeam0::Label65_MouseMove() { ui::setLinkColours(Label65_, QColor(0, 0, 255), QColor(224, 224, 224)); }

void CombinBeam0::Form_MouseMove() {
  // Off the link it sits on the window's own ground, as it opened.
  ui::setLinkColours(Label65_, palette().color(QPalette::ButtonText), palette().color(QPalette::Window));
}

void CombinBeam0::keyPressEvent(QKeyEvent* event) {
  // "计 算" is the default button: Enter in a field calculates; on another button Enter presses it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A focused push button takes Enter itself; any other focus falls to the calculate button, and
    // the key is not passed on.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ostrel::combinbeam
