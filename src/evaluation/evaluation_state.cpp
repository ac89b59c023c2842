#include "evaluation/evaluation_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/files.h"

namespace ostrel::evaluation {
namespace {

// A state record is a few hundred bytes; anything much larger was not written by this window and is
// not read at all, so a huge file never slows the window's opening.
constexpr qint64 kMaxStateBytes = 64 * 1024;

QStringList& overridePaths() {
  static QStringList paths;
  return paths;
}

struct Candidate {
  StateValues values;
  QDateTime written;
};

std::optional<Candidate> readCandidate(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kMaxStateBytes) return std::nullopt;
  const auto text = ui::readTextFile(path);
  if (!text) return std::nullopt;
  const auto values = readStateRecord(*text);
  if (!values) return std::nullopt;
  return Candidate{*values, info.lastModified()};
}

// Opening the state makes an empty file where there is none yet, at the first path that can be
// opened or made; a path that is a folder or cannot be read passes the step on to the next.
void openOrCreate() {
  for (const QString& path : stateFilePaths()) {
    const QFileInfo info(path);
    if (info.isFile()) {
      if (QFile(path).open(QIODevice::ReadOnly)) return;
      continue;
    }
    if (info.exists()) continue;
    QDir().mkpath(info.absolutePath());
    if (QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
  }
}

}  // namespace

QStringList stateFilePaths() {
  if (!overridePaths().isEmpty()) return overridePaths();
  const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QStringList paths;
  if (!appData.isEmpty()) paths << QDir(appData).filePath(QStringLiteral("evaluation.txt"));
  paths << QDir::home().filePath(QStringLiteral(".ostrel-evaluation.txt"));
  return paths;
}

void setStateFilePaths(const QStringList& paths) { overridePaths() = paths; }

std::optional<StateValues> loadStateFile() {
  openOrCreate();
  std::optional<Candidate> best;
  for (const QString& path : stateFilePaths()) {
    auto c = readCandidate(path);
    // A second file only wins when it was written later: the first could not be written then.
    if (c && (!best || c->written > best->written)) best = std::move(c);
  }
  if (!best) return std::nullopt;
  return best->values;
}

bool saveStateFile(const std::string& record) {
  for (const QString& path : stateFilePaths()) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (ui::writeTextFile(path, record)) return true;
  }
  return false;
}

}  // namespace ostrel::evaluation
