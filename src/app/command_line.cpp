/*
 * Turns the argument list into one CommandLine. A help, version or unknown option stops the scan
 * at once and returns the text to print with an exit code. Otherwise each non-empty argument
 * becomes an absolute, cleaned file path.
 */
#include "app/command_line.h"

#include <QDir>

namespace ostrel {
namespace {

QString helpText() {
  return QStringLiteral(
      "用法：ostrel [选项] [工程文件.kvr ...]\n"
      "\n"
      "打开 Ostrel 结构设计计算程序。给出工程文件（.kvr）时，用该工程所属的计算程序打开它，\n"
      "启动窗口在其后。程序已在运行时，文件交给正在运行的程序打开。\n"
      "\n"
      "选项：\n"
      "  -h, --help     显示本帮助并退出\n"
      "  -v, --version  显示版本号并退出\n");
}

}  // namespace

QString versionText() { return QStringLiteral("Ostrel ") + QStringLiteral(OSTREL_VERSION); }

CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder) {
  CommandLine line;
  const QDir folder(workingFolder);
  bool options = true;
  // The loop starts at 1 to skip the program name. The first help, version or unknown option
  // returns, so later arguments are never seen: `a.kvr -v` prints the version and opens nothing.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (options && a == QStringLiteral("--")) {
      options = false;
    } else if (options && (a == QStringLiteral("-h") || a == QStringLiteral("--help"))) {
      return {CommandLine::Action::Help, {}, helpText(), 0};
    } else if (options && (a == QStringLiteral("-v") || a == QStringLiteral("--version"))) {
      return {CommandLine::Action::Version, {}, versionText() + QLatin1Char('\n'), 0};
    } else if (options && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
      // An unknown option gets exit code 2; main prints this text on standard error.
      return {CommandLine::Action::Error,
              {},
              QStringLiteral("ostrel：未知的选项 ") + a + QStringLiteral("\n请用 ostrel --help 查看用法。\n"),
              2};
    } else if (!a.isEmpty()) {
      // absoluteFilePath keeps an absolute name and joins a relative one to workingFolder.
      // cleanPath then removes . and .. parts, so sub/../p.kvr in /w becomes /w/p.kvr.
      line.files << QDir::cleanPath(folder.absoluteFilePath(a));
    }
  }
  return line;
}

}  // namespace ostrel
