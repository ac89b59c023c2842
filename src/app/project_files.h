#pragma once
// Opening a project file from outside the calculators (the command line, a file dropped on the
// launcher, the recent-projects list, a second start of the program) and the list of recently used
// project files.
#include <QString>
#include <QStringList>
#include <optional>

#include "app/modules.h"

namespace ostrel {

// The calculator a project file belongs to, by its record: a tagged record by its tag, the anchor
// module's untagged record by its shape. Nothing when the file is no readable record or belongs to
// no calculator that can open it.
std::optional<Module> projectModule(const QString& path);

// Opens the file's calculator and loads the file through the calculator's own open button, so the
// reading, identification, restore and messages are the calculator's own. A file that is no readable
// record gets the unreadable-file message. Returns whether a calculator took the file.
bool openProjectFile(const QString& path);

// The recently opened or saved project files, newest first, at most kMaxRecentProjects, kept per
// user in the program's settings.
inline constexpr int kMaxRecentProjects = 8;
QStringList recentProjects();
// Puts the file at the top of the list (once), dropping the oldest beyond the limit.
void addRecentProject(const QString& path);
void removeRecentProject(const QString& path);

// Opens a file of the list; a file that no longer exists is dropped from the list, with a note.
void openRecentProject(const QString& path);
// "文件已不存在，已从最近打开的工程列表中删除：" and the path; title "文件打开错误", exclamation icon.
void showVanishedProject(const QString& path);

}  // namespace ostrel
