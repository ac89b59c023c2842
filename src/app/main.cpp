/*
 * Parses the arguments before anything else. For help, version or an error, main prints the text
 * and exits without creating a QApplication. Otherwise it starts the application and passes the
 * files and the per-user single-instance object to startProgram. When that returns true, main ends
 * with 0 without entering the event loop.
 */
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/command_line.h"
#include "app/single_instance.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  // --help and --version answer before any window system is needed (also on a machine without one).
  QStringList arguments;
  // Each argument is decoded from the local 8-bit encoding in which argv arrives.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const ostrel::CommandLine line = ostrel::parseCommandLine(arguments, QDir::currentPath());
  if (line.action != ostrel::CommandLine::Action::Run) {
    const QByteArray text = line.output.toUtf8();
    std::FILE* stream = line.action == ostrel::CommandLine::Action::Error ? stderr : stdout;
    // The text is written as UTF-8 bytes and flushed before main returns the exit code.
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    std::fflush(stream);
    return line.exitCode;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ostrel"));
  ostrel::SingleInstance instance(ostrel::SingleInstance::serverNameForUser());
  if (ostrel::startProgram(line.files, instance)) return 0;
  return QApplication::exec();
}
