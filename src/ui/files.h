#pragma once
// The shared file flows of every window: project files (.kvr), calculation files (reports) and the
// printing of a window's image, each with its exact questions, titles, buttons and icons. Texts on
// disk are GBK (GB18030) without byte-order mark and are written atomically: a failed write never
// destroys the user's existing file. A cancelled dialog ends the operation silently; a save that
// fails and a project file that cannot be read are told to the user, so that no one believes work
// is saved when it is not.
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
// On failure, reason (when given) receives a short Chinese sentence saying why, for the message.
bool writeTextFile(const QString& path, const std::string& utf8, QString* reason = nullptr);

// Why a file could not be written, in a short Chinese sentence for the failure message: a folder of
// that name, a missing or read-only folder, a read-only file, a full disk (bytes: the size meant to
// be written, when known), otherwise "写入时出错。". The system's own texts are English on many
// machines, so they are not shown.
QString writeFailureReason(const QString& path, qint64 bytes = -1);

// The messages of the flows below, for windows that write or read files of their own.
// "文件保存失败：" + path, a carriage return and the reason; title "文件保存错误", exclamation icon.
void showSaveFailure(const QString& path, const QString& reason);
// "无法打开该文件，文件已损坏或不是工程文件。"; title "文件打开错误", exclamation icon.
void showUnreadableProject();

// A name saved under a filter gets that filter's extension unless it already ends in it (any
// case): "梁L7.5" -> "梁L7.5.kvr", "a.KVR" stays. So what is saved shows in the open dialog.
QString withExtension(const QString& path, const QString& extension);
inline const QString kProjectExtension = QStringLiteral(".kvr");
inline const QString kCalcExtension = QStringLiteral(".doc");

// Save project: record built by the caller before any dialog; dialog; ".kvr" added to a name
// without it; overwrite question (No ends); write; a failed write shows showSaveFailure. Returns true
// when the file was written.
// filterIndex: the filter the dialog starts on (some windows name 2; the filter has one type).
bool saveProject(const std::string& recordUtf8, int filterIndex = 1);
class FieldTable;
// The same flow for a window's fields: a field whose text a record cannot hold (a control character,
// such as the record separator pasted into a box) is named in a message and nothing is saved, so a
// saved project always opens again.
bool saveProject(const FieldTable& fields, const std::string& recordUtf8, int filterIndex = 1);
// "「<caption>」中含有控制字符，无法保存到工程文件，请删除后再保存。", title "文件保存错误", exclamation.
void showUnsavableField(const QString& caption);

// Open project: dialog, read, split (at most maxFields), identify. On a mismatch shows
// "打开的文件与本子程序不匹配！" and returns nothing (also for a whole record of another module that has
// more fields than maxFields allows: a "joint" record opened in the anchor window); a file that is no project record at
// all (missing, unreadable, empty, not GBK text, holding a NUL or no field separator, too many fields) shows
// showUnreadableProject and returns nothing; a cancel returns nothing silently.
// The fields are numbered from 1 (see common/records.h).
std::optional<std::vector<std::string>> openProject(
    const std::function<bool(const std::vector<std::string>&)>& identify, int maxFields, int filterIndex = 1);
// Tagged modules: the tag is the last field (position tagIndex).
std::optional<std::vector<std::string>> openTaggedProject(int tagIndex, const std::string& tag, int filterIndex = 1);

// Opening a project from outside a window (the command line, a file dropped on the launcher, the
// recent-projects list): the next project-open flow takes this path instead of asking with the
// dialog, then forgets it; everything after the dialog (reading, identification, messages) is the
// window's own flow. An empty path forgets a path not taken.
void answerNextProjectOpen(const QString& path);
// Told the path of every project file a window opened or saved through the flows above (the
// launcher keeps its recent-projects list with it); nullptr stops telling.
void setProjectPathHandler(std::function<void(const QString&)> handler);

// Save calculation file: dialog, ".doc" added to a name without it, overwrite question (Yes
// default), write the text and CR LF; a failed write shows showSaveFailure.
bool saveCalcFile(const std::string& reportUtf8);
// The same flow, giving the path written (with its extension) for a window that shows it; nothing
// when cancelled, answered No or failed (the failure already told).
std::optional<QString> saveCalcFileAs(const std::string& reportUtf8);

// The same flow for a report in another form (a PDF): the dialog with that filter, its extension
// added, the calculation file's overwrite question, then write(path, &reason); a failure is told.
std::optional<QString> saveFileAs(const QString& filter, const QString& extension,
                                  const std::function<bool(const QString& path, QString* reason)>& write);

// Print window: question with wording A ("你确定要打印此界面吗？") or B ("确定要打印此界面吗？").
// A print that cannot start (no printer installed, the printer refuses) is told:
// "界面打印失败：" and the reason; title "打印错误", exclamation icon.
enum class PrintWording { A, B };
void printWindowFlow(QWidget& window, PrintWording wording);
void showPrintFailure(const QString& reason);

}  // namespace ostrel::ui
