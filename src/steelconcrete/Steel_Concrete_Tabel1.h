#pragma once
// "组合柱相关表格": the tables from which the designer reads the composite modulus Esc (Picture2)
// and the conversion factor Kh2 (Picture1); one of them is shown at a time. A table without values
// shows a note in their place.
#include <QWidget>

#include "steelconcrete/steelconcrete_tables_data.h"

class QLabel;

namespace ostrel::steelconcrete {

class Steel_Concrete_Tabel1 final : public QWidget {
  Q_OBJECT
 public:
  explicit Steel_Concrete_Tabel1(QWidget* parent = nullptr);
  Steel_Concrete_Tabel1(const Steel_Concrete_Tabel1&) = delete;
  Steel_Concrete_Tabel1& operator=(const Steel_Concrete_Tabel1&) = delete;

  void showTable(ReferenceTableKind kind);

 private:
  QLabel* title_ = nullptr;
  QWidget* Picture1_ = nullptr;
  QWidget* Picture2_ = nullptr;
};

}  // namespace ostrel::steelconcrete
