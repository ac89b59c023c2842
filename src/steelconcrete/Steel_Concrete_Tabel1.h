#pragma once
// "组合柱相关表格": the office's own tables of the composite modulus Esc (Picture2) and the conversion
// factor Kh2 (Picture1), one shown at a time, for one steel grade at a time: a row per concrete
// class, a column per value of αs (the first row holds the αs of each column).
//
//   the user types the values in once        -> kept at once in the tables file of the user
//   a click on a value                       -> the value goes to Esc or Kh2 of the circular page
//   Esc or the close button                  -> closes the window
//   the print button                         -> prints the window with the table shown
//
// The program ships no values; a missing or damaged tables file gives empty tables.
#include <QString>
#include <QWidget>
#include <functional>

#include "steelconcrete/steelconcrete_tables_data.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace ostrel::steelconcrete {

class Steel_Concrete_Tabel1 final : public QWidget {
  Q_OBJECT
 public:
  explicit Steel_Concrete_Tabel1(QWidget* parent = nullptr);
  Steel_Concrete_Tabel1(const Steel_Concrete_Tabel1&) = delete;
  Steel_Concrete_Tabel1& operator=(const Steel_Concrete_Tabel1&) = delete;

  void showTable(ReferenceTableKind kind);
  // Where a clicked value goes: the table it was read from and its text.
  void setPick(std::function<void(ReferenceTableKind, const QString&)> pick) { pick_ = std::move(pick); }
  const ReferenceTables& tables() const { return tables_; }

  // The tables file: <per-user application data folder>/steelconcrete-tables.txt.
  static QString tablesFilePath();
  // Tests keep the file away from the user's folder; an empty path restores the real one.
  static void setTablesFilePath(const QString& path);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildTable(ReferenceTableKind kind);
  QTableWidget* grid(ReferenceTableKind kind) const;
  void fill();
  void cellEdited(ReferenceTableKind kind, QTableWidgetItem* item);
  void cellClicked(ReferenceTableKind kind, int row, int column);
  std::string& cell(ReferenceTableKind kind, int row, int column);
  void save();

  ReferenceTables tables_;
  std::function<void(ReferenceTableKind, const QString&)> pick_;
  ReferenceTableKind kind_ = ReferenceTableKind::CompositeModulus;
  bool filling_ = false;
  QLabel* title_ = nullptr;
  QComboBox* grade_ = nullptr;
  QWidget* Picture1_ = nullptr;
  QWidget* Picture2_ = nullptr;
  QTableWidget* modulusGrid_ = nullptr;
  QTableWidget* factorGrid_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace ostrel::steelconcrete
