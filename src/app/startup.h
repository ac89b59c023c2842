#pragma once
// The program's start, shared by main() and the start-up probe of bench/: the launcher is built and
// shown first; Qt's Chinese translation (needed only by Qt's own dialogs, which no one can reach
// before the launcher is on screen) is installed as soon as the event loop runs.
namespace ostrel {

class collect_Form1;

collect_Form1* startLauncher();

}  // namespace ostrel
