#pragma once
// The list a sizing search offers to choose from: a window-modal dialog ("SizingList") over its window
// with a real list ("SizingTable": ↑↓ choose, Enter or a double click applies, Esc closes, read by a
// screen reader with its columns), a "选用" and a "关闭" button.
//
//   ui::ChoiceList list{.title = "锚栓选型", .prompt = "...", .headers = {"锚栓大小", "应力比"}};
//   list.rows.push_back({{"M24", "0.59"}, false, 1});       // cells; failed (red) or passed (blue) in column 1
//   ui::showChoiceList(*this, list, [this](int row) { ...apply row... });
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace ostrel::ui {

struct ChoiceRow {
  QStringList cells;
  std::optional<bool> failed = std::nullopt;  // the verdict colour of column `verdictColumn`
  int verdictColumn = -1;
};

struct ChoiceList {
  QString title;
  QString prompt;
  QStringList headers;
  std::vector<ChoiceRow> rows;
  int current = 0;  // the row chosen when the list opens
  QSize size = QSize(560, 170);
};

// Shows the list (replacing one the window already shows); apply(row) runs for the row chosen, then
// the list closes.
void showChoiceList(QWidget& owner, const ChoiceList& list, std::function<void(int row)> apply);

}  // namespace ostrel::ui
