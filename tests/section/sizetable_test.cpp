/*
 * Drives the four size-table windows (Section_Tabel, Section_Tabel2, Section_Tabel3,
 * Section_HotRolledH) through ui::openWindow and ui::findWindow. The TableWindows fixture owns a
 * FakeDialogs that each test scripts with answers and then reads for the messages shown and the
 * prints made. TearDown closes every top-level widget, so no window carries over between tests.
 * Three parameterized suites cover the paging of the two three-page windows, the caption, print,
 * exit and Esc behaviour shared by all four, and whether every QTableWidget matches
 * sizeTablePages. settle flushes deferred deletes, so a closed window is really gone before the
 * test looks for it again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <functional>
#include <string>

#include "section/Section_HotRolledH.h"
#include "section/Section_Tabel.h"
#include "section/Section_Tabel2.h"
#include "section/Section_Tabel3.h"
#include "section/sizetable_data.h"
#include "support/fake_dialogs.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel::section {
namespace {

// Delivers only the pending DeferredDelete events, so widgets scheduled for deletion are destroyed
// now. Without it, QPointer and findWindow would still see a closed window.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

template <class T>
QPushButton* button(T* w, const char* name) {
  // The template keyword is needed because T is a dependent type. The lookup searches all of w's
  // descendants by objectName.
  auto* b = w->template findChild<QPushButton*>(QString::fromLatin1(name));
  // A missing name is recorded as a failure, and nullptr is still returned to the caller.
  EXPECT_NE(b, nullptr) << name;
  return b;
}

// Opens a window by its type as the section window does, and closes whatever is left at the end.
class TableWindows : public ::testing::Test {
 protected:
  // Closing and then settling means a later test that opens the same window gets a fresh instance
  // that starts on page one.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    settle();
  }
  // A new fake is built with every test, so answers, messages and prints start empty each time.
  ui::FakeDialogs fake;
};

// ---- the two paged windows -------------------------------------------------------------------

struct Paged {
  const char* name;
  // Must return the same instance if the window is already open (see
  // OpenedAgainWhileOpenKeepsItsPage).
  std::function<QWidget*()> open;
  // Returns nullptr once the window has been closed and deleted.
  std::function<QWidget*()> find;
  // Holds the objectName of the QStackedWidget, while pages lists its three page widgets in
  // display order.
  const char* holder;
  const char* pages[3];
  // The handlers themselves, for a press that a disabled button would not pass on.
  std::function<void(QWidget*)> next, previous;
};

class PagedWindow : public TableWindows, public ::testing::WithParamInterface<Paged> {
 protected:
  QString shownPage(QWidget* w) {
    // A missing holder yields an empty name, so expectPage fails instead of crashing.
    auto* holder = w->findChild<QStackedWidget*>(QString::fromLatin1(GetParam().holder));
    return holder ? holder->currentWidget()->objectName() : QString();
  }
  // page is 1-based and indexes pages[page - 1]. Command2 is "previous" and Command1 is "next".
  void expectPage(QWidget* w, int page, bool previousEnabled, bool nextEnabled) {
    EXPECT_EQ(shownPage(w), QString::fromLatin1(GetParam().pages[page - 1])) << "page " << page;
    EXPECT_EQ(button(w, "Command2")->isEnabled(), previousEnabled) << "page " << page;
    EXPECT_EQ(button(w, "Command1")->isEnabled(), nextEnabled) << "page " << page;
  }
};

// Walks forward to page three and back to page one, checking at each step which button is enabled.
TEST_P(PagedWindow, NextAndPreviousWalkThePagesAndStopAtTheEnds) {
  QWidget* w = GetParam().open();
  EXPECT_EQ(button(w, "Command1")->text(), QStringLiteral("下一页>>"));
  EXPECT_EQ(button(w, "Command2")->text(), QStringLiteral("<<上一页"));
  expectPage(w, 1, false, true);

  auto next = [&] { button(w, "Command1")->click(); };
  auto previous = [&] { button(w, "Command2")->click(); };
  next();
  expectPage(w, 2, true, true);
  next();
  expectPage(w, 3, true, false);
  // On the last page the handler changes nothing (the disabled button would not even call it).
  GetParam().next(w);
  expectPage(w, 3, true, false);
  previous();
  expectPage(w, 2, true, true);
  previous();
  expectPage(w, 1, false, true);
  GetParam().previous(w);  // on the first page likewise
  expectPage(w, 1, false, true);
}

// Closing resets the paging: after close and settle, openWindow builds a new window on page one.
TEST_P(PagedWindow, ReopenedAfterClosingStartsOnPageOne) {
  QWidget* w = GetParam().open();
  button(w, "Command1")->click();
  button(w, "Command1")->click();
  expectPage(w, 3, true, false);
  w->close();
  settle();
  // findWindow returns nullptr, which proves the window was destroyed and not just hidden.
  EXPECT_EQ(GetParam().find(), nullptr);

  w = GetParam().open();
  expectPage(w, 1, false, true);
}

TEST_P(PagedWindow, OpenedAgainWhileOpenKeepsItsPage) {
  QWidget* w = GetParam().open();
  button(w, "Command1")->click();
  // Opening an open window returns that same instance without resetting it to page one.
  EXPECT_EQ(GetParam().open(), w);
  expectPage(w, 2, true, true);
}

// Test names come from the index because the name fields hold non-Latin text.
INSTANTIATE_TEST_SUITE_P(
    SizeTables, PagedWindow,
    ::testing::Values(Paged{"Section_Tabel2",
                            [] { return ui::openWindow<Section_Tabel2>(); },
                            [] { return ui::findWindow<Section_Tabel2>(); },
                            "Image1",
                            {"Image2", "Image3", "Image4"},
                            [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); },
                            [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }},
                      Paged{"Section_热轧H型钢",
                            [] { return ui::openWindow<Section_HotRolledH>(); },
                            [] { return ui::findWindow<Section_HotRolledH>(); },
                            "Picture1",
                            {"Picture2", "Picture3", "Picture4"},
                            [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); },
                            [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.index == 0 ? "RoundTubes" : "HotRolledH"); });

// ---- what all four share: print, exit, captions -----------------------------------------------

struct Window {
  const char* name;
  std::function<QWidget*()> open;
  std::function<QWidget*()> find;
  // A UTF-16 literal, so it can go straight into QString::fromUtf16.
  const char16_t* caption;
  const char* exitButton;
  const char16_t* exitText;
  const char* printButton;
  // Whether the exit button is the default push button; false only for the hot-rolled window.
  bool exitIsDefault;
  // Whether Escape closes the window, which is true only for the two tube windows.
  bool exitIsCancel;
};

// Indexed by the position in the Values list below, so the order of the two lists must match.
const char* const kWindowNames[] = {"RectTubes", "RoundTubes", "WeldedH", "HotRolledH"};

class AnyTableWindow : public TableWindows, public ::testing::WithParamInterface<Window> {};

TEST_P(AnyTableWindow, ShowsItsCaptionAndButtons) {
  const auto& c = GetParam();
  QWidget* w = c.open();
  EXPECT_EQ(w->objectName(), QString::fromUtf8(c.name));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf16(c.caption));
  EXPECT_EQ(button(w, c.exitButton)->text(), QString::fromUtf16(c.exitText));
  EXPECT_EQ(button(w, c.exitButton)->isDefault(), c.exitIsDefault);
  EXPECT_EQ(button(w, c.printButton)->text(), QStringLiteral("界面打印&P"));
}

// The scripted answers are used in order: No for the first press, Yes for the second.
TEST_P(AnyTableWindow, PrintAsksFirstAndPrintsOnlyOnYes) {
  const auto& c = GetParam();
  QWidget* w = c.open();
  fake.answers = {ui::Answer::No, ui::Answer::Yes};
  button(w, c.printButton)->click();
  EXPECT_EQ(fake.prints, 0);
  ASSERT_EQ(fake.messages.size(), 1u);
  const auto& asked = fake.lastMessage();
  EXPECT_EQ(asked.text, QStringLiteral("确定要打印此界面吗？"));
  EXPECT_EQ(asked.title, QStringLiteral("提示"));
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  // The question defaults to No, so pressing Enter does not print.
  EXPECT_EQ(asked.defaultButton, ui::Answer::No);

  button(w, c.printButton)->click();
  EXPECT_EQ(fake.prints, 1);
  // After printing, findWindow still finds the same window.
  EXPECT_EQ(c.find(), w);  // printing leaves the window open
}

// Exit must close and delete the window without asking anything, so no message is recorded.
TEST_P(AnyTableWindow, ExitClosesAndUnloadsTheWindow) {
  const auto& c = GetParam();
  QPointer<QWidget> w = c.open();
  button(w.data(), c.exitButton)->click();
  settle();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(c.find(), nullptr);
  EXPECT_TRUE(fake.messages.empty());
}

TEST_P(AnyTableWindow, EscLeavesOnlyWhereExitIsTheCancelButton) {
  const auto& c = GetParam();
  QPointer<QWidget> w = c.open();
  // Emits activated on each shortcut bound to Escape rather than sending a key event, so focus
  // does not matter. Windows with no such shortcut stay open.
  for (auto* shortcut : w->findChildren<QShortcut*>())
    if (shortcut->key() == QKeySequence(Qt::Key_Escape)) emit shortcut->activated();
  settle();
  EXPECT_EQ(w.isNull(), c.exitIsCancel);
}

INSTANTIATE_TEST_SUITE_P(
    SizeTables, AnyTableWindow,
    ::testing::Values(Window{"Section_Tabel", [] { return ui::openWindow<Section_Tabel>(); },
                             [] { return ui::findWindow<Section_Tabel>(); }, u"矩形管规格表", "Command1", u"退  出 &E",
                             "Command2", true, true},
                      Window{"Section_Tabel2", [] { return ui::openWindow<Section_Tabel2>(); },
                             [] { return ui::findWindow<Section_Tabel2>(); }, u"圆钢管通用规格表", "Command3",
                             u"退   出 &E", "Command4", true, true},
                      Window{"Section_Tabel3", [] { return ui::openWindow<Section_Tabel3>(); },
                             [] { return ui::findWindow<Section_Tabel3>(); }, u"高频H型钢规格表", "Command1",
                             u"退  出 &E", "Command2", true, false},
                      Window{"Section_热轧H型钢", [] { return ui::openWindow<Section_HotRolledH>(); },
                             [] { return ui::findWindow<Section_HotRolledH>(); }, u"热轧H型钢和剖分T型钢规格",
                             "Command3", u"退 出 &E", "Command4", false, false}),
    [](const auto& caseInfo) { return std::string(kWindowNames[caseInfo.index]); });

// ---- fixed texts and contents -------------------------------------------------------------------

TEST_F(TableWindows, RoundTubeNotesReadAsThreeLabels) {
  auto* w = ui::openWindow<Section_Tabel2>();
  // The three notes sit in three separate labels, each with a fixed text.
  const std::pair<const char*, QString> notes[] = {
      {"Label1", QStringLiteral("注：钢管的通常长度：热轧钢管为3-12.5M；")},
      {"Label2", QStringLiteral("焊接钢管：当30mm≤D≤70mm时为3-10M；")},
      {"Label3", QStringLiteral("当D＞70mm时为4-10M。")}};
  for (const auto& [name, text] : notes) {
    auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text);
  }
}

TEST_F(TableWindows, HotRolledNotesAreOneCaptionWithTheirBlanks) {
  auto* w = ui::openWindow<Section_HotRolledH>();
  auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(label, nullptr);
  // The runs of 14, 8 and 42 blanks between the notes are part of the expected caption and must
  // match exactly.
  const QString expected = QStringLiteral("注：1、“#”表示的规格为非常用规格。") + QString(14, u' ') +
                           QStringLiteral("2、“*”表示的规格，目前国内尚未生产。") + QString(8, u' ') +
                           QStringLiteral("3、型号属同一范围的产品，其内侧尺寸高度是一致的。") + QString(42, u' ') +
                           QStringLiteral("4、以上数据均取自《热轧H型钢和剖分T型钢》GB/T 11263-1998。");
  EXPECT_EQ(label->text(), expected);
  // Each note on its own line: the label is four lines high.
  EXPECT_GE(label->sizeHint().height(), 4 * label->fontMetrics().lineSpacing());
}

struct Contents {
  const char* name;
  std::function<QWidget*()> open;
  SizeTable table;
  // Gives the page names in order; each table widget is named after its page plus "_Table".
  std::vector<const char*> pages;
};

class TableContents : public TableWindows, public ::testing::WithParamInterface<Contents> {};

// For each page, checks the table's size, its headers, and its first and last rows against
// sizeTablePages. Inner rows are not compared.
TEST_P(TableContents, EveryPageShowsItsWholeTable) {
  const auto& c = GetParam();
  QWidget* w = c.open();
  const auto pages = sizeTablePages(c.table);
  ASSERT_EQ(pages.size(), c.pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    auto* table = w->findChild<QTableWidget*>(QString::fromLatin1(c.pages[i]) + QStringLiteral("_Table"));
    ASSERT_NE(table, nullptr) << c.pages[i];
    // Row and column counts are asserted before indexing, so a short table stops the test rather
    // than reading past the end.
    ASSERT_EQ(table->rowCount(), static_cast<int>(pages[i].rows.size()));
    ASSERT_EQ(table->columnCount(), static_cast<int>(pages[i].headers.size()));
    const int last = table->rowCount() - 1;
    for (int col = 0; col < table->columnCount(); ++col) {
      const auto k = static_cast<std::size_t>(col);
      EXPECT_EQ(table->horizontalHeaderItem(col)->text(), ui::q(pages[i].headers[k]));
      EXPECT_EQ(table->item(0, col)->text(), ui::q(pages[i].rows.front()[k]));
      EXPECT_EQ(table->item(last, col)->text(), ui::q(pages[i].rows.back()[k]));
    }
    // Only the first cell's flags are tested for being read-only.
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SizeTables, TableContents,
    ::testing::Values(
        Contents{"RectTubes", [] { return ui::openWindow<Section_Tabel>(); }, SizeTable::RectTube, {"Picture1"}},
        Contents{"RoundTubes",
                 [] { return ui::openWindow<Section_Tabel2>(); },
                 SizeTable::RoundTube,
                 {"Image2", "Image3", "Image4"}},
        Contents{"WeldedH", [] { return ui::openWindow<Section_Tabel3>(); }, SizeTable::WeldedH, {"Picture1"}},
        Contents{"HotRolledH",
                 [] { return ui::openWindow<Section_HotRolledH>(); },
                 SizeTable::HotRolledH,
                 {"Picture2", "Picture3", "Picture4"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace ostrel::section
