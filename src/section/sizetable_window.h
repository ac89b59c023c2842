#pragma once
// A one-page size table window: the table with its sketch, a print button (Command2) and an exit
// button (Command1). The rectangular tube and welded H tables are such windows.
#include <QString>
#include <QWidget>

#include "section/sizetable_data.h"
#include "section/sizetable_drawing.h"

class QPushButton;

namespace ostrel::section {

struct OnePageTable {
  const char* objectName;
  QString title;
  SizeTable table;
  size_table_view::Sketch sketch;
  QString exitToolTip;  // empty: none
  bool escapeCloses;    // the exit button is also the cancel button
};

class OnePageTableWindow : public QWidget {
  Q_OBJECT
 public:
  explicit OnePageTableWindow(const OnePageTable& definition, QWidget* parent = nullptr);
  OnePageTableWindow(const OnePageTableWindow&) = delete;
  OnePageTableWindow& operator=(const OnePageTableWindow&) = delete;

  void Command1_Click();  // exit
  void Command2_Click();  // print the window

 private:
  void buildForm(const OnePageTable& definition);
  void connectEvents();

  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
};

}  // namespace ostrel::section
