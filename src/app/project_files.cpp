/*
 * Identifies a project file by reading its text and testing it against a table of calculators. It
 * then opens the file by opening that calculator's window and clicking the window's own open
 * button, with the path set beforehand as the answer to the next project-open request. The recent
 * list lives in the user-scope QSettings under one key. Each change reads the list, edits it and
 * writes it back whole.
 */
#include "app/project_files.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <string>
#include <string_view>
#include <vector>

#include "anchor/Anchor_Main.h"
#include "beam/beam_Form1.h"
#include "beam/beam_report_calc.h"
#include "combinbeam/CombinBeam0.h"
#include "common/records.h"
#include "foundation/Foundation_Main.h"
#include "joint/Joint_Main.h"
#include "joint/splice_calc.h"
#include "section/Section_Main.h"
#include "singlebeam/SingleBeam_main.h"
#include "singlebeam/singlebeam_report_calc.h"
#include "steelconcrete/Steel_Concrete.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// Splits the text into at most kMaxRecordFields fields. A text that does not split gives false;
// otherwise the field at tagIndex is compared with tag.
bool tagged(std::string_view text, int tagIndex, std::string_view tag) {
  const auto fields = splitRecord(text, kMaxRecordFields);
  return fields && recordHasTag(*fields, tagIndex, tag);
}

// One row per calculator that saves and opens projects: how its records are known, and the window
// and button of its own open flow.
struct ProjectKind {
  Module module;
  bool (*belongs)(std::string_view record);
  QWidget* (*window)();  // the loaded window, or nullptr
  // The object name of the button that openProjectFile finds with findChild in the loaded window.
  const char* openButton;
};

template <class W>
QWidget* loaded() {
  return ui::findWindow<W>();
}

// Order matters: projectKind returns the first row whose test matches, so a record that would pass
// two tests goes to the earlier row.
const ProjectKind kProjectKinds[] = {
    {Module::Beam, [](std::string_view r) { return tagged(r, beam::kBeamRecordTagIndex, beam::kBeamRecordTag); },
     &loaded<beam::beam_Form1>, "Command7"},
    {Module::SingleBeam,
     [](std::string_view r) { return tagged(r, singlebeam::kSingleBeamRecordFields, singlebeam::kSingleBeamTag); },
     &loaded<singlebeam::SingleBeam_main>, "Command6"},
    {Module::Joint, [](std::string_view r) { return tagged(r, joint::kJointRecordTagIndex, joint::kJointRecordTag); },
     &loaded<joint::Joint_Main>, "Command6"},
    // Untagged: known by its shape, within the anchor window's shorter record (as its window decides).
    {Module::Anchor,
     [](std::string_view r) {
       const auto fields = splitRecord(r, kMaxAnchorRecordFields);
       return fields && isAnchorRecord(*fields);
     },
     &loaded<anchor::Anchor_Main>, "Command7"},
    {Module::Foundation,
     [](std::string_view r) { return tagged(r, foundation::kFoundationRecordTagIndex, kFoundationRecordTag); },
     &loaded<foundation::Foundation_Main>, "Command6"},
    {Module::CombinBeam,
     [](std::string_view r) { return tagged(r, combinbeam::kCombinBeamRecordTagIndex, kCombinBeamRecordTag); },
     &loaded<combinbeam::CombinBeam0>, "Command7"},
    {Module::Section, [](std::string_view r) { return tagged(r, section::kSectionRecordTagIndex, kSectionRecordTag); },
     &loaded<section::Section_Main>, "Command6"},
    {Module::SteelConcrete,
     [](std::string_view r) { return tagged(r, kSteelConcreteRecordTagIndex, kSteelConcreteRecordTag); },
     &loaded<steelconcrete::Steel_Concrete>, "Command11"},
};

// If readTextFile returns nothing, or the text has no kRecordSeparator or contains a NUL byte, the
// function returns nullptr before any row is tried.
const ProjectKind* projectKind(const QString& path) {
  // The same test of a record as the open flow: at least one separator, never a NUL.
  const auto text = ui::readTextFile(path);
  if (!text || text->find(kRecordSeparator) == std::string::npos || text->find('\0') != std::string::npos)
    return nullptr;
  for (const auto& kind : kProjectKinds)
    if (kind.belongs(*text)) return &kind;
  return nullptr;
}

// recentProjects and storeRecent both open QSettings with the same scope, organisation and
// application, so they read and write the same store under this key.
const QString kRecentKey = QStringLiteral("RecentProjects/files");

// Makes the path absolute, so the same file given relatively and absolutely counts as one entry in
// the list.
QString normalized(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void storeRecent(const QStringList& list) {
  QSettings s(QSettings::UserScope, QStringLiteral("Ostrel"), QStringLiteral("Ostrel"));
  s.setValue(kRecentKey, list);
}

}  // namespace

std::optional<Module> projectModule(const QString& path) {
  if (const ProjectKind* kind = projectKind(path)) return kind->module;
  return std::nullopt;
}

bool openProjectFile(const QString& path) {
  const ProjectKind* kind = projectKind(path);
  // An unrecognised file and a module with an empty opener both lead to the unreadable-file
  // message.
  const auto opener = kind ? moduleOpener(kind->module) : std::function<void()>();
  if (!opener) {
    ui::showUnreadableProject();
    return false;
  }
  opener();
  // The window is looked up after opener() has run. If the window is not found, or its open button
  // is missing or disabled, nothing is loaded and false is returned without a message.
  QWidget* window = kind->window();
  auto* button = window ? window->findChild<QPushButton*>(QString::fromLatin1(kind->openButton)) : nullptr;
  if (!button || !button->isEnabled()) return false;
  // The preset answer is the normalized path, the same form the recent list stores.
  ui::answerNextProjectOpen(normalized(path));
  // click() emits clicked at once, so the open flow connected to it runs before the next line
  // clears the answer.
  button->click();
  ui::answerNextProjectOpen(QString());  // not left for a later open dialog, whatever the flow did
  return true;
}

QStringList recentProjects() {
  QSettings s(QSettings::UserScope, QStringLiteral("Ostrel"), QStringLiteral("Ostrel"));
  QStringList list = s.value(kRecentKey).toStringList();
  // Empty entries are dropped and the list is cut to kMaxRecentProjects. For example, 10 stored
  // paths give the first 8.
  list.removeAll(QString());
  if (list.size() > kMaxRecentProjects) list = list.mid(0, kMaxRecentProjects);
  return list;
}

void addRecentProject(const QString& path) {
  if (path.isEmpty()) return;
  const QString file = normalized(path);
  QStringList list = recentProjects();
  // Removing the file before prepending keeps each path once. Re-adding the third entry moves it
  // to the top instead of duplicating it, and mid drops whatever lies past the limit.
  list.removeAll(file);
  list.prepend(file);
  storeRecent(list.mid(0, kMaxRecentProjects));
}

void removeRecentProject(const QString& path) {
  QStringList list = recentProjects();
  // The comparison uses the normalized path, the form in which addRecentProject stores entries.
  list.removeAll(normalized(path));
  storeRecent(list);
}

void showVanishedProject(const QString& path) {
  ui::dialogs().message(QStringLiteral("文件已不存在，已从最近打开的工程列表中删除：") + path,
                        QStringLiteral("文件打开错误"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

void openRecentProject(const QString& path) {
  // isFile is false both for a missing path and for a directory, so either case is taken off the
  // list before the note is shown.
  if (!QFileInfo(path).isFile()) {
    removeRecentProject(path);
    showVanishedProject(path);
    return;
  }
  openProjectFile(path);
}

}  // namespace ostrel
