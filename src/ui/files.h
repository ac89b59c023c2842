#pragma once
// The shared file flows of every window: project files (.kvr), calculation files (reports) and the
// printing of a window's image, each with its exact questions, titles, buttons and icons. Texts on
// disk are GBK (GB18030) without byte-order mark and are written atomically: a failed write never
// destroys the user's existing file. Every failure ends the operation silently.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ostrel::ui {

inline const QString kProjectFilter = QStringLiteral("Kelvra_Files(*.kvr)|*.kvr|");
inline const QString kCalcFilter = QStringLiteral("word文档 (*.doc)|*.doc");

// Whole-file text I/O. Reading refuses files of 100 MB or more and bytes that are not GB18030.
std::optional<std::string> readTextFile(const QString& path);
bool writeTextFile(const QString& path, const std::string& utf8);

// Save project: record built by the caller before any dialog; dialog; overwrite question (No ends);
// write. Returns true when the file was written.
// filterIndex: the filter the dialog starts on (some windows name 2; the filter has one type).
bool saveProject(const std::string& recordUtf8, int filterIndex = 1);

// Open project: dialog, read, split (at most maxFields), identify. On a mismatch shows
// "打开的文件与本子程序不匹配！" and returns nothing; a cancel or damaged file returns nothing silently.
// The fields are numbered from 1 (see common/records.h).
std::optional<std::vector<std::string>> openProject(
    const std::function<bool(const std::vector<std::string>&)>& identify, int maxFields, int filterIndex = 1);
// Tagged modules: the tag is the last field (position tagIndex).
std::optional<std::vector<std::string>> openTaggedProject(int tagIndex, const std::string& tag, int filterIndex = 1);

// Save calculation file: dialog, overwrite question (Yes default), write the text and CR LF.
bool saveCalcFile(const std::string& reportUtf8);

// Print window: question with wording A ("你确定要打印此界面吗？") or B ("确定要打印此界面吗？").
enum class PrintWording { A, B };
void printWindowFlow(QWidget& window, PrintWording wording);

}  // namespace ostrel::ui
