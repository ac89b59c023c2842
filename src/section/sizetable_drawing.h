#pragma once
// What the size-table windows show: a page is a title, a sketch of the section with the symbols
// its columns use, the table of sizes, and a note under it. The texts come from
// section/sizetable_data.h; this unit only lays them out and draws the sketch.
#include <QWidget>

#include "section/sizetable_data.h"

class QBoxLayout;
class QPushButton;
class QStackedWidget;

namespace ostrel::section::size_table_view {

// The section a page's symbols refer to.
enum class Sketch { RectTube, RoundTube, WeldedH, HotRolledH, SplitT };

// A sketch of the section, drawn to fit its widget, with the symbols of the table's columns.
class SketchWidget final : public QWidget {
 public:
  explicit SketchWidget(Sketch sketch, QWidget* parent = nullptr);
  Sketch sketch() const { return sketch_; }
  QSize sizeHint() const override { return {170, 190}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Sketch sketch_;
};

// One page as a widget named objectName: title, sketch beside a read-only table, note.
QWidget* buildPage(const SizeTablePage& page, Sketch sketch, const QString& objectName, QWidget* parent);

// Paging of a three-page holder: next on page 1 shows page 2, on page 2 page 3 (and disables
// next); previous goes back the same way (disabling previous on page 1); at either end nothing
// happens.
void showNextPage(QStackedWidget& holder, QPushButton& next, QPushButton& previous);
void showPreviousPage(QStackedWidget& holder, QPushButton& next, QPushButton& previous);

// The button row of a paged table window: previous (Command2), next (Command1), then print
// (Command4) and exit (Command3) at the right.
struct PagingButtons {
  QPushButton* next;
  QPushButton* previous;
  QPushButton* exit;
  QPushButton* print;
};
PagingButtons addPagingButtons(QWidget& window, QBoxLayout& column, const QString& exitCaption);

// The default and cancel buttons of a plain window: Enter presses the focused button or
// else the default one, Esc presses the cancel one. Either may be null.
void installDefaultAndCancel(QWidget& window, QPushButton* defaultButton, QPushButton* cancelButton);

}  // namespace ostrel::section::size_table_view
