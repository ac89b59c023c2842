#pragma once
// The code provisions window "规范规定": the clauses of CECS 102:2002 on end-plate joints that the
// splice joint check follows.
#include <QDialog>

namespace ostrel::joint {

class Joint_Standard0 final : public QDialog {
  Q_OBJECT
 public:
  explicit Joint_Standard0(QWidget* parent = nullptr);
  Joint_Standard0(const Joint_Standard0&) = delete;
  Joint_Standard0& operator=(const Joint_Standard0&) = delete;
};

}  // namespace ostrel::joint
