#pragma once
// The program's command line: `ostrel [FILE.kvr ...]`, `ostrel --help`, `ostrel --version`.
#include <QString>
#include <QStringList>

namespace ostrel {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  QStringList files;  // project files to open, absolute
  QString output;     // what --help or --version prints (standard output), or the error (standard error)
  int exitCode = 0;   // the exit code when the program ends without running
};

// arguments as QCoreApplication::arguments() gives them (the program first). Relative file names are
// taken from workingFolder. "--" ends the options: what follows is a file even when it starts with "-".
CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder);

// "Ostrel " and the version of the build.
QString versionText();

}  // namespace ostrel
