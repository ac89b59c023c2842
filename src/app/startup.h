#pragma once
// The program's start, shared by main() and the start-up probe of bench/: the launcher is built and
// shown first; Qt's Chinese translation (needed only by Qt's own dialogs, which no one can reach
// before the launcher is on screen) is installed as soon as the event loop runs.
#include <QStringList>

namespace ostrel {

class collect_Form1;
class SingleInstance;

collect_Form1* startLauncher();

// The start with project files (absolute paths, possibly none): when a program already runs under
// the instance's name, the files are handed to it and true is returned (this start ends). Otherwise
// this program takes the name, shows the launcher and, once the event loop runs, opens each file in
// its calculator in front of the launcher; files handed over later by other starts open the same way.
bool startProgram(const QStringList& files, SingleInstance& instance);

}  // namespace ostrel
