#pragma once
// The composite section as the window shows it: slab be × hc1 on a haunch hc2 over the H steel
// beam with its two flanges, all in the proportions of the entered dimensions; near a support the
// slab's top reinforcement; after a calculation the neutral axis at its computed depth.
#include <optional>

#include "combinbeam/combinbeam_calc.h"

class QPainter;
class QRectF;

namespace ostrel::combinbeam {

struct CompositeDrawing {
  CompositeInput section;
  // Depth of the neutral axis below the slab top, mm; nothing before a calculation of this section.
  std::optional<double> neutralAxisDepth;
};

void drawCompositeSection(QPainter& p, const QRectF& area, const CompositeDrawing& d);

}  // namespace ostrel::combinbeam
