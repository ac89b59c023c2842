#pragma once
// The list of "优选截面": the sections of the chosen family that pass the beam's check, lightest first
// (or, when none passes, the three closest), with their weight, governing check and utilisation.
//
//   sizeBeam (beam_sizing_calc.h) -> BeamSizingDialog -> "选用" / double click / Enter
//     -> the window's apply function (takeSection with the candidate's PickedSection, then the check)
// Esc or "取消" closes it and changes nothing.
#include <QDialog>
#include <functional>

#include "section/section_picker.h"
#include "section/section_sizing_calc.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ostrel::beam {

// The candidate as the section picker would hand it over.
section::PickedSection pickedSection(const section::SizingCandidate& c);

class BeamSizingDialog final : public QDialog {
  Q_OBJECT
 public:
  using Apply = std::function<void(const section::SizingCandidate&)>;
  BeamSizingDialog(const section::SizingResult& result, Apply apply, QWidget* parent = nullptr);

  // The sections listed, in list order.
  const std::vector<section::SizedSection>& listed() const { return listed_; }
  QTreeWidget* list() const { return list_; }

 private:
  void applyCurrent();

  std::vector<section::SizedSection> listed_;
  Apply apply_;
  QLabel* note_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace ostrel::beam
