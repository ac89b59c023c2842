// SingleBeam_main: the section and its strengths, the calculation and its display, the report, the
// project file, printing and leaving the window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/numtext.h"
#include "common/records.h"
#include "data/strength.h"
#include "singlebeam/SingleBeam_main.h"
#include "section/section_drawing.h"
#include "singlebeam/section_picture_view.h"
#include "ui/Cal_file.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"

namespace ostrel {
namespace {

const QString kCustomSection = QStringLiteral("自定义截面");

// A rectangular tube has two webs: its shear is carried by twice the wall thickness.
bool isRectangularTube(const QString& sectionType) {
  return sectionType == QStringLiteral("等边矩形管") || sectionType == QStringLiteral("不等边矩形管");
}

void showStrengthMessage() {
  ui::dialogs().message(ui::q(kThicknessOutOfRangeMessage), QString(), ui::Buttons::Ok, ui::Icon::None);
}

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
    Picture1_->setPicture(galleryPictureNamed(ui::s(kCustomSection)));
    Label25_->setText(kCustomSection);
    Label34_->setText(kCustomSection);
    setSectionIsTube(false);
    setGradeLocked(false);
    setSectionBoxesLocked(false);
    return;
  }
  const auto kind = pickedKindFromText(picked);
  if (!kind) return;
  setSectionBoxesLocked(true);
  ui::setComboText(combos_[8], QStringLiteral("1.05"));
  Combo8_Change();
  if (*kind == PickedKind::HSection) {
    setGradeLocked(false);
  } else {
    if (combos_[10]->currentText() != QStringLiteral("Q235")) {
      ui::setComboText(combos_[10], QStringLiteral("Q235"));
      Combo10_Click();
    }
    setGradeLocked(true);
  }
  openSectionPicker(PickerCaller::SingleSpanBeam, *kind);
}

void SingleBeam_main::showSectionPicture(int picture) {
  Picture1_->setPicture(picture);
  // The wall of a tube counts twice from now on, even when the thickness text the section window
  // writes next is the one the box holds already.
  setSectionIsTube(picture == kPictureSquareTube || picture == kPictureRectTube);
}

void SingleBeam_main::showSectionPictureNamed(const QString& pictureName) {
  if (const int n = galleryPictureNamed(ui::s(pictureName))) Picture1_->setPicture(n);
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
  input_.n = deflectionLimit(ui::s(combos_[9]->currentText()));
  const Calculation calc = Calculate(input_, result_);
  for (int i = 0; i < calc.unfinishedNotices; ++i)
    ui::dialogs().message(ui::q(kUnfinishedItemMessage), QString(), ui::Buttons::Ok, ui::Icon::None);
  if (!calc.ok) {
    ui::showInputError();
    return;
  }
  result_ = calc.result;
  calculatedInput_ = input_;
  showResult();
}

void SingleBeam_main::showResult() {
  const BeamCheckResult& r = result_;
  setLabel("Label17", r.raText);
  setLabel("Label18", r.rbText);
  setLabel("Label19", r.mmaxText);
  setLabel("Label15", r.sigmaText);
  setLabel("Label20", r.tauAText);
  setLabel("Label21", r.tauBText);
  setLabel("Label28", r.fmaxText);
  setLabel("Label29", r.rText);
  ui::dialogs().message(ui::q(r.message), ui::q(kResultTitle), ui::Buttons::Ok,
                        r.passed ? ui::Icon::Exclamation : ui::Icon::Stop);
  setLabel("Label30", r.bending.verdict);
  setLabel("Label31", r.shear.verdict);
  setLabel("Label32", r.shear.verdict);
  setLabel("Label33", r.deflectionCheck.verdict);
  const std::pair<const char*, const CheckLine*> coloured[] = {
      {"Label30", &r.bending}, {"Label15", &r.bending}, {"Label31", &r.shear}, {"Label32", &r.shear},
      {"Label20", &r.shear},   {"Label21", &r.shear},   {"Label33", &r.deflectionCheck},
      {"Label28", &r.deflectionCheck}};
  for (const auto& [name, check] : coloured)
    ui::setVerdictColour(label(QString::fromLatin1(name)), check->verdict == kVerdictFalse);
}

// ---- Report and project file -----------------------------------------------------------------

SingleBeamFields SingleBeam_main::currentFields() const {
  auto t = [this](int i) { return ui::s(texts_[i]->text()); };
  auto c = [this](int i) { return ui::s(combos_[i]->currentText()); };
  auto l = [this](const char* n) { return ui::s(label(QString::fromLatin1(n))->text()); };
  SingleBeamFields f;
  f.Text24 = t(24);
  f.Text25 = t(25);
  f.Combo11 = c(11);
  f.Text1 = t(1);
  f.Text2 = t(2);
  f.Text3 = t(3);
  f.Text4 = t(4);
  f.Text5 = t(5);
  f.aEnabled = texts_[3]->isEnabled();
  f.bEnabled = texts_[4]->isEnabled();
  f.cEnabled = texts_[5]->isEnabled();
  f.visibleLoad = !loadFrames_[0]->isHidden() ? LoadKind::Force
                  : !loadFrames_[1]->isHidden() ? LoadKind::Uniform
                                                 : LoadKind::Moment;
  f.Text6 = t(6), f.Text7 = t(7), f.Text16 = t(16), f.Text8 = t(8), f.Combo1 = c(1), f.Combo2 = c(2);
  f.Text9 = t(9), f.Text10 = t(10), f.Text17 = t(17), f.Text11 = t(11), f.Combo3 = c(3), f.Combo4 = c(4);
  f.Text12 = t(12), f.Text13 = t(13), f.Text18 = t(18), f.Text14 = t(14), f.Combo5 = c(5), f.Combo6 = c(6);
  f.Label34 = l("Label34");
  f.Label25 = l("Label25");
  f.Text19 = t(19), f.Text20 = t(20), f.Text21 = t(21), f.Text22 = t(22), f.Text23 = t(23), f.Text15 = t(15);
  f.Combo10 = c(10);
  f.Combo8 = c(8);
  f.Combo9 = c(9);
  return f;
}

void SingleBeam_main::Command4_Click() {
  // A report pairs the fields with the results they gave: after a change of any input that enters
  // the calculation it waits for the next calculation.
  if (!resultsCurrent()) {
    ui::dialogs().message(ui::q(kNotCalculatedMessage), QStringLiteral("注意"), ui::Buttons::Ok,
                          ui::Icon::Exclamation);
    return;
  }
  Cal_file::showReport(
      buildSingleBeamReport(currentFields(), result_, ui::s(ui::currentDateText()), ui::s(ui::currentTimeText())));
}

void SingleBeam_main::Command5_Click() { ui::saveProject(buildSingleBeamRecord(currentFields()), 2); }

void SingleBeam_main::Command6_Click() {
  const auto fields = ui::openTaggedProject(kSingleBeamRecordFields, kSingleBeamTag, 2);
  if (!fields) return;
  for (size_t i = 0; i < kSingleBeamRecordControls.size(); ++i)
    restoreField(kSingleBeamRecordControls[i], recordField(*fields, static_cast<int>(i) + 1));
}

// The change event of Text1 .. Text23, or nullptr.
SingleBeam_main::Handler SingleBeam_main::textChangeHandler(int index) {
  static constexpr Handler handlers[24] = {
      nullptr,
      &SingleBeam_main::Text1_Change,  &SingleBeam_main::Text2_Change,  &SingleBeam_main::Text3_Change,
      &SingleBeam_main::Text4_Change,  &SingleBeam_main::Text5_Change,  &SingleBeam_main::Text6_Change,
      &SingleBeam_main::Text7_Change,  &SingleBeam_main::Text8_Change,  &SingleBeam_main::Text9_Change,
      &SingleBeam_main::Text10_Change, &SingleBeam_main::Text11_Change, &SingleBeam_main::Text12_Change,
      &SingleBeam_main::Text13_Change, &SingleBeam_main::Text14_Change, &SingleBeam_main::Text15_Change,
      &SingleBeam_main::Text16_Change, &SingleBeam_main::Text17_Change, &SingleBeam_main::Text18_Change,
      &SingleBeam_main::Text19_Change, &SingleBeam_main::Text20_Change, &SingleBeam_main::Text21_Change,
      &SingleBeam_main::Text22_Change, &SingleBeam_main::Text23_Change};
  return index >= 1 && index <= 23 ? handlers[index] : nullptr;
}

// Writes one record field back into its control as a user's entry would: the control's change or
// click runs even when the text is the one it holds already.
void SingleBeam_main::restoreField(const std::string& control, const std::string& value) {
  const QString objectName = ui::q(control);
  const QString text = ui::q(value);
  if (auto* edit = findChild<QLineEdit*>(objectName); edit && !objectName.startsWith(QStringLiteral("Combo"))) {
    if (edit->text() != text) {
      edit->setText(text);
      return;
    }
    // Same text: no textChanged from Qt, so run the change event here.
    if (const auto handler = textChangeHandler(objectName.mid(4).toInt())) (this->*handler)();
    return;
  }
  if (auto* c = findChild<QComboBox*>(objectName)) {
    if (c->isEditable()) {
      c->setEditText(text);
      if (c == combos_[8]) Combo8_Change();
      else if (c == combos_[9]) Combo9_Change();
      else LoadFactor_Change(c);
      return;
    }
    // A drop-down list takes only one of its own items; anything else leaves it as it is.
    const int index = c->findText(text);
    if (index < 0) return;
    c->setCurrentIndex(index);
    if (c == combos_[11]) Combo11_Click();
    else if (c == combos_[10]) Combo10_Click();
    return;
  }
  if (QLabel* l = label(objectName)) {
    l->setText(text);
    if (l == Label34_) {
      showSectionPictureNamed(text);
      setSectionIsTube(isRectangularTube(text));
    }
  }
}

// ---- Printing, leaving, about ----------------------------------------------------------------

void SingleBeam_main::Command3_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

void SingleBeam_main::Command2_Click() {
  releaseSectionPicker();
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

}  // namespace ostrel
