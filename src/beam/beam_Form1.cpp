/*
 * The simply supported beam check window: it reads span, spacing, loads, factors, deflection
 * limit, section properties and steel grade from its fields into input_, runs checkBeam, and
 * writes values, verdict words, colours and ratios into its result labels. The constructor builds
 * two tables, fields_ for the inputs and results_ for the outputs, and later reading, saving,
 * restoring, the report and the calculation book all go through them. The strengths f_ and fv_ are
 * not fields: they are looked up from the grade and the flange or web thickness whenever one of
 * those changes, and copied into input_ just before a check. A report or book is given only while
 * the checked inputs and strengths still equal those stored with the last successful check, so a
 * check must come first. Sections enter through takeSection, from the sizing dialog and through
 * the picker's designation.
 */
#include "beam/beam_Form1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "beam/beam_Form2.h"
#include "beam/beam_drawing.h"
#include "beam/beam_report_calc.h"
#include "beam/beam_sizing_calc.h"
#include "beam/beam_sizing_dialog.h"
#include "common/numtext.h"
#include "data/strength.h"
#include "section/section_drawing.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"
#include "ui/windows.h"

namespace ostrel::beam {
using namespace Qt::StringLiterals;

namespace {

// Written into both Label25 and Label34 for the custom choice; neither isHSection nor the family
// test in Command9_Click matches it, so a custom section opens no second form and cannot be sized.
const QString kCustomSection = QStringLiteral("自定义截面");
const QString kGradeLockedTip = QStringLiteral("材质不可改动");

// A bound field whose value must also lie in a range: a number out of it is refused like no number.
ui::FieldOptions limited(ui::FieldOptions o, std::function<bool()> inRange) {
  // The field's own store runs first and writes input_; inRange then reads the member just
  // written, so a number that parses but lies out of range makes the field fail exactly like text
  // with no number.
  o.store = [store = std::move(o.store), inRange = std::move(inRange)](const QString& t) {
    return store(t) && inRange();
  };
  return o;
}

// The two kinds that open beam_Form2 and size as the H-section family; any other kind text,
// including the custom one, does neither.
bool isHSection(const QString& kind) {
  return kind == QStringLiteral("对称H型钢") || kind == QStringLiteral("不对称H型钢");
}

// The inactive-border grey of a label that shows a designation it does not let you type.
void setGreyBackground(QLabel* label) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  label->setPalette(pal);
}

}  // namespace

beam_Form1::beam_Form1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("beam_Form1"));
  setWindowTitle(QStringLiteral("简支梁设计验算"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The widgets must exist before connectEvents and before the tables, which refer to them by
  // object name.
  buildForm();
  ui::installStatusBar(*this, QStringLiteral("06-11-09 Edition    "), QStringLiteral("简支梁设计验算"));
  setFixedSize(ui::twips(10560), ui::twips(9240));
  connectEvents();
  // Every input once: its record field, the member of the check's input it feeds, its caption and
  // unit. Reading, the project record, reopening and the report's "still the checked inputs" test all
  // come from this table.
  auto atLeastZero = [this](ui::FieldOptions o, auto member) {
    // member is a pointer to a SimpleBeamInput member, read from input_ after the field stored
    // into it: a span of 0 passes atLeastZero, while a spacing of 0 fails aboveZero and the check
    // does not run.
    return limited(std::move(o), [this, member] { return input_.*member >= 0; });
  };
  auto aboveZero = [this](ui::FieldOptions o, auto member) {
    return limited(std::move(o), [this, member] { return input_.*member > 0; });
  };
  using In = SimpleBeamInput;
  // Text9, the beam name, is built with checked = false, so it is left out of checkedTexts:
  // renaming the beam does not change currentState and does not make the report refused. Combo3
  // has its own store, reading the deflection limit text into input_.n.
  fields_ = ui::FieldTable(
      *this, {
                 {"Text9", 1, {.checked = false, .caption = u"简支梁名称"_s}},
                 {"Text1", 2, atLeastZero(ui::number(input_, &In::L, u"简支梁长（l）"_s, u"M"_s), &In::L)},
                 {"Text2", 3, aboveZero(ui::single(input_, &In::B, u"简支梁间距（b）"_s, u"M"_s), &In::B)},
                 {"Text3", 4, ui::number(input_, &In::g, u"恒载标准值（g）"_s, u"KN/M2"_s)},
                 {"Text4", 5, ui::number(input_, &In::q, u"活载标准值（q）"_s, u"KN/M2"_s)},
                 {"Combo1", 6, ui::number(input_, &In::gammaG, u"恒载分项系数(γG)"_s)},
                 {"Combo2", 7, ui::number(input_, &In::gammaQ, u"活载分项系数(γQ)"_s)},
                 {"Combo3",
                  8,
                  {.caption = u"挠度控制"_s,
                   .store = [this](const QString& t) { return readDeflectionLimit(t.toStdString(), input_.n); }}},
                 {"Text19", 9, atLeastZero(ui::number(input_, &In::Ix, u"Ix"_s, u"cm4"_s), &In::Ix)},
                 {"Text20", 10, atLeastZero(ui::number(input_, &In::Wx, u"Wx"_s, u"cm3"_s), &In::Wx)},
                 {"Text21", 11, aboveZero(ui::single(input_, &In::Sx, u"Sx"_s, u"cm3"_s), &In::Sx)},
                 {"Text22", 12, atLeastZero(ui::number(input_, &In::G, u"单位自重 G"_s, u"kg/m"_s), &In::G)},
                 {"Text23", 13, aboveZero(ui::single(input_, &In::tf, u"翼缘厚度"_s, u"mm"_s), &In::tf)},
                 {"Text15", 14, atLeastZero(ui::number(input_, &In::tw, u"腹板厚度"_s, u"mm"_s), &In::tw)},
                 {"Combo10",
                  15,
                  {.write = [](QWidget* w, const QString& t) { ui::setComboText(static_cast<QComboBox*>(w), t); },
                   .after = [this] { Combo10_Click(); },
                   .caption = u"材质"_s}},
                 {"Combo8", 16, ui::single(input_, &In::gammaX, u"x轴塑性发展系数"_s)},
                 {"Label34", 17},
                 {"Label25",
                  18,
                  {.after =
                       [this] {
                         // Label34 holds the kind text; a kind the gallery does not know gives 0
                         // and the custom picture is shown instead.
                         const int picture = section::galleryPictureNamed(fields_.utf8("Label34"));
                         showSectionPicture(picture == 0 ? section::kPictureCustom : picture);
                       }}},
             });
  // Every result label once: the text it shows, its caption and unit for a screen reader, and for the
  // three checked values and their verdict words, the colour of the verdict (red failed, blue passed).
  auto plain = [](auto member) { return [member](const BeamResult& r) { return plainText(r.*member); }; };
  auto word = [](Verdict BeamResult::*v) { return [v](const BeamResult& r) { return (r.*v).word; }; };
  using Colour = std::function<std::optional<bool>(const BeamResult&)>;
  // Yields true for a failed verdict and false for a passed one; the three values and three
  // verdict words share the verdict of their check, so a value and its word always colour alike.
  auto failed = [](Verdict BeamResult::*v) -> Colour {
    return [v](const BeamResult& r) { return std::optional<bool>((r.*v).failed); };
  };
  // A value that is not judged keeps its colour.
  const Colour asItIs = [](const BeamResult&) { return std::optional<bool>(); };
  using R = BeamResult;
  results_ = ui::ResultTable<BeamResult>(
      *this, {
                 {"Label13", u"荷载标准值 qk"_s, u"KN/M2"_s, plain(&R::qk), asItIs},
                 {"Label15", u"荷载设计值 qd"_s, u"KN/M2"_s, plain(&R::qd), asItIs},
                 {"Label58", u"单元长度荷载标准值 qkl"_s, u"KN/M"_s, plain(&R::qkl), asItIs},
                 {"Label17", u"单元长度荷载设计值 qdl"_s, u"KN/M"_s, plain(&R::qdl), asItIs},
                 {"Label19", u"跨中弯矩 M max"_s, u"KN.M"_s, plain(&R::Mmax), asItIs},
                 {"Label21", u"支座剪力 V max"_s, u"KN"_s, plain(&R::Vmax), asItIs},
                 {"Label23", u"弯曲正应力 σ"_s, u"N/mm2"_s, plain(&R::sigma), failed(&R::bending)},
                 {"Label50", u"弯曲正应力验算"_s, QString(), word(&R::bending), failed(&R::bending)},
                 {"Label11", u"支座剪应力 τ"_s, u"N/mm2"_s, plain(&R::tau), failed(&R::shear)},
                 {"Label51", u"支座剪应力验算"_s, QString(), word(&R::shear), failed(&R::shear)},
                 {"Label27", u"跨中挠度 f"_s, u"mm"_s, plain(&R::fd), failed(&R::deflection)},
                 {"Label52", u"跨中挠度验算"_s, QString(), word(&R::deflection), failed(&R::deflection)},
                 {"Label29", u"相对挠度 L/"_s, QString(), plain(&R::r), asItIs},
             });
  // The utilisation beside each verdict, from the check's own lines.
  auto line = [](size_t i) {
    return [i](const BeamResult& r) -> const CheckLine* { return i < r.checks.size() ? &r.checks[i] : nullptr; };
  };
  results_.withRatios({{"Label50", line(0)}, {"Label51", line(1)}, {"Label52", line(2)}});
  placeRatioLabels();
  // Last, once both tables exist: load calls Combo10_Click and clears the ratio labels through
  // results_.
  load();
}

beam_Form1::~beam_Form1() = default;

void beam_Form1::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &beam_Form1::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &beam_Form1::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &beam_Form1::Command3_Click);
  connect(Command5_, &QPushButton::clicked, this, &beam_Form1::Command5_Click);
  connect(Command6_, &QPushButton::clicked, this, &beam_Form1::Command6_Click);
  connect(Command7_, &QPushButton::clicked, this, &beam_Form1::Command7_Click);
  connect(Command8_, &QPushButton::clicked, this, &beam_Form1::Command8_Click);
  connect(Command9_, &QPushButton::clicked, this, &beam_Form1::Command9_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &beam_Form1::CommandBook_Click);
  connect(Combo7_, &QComboBox::activated, this, &beam_Form1::Combo7_Click);
  connect(Combo10_, &QComboBox::activated, this, &beam_Form1::Combo10_Click);
  connect(Text9_, &QLineEdit::textChanged, this, &beam_Form1::Text9_Change);
  connect(Text15_, &QLineEdit::textChanged, this, &beam_Form1::Text15_Change);
  connect(Text23_, &QLineEdit::textChanged, this, &beam_Form1::Text23_Change);
  connect(Timer1_, &QTimer::timeout, this, &beam_Form1::Timer1_Timer);
  for (QLineEdit* e : {Text1_, Text2_, Text3_, Text4_, Text15_, Text19_, Text20_, Text21_, Text22_, Text23_})
    ui::selectAllOnFocus(e);
  // The painter reads sectionPicture_ on every paint, so showSectionPicture only needs to store
  // the number and ask for a repaint.
  Picture1_->setPainter([this](QPainter& p, const QRectF& r) { section::drawGallerySection(p, r, sectionPicture_); });
}

void beam_Form1::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  // Starting strengths and thicknesses, set before Text23 and Text15 get their texts; those
  // setText calls fire textChanged, and the change handlers then overwrite tf_ and tw_ and look
  // the strengths up again.
  f_ = 215;
  fv_ = 125;
  tf_ = 8;
  tw_ = 6;
  Text9_->setText(QStringLiteral("工程一之LL1"));
  Text1_->setText(QStringLiteral("6"));
  Text2_->setText(QStringLiteral("3"));
  Text3_->setText(QStringLiteral("3"));
  Text4_->setText(QStringLiteral("2"));
  Combo1_->addItems({QStringLiteral("0.9"), QStringLiteral("1.0"), QStringLiteral("1.2"), QStringLiteral("1.35")});
  Combo2_->addItems({QStringLiteral("1.3"), QStringLiteral("1.4")});
  ui::setListedText(Combo1_, QStringLiteral("1.2"));
  ui::setListedText(Combo2_, QStringLiteral("1.4"));
  ui::setListedText(Combo3_, QStringLiteral("1/250"));
  // No type shows as chosen; activated fires only on a user's choice, so picking any entry, even
  // the first, runs Combo7_Click.
  Combo7_->setCurrentIndex(-1);
  Label25_->setText(QStringLiteral("H型钢：350*200*6*8"));
  setGreyBackground(Label25_);
  Label34_->setText(QStringLiteral("对称H型钢"));
  Text19_->setText(QStringLiteral("11221.81"));
  Text20_->setText(QStringLiteral("641.24"));
  Text21_->setText(QStringLiteral("357.26"));
  Text22_->setText(QStringLiteral("40.85"));
  Text23_->setText(QStringLiteral("8"));
  Text15_->setText(QStringLiteral("6"));
  ui::setListedText(Combo8_, QStringLiteral("1.05"));
  ui::setComboText(Combo10_, QStringLiteral("Q235"));
  // setComboText does not emit activated, so the strengths for the grade are derived here
  // explicitly.
  Combo10_Click();
  showSectionPicture(section::kPictureSymmetricH);
  for (QLabel* l : {Label13_, Label15_, Label58_, Label17_, Label19_, Label21_, Label23_, Label11_, Label27_, Label29_,
                    Label50_, Label51_, Label52_})
    l->clear();
  // The ratio labels belong to results_ and are not in the list above, so they are cleared
  // separately.
  for (const char* verdict : {"Label50", "Label51", "Label52"}) results_.ratioLabelOf(verdict)->clear();
  // Fills the clock at once instead of waiting for the timer's first timeout.
  Timer1_Timer();
  Timer1_->start();
}

void beam_Form1::showSectionPicture(int picture) {
  sectionPicture_ = picture;
  Picture1_->update();
}

void beam_Form1::Timer1_Timer() { clock_->setText(ui::currentDateText() + QLatin1Char(' ') + ui::currentTimeText()); }

void beam_Form1::Text9_Change() { beamName_ = Text9_->text(); }

void beam_Form1::Text23_Change() {
  // Only the bending strength depends on the flange thickness, so only f_ is looked up again.
  tf_ = static_cast<float>(val(ui::s(Text23_->text())));
  deriveStrengths(true, false);
}

void beam_Form1::Text15_Change() {
  // Only the shear strength depends on the web thickness, so only fv_ is looked up again.
  tw_ = val(ui::s(Text15_->text()));
  deriveStrengths(false, true);
}

void beam_Form1::Combo10_Click() { deriveStrengths(true, true); }

// pull looks f_ up from the grade and tf_, shear looks fv_ up from the grade and tw_; each
// applyStrength that returns true shows the thickness-out-of-range message, so a grade change can
// show it twice.
void beam_Form1::deriveStrengths(bool pull, bool shear) {
  const std::string grade = ui::s(Combo10_->currentText());
  auto tell = [] { ui::showMessage({kThicknessOutOfRangeMessage, "", MessageIcon::None}); };
  if (pull && applyStrength(Material_PullStress(grade, tf_), f_)) tell();
  if (shear && applyStrength(Material_ShearStress(grade, tw_), fv_)) tell();
}

void beam_Form1::lockSectionFields(bool locked) {
  for (QLineEdit* e : {Text15_, Text19_, Text20_, Text21_, Text22_, Text23_}) ui::setLocked(e, locked);
  // Setting the grey again after the lock, so the designation label keeps its grey whichever way
  // the fields go.
  setGreyBackground(Label25_);
}

void beam_Form1::Combo7_Click() {
  const QString choice = Combo7_->currentText();
  // A custom section unlocks every section field and frees the grade; no picker opens.
  if (choice == QStringLiteral("自定义")) {
    showSectionPicture(section::kPictureCustom);
    Label25_->setText(kCustomSection);
    Label34_->setText(kCustomSection);
    Combo10_->setEnabled(true);
    Combo10_->setToolTip(QString());
    lockSectionFields(false);
    return;
  }
  const std::optional<section::PickedKind> kind = section::pickedKindFromText(choice);
  // A text that names no known kind changes nothing.
  if (!kind) return;
  if (*kind == section::PickedKind::HSection) {
    Combo10_->setEnabled(true);
    Combo10_->setToolTip(QString());
  } else {
    // Rolled sections and tubes come in Q235 only: the grade is chosen for the user.
    ui::setComboText(Combo10_, QStringLiteral("Q235"));
    Combo10_Click();
    Combo10_->setEnabled(false);
    Combo10_->setToolTip(kGradeLockedTip);
  }
  // Locked before the picker opens, and the plastic factor returns to 1.05 for every listed kind.
  lockSectionFields(true);
  ui::setListedText(Combo8_, QStringLiteral("1.05"));
  section::openSectionPicker(*this, section::PickerCaller::SimplySupportedBeam, *kind);
}

QString beam_Form1::pickerDesignation() const { return Label25_->text(); }

void beam_Form1::takeSection(const section::PickedSection& s) {
  showSectionPicture(s.picture);
  Label34_->setText(s.kind);
  Label25_->setText(s.designation);
  // Setting Text15 and Text23 fires their change handlers, so f_ and fv_ follow the new
  // thicknesses for the grade now chosen.
  Text15_->setText(s.webThickness);
  Text23_->setText(s.flangeThickness);
  Text19_->setText(s.Ix);
  Text20_->setText(s.Wx);
  Text21_->setText(s.Sx);
  Text22_->setText(s.G);
}

// The strengths are part of the state because they change with grade and thickness without being
// inputs of the field table.
beam_Form1::CheckedState beam_Form1::currentState() const { return {fields_.checkedTexts(), f_, fv_}; }

void beam_Form1::Command1_Click() {
  // A field of the check without a number (empty, letters, full-width digits), or a size no beam can
  // have, is not read as 0: a beam with no span must not pass.
  if (!fields_.readInputs()) return;
  // The field table does not carry the strengths, so they are copied in after the fields are read.
  input_.f = f_;
  input_.fv = fv_;
  // Taken before the check and stored only if showOutcome runs the lambda, so a failed check
  // leaves the earlier checked_ and lastCheck_ in place.
  const CheckedState state = currentState();
  ui::showOutcome(checkBeam(input_), [&](const BeamResult& r) {
    // The designation is kept with the result so later use describes the section that was checked,
    // not the one on screen.
    lastCheck_ = LastCheck{r, fields_.utf8("Label25")};
    checked_ = state;
    results_.write(r);
  });
}

void beam_Form1::Command5_Click() {
  if (!lastCheck_) {
    ui::showMessage({kBeamNotCheckedText, kBeamNotCheckedTitle, MessageIcon::Information});
    return;
  }
  // After a check, a section that is not an H kind opens nothing and shows no message.
  if (isHSection(Label34_->text())) ui::openWindow<beam_Form2>();
}

// All three must hold: a check succeeded, its state was stored, and that state equals the one on
// screen now.
bool beam_Form1::resultsAreForTheInputs() const { return lastCheck_ && checked_ && *checked_ == currentState(); }

std::string beam_Form1::reportText() const {
  BeamReportContext context;
  context.beamName = ui::s(beamName_);
  context.dateTime = ui::s(clock_->text());
  context.grade = fields_.utf8("Combo10");
  context.designation = fields_.utf8("Label25");
  context.flangeThickness = tf_;
  context.webThickness = tw_;
  // The report pairs the input as checked with its result; lastCheck_ is dereferenced without a
  // test, so callers first confirm resultsAreForTheInputs.
  return buildBeamReport(context, lastCheck_->result.input, lastCheck_->result);
}

void beam_Form1::Command8_Click() {
  // A report pairs the inputs on screen with the results of the last check, so it is refused as
  // soon as an input of the check differs from what was checked.
  if (!resultsAreForTheInputs()) {
    ui::showMessage({kBeamReportRefusedText, kBeamReportRefusedTitle, MessageIcon::Exclamation});
    return;
  }
  // The PDF of the report ends with the picture of the beam layout the check is made for.
  std::vector<ui::ReportFigure> figures{{QStringLiteral("次梁布置及计算简图"),
                                         [](QPainter& p, const QRectF& r) {
                                           p.fillRect(r, Qt::white);
                                           drawBeamLayout(p, r);
                                         },
                                         0.3}};
  Cal_file::showReport(reportText(), std::move(figures));
}

std::optional<ui::Book> beam_Form1::calculationBook() const {
  if (!resultsAreForTheInputs()) return std::nullopt;
  const BeamResult& r = lastCheck_->result;
  ui::Book book;
  book.calculator = windowTitle();
  // The strengths f and fv are the only values the check takes from a code.
  book.basis = {QStringLiteral("GB 50017-2003《钢结构设计规范》表 3.4.1-1：钢材的强度设计值 f、fv")};
  book.inputs = ui::bookInputs(fields_);
  // The section by its designation, ahead of its properties (the label is named by its own text to a
  // screen reader, so it carries no caption in the field table).
  auto ix = std::find_if(book.inputs.begin(), book.inputs.end(),
                         [](const ui::BookRow& row) { return row.caption == QStringLiteral("Ix"); });
  // When no row is captioned Ix, ix is end() and the designation row is appended after all inputs.
  book.inputs.insert(ix, {QStringLiteral("截面"), Label25_->text(), QString()});
  // The strengths the check used, looked up for the grade and thicknesses.
  book.inputs.push_back(
      {QStringLiteral("抗弯设计值 f"), ui::q(plainText(static_cast<double>(r.input.f))), QStringLiteral("N/mm2")});
  book.inputs.push_back(
      {QStringLiteral("抗剪设计值 fv"), ui::q(plainText(static_cast<double>(r.input.fv))), QStringLiteral("N/mm2")});
  const int picture = sectionPicture_;
  book.figures = {{QStringLiteral("简支梁布置简图"),
                   [](QPainter& p, const QRectF& rect) {
                     p.fillRect(rect, Qt::white);
                     drawBeamLayout(p, rect);
                   },
                   0.3},
                  {QStringLiteral("截面：") + Label25_->text(),
                   [picture](QPainter& p, const QRectF& rect) {
                     p.fillRect(rect, Qt::white);
                     section::drawGallerySection(p, rect, picture);
                   },
                   0.5}};
  book.results = results_.bookRows<ui::BookRow>();
  book.checks = r.checks;
  // One failed check line makes the whole conclusion the failed one.
  book.conclusion = r.allPassed() ? QStringLiteral("验算通过！") : QStringLiteral("验算未通过！");
  book.appendix = ui::q(reportText());
  return book;
}

void beam_Form1::CommandBook_Click() {
  const std::optional<ui::Book> book = calculationBook();
  if (!book) {
    ui::showMessage({kBeamReportRefusedText, kBeamReportRefusedTitle, MessageIcon::Exclamation});
    return;
  }
  ui::saveCalculationBook(*book);
}

void beam_Form1::Command9_Click() {
  // The family of the section the window holds: the kind the picker set, or the type chosen.
  std::optional<section::SizingFamily> family;
  const QString kind = Label34_->text();
  if (isHSection(kind))
    family = section::SizingFamily::HSection;
  else if (kind == QStringLiteral("工字钢"))
    family = section::SizingFamily::IBeam;
  else if (kind == QStringLiteral("槽钢"))
    family = section::SizingFamily::Channel;
  else if (kind.endsWith(QStringLiteral("矩形管")))
    family = section::SizingFamily::RectTube;
  // A custom section or an unrecognised kind gets the message and no sizing.
  if (!family) {
    ui::showMessage({kSizingNeedsFamilyText, kBeamReportRefusedTitle, MessageIcon::Exclamation});
    return;
  }
  // Loads, span, factors, limit and grade as the check would read them now.
  if (!fields_.readInputs()) return;
  // Sizing is given the grade text instead of f_ and fv_.
  const section::SizingResult result = sizeBeam(input_, fields_.utf8("Combo10"), *family);
  auto* dialog = new BeamSizingDialog(
      result,
      [this](const section::SizingCandidate& c) {
        // The chosen candidate fills the section fields and then the check runs at once, so the
        // results shown are for that section.
        takeSection(pickedSection(c));
        Command1_->click();
      },
      this);
  // Deleted when closed, and open() makes it window-modal, so the beam window stays usable only
  // after it closes.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

void beam_Form1::keyPressEvent(QKeyEvent* event) {
  // The check button is the window's default button: Enter in any field runs the check; on another
  // button Enter presses that button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void beam_Form1::Command2_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

void beam_Form1::Command3_Click() { close(); }

// The record is built from the field table, so it holds the same fields that restore fills back.
void beam_Form1::Command6_Click() { ui::saveProject(fields_, buildBeamRecord(fields_.recordFields())); }

void beam_Form1::Command7_Click() {
  const auto split = ui::openTaggedProject(kBeamRecordTagIndex, kBeamRecordTag);
  // A file without the tag, or whose fields do not form a beam record, leaves the window
  // unchanged.
  if (!split || !beamRecordFields(*split)) return;
  fields_.restore(*split);
}

}  // namespace ostrel::beam
