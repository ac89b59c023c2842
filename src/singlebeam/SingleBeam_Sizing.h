#pragma once
// The list of "优选截面": the sections of one family that pass the single-span beam's check, lightest
// first, each with its weight per metre, the governing check and its utilisation (or, when none
// passes, the three closest). The lightest is selected; "选用", Enter or a double click hands the
// selected section to the beam window, Esc or "关闭" closes the list.
#include <QDialog>
#include <functional>
#include <vector>

#include "section/section_sizing_calc.h"

class QLabel;
class QTreeWidget;

namespace ostrel::singlebeam {

class SingleBeam_Sizing final : public QDialog {
  Q_OBJECT
 public:
  // familyName: the section type as the window calls it ("H型钢", "工字钢", "槽钢", "矩形管").
  SingleBeam_Sizing(const section::SizingResult& result, const QString& familyName, QWidget* parent);

  // Runs with the chosen section when the user applies one.
  std::function<void(const section::SizingCandidate&)> onApply;

  // The candidates in list order.
  const std::vector<section::SizedSection>& candidates() const { return candidates_; }

 private:
  void apply();

  std::vector<section::SizedSection> candidates_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace ostrel::singlebeam
