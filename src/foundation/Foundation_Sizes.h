#pragma once
// The list of the smallest footing plans that pass the bearing checks, one per proportion (the typed
// L / B and a square), each with the pressures, the effective height and the bars that size gives.
// Arrow keys choose, Enter or a double click applies the chosen size to the footing window and
// closes the list, Esc closes it without a change.
#include <QDialog>
#include <functional>
#include <vector>

#include "foundation/footing_calc.h"

class QListWidget;

namespace ostrel::foundation {

class Foundation_Sizes final : public QDialog {
  Q_OBJECT
 public:
  // sizes: the plans found (may be empty); notFound: a line for each proportion that found none.
  Foundation_Sizes(QWidget* parent, std::vector<SizedFooting> sizes, const std::vector<std::string>& notFound,
                   std::function<void(const SizedFooting&)> apply);

  QListWidget* list() const { return list_; }

 private:
  void applyRow(int row);

  std::vector<SizedFooting> sizes_;
  std::function<void(const SizedFooting&)> apply_;
  QListWidget* list_ = nullptr;
};

}  // namespace ostrel::foundation
