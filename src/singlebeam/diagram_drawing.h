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

// The note above diagrams that belong to an earlier check than the inputs the window now shows.
inline constexpr const char* kEarlierCheckNote = "以下为上次计算的内力图，输入数据已改动，请重新计算";

// The three diagrams one above the other; `earlier` puts the note above them.
void drawBeamDiagrams(QPainter& p, const QRectF& area, const BeamDiagrams& diagrams, bool earlier = false);

// One of the three diagrams (&BeamDiagrams::shear, ::moment or ::deflection) alone, its title left to
// a caption around it (the report's figures).
void drawBeamDiagram(QPainter& p, const QRectF& area, const BeamDiagrams& diagrams, DiagramCurve BeamDiagrams::*which);

// "内力图": the diagrams of the single-span beam's last check, redrawn after every check while open.
class SingleBeam_Diagrams final : public QMainWindow {
  Q_OBJECT
 public:
  explicit SingleBeam_Diagrams(QWidget* parent = nullptr);
  SingleBeam_Diagrams(const SingleBeam_Diagrams&) = delete;
  SingleBeam_Diagrams& operator=(const SingleBeam_Diagrams&) = delete;

  // New diagrams, of the inputs as they stand.
  void setDiagrams(const BeamDiagrams& diagrams);
  const BeamDiagrams& diagrams() const { return diagrams_; }
  // Whether the calculator's inputs have changed since these diagrams were drawn: the window says so
  // above them (and to a screen reader) until the next check redraws them.
  void setEarlier(bool earlier);
  bool earlier() const { return earlier_; }

 private:
  void describe();

  ui::PictureBox* Picture1_ = nullptr;
  BeamDiagrams diagrams_;
  bool earlier_ = false;
};

}  // namespace ostrel::singlebeam
