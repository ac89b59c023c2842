#pragma once
// Building blocks of the section properties window's tabs: named labels, value labels with their
// caption and unit, input boxes, frames. Every control that the window names gets that objectName.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/fields.h"

namespace ostrel::section::section_form {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text);
// A result label: a sunken panel wide enough for the longest value text.
QLabel* makeValue(QWidget* parent, const char* name, int minWidth = 72);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& toolTip = QString(), int width = 46);
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& title);
QListWidget* makeList(QWidget* parent, const char* name, const std::vector<std::string>& rows);

// The selected row of a list, or -1. (The current row is not enough: a list that gets the focus by
// the keyboard makes its first row current without selecting it.)
int selectedRow(const QListWidget* list);

// caption | value | unit on one row of the grid, from column col on. The caption may be a named
// label of its own (captionName) when the window changes it later; captionLabel then receives it.
QLabel* addValueRow(QGridLayout* grid, int row, int col, const QString& caption, const char* valueName,
                    const QString& unit, const char* captionName = nullptr, QLabel** captionLabel = nullptr);

// Changes the text of a caption made by addValueRow; the screen reader's name of its value follows.
void setCaption(QLabel* caption, const QString& text);

// The caption and unit a value label was laid out with by addValueRow (empty for another label).
std::pair<QString, QString> valueCaption(QWidget* window, const char* valueName);

// A result table over value labels laid out by addValueRow: each label, named in order, shows the
// text its row gives, and keeps the caption and unit of its row for a screen reader.
template <class R>
ui::ResultTable<R> resultTable(QWidget& window, const std::vector<const char*>& names,
                               const std::vector<std::function<std::string(const R&)>>& texts) {
  std::vector<ui::ResultSpec<R>> specs;
  for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) {
    auto [caption, unit] = valueCaption(&window, names[i]);
    specs.push_back({names[i], caption, unit, texts[i], nullptr});
  }
  return ui::ResultTable<R>(window, std::move(specs));
}
// The same with each label showing one text member of R.
template <class R>
ui::ResultTable<R> memberResultTable(QWidget& window, const std::vector<const char*>& names,
                                     const std::vector<std::string R::*>& members) {
  std::vector<std::function<std::string(const R&)>> texts;
  for (auto m : members) texts.push_back([m](const R& r) { return r.*m; });
  return resultTable<R>(window, names, texts);
}

// The size-table windows opened from the tabs (created on first use, brought to the front).
void openRectTubeTable();    // Section_Tabel
void openRoundTubeTable();   // Section_Tabel2
void openWeldedHTable();     // Section_Tabel3
void openHotRolledHTable();  // the hot-rolled H and split-T table
// Hides Section_Tabel when it is open (nothing is loaded for it).
void hideRectTubeTable();

}  // namespace ostrel::section::section_form
