// Time from a window's construction (its load: defaults, controls, pictures) to its first painted
// frame, for every window the launcher opens, the launcher itself and the report viewer. Goal: each
// under 16 ms. Offscreen by default: bench/window_open_bench [--benchmark_filter=...]
// On a machine shared with other work, the CPU column is the window's own cost; the Time column
// adds the waits for a core. A profile of one window:
//   valgrind --tool=callgrind --toggle-collect='*BM_OpenWindow*SingleBeam_main*' \
//     bench/window_open_bench --benchmark_filter=SingleBeam_main --benchmark_min_time=0.01
// Under callgrind that is one opening (the first, with the program's one-time font and style work);
// the "Collected" instruction count is repeatable on a busy machine where the milliseconds are not.
// Configure with -DOSTREL_BUILD_BENCH=ON and build the window_open_bench target; the CPU column of
//   bench/window_open_bench --benchmark_filter='SingleBeam_main|Section_Main' --benchmark_repetitions=3
// is the figure to compare. Measured on 2026-12-13 (2 shared cores, Release):
//   window           instructions (callgrind)      CPU ms (mean of 3)
//   SingleBeam_main  153.7 M -> 133.0 M            53.8 -> 19.7   gallery pictures drawn on first show
//   Section_Main      96.7 M ->  90.3 M            14.8 -> 16.7   labels found in one walk per fill
// Measured on 2026-12-14 (same machine, same command):
//   Section_Main      94.9 M ->  87.5 M            15.0 -> 10.9   result labels looked up in their tab,
//                                                                 not the whole window (94.9 M: catalogue
//                                                                 rows written through result tables)
//   Joint_Main       121.9 M -> 121.4 M            18.2 -> 11.6   controls held from their making, no
//                                                                  name walks; most of the rest is the
//                                                                  first label sizes (font loading) and
//                                                                  the two drawings (2026-12-14)
// The milliseconds moved with the machine's load (other builds ran alongside); the instruction
// counts are the comparison to trust.
// Measured on 2026-12-14 (2 shared cores, load average about 9, Release), SingleBeam_main, three
// openings in one run under callgrind (--benchmark_min_time=0.01 --benchmark_repetitions=3):
//   opening          instructions (callgrind)      CPU ms (mean of 3, 40 openings each)
//   first            134.3 M -> 134.1 M            17.9 -> 14.2 (other runs after: 22.3, 27.4)
//   each later        70.0 M ->  61.4 M            gallery pictures drawn once per program run
// What a later opening still spends: eight editable combos (about 13 M: each builds a line edit and
// a completer), text layout of the labels' size hints and paint (about 23 M), the case picture and
// the section picture (about 9 M together).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <cstdlib>

#include "anchor/Anchor_Main.h"
#include "app/collect_Form1.h"
#include "app/collect_frmAbout.h"
#include "beam/beam_Form1.h"
#include "combinbeam/CombinBeam0.h"
#include "evaluation/Evaluation_Main.h"
#include "foundation/Foundation_Main.h"
#include "joint/Joint_Main.h"
#include "section/Section_Main.h"
#include "singlebeam/SingleBeam_main.h"
#include "steelconcrete/Steel_Concrete.h"
#include "ui/Cal_file.h"
#include "ui/translations.h"

namespace {

class PaintWatch final : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

template <class Window>
void BM_OpenWindow(benchmark::State& state) {
  for (auto _ : state) {
    PaintWatch watch;
    auto* window = new Window();
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
    state.PauseTiming();
    window->removeEventFilter(&watch);
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

#define OSTREL_WINDOW_BENCH(Type) BENCHMARK_TEMPLATE(BM_OpenWindow, Type)->Unit(benchmark::kMillisecond)

OSTREL_WINDOW_BENCH(ostrel::collect_Form1);
OSTREL_WINDOW_BENCH(ostrel::collect_frmAbout);
OSTREL_WINDOW_BENCH(ostrel::beam::beam_Form1);
OSTREL_WINDOW_BENCH(ostrel::section::Section_Main);
OSTREL_WINDOW_BENCH(ostrel::singlebeam::SingleBeam_main);
OSTREL_WINDOW_BENCH(ostrel::joint::Joint_Main);
OSTREL_WINDOW_BENCH(ostrel::anchor::Anchor_Main);
OSTREL_WINDOW_BENCH(ostrel::foundation::Foundation_Main);
OSTREL_WINDOW_BENCH(ostrel::evaluation::Evaluation_Main);
OSTREL_WINDOW_BENCH(ostrel::combinbeam::CombinBeam0);
OSTREL_WINDOW_BENCH(ostrel::steelconcrete::Steel_Concrete);
OSTREL_WINDOW_BENCH(ostrel::Cal_file);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ostrel::ui::installChineseTranslations();
  {
    // The program is running when a window opens: its fonts are loaded and the first window shown.
    QLabel warm(QStringLiteral("截面特性 Ostrel"));
    warm.show();
    QCoreApplication::processEvents();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
