// SingleBeam_main: the section and its strengths, the calculation and its display, the report, the
// project file, printing and leaving the window.
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QPainter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/numtext.h"
#include "common/records.h"
#include "data/strength.h"
#include "singlebeam/SingleBeam_Sizing.h"
#include "singlebeam/singlebeam_sizing_calc.h"
#include "singlebeam/SingleBeam_main.h"
#include "singlebeam/beamcase_drawing.h"
#include "singlebeam/diagram_drawing.h"
#include "section/section_drawing.h"
#include "ui/picture_box.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel::singlebeam {
namespace {

const QString kCustomSection = QStringLiteral("自定义截面");

void showStrengthMessage() { ui::showMessage({kThicknessOutOfRangeMessage, "", MessageIcon::None}); }

}  // namespace

// ---- Section ---------------------------------------------------------------------------------

void SingleBeam_main::setSectionBoxesLocked(bool locked) {
  for (int t : {19, 20, 21, 22, 23, 15}) ui::setLocked(texts_[t], locked);
}

void SingleBeam_main::setGradeLocked(bool locked) {
  combos_[10]->setEnabled(!locked);
  combos_[10]->setToolTip(locked ? QStringLiteral("材质不可改动") : QString());
}

void SingleBeam_main::Combo7_Click() {
  const QString picked = combos_[7]->currentText();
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
  ui::setComboText(combos_[8], QStringLiteral("1.05"));
  Combo8_Change();
  if (*kind == section::PickedKind::HSection) {
    setGradeLocked(false);
  } else {
    if (combos_[10]->currentText() != QStringLiteral("Q235")) {
      ui::setComboText(combos_[10], QStringLiteral("Q235"));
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
  texts_[15]->setText(s.webThickness);
  texts_[23]->setText(s.flangeThickness);
  texts_[19]->setText(s.Ix);
  texts_[20]->setText(s.Wx);
  texts_[21]->setText(s.Sx);
  texts_[22]->setText(s.G);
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

void SingleBeam_main::Text19_Change() { input_.Ix = storedIx(ui::s(texts_[19]->text())); }
void SingleBeam_main::Text20_Change() { input_.Wx = val(ui::s(texts_[20]->text())); }
void SingleBeam_main::Text21_Change() { input_.Sx = val(ui::s(texts_[21]->text())); }
void SingleBeam_main::Text22_Change() { G_ = val(ui::s(texts_[22]->text())); }

void SingleBeam_main::Text23_Change() {
  input_.tf = static_cast<float>(val(ui::s(texts_[23]->text())));
  lookUpPullStress();
}

double SingleBeam_main::webThicknessFromField() const {
  const double t = val(ui::s(texts_[15]->text()));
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
  input_.grade = ui::s(combos_[10]->currentText());
  lookUpPullStress();
  lookUpShearStress();
}

void SingleBeam_main::Combo8_Change() { input_.gammaX = static_cast<float>(val(ui::s(combos_[8]->currentText()))); }

void SingleBeam_main::Combo9_Change() { input_.n = deflectionLimit(ui::s(combos_[9]->currentText())); }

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
  input_.n = deflectionLimit(ui::s(combos_[9]->currentText()));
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
  std::optional<section::SizingFamily> family = sizingFamilyOfSection(ui::s(combos_[7]->currentText()));
  if (!family && combos_[7]->currentIndex() < 0) family = sizingFamilyOfSection(ui::s(Label34_->text()));
  if (!family) {
    ui::showMessage({"自定义截面不能优选。请在“截面类型”中选择H型钢、工字钢、槽钢或矩形管。", kNotCalculatedTitle,
                     MessageIcon::Exclamation});
    return;
  }
  readingInputs_ = true;
  const bool read = fields_.readInputs();
  readingInputs_ = false;
  if (!read) return;
  input_.n = deflectionLimit(ui::s(combos_[9]->currentText()));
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
  if (auto* d = ui::findWindow<singlebeam::SingleBeam_Diagrams>()) d->setDiagrams(singlebeam::buildDiagrams(calculatedInput_));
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
    (button ? button : findChild<QPushButton*>(QStringLiteral("Command1")))->click();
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
  auto t = [this](const char* name) { return fields_.utf8(name); };
  auto load = [&t](const char* permanent, const char* variable, const char* standard, const char* design,
                   const char* gammaG, const char* gammaQ) {
    return LoadTexts{t(permanent), t(variable), t(standard), t(design), t(gammaG), t(gammaQ)};
  };
  SingleBeamFields f;
  f.projectName = t("Text24");
  f.beamMark = t("Text25");
  f.supportKind = t("Combo11");
  f.caseKey = t("Text1");
  f.L = t("Text2");
  f.a = t("Text3");
  f.b = t("Text4");
  f.c = t("Text5");
  f.aUsed = texts_[3]->isEnabled();
  f.bUsed = texts_[4]->isEnabled();
  f.cUsed = texts_[5]->isEnabled();
  f.shownLoad = !loadFrames_[0]->isHidden() ? LoadKind::Force
                : !loadFrames_[1]->isHidden() ? LoadKind::Uniform
                                               : LoadKind::Moment;
  f.force = load("Text6", "Text7", "Text16", "Text8", "Combo1", "Combo2");
  f.uniform = load("Text9", "Text10", "Text17", "Text11", "Combo3", "Combo4");
  f.moment = load("Text12", "Text13", "Text18", "Text14", "Combo5", "Combo6");
  f.sectionType = t("Label34");
  f.sectionDescription = t("Label25");
  f.Ix = t("Text19");
  f.Wx = t("Text20");
  f.Sx = t("Text21");
  f.G = t("Text22");
  f.tf = t("Text23");
  f.tw = t("Text15");
  f.grade = t("Combo10");
  f.gammaX = t("Combo8");
  f.deflectionLimit = t("Combo9");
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
  const std::pair<const char*, int> boxes[4] = {{"l", 2}, {"a", 3}, {"b", 4}, {"c", 5}};
  for (const auto& [name, box] : boxes) {
    const bool on = box == 2 || (box == 3 && used.a) || (box == 4 && used.b) || (box == 5 && used.c);
    if (on) lengths += QStringLiteral("  %1=%2 m").arg(QLatin1String(name), texts_[box]->text());
  }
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
    figures.push_back({ui::q((d.*which).title), [d, which](QPainter& p, const QRectF& r) {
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

void SingleBeam_main::Label65_MouseMove() {
  QPalette pal = Label65_->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  Label65_->setPalette(pal);
}

void SingleBeam_main::Form_MouseMove() {
  QPalette pal = Label65_->palette();
  pal.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  Label65_->setPalette(pal);
}

}  // namespace ostrel::singlebeam
