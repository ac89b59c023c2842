// Opening projects from outside the calculators: a file given to the program, dropped on the
// launcher, chosen from the recent-projects list or handed over by a second start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <cstring>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "anchor/Anchor_Main.h"
#include "app/collect_Form1.h"
#include "app/command_line.h"
#include "app/project_files.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "beam/beam_Form1.h"
#include "combinbeam/CombinBeam0.h"
#include "common/records.h"
#include "foundation/Foundation_Main.h"
#include "joint/Joint_Main.h"
#include "singlebeam/SingleBeam_main.h"
#include "steelconcrete/Steel_Concrete.h"
#include "support/fake_dialogs.h"
#include "ui/files.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// The whole test program keeps its settings (the recent-projects list) in a folder of its own, so no
// test reads or changes the user's list, and parallel test programs do not share one.
class PrivateSettings : public ::testing::Environment {
 public:
  // As a global environment, its SetUp runs once before any test. Both the native and the INI
  // user-scope settings are pointed at the temporary folder.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  // The folder is removed when gtest deletes the environment after the last test.
  QTemporaryDir dir_;
};
// gtest takes ownership of the environment. The pointer is kept only so the call runs during
// static initialisation, which comes before the tests run.
[[maybe_unused]] const auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

// Runs pending events once, then delivers DeferredDelete events, so queued opens happen and closed
// windows go.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until `done` holds or two seconds pass.
bool waitFor(const std::function<bool()>& done) {
  // Polls in slices of 20 ms.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // done is checked once more after the loop, so a condition that became true in the last slice
  // still counts.
  return done();
}

// Returns the first visible top-level widget with this object name, or null. A window hidden but
// not yet deleted is not returned.
QWidget* topLevel(const char* objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::fromLatin1(objectName) && w->isVisible()) return w;
  return nullptr;
}

// A name no running program and no other test uses.
QString testServerName() {
  // The process id and a counter separate the names: process 4242 gets names ending in -4242-1,
  // then -4242-2, and so on.
  static int next = 0;
  return QStringLiteral("OstrelTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++next);
}

// The file is flushed and closed by the QFile destructor when the helper returns.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Null while the window is not loaded, so the tests also use it to check whether a window is
// alive.
template <class W>
const ui::FieldTable* tableOf() {
  W* w = ui::findWindow<W>();
  return w ? &w->fieldTable() : nullptr;
}

// Each calculator that saves projects: the launcher button that opens it, its window, its save button.
struct Kind {
  Module module;
  const char* launcherButton;
  const char* window;
  const char* saveButton;
  const ui::FieldTable* (*table)();
};
// The order matters. Tests use kKinds[0] as the beam, [1] as the single-span beam, [2] as the
// joint and [3] as the anchor. The mismatch test pairs saved[i] with kKinds[i].
const Kind kKinds[] = {
    {Module::Beam, "Command1", "beam_Form1", "Command6", &tableOf<beam::beam_Form1>},
    {Module::SingleBeam, "Command7", "SingleBeam_main", "Command5", &tableOf<singlebeam::SingleBeam_main>},
    {Module::Joint, "Command3", "Joint_Main", "Command5", &tableOf<joint::Joint_Main>},
    {Module::Anchor, "Command4", "Anchor_Main", "Command6", &tableOf<anchor::Anchor_Main>},
    {Module::Foundation, "Command6", "Foundation_Main", "Command5", &tableOf<foundation::Foundation_Main>},
    {Module::CombinBeam, "Command9", "CombinBeam0", "Command6", &tableOf<combinbeam::CombinBeam0>},
    {Module::SteelConcrete, "Command10", "Steel_Concrete", "Command10", &tableOf<steelconcrete::Steel_Concrete>},
};

// The steel-concrete window opens with Command11, since its save button is Command10. The beam,
// anchor and composite beam windows use Command7, and the rest use Command6.
const char* openButton(const Kind& kind) {
  if (kind.module == Module::SteelConcrete) return "Command11";
  const bool seventh =
      kind.module == Module::Beam || kind.module == Module::Anchor || kind.module == Module::CombinBeam;
  return seventh ? "Command7" : "Command6";
}

// The first saved text box of a window: the test writes its own text there before saving.
const char* firstSavedTextBox(const ui::FieldTable& table) {
  const char* name = nullptr;
  // Starts above any expected position, so the first saved field found replaces it.
  int position = 1 << 30;
  for (const auto& spec : table.specs()) {
    if (spec.recordPosition > 0 && spec.recordPosition < position &&
        qobject_cast<QLineEdit*>(table.widget(spec.objectName))) {
      name = spec.objectName;
      position = spec.recordPosition;
    }
  }
  return name;
}

class OpeningProjects : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Clears the recent-projects list before each test. Because of the redirected path, only the
    // test folder is touched.
    QSettings(QSettings::UserScope, QStringLiteral("Ostrel"), QStringLiteral("Ostrel")).clear();
    // Shown so the launcher takes part in drops and so tests can check that it stays visible.
    launcher.show();
  }
  void TearDown() override {
    // The launcher is closed as well; the fixture still owns and destroys it.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    settle();
  }

  // Saves a project from the kind's window (opened from the launcher) with the test's text in its
  // first saved text box, and gives the window's fields as the window's own open button, answered
  // through the dialog, restores that file into a fresh window. The window is closed afterwards.
  std::vector<std::string> saveProject(const Kind& kind, const QString& path, const char** changed = nullptr) {
    // Opens the window from its launcher button. The test fails when the window is not visible or
    // its field table is missing, and null is returned unless the table is there.
    auto openFresh = [&]() -> QWidget* {
      launcher.findChild<QPushButton*>(QString::fromLatin1(kind.launcherButton))->click();
      QWidget* window = topLevel(kind.window);
      if (!window || !kind.table()) ADD_FAILURE() << kind.window << " did not open";
      return kind.table() ? window : nullptr;
    };
    // After a close and a settle the field table must be gone, so the next opening starts from
    // defaults.
    auto closeIt = [&](QWidget* window) {
      window->close();
      settle();
      EXPECT_EQ(kind.table(), nullptr) << kind.window << " stayed loaded";
    };
    QWidget* window = openFresh();
    if (!window) return {};
    const char* box = firstSavedTextBox(*kind.table());
    if (!box) {
      ADD_FAILURE() << kind.window << " has no saved text box";
      return {};
    }
    // Chinese characters, a space and digits, so the round trip covers non-ASCII text.
    qobject_cast<QLineEdit*>(kind.table()->widget(box))->setText(QStringLiteral("测试 4321"));
    if (changed) *changed = box;
    // The fake answers the save dialog with this path.
    fake.savePaths.push_back(path);
    window->findChild<QPushButton*>(QString::fromLatin1(kind.saveButton))->click();
    closeIt(window);

    window = openFresh();
    if (!window) return {};
    fake.openPaths.push_back(path);
    window->findChild<QPushButton*>(QString::fromLatin1(openButton(kind)))->click();
    // The restored fields are the reference that later opens in other ways must match.
    const std::vector<std::string> restored = kind.table()->recordFields();
    EXPECT_EQ(kind.table()->text(box), QStringLiteral("测试 4321"));
    closeIt(window);
    // An empty result means an earlier failure, and callers assert that it is not empty.
    return restored;
  }

  QTemporaryDir dir;
  ui::FakeDialogs fake;
  collect_Form1 launcher;
};

TEST_F(OpeningProjects, EachRecordOpensInItsOwnCalculatorWithItsTexts) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.window);
    const QString path = dir.filePath(QString::fromLatin1(kind.window) + QStringLiteral(".kvr"));
    const char* box = nullptr;
    const auto saved = saveProject(kind, path, &box);
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(QFile::exists(path));
    // The module is read from the saved file alone, with no window involved.
    EXPECT_EQ(projectModule(path), kind.module);

    // Counted before the open, so a good file must add no message and no file dialog.
    const size_t messages = fake.messages.size();
    const size_t dialogsShown = fake.fileFilters.size();
    EXPECT_TRUE(openProjectFile(path));
    QWidget* window = topLevel(kind.window);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(kind.table(), nullptr);
    EXPECT_EQ(kind.table()->recordFields(), saved);
    EXPECT_EQ(kind.table()->text(box), QStringLiteral("测试 4321"));
    EXPECT_EQ(fake.messages.size(), messages);         // no message on a good file
    EXPECT_EQ(fake.fileFilters.size(), dialogsShown);  // and no open dialog asked
    EXPECT_TRUE(launcher.isVisible());
    // Only that calculator opened.
    for (const Kind& other : kKinds)
      if (&other != &kind) {
        EXPECT_EQ(topLevel(other.window), nullptr) << other.window;
      }
    window->close();
    settle();
  }
}

// A record of each calculator opened in the window of each other one: the window refuses it and
// names the calculator whose window opens it, as that window's status bar names it ("Kelvra之<name>").
TEST_F(OpeningProjects, ARecordOpenedInAnotherCalculatorNamesItsOwn) {
  // Filled in kKinds order, so saved[i] belongs to kKinds[i].
  std::vector<std::pair<QString, QString>> saved;  // path, name of the calculator that saved it
  for (const Kind& kind : kKinds) {
    const QString path = dir.filePath(QString::fromLatin1(kind.window) + QStringLiteral(".kvr"));
    launcher.findChild<QPushButton*>(QString::fromLatin1(kind.launcherButton))->click();
    QWidget* window = topLevel(kind.window);
    ASSERT_NE(window, nullptr) << kind.window;
    fake.savePaths.push_back(path);
    window->findChild<QPushButton*>(QString::fromLatin1(kind.saveButton))->click();
    ASSERT_TRUE(QFile::exists(path)) << kind.window;
    auto* panel = window->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel5"));
    ASSERT_NE(panel, nullptr) << kind.window;
    ASSERT_TRUE(panel->text().startsWith(QStringLiteral("Kelvra之")));
    // The status panel text after the prefix is the calculator name that the mismatch message must
    // quote.
    saved.emplace_back(path, panel->text().mid(QStringLiteral("Kelvra之").size()));
    window->close();
    settle();
  }
  for (const Kind& kind : kKinds) {
    launcher.findChild<QPushButton*>(QString::fromLatin1(kind.launcherButton))->click();
    QWidget* window = topLevel(kind.window);
    ASSERT_NE(window, nullptr) << kind.window;
    // A refused open must leave every record field as it was before.
    const std::vector<std::string> before = kind.table()->recordFields();
    for (size_t i = 0; i < saved.size(); ++i) {
      if (&kKinds[i] == &kind) continue;
      SCOPED_TRACE(std::string(kind.window) + " <- " + kKinds[i].window);
      const size_t messages = fake.messages.size();
      fake.openPaths.push_back(saved[i].first);
      window->findChild<QPushButton*>(QString::fromLatin1(openButton(kind)))->click();
      ASSERT_EQ(fake.messages.size(), messages + 1);
      EXPECT_EQ(fake.lastMessage().text, QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「") + saved[i].second +
                                             QStringLiteral("」的工程文件。"));
      EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件打开错误"));
      EXPECT_EQ(kind.table()->recordFields(), before);
    }
    window->close();
    settle();
  }
}

// openProjectFile gives the path to the window's open flow once. A later open of the same window
// must show the dialog again.
TEST_F(OpeningProjects, ThePathIsForgottenOnceTheOpenFlowTookIt) {
  const QString path = dir.filePath(QStringLiteral("beam.kvr"));
  saveProject(kKinds[0], path);
  ASSERT_TRUE(openProjectFile(path));
  // The next open asks with the dialog again (the fake answers with a cancel).
  const size_t dialogsShown = fake.fileFilters.size();
  ui::findWindow<beam::beam_Form1>()->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
  // One more recorded filter means the dialog was shown. With no open path queued, the fake
  // cancels it.
  EXPECT_EQ(fake.fileFilters.size(), dialogsShown + 1);
}

TEST_F(OpeningProjects, AFileThatIsNoRecordOfACalculatorGetsTheUnreadableMessage) {
  // A valid record whose last character is replaced by a tag that no calculator knows.
  std::string foreign = buildRecord({"基础", "1.5", "2.0"});
  foreign.pop_back();
  foreign += "Unknown";  // a tag no calculator knows
  const struct {
    const char* name;
    QByteArray bytes;
    bool create;
  } cases[] = {
      {"missing.kvr", {}, false},
      {"empty.kvr", {}, true},
      {"plain.kvr", "no separator here", true},
      {"nul.kvr", QByteArray("SB\x01\0\x01", 5), true},
      {"foreign.kvr", QByteArray::fromStdString(foreign), true},
      {"toomany.kvr", QByteArray(60, '\x01') + "SB", true},
  };
  // Each case covers one kind of unreadable file: a missing file, an empty file, a file with no
  // separator, NUL bytes, an unknown tag, and 60 separators. Each must be rejected by
  // projectModule and openProjectFile with one exclamation message, and no calculator window may
  // open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    if (c.create) writeBytes(path, c.bytes);
    const size_t before = fake.messages.size();
    EXPECT_FALSE(projectModule(path).has_value());
    EXPECT_FALSE(openProjectFile(path));
    ASSERT_EQ(fake.messages.size(), before + 1);
    EXPECT_EQ(fake.lastMessage().text, QStringLiteral("无法打开该文件，文件已损坏或不是工程文件。"));
    EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件打开错误"));
    EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
    for (const Kind& kind : kKinds) EXPECT_EQ(topLevel(kind.window), nullptr) << kind.window;
  }
  EXPECT_TRUE(recentProjects().isEmpty());  // nothing that failed to open is listed
}

// Sends a drag of the given files over the launcher and drops it; true when the launcher took it.
bool dropOnLauncher(collect_Form1& launcher, const QStringList& files) {
  // The drag carries the files as local-file URLs, as a file manager sends them.
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& f : files) urls << QUrl::fromLocalFile(f);
  data.setUrls(urls);
  const QPoint at = launcher.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&launcher, &enter);
  // As with a real drag, no drop follows a refused drag enter, and a refused drag enter returns
  // false.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&launcher, &drop);
  // Lets the open that the drop queued run before the result is read.
  settle();
  return drop.isAccepted();
}

TEST_F(OpeningProjects, AProjectDroppedOnTheLauncherOpensInItsCalculator) {
  // A space, Chinese characters and an upper-case extension, so the launcher's file test must
  // accept names like these.
  const QString path = dir.filePath(QStringLiteral("节点 J1.KVR"));
  const auto saved = saveProject(kKinds[2], path);
  ASSERT_EQ(topLevel("Joint_Main"), nullptr);
  EXPECT_TRUE(launcher.acceptDrops());
  EXPECT_TRUE(dropOnLauncher(launcher, {path}));
  // Waited for, because the window may open later through the event loop.
  ASSERT_TRUE(waitFor([] { return topLevel("Joint_Main") != nullptr; }));
  EXPECT_EQ(kKinds[2].table()->recordFields(), saved);

  // Anything but a project file is refused at the door.
  const QString text = dir.filePath(QStringLiteral("notes.txt"));
  writeBytes(text, "x");
  // A text file is refused at drag enter, so no drop is sent.
  EXPECT_FALSE(dropOnLauncher(launcher, {text}));
}

TEST_F(OpeningProjects, RecentListKeepsTheLastEightNewestFirstWithoutRepeats) {
  QStringList paths;
  // Ten paths are added in order. Only the last eight stay, newest first: p10 down to p3, at
  // indices 9 to 2.
  for (int i = 1; i <= 10; ++i) paths << dir.filePath(QStringLiteral("p%1.kvr").arg(i));
  for (const QString& p : paths) addRecentProject(p);
  QStringList expected;
  for (int i = 9; i >= 2; --i) expected << paths[i];
  EXPECT_EQ(recentProjects(), expected);

  // Used again, a listed file moves to the top, once.
  addRecentProject(paths[5]);
  // Adding p6 (index 5) again removes it from its place and puts it first. The list keeps eight
  // entries.
  expected.removeAll(paths[5]);
  expected.prepend(paths[5]);
  EXPECT_EQ(recentProjects(), expected);
  ASSERT_EQ(recentProjects().size(), kMaxRecentProjects);

  // Kept in the user's settings: a fresh settings object reads the same list.
  const QSettings stored(QSettings::UserScope, QStringLiteral("Ostrel"), QStringLiteral("Ostrel"));
  // The list is stored under this key as a string list.
  EXPECT_EQ(stored.value(QStringLiteral("RecentProjects/files")).toStringList(), expected);
}

TEST_F(OpeningProjects, EveryProjectOpenedOrSavedInAnyWindowGoesToTheTopOfTheMenu) {
  const QString beamPath = dir.filePath(QStringLiteral("beam.kvr"));
  const QString anchorPath = dir.filePath(QStringLiteral("anchor.kvr"));
  // Saving alone puts the file at the top of the list.
  saveProject(kKinds[0], beamPath);
  EXPECT_EQ(recentProjects(), QStringList{beamPath});
  saveProject(kKinds[3], anchorPath);
  EXPECT_EQ(recentProjects(), (QStringList{anchorPath, beamPath}));

  // Opened through a window's own open button, with the dialog.
  launcher.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  fake.openPaths.push_back(beamPath);
  ui::findWindow<beam::beam_Form1>()->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
  // Opening through a window's own open button moves the beam file back to the top.
  EXPECT_EQ(recentProjects(), (QStringList{beamPath, anchorPath}));

  // A cancelled save or a mismatched open changes nothing.
  ui::findWindow<beam::beam_Form1>()->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
  fake.openPaths.push_back(anchorPath);
  // The anchor file opened in the beam window is refused, and the list order stays the same.
  ui::findWindow<beam::beam_Form1>()->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「柱脚锚栓设计」的工程文件。"));
  EXPECT_EQ(recentProjects(), (QStringList{beamPath, anchorPath}));

  // The menu is rebuilt from the stored list. Each item shows an "&n " mnemonic prefix and the
  // path with native separators.
  launcher.refreshRecentMenu();
  auto* first = launcher.findChild<QAction*>(QStringLiteral("recent1"));
  auto* second = launcher.findChild<QAction*>(QStringLiteral("recent2"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(beamPath));
  EXPECT_EQ(second->text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(anchorPath));
  // Two files give exactly two items.
  EXPECT_EQ(launcher.findChild<QAction*>(QStringLiteral("recent3")), nullptr);
  // With OSTREL_SCREENSHOT_DIR set, the file menu and its list are saved there to look at.
  if (const char* shots = std::getenv("OSTREL_SCREENSHOT_DIR")) {
    const QDir out(QString::fromLocal8Bit(shots));
    launcher.findChild<QMenu*>(QStringLiteral("file"))
        ->grab()
        .save(out.filePath(QStringLiteral("launcher_file_menu.png")));
    launcher.findChild<QMenu*>(QStringLiteral("recent"))
        ->grab()
        .save(out.filePath(QStringLiteral("launcher_recent_menu.png")));
  }

  // The anchor item opens the anchor window with its project.
  second->trigger();
  // The item opens the anchor window and moves its file back to the top.
  EXPECT_NE(topLevel("Anchor_Main"), nullptr);
  EXPECT_EQ(recentProjects().first(), anchorPath);
}

TEST_F(OpeningProjects, AnEmptyRecentListShowsOneDisabledItem) {
  // With the list cleared in SetUp, the menu holds only a disabled placeholder item.
  launcher.refreshRecentMenu();
  auto* menu = launcher.findChild<QMenu*>(QStringLiteral("recent"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("最近打开的工程(&R)"));
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("（无）"));
  EXPECT_FALSE(menu->actions().first()->isEnabled());
}

TEST_F(OpeningProjects, AVanishedFileIsDroppedFromTheListWithANote) {
  const QString kept = dir.filePath(QStringLiteral("kept.kvr"));
  saveProject(kKinds[0], kept);
  // The ampersand must appear doubled in the item text, so it is not taken as a mnemonic. The file
  // is never created.
  const QString gone = dir.filePath(QStringLiteral("gone & lost.kvr"));
  addRecentProject(gone);
  launcher.refreshRecentMenu();
  auto* item = launcher.findChild<QAction*>(QStringLiteral("recent1"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(dir.path()) + QDir::separator() +
                              QStringLiteral("gone && lost.kvr"));
  const size_t before = fake.messages.size();
  // Choosing a missing file shows one exclamation message naming it, removes it from the list,
  // keeps the other entries and opens no window.
  item->trigger();
  ASSERT_EQ(fake.messages.size(), before + 1);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("文件已不存在，已从最近打开的工程列表中删除：") + gone);
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("文件打开错误"));
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Exclamation);
  EXPECT_EQ(recentProjects(), QStringList{kept});
  EXPECT_EQ(topLevel("beam_Form1"), nullptr);
  launcher.refreshRecentMenu();
  // The item's data holds the plain path, not the displayed text.
  EXPECT_EQ(launcher.findChild<QAction*>(QStringLiteral("recent1"))->data().toString(), kept);
}

TEST(SingleInstance, ASecondStartHandsItsFilesToTheFirst) {
  const QString name = testServerName();
  SingleInstance first(name);
  SingleInstance second(name);
  // Handing over fails while no instance is listening.
  EXPECT_FALSE(second.handOver({QStringLiteral("/a.kvr")}));  // nobody listens yet
  ASSERT_TRUE(first.listen());
  QSignalSpy received(&first, &SingleInstance::filesReceived);
  // A list with Chinese characters and spaces and an empty list must both arrive unchanged, each
  // as one filesReceived signal.
  const struct { QStringList files; } cases[] = {{{QStringLiteral("/工程/梁 L1.kvr"), QStringLiteral("/b.kvr")}}, {{}}};
  for (const auto& c : cases) {
    received.clear();
    EXPECT_TRUE(second.handOver(c.files));
    ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
    EXPECT_EQ(received.first().first().toStringList(), c.files);
  }
}

#ifdef Q_OS_UNIX
TEST(SingleInstance, ASocketLeftByACrashedRunDoesNotStopTheStart) {
  const QString name = testServerName();
  // What a crashed run leaves: a socket file that nobody listens on.
  const QByteArray path = QFile::encodeName(SingleInstance::socketPath(name));
  ASSERT_FALSE(path.isEmpty());
  // A socket bound and then closed without listen leaves its file behind, as a crashed run would.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address is zero-initialised, so a path shorter than sun_path keeps its terminating zero
  // after the memcpy.
  ASSERT_LT(static_cast<size_t>(path.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

  SingleInstance starting(name);
  // Connecting to the leftover file fails, yet listen must still succeed and then receive
  // hand-overs.
  EXPECT_FALSE(starting.handOver({}));
  ASSERT_TRUE(starting.listen());
  QSignalSpy received(&starting, &SingleInstance::filesReceived);
  EXPECT_TRUE(SingleInstance(name).handOver({QStringLiteral("/x.kvr")}));
  ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
  EXPECT_EQ(received.first().first().toStringList(), QStringList{QStringLiteral("/x.kvr")});
}
#endif

#ifdef Q_OS_UNIX
// The socket sits in the user's runtime folder, only its owner may use it, and it goes with the program.
TEST(SingleInstance, TheSocketIsTheUsersOwnAndGoesWithTheProgram) {
  const QString name = testServerName();
  const QString path = SingleInstance::socketPath(name);
  ASSERT_FALSE(path.isEmpty());
  // The socket goes in the standard runtime location.
  EXPECT_EQ(QFileInfo(path).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  {
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only the owner may read or write the socket, and it must belong to the current user.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::getuid());
  }
  // Once the instance is destroyed, its socket file is gone and no hand-over can succeed.
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_FALSE(SingleInstance(name).handOver({}));
}
#endif

TEST(SingleInstance, TheNameIsTheUsersOwn) {
  // The per-user name is stable across calls and differs from the test names.
  const QString name = SingleInstance::serverNameForUser();
  EXPECT_TRUE(name.startsWith(QStringLiteral("Ostrel-")));
  EXPECT_EQ(name, SingleInstance::serverNameForUser());
  EXPECT_NE(name, testServerName());
}

TEST_F(OpeningProjects, AFileGivenToASecondStartOpensInTheRunningProgram) {
  const QString path = dir.filePath(QStringLiteral("single.kvr"));
  const auto saved = saveProject(kKinds[1], path);
  const QString name = testServerName();
  SingleInstance running(name);
  // With no instance listening under this name, the start runs normally: false means it did not
  // hand over, and a launcher of its own appears.
  ASSERT_FALSE(startProgram({}, running));  // the first start runs, with its launcher
  QWidget* runningLauncher = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &launcher && w->objectName() == QStringLiteral("collect_Form1") && w->isVisible()) runningLauncher = w;
  ASSERT_NE(runningLauncher, nullptr);

  SingleInstance second(name);
  // The second start hands the file to the running instance and reports that it should end. The
  // running side then opens the single-span beam window with the saved fields.
  EXPECT_TRUE(startProgram({path}, second));  // handed over: the second start ends
  ASSERT_TRUE(waitFor([] { return topLevel("SingleBeam_main") != nullptr; }));
  EXPECT_EQ(kKinds[1].table()->recordFields(), saved);
  // The launcher made by startProgram is deleted by the test itself.
  delete runningLauncher;
}

TEST(CommandLine, HelpVersionAndFiles) {
  const QString here = QStringLiteral("/work/当前");
  const struct {
    QStringList args;
    CommandLine::Action action;
    int exitCode;
    QStringList files;
  } cases[] = {
      {{QStringLiteral("ostrel")}, CommandLine::Action::Run, 0, {}},
      {{QStringLiteral("ostrel"), QStringLiteral("a.kvr"), QStringLiteral("/p/b.kvr")},
       CommandLine::Action::Run,
       0,
       {QStringLiteral("/work/当前/a.kvr"), QStringLiteral("/p/b.kvr")}},
      {{QStringLiteral("ostrel"), QStringLiteral("--"), QStringLiteral("-x.kvr")},
       CommandLine::Action::Run,
       0,
       {QStringLiteral("/work/当前/-x.kvr")}},
      {{QStringLiteral("ostrel"), QStringLiteral("--help")}, CommandLine::Action::Help, 0, {}},
      {{QStringLiteral("ostrel"), QStringLiteral("a.kvr"), QStringLiteral("-h")}, CommandLine::Action::Help, 0, {}},
      {{QStringLiteral("ostrel"), QStringLiteral("--version")}, CommandLine::Action::Version, 0, {}},
      {{QStringLiteral("ostrel"), QStringLiteral("-v")}, CommandLine::Action::Version, 0, {}},
      {{QStringLiteral("ostrel"), QStringLiteral("--frobnicate")}, CommandLine::Action::Error, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    // Relative files are resolved against the given folder, and absolute ones are kept. After
    // "--", "-x.kvr" counts as a file. A help option wins even after a file. An unknown option
    // gives Error with exit code 2.
    const CommandLine line = parseCommandLine(c.args, here);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.exitCode, c.exitCode);
    EXPECT_EQ(line.files, c.files);
    switch (c.action) {
      case CommandLine::Action::Run:
        EXPECT_TRUE(line.output.isEmpty());
        break;
      case CommandLine::Action::Help:
        EXPECT_TRUE(line.output.startsWith(QStringLiteral("用法：ostrel [选项] [工程文件.kvr ...]\n")));
        EXPECT_TRUE(line.output.contains(QStringLiteral("-h, --help")));
        EXPECT_TRUE(line.output.contains(QStringLiteral("-v, --version")));
        break;
      case CommandLine::Action::Version:
        EXPECT_EQ(line.output, versionText() + QLatin1Char('\n'));
        break;
      case CommandLine::Action::Error:
        EXPECT_TRUE(line.output.contains(QStringLiteral("--frobnicate")));
        EXPECT_TRUE(line.output.contains(QStringLiteral("ostrel --help")));
        break;
    }
  }
  // The version text must start with the program name and a major.minor number.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Ostrel \\d+\\.\\d+")).match(versionText()).hasMatch());
}

// The built program itself, when it is there (it is built beside the tests): it prints and exits
// without a window system.
TEST(CommandLine, TheProgramPrintsAndExits) {
  // Looks for the program in the build tree beside the test binary and skips the test when it is
  // not there.
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/ostrel"));
  if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "ostrel is not built";
  const struct {
    const char* option;
    int exitCode;
    bool toError;
  } cases[] = {{"--help", 0, false}, {"--version", 0, false}, {"--nonsense", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the display variables removed, the program has no window system, yet it must still
    // print and exit.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(program, {QString::fromLatin1(c.option)});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.exitCode);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // The expected text comes from the same parser. Help and version go to standard output, errors
    // go to standard error, and the other stream must stay empty.
    const CommandLine expected = parseCommandLine({QStringLiteral("ostrel"), QString::fromLatin1(c.option)}, {});
    EXPECT_EQ(c.toError ? err : out, expected.output);
    EXPECT_TRUE((c.toError ? out : err).isEmpty());
  }
}

}  // namespace
}  // namespace ostrel
