#pragma once
// The shear, moment and deflection diagrams of the checked beam (diagram_calc.h), one above the
// other along the same span, each with its extreme values marked; and the window that shows them.
#include <QMainWindow>

#include "singlebeam/diagram_calc.h"

class QPainter;
class QRectF;

namespace ostrel::ui {
class PictureBox;
}

namespace ostrel::singlebeam {

void drawBeamDiagrams(QPainter& p, const QRectF& area, const BeamDiagrams& diagrams);

// One of the three diagrams (&BeamDiagrams::shear, ::moment or ::deflection) alone, its title left to
// a caption around it (the report's figures).
void drawBeamDiagram(QPainter& p, const QRectF& area, const BeamDiagrams& diagrams,
                     DiagramCurve BeamDiagrams::*which);

// "内力图": the diagrams of the single-span beam's last check, redrawn after every check while open.
class SingleBeam_Diagrams final : public QMainWindow {
  Q_OBJECT
 public:
  explicit SingleBeam_Diagrams(QWidget* parent = nullptr);
  SingleBeam_Diagrams(const SingleBeam_Diagrams&) = delete;
  SingleBeam_Diagrams& operator=(const SingleBeam_Diagrams&) = delete;

  void setDiagrams(const BeamDiagrams& diagrams);
  const BeamDiagrams& diagrams() const { return diagrams_; }

 private:
  ui::PictureBox* Picture1_ = nullptr;
  BeamDiagrams diagrams_;
};

}  // namespace ostrel::singlebeam
