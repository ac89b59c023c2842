#pragma once
// Load-case pictures of the single-span beam: one painter draws every case of the formula library
// from the case's own description (support kind, loads and dimension lines placed by L, a, b, c), at
// any size: full size beside the case key, icon size in the case galleries.
//
// The picture shows the case, not the entered numbers: the lengths take fixed proportions that fit
// the case's geometry rule, so that an engineer recognises the case at a glance.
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

// A full picture has the support and load letters and the dimension lines; an icon shows only the
// beam, its supports and its loads, large enough to tell the cases apart in a list.
enum class CaseDetail { Icon, Full };

// Draws the case into `area`, centred, keeping its proportions.
void drawBeamCase(QPainter& painter, const QRectF& area, const BeamCase& beamCase, CaseDetail detail);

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

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string key_;
};

}  // namespace ostrel::singlebeam
