#pragma once
// Where the interpolation window keeps its last inputs and results between uses.
//
//   first path   <per-user application data folder>/evaluation.txt   (QStandardPaths::AppDataLocation)
//   second path  <home folder>/.ostrel-evaluation.txt                 when the first cannot be used
//
// Reading takes the state record of either file (the more recently written one when both hold a
// record); a missing, damaged, foreign, oversized or unreadable file counts as none. Writing replaces
// the first file atomically and whole, falling back to the second. Nothing here ever fails loudly: a
// state that cannot be read gives empty fields, one that cannot be written is dropped.
#include <QStringList>
#include <optional>
#include <string>

#include "evaluation/evaluation_calc.h"

namespace ostrel::evaluation {

// The two paths, first and second.
QStringList stateFilePaths();
// Tests keep the state away from the user's folders; an empty list restores the real paths.
void setStateFilePaths(const QStringList& paths);

// Makes an empty state file where none exists (first path, else second), then reads the state.
std::optional<StateValues> loadStateFile();
// The record as buildStateRecord forms it. True when one of the paths was written.
bool saveStateFile(const std::string& record);

}  // namespace ostrel::evaluation
