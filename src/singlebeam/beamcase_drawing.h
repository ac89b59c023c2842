#pragma once
// Load-case pictures of the single-span beam: one painter draws every case of the formula library
// from the case's own description (support kind, loads and dimension lines placed by L, a, b, c), at
// any size: full size beside the case key, icon size in the case galleries.
//
// The gallery icons show the case, not the entered numbers: the lengths take fixed proportions that
// fit the case's geometry rule, so that an engineer recognises the case at a glance. The picture
// beside the case key follows the lengths typed, once they make a picture of the case (below).
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <string>
#include <string_view>

#include "singlebeam/beamcases_calc.h"

class QPainter;

namespace ostrel::singlebeam {

// The lengths the picture of a case is drawn with (L = 1).
CaseLengths sketchLengths(const BeamCase& beamCase);

// The typed lengths scaled to L = 1 when they make a picture of the case: a span above 0, every
// length the case uses typed (not the 0.0001 that stands for an empty or zero box), the case's
// geometry rule met, and a row of equal forces of at most 16 forces; otherwise the sketch lengths.
CaseLengths pictureLengths(const BeamCase& beamCase, const CaseLengths* typed);

// A full picture has the support and load letters and the dimension lines; an icon shows only the
// beam, its supports and its loads, large enough to tell the cases apart in a list.
enum class CaseDetail { Icon, Full };

// Draws the case into `area`, centred, keeping its proportions.
// `typed`: the lengths entered for the case, drawn to scale where they make a picture of it.
void drawBeamCase(QPainter& painter, const QRectF& area, const BeamCase& beamCase, CaseDetail detail,
                  const CaseLengths* typed = nullptr);

// The picture of a key on a white ground, `size` in device-independent pixels; a null pixmap for a
// key outside the library.
QPixmap beamCasePixmap(std::string_view key, QSize size, CaseDetail detail, double pixelRatio = 1.0);
QIcon beamCaseIcon(std::string_view key, QSize size);

// The case picture box of the window: shows the picture of one case key, or stays empty.
class BeamCaseView final : public QWidget {
  Q_OBJECT
 public:
  explicit BeamCaseView(QWidget* parent = nullptr);
  BeamCaseView(const BeamCaseView&) = delete;
  BeamCaseView& operator=(const BeamCaseView&) = delete;

  void setCaseKey(std::string_view key);
  const std::string& caseKey() const { return key_; }
  // The lengths typed for the case; the picture follows them where they make a picture of it.
  void setLengths(const CaseLengths& lengths);
  const CaseLengths& lengths() const { return lengths_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string key_;
  CaseLengths lengths_{};
};

}  // namespace ostrel::singlebeam
