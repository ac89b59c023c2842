// SingleBeam_main: the section and its strengths, the calculation and its display, the report, the
// project file, printing and leaving the window.
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "common/numtext.h"
#include "common/records.h"
#include "data/strength.h"
#include "section/section_drawing.h"
#include "singlebeam/SingleBeam_Sizing.h"
#include "singlebeam/SingleBeam_main.h"
#include "singlebeam/beamcase_drawing.h"
#include "singlebeam/diagram_drawing.h"
#include "singlebeam/singlebeam_sizing_calc.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/windows.h"

namespace ostrel::singlebeam {
namespace {

const QString kCustomSection = QStringLiteral("自定义截面");

void showStrengthMessage() { ui::showMessage({kThicknessOutOfRangeMessage, "", MessageIcon::None}); }

}  // namespace

// ---- Section ---------------------------------------------------------------------------------

void SingleBeam_main::setSectionBoxesLocked(bool locked) {
  for (QLineEdit* t : {Text19_, Text20_, Text21_, Text22_, Text23_, Text15_}) ui::setLocked(t, locked);
}

void SingleBeam_main::setGradeLocked(bool locked) {
  Combo10_->setEnabled(!locked);
  Combo10_->setToolTip(locked ? QStringLiteral("材质不可改动") : QString());
}

void SingleBeam_main::Combo7_Click() {
  const QString picked = Combo7_->currentText();
  if (picked == QStringLiteral("自定义")) {
    setPictureNumber(section::galleryPictureNamed(ui::s(kCustomSection)));
    Label25_->setText(kCustomSection);
    Label34_->setText(kCustomSection);
    setSectionIsTube(false);
    setGradeLocked(false);
    setSectionBoxesLocked(false);
    return;
  }
  const auto kind = section::pickedKindFromText(picked);
  if (!kind) return;
  setSectionBoxesLocked(true);
  ui::setComboText(Combo8_, QStringLiteral("1.05"));
  Combo8_Change();
  if (*kind == section::PickedKind::HSection) {
    setGradeLocked(false);
  } else {
    if (Combo10_->currentText() != QStringLiteral("Q235")) {
      ui::setComboText(Combo10_, QStringLiteral("Q235"));
      Combo10_Click();
    }
    setGradeLocked(true);
  }
  section::openSectionPicker(*this, section::PickerCaller::SingleSpanBeam, *kind);
}

QString SingleBeam_main::pickerDesignation() const { return Label25_->text(); }

void SingleBeam_main::takeSection(const section::PickedSection& s) {
  showSectionPicture(s.picture);
  Label34_->setText(s.kind);
  Label25_->setText(s.designation);
  Text15_->setText(s.webThickness);
  Text23_->setText(s.flangeThickness);
  Text19_->setText(s.Ix);
  Text20_->setText(s.Wx);
  Text21_->setText(s.Sx);
  Text22_->setText(s.G);
}

void SingleBeam_main::showSectionPicture(int picture) {
  setPictureNumber(picture);
  // The wall of a tube counts twice from now on, even when the thickness text the section window
  // writes next is the one the box holds already.
  setSectionIsTube(picture == section::kPictureSquareTube || picture == section::kPictureRectTube);
}

void SingleBeam_main::showSectionPictureNamed(const QString& pictureName) {
  if (const int n = section::galleryPictureNamed(ui::s(pictureName))) setPictureNumber(n);
}

void SingleBeam_main::setPictureNumber(int picture) {
  if (picture < 1 || picture > section::kGalleryPictureCount || picture == sectionPicture_) return;
  sectionPicture_ = picture;
  Picture1_->update();
}

void SingleBeam_main::Text19_Change() { input_.Ix = storedIx(ui::s(Text19_->text())); }
void SingleBeam_main::Text20_Change() { input_.Wx = val(ui::s(Text20_->text())); }
void SingleBeam_main::Text21_Change() { input_.Sx = val(ui::s(Text21_->text())); }
void SingleBeam_main::Text22_Change() { G_ = val(ui::s(Text22_->text())); }

void SingleBeam_main::Text23_Change() {
  input_.tf = static_cast<float>(val(ui::s(Text23_->text())));
  lookUpPullStress();
}

double SingleBeam_main::webThicknessFromField() const {
  const double t = val(ui::s(Text15_->text()));
  return sectionIsTube_ ? 2 * t : t;
}

void SingleBeam_main::setSectionIsTube(bool tube) {
  sectionIsTube_ = tube;
  refreshWebThickness();
}

void SingleBeam_main::Text15_Change() {
  input_.tw = webThicknessFromField();
  lookUpShearStress();
}

void SingleBeam_main::refreshWebThickness() {
  const double tw = webThicknessFromField();
  if (tw == input_.tw) return;
  input_.tw = tw;
  lookUpShearStress();
}

void SingleBeam_main::lookUpPullStress() {
  if (applyStrength(Material_PullStress(input_.grade, input_.tf), input_.f)) showStrengthMessage();
}

void SingleBeam_main::lookUpShearStress() {
  if (applyStrength(Material_ShearStress(input_.grade, input_.tw), input_.fv)) showStrengthMessage();
}

void SingleBeam_main::Combo10_Click() {
  input_.grade = ui::s(Combo10_->currentText());
  lookUpPullStress();
  lookUpShearStress();
}

void SingleBeam_main::Combo8_Change() { input_.gammaX = static_cast<float>(val(ui::s(Combo8_->currentText()))); }

void SingleBeam_main::Combo9_Change() { input_.n = deflectionLimit(ui::s(Combo9_->currentText())); }

// ---- Calculation -----------------------------------------------------------------------------

bool SingleBeam_main::resultsCurrent() const { return result_.calculated && input_ == calculatedInput_; }

void SingleBeam_main::Command1_Click() {
  // Every field of the check through the shared rule: a field without a number, or with a size no
  // beam has, is named by the focus and nothing is calculated.
  // The focus the refusal puts on a field is not the user leaving a length box: no geometry warning
  // follows the input error.
  readingInputs_ = true;
  const bool read = fields_.readInputs();
  readingInputs_ = false;
  if (!read) return;
  input_.n = deflectionLimit(ui::s(Combo9_->currentText()));
  const Outcome<BeamCheckResult> outcome = Calculate(input_, result_);
  if (!outcome.ok()) {
    ui::showInputError();
    return;
  }
  result_ = outcome.result;
  calculatedInput_ = input_;
  // The values are written before the summary message, the verdicts after it.
  showValues();
  for (const Message& m : outcome.messages) ui::showMessage(m);
  showVerdicts();
  refreshDiagrams();
}

// ---- Sizing ----------------------------------------------------------------------------------

// The family is the section type chosen in the section type list, or, before any choice there, that
// of the section the window holds (the default H-section, an opened project's section).
void SingleBeam_main::Command8_Click() {
  std::optional<section::SizingFamily> family = sizingFamilyOfSection(ui::s(Combo7_->currentText()));
  if (!family && Combo7_->currentIndex() < 0) family = sizingFamilyOfSection(ui::s(Label34_->text()));
  if (!family) {
    ui::showMessage({"自定义截面不能优选。请在“截面类型”中选择H型钢、工字钢、槽钢或矩形管。", kNotCalculatedTitle,
                     MessageIcon::Exclamation});
    return;
  }
  readingInputs_ = true;
  const bool read = fields_.readInputs();
  readingInputs_ = false;
  if (!read) return;
  input_.n = deflectionLimit(ui::s(Combo9_->currentText()));
  const std::optional<section::SizingResult> result = sizeBeam(input_, *family);
  if (!result) {
    ui::showInputError();
    return;
  }
  static const char* const names[] = {"", "H型钢", "工字钢", "槽钢", "矩形管"};
  auto* dialog = new SingleBeam_Sizing(*result, QString::fromUtf8(names[static_cast<int>(*family)]), this);
  dialog->onApply = [this](const section::SizingCandidate& s) { applySizedSection(s); };
  dialog->show();
}

void SingleBeam_main::applySizedSection(const section::SizingCandidate& s) {
  takeSection({ui::q(s.designation), ui::q(s.kind), s.picture, ui::q(s.webThickness), ui::q(s.flangeThickness),
               ui::q(s.Ix), ui::q(s.Wx), ui::q(s.Sx), ui::q(s.G)});
}

// ---- Diagrams --------------------------------------------------------------------------------

// An open diagram window follows every check; a closed one stays closed.
void SingleBeam_main::refreshDiagrams() {
  if (auto* d = ui::findWindow<singlebeam::SingleBeam_Diagrams>())
    d->setDiagrams(singlebeam::buildDiagrams(calculatedInput_));
}

// Every change of an input field, after its own handler has stored it: an open diagram window says
// whether its diagrams are still those of the inputs shown.
void SingleBeam_main::followInputChanges() {
  auto follow = [this] {
    if (auto* d = ui::findWindow<singlebeam::SingleBeam_Diagrams>()) d->setEarlier(!resultsCurrent());
  };
  for (const ui::FieldSpec& spec : fields_.specs()) {
    QWidget* w = fields_.widget(spec.objectName);
    if (auto* e = qobject_cast<QLineEdit*>(w)) connect(e, &QLineEdit::textChanged, this, follow);
    // A pick or a typed factor reaches the input through activated and textEdited; connected after
    // those handlers, this runs once they have stored it.
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      connect(c, &QComboBox::activated, this, follow);
      if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::textEdited, this, follow);
    }
  }
}

void SingleBeam_main::Command7_Click() {
  if (!result_.calculated) {
    ui::showMessage({kNotCalculatedMessage, kNotCalculatedTitle, MessageIcon::Exclamation});
    return;
  }
  const singlebeam::BeamDiagrams diagrams = singlebeam::buildDiagrams(calculatedInput_);
  if (!diagrams.ok) {
    ui::showInputError();
    return;
  }
  auto* window = ui::openWindow<singlebeam::SingleBeam_Diagrams>();
  window->setDiagrams(diagrams);
  window->setEarlier(!resultsCurrent());
}

void SingleBeam_main::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    QWidget* focused = focusWidget();
    if (qobject_cast<QListWidget*>(focused)) return;
    auto* button = qobject_cast<QPushButton*>(focused);
    (button ? button : Command1_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void SingleBeam_main::closeEvent(QCloseEvent* event) {
  if (auto* d = ui::findWindow<singlebeam::SingleBeam_Diagrams>()) d->close();
  QMainWindow::closeEvent(event);
}

// Values and their colours before the result message, the verdict words after it.
void SingleBeam_main::showValues() { values_.write(result_); }

void SingleBeam_main::showVerdicts() { verdicts_.write(result_); }

// ---- Report and project file -----------------------------------------------------------------

SingleBeamFields SingleBeam_main::currentFields() const {
  SingleBeamFields f = singleBeamFieldTexts(fields_.recordFields());
  f.aUsed = Text3_->isEnabled();
  f.bUsed = Text4_->isEnabled();
  f.cUsed = Text5_->isEnabled();
  f.shownLoad = !loadFrames_[0]->isHidden()   ? LoadKind::Force
                : !loadFrames_[1]->isHidden() ? LoadKind::Uniform
                                              : LoadKind::Moment;
  return f;
}

void SingleBeam_main::Command4_Click() {
  // A report pairs the fields with the results they gave: after a change of any input that enters
  // the calculation it waits for the next calculation.
  if (!resultsCurrent()) {
    ui::showMessage({kNotCalculatedMessage, kNotCalculatedTitle, MessageIcon::Exclamation});
    return;
  }
  Cal_file::showReport(
      buildSingleBeamReport(currentFields(), result_, ui::s(ui::currentDateText()), ui::s(ui::currentTimeText())),
      reportFigures());
}

// The pictures after the report's text in its PDF: the checked case with its lengths, then the
// shear, moment and deflection diagrams of the check. Each figure holds its data by value, so the
// viewer may draw it after this window has closed.
std::vector<ui::ReportFigure> SingleBeam_main::reportFigures() const {
  std::vector<ui::ReportFigure> figures;
  const BeamCase* bc = findBeamCase(calculatedInput_.key);
  if (!bc) return figures;
  QString lengths;
  const LengthsUsed used = caseLengthsUsed(calculatedInput_.key);
  const struct {
    const char* name;
    const QLineEdit* box;
    bool on;
  } boxes[4] = {{"l", Text2_, true}, {"a", Text3_, used.a}, {"b", Text4_, used.b}, {"c", Text5_, used.c}};
  for (const auto& b : boxes)
    if (b.on) lengths += QStringLiteral("  %1=%2 m").arg(QLatin1String(b.name), b.box->text());
  const BeamCase beamCase = *bc;
  const CaseLengths checked = calculatedInput_.lengths;
  figures.push_back({QStringLiteral("荷载简图 %1：%2").arg(ui::q(bc->key), lengths.trimmed()),
                     [beamCase, checked](QPainter& p, const QRectF& r) {
                       p.fillRect(r, Qt::white);
                       drawBeamCase(p, r, beamCase, CaseDetail::Full, &checked);
                     },
                     0.5});
  const singlebeam::BeamDiagrams d = singlebeam::buildDiagrams(calculatedInput_);
  if (!d.ok) return figures;
  using singlebeam::BeamDiagrams;
  for (singlebeam::DiagramCurve BeamDiagrams::*which :
       {&BeamDiagrams::shear, &BeamDiagrams::moment, &BeamDiagrams::deflection}) {
    figures.push_back({ui::q((d.*which).title),
                       [d, which](QPainter& p, const QRectF& r) {
                         p.fillRect(r, Qt::white);
                         singlebeam::drawBeamDiagram(p, r, d, which);
                       },
                       0.3});
  }
  return figures;
}

// The record is the field table's fields in record order and the tag; a field holding a character
// no record can hold (the separator pasted into a box) is named and nothing is saved.
void SingleBeam_main::Command5_Click() { ui::saveProject(fields_, buildSingleBeamRecord(fields_.recordFields()), 2); }

void SingleBeam_main::Command6_Click() {
  const auto fields = ui::openTaggedProject(kSingleBeamRecordFields, kSingleBeamTag, 2);
  if (!fields) return;
  fields_.restore(*fields);
}

// ---- Printing, leaving, about ----------------------------------------------------------------

void SingleBeam_main::Command3_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

void SingleBeam_main::Command2_Click() {
  section::releaseSectionPicker();
  close();
}

void SingleBeam_main::Label65_Click() {
  if (openAbout) openAbout();
}

void SingleBeam_main::Label65_MouseMove() { ui::setLinkColours(Label65_, QColor(0, 0, 255), QColor(224, 224, 224)); }

void SingleBeam_main::Form_MouseMove() {
  ui::setLinkColours(Label65_, palette().color(QPalette::ButtonText), QColor(192, 192, 192));
}

}  // namespace ostrel::singlebeam
