/*
 * Implements the shared save, open and print flows that the header declares. saveTo is the one
 * path every save takes: a folder name fails at once, an existing file is asked about, then the
 * given writer runs and any failure is shown. writeTextFile turns UTF-8 into GBK and writes
 * through QSaveFile, so the old file is replaced only when commit succeeds. Two function-local
 * statics hold shared state: a one-shot path that the next openProject takes instead of the
 * dialog, and a handler told every path opened or saved.
 */
#include "ui/files.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <utility>

#include "common/encoding.h"
#include "common/records.h"
#include "ui/dialogs.h"
#include "ui/fields.h"

namespace ostrel::ui {
namespace {
// 100 MiB, that is 104857600 bytes; readTextFile refuses any file of this size or more.
constexpr qint64 kMaxReadBytes = 100LL * 1024 * 1024;

// Set by answerNextProjectOpen and emptied by openProject the moment it is taken.
QString& answeredOpenPath() {
  static QString path;
  return path;
}

std::function<void(const QString&)>& projectPathHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

// With no handler set, nothing is told.
void tellProjectPath(const QString& path) {
  if (const auto& handler = projectPathHandler()) handler(path);
}

// The overwrite question and the write of every save flow. A folder of that name is not asked
// about: it cannot be replaced, so the failure is told at once.
bool saveTo(const QString& path, const std::function<bool()>& confirmOverwrite,
            const std::function<bool(const QString&, QString*)>& write) {
  // Tested before the overwrite question, because a folder exists and would otherwise be offered
  // for overwriting.
  if (QFileInfo(path).isDir()) {
    showSaveFailure(path, writeFailureReason(path));
    return false;
  }
  // The question is asked only when something exists; a No returns false with no message.
  if (QFileInfo::exists(path) && !confirmOverwrite()) return false;
  QString reason;
  if (write(path, &reason)) return true;
  showSaveFailure(path, reason);
  return false;
}

bool saveTextTo(const QString& path, const std::string& utf8, const std::function<bool()>& confirmOverwrite) {
  return saveTo(path, confirmOverwrite,
                [&](const QString& p, QString* reason) { return writeTextFile(p, utf8, reason); });
}

// Yes is the default answer, unlike the project overwrite question, whose default is No.
bool confirmCalcOverwrite(const QString& path) {
  return dialogs().message(path + QStringLiteral(" 已经存在。\r是否覆盖?"), QStringLiteral("覆盖提示"), Buttons::YesNo,
                           Icon::Information, Answer::Yes) == Answer::Yes;
}

}  // namespace

// The first matching check wins. The free-space test runs only when bytes is given and the disk
// reports its space, and it keeps a 4096-byte margin: writing 10000 bytes with 12000 available
// gives the full-disk reason.
QString writeFailureReason(const QString& path, qint64 bytes) {
  const QFileInfo target(path);
  if (target.isDir()) return QStringLiteral("这个名称是一个文件夹。");
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return QStringLiteral("所在的文件夹不存在。");
  if (!folder.isWritable()) return QStringLiteral("所在的文件夹不能写入（只读或没有权限）。");
  if (target.exists() && !target.isWritable()) return QStringLiteral("原文件是只读的。");
  const QStorageInfo disk(folder.absoluteFilePath());
  if (disk.isValid() && disk.isReadOnly()) return QStringLiteral("所在的文件夹不能写入（只读或没有权限）。");
  if (disk.isValid() && bytes >= 0 && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes + 4096)
    return QStringLiteral("磁盘空间不足。");
  return QStringLiteral("写入时出错。");
}

std::optional<std::string> readTextFile(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // The size is checked before reading, and the read is capped at the limit; a read that still
  // reaches the cap means the file holds at least that much, so it is refused too.
  if (file.size() >= kMaxReadBytes) return std::nullopt;
  const QByteArray bytes = file.read(kMaxReadBytes);
  if (bytes.size() >= kMaxReadBytes) return std::nullopt;
  return gbkToUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool writeTextFile(const QString& path, const std::string& utf8, QString* reason) {
  const auto fail = [&](const QString& why) {
    // reason is written only when the caller passed a pointer.
    if (reason) *reason = why;
    return false;
  };
  if (path.isEmpty()) return fail(QStringLiteral("没有给出文件名。"));
  const auto bytes = utf8ToGbk(utf8);
  if (!bytes) return fail(QStringLiteral("文本中有无法保存的字符。"));
  // QSaveFile writes elsewhere and replaces the target only in commit, so an early return leaves
  // the user's existing file untouched.
  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes->size());
  if (!file.open(QIODevice::WriteOnly)) return fail(writeFailureReason(path, size));
  if (file.write(bytes->data(), size) != size) {
    // Discards the partial write so the target is never replaced by a truncated file.
    file.cancelWriting();
    return fail(writeFailureReason(path, size));
  }
  if (!file.commit()) return fail(writeFailureReason(path, size));
  return true;
}

void showSaveFailure(const QString& path, const QString& reason) {
  dialogs().message(QStringLiteral("文件保存失败：") + path + QLatin1Char('\r') + reason,
                    QStringLiteral("文件保存错误"), Buttons::Ok, Icon::Exclamation);
}

void showUnreadableProject() {
  dialogs().message(QStringLiteral("无法打开该文件，文件已损坏或不是工程文件。"), QStringLiteral("文件打开错误"),
                    Buttons::Ok, Icon::Exclamation);
}

QString withExtension(const QString& path, const QString& extension) {
  // An empty path, as from a cancelled dialog, stays empty, so callers can still test it for a
  // cancel.
  if (path.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive)) return path;
  return path + extension;
}

bool saveProject(const std::string& recordUtf8, int filterIndex) {
  const QString path = withExtension(dialogs().saveFileName(kProjectFilter, filterIndex), kProjectExtension);
  if (path.isEmpty()) return false;
  // The project overwrite question defaults to No, so pressing Enter keeps the existing file.
  const bool saved = saveTextTo(path, recordUtf8, [&] {
    return dialogs().message(path + QStringLiteral(" 文件已经存在，是否覆盖？"), QStringLiteral("注意"), Buttons::YesNo,
                             Icon::Exclamation, Answer::No) == Answer::Yes;
  });
  // The handler hears the path only after a successful write.
  if (saved) tellProjectPath(path);
  return saved;
}

void answerNextProjectOpen(const QString& path) { answeredOpenPath() = path; }

void setProjectPathHandler(std::function<void(const QString&)> handler) { projectPathHandler() = std::move(handler); }

void showUnsavableField(const QString& caption) {
  dialogs().message(
      QStringLiteral("「") + caption + QStringLiteral("」中含有控制字符，无法保存到工程文件，请删除后再保存。"),
      QStringLiteral("文件保存错误"), Buttons::Ok, Icon::Exclamation);
}

bool saveProject(const FieldTable& fields, const std::string& recordUtf8, int filterIndex) {
  // Checked before any dialog opens; a field without a caption is named by its objectName.
  if (const auto problem = fields.unsavable()) {
    showUnsavableField(problem->caption.isEmpty() ? QString::fromLatin1(problem->objectName) : problem->caption);
    return false;
  }
  return saveProject(recordUtf8, filterIndex);
}

std::optional<std::vector<std::string>> openProject(
    const std::function<bool(const std::vector<std::string>&)>& identify, int maxFields, int filterIndex) {
  // std::exchange takes the waiting path and clears it in one step, so only this one open skips
  // the dialog.
  const QString path = answeredOpenPath().isEmpty() ? dialogs().openFileName(kProjectFilter, filterIndex)
                                                    : std::exchange(answeredOpenPath(), QString());
  if (path.isEmpty()) return std::nullopt;
  // A record holds at least one separator and never a NUL; anything else is no project file.
  const auto text = readTextFile(path);
  // A text with no record separator (code 1), or with a NUL, is never split.
  const bool record = text && text->find('\x01') != std::string::npos && text->find('\0') == std::string::npos;
  auto fields = record ? splitRecord(*text, maxFields) : std::nullopt;
  // Too many fields for this module, yet a whole record of another module (the anchor module keeps
  // fewer fields than the others): that is another module's file, not a damaged one.
  const bool otherModule = record && !fields && maxFields < kMaxRecordFields && splitRecord(*text, kMaxRecordFields);
  if (!fields && !otherModule) {
    showUnreadableProject();
    return std::nullopt;
  }
  // When otherModule is true, fields is empty; the || stops before identify, which would otherwise
  // dereference it.
  if (otherModule || !identify(*fields)) {
    // Name the calculator the record belongs to, when it is one of ours, so the user knows which
    // window opens it.
    QString message = QStringLiteral("打开的文件与本子程序不匹配！");
    // The name comes from the full split for another module's record, or from this module's own
    // fields otherwise.
    const auto whole = otherModule ? splitRecord(*text, kMaxRecordFields) : fields;
    if (const auto name = recordCalculatorName(*whole))
      message += QStringLiteral("\r该文件是「") + QString::fromStdString(*name) + QStringLiteral("」的工程文件。");
    dialogs().message(message, QStringLiteral("文件打开错误"), Buttons::Ok, Icon::Exclamation);
    return std::nullopt;
  }
  tellProjectPath(path);
  return fields;
}

std::optional<std::vector<std::string>> openTaggedProject(int tagIndex, const std::string& tag, int filterIndex) {
  // Every tagged module splits at the full kMaxRecordFields and accepts the record only when the
  // field at tagIndex holds the tag.
  return openProject([&](const std::vector<std::string>& f) { return recordHasTag(f, tagIndex, tag); },
                     kMaxRecordFields, filterIndex);
}

std::optional<QString> saveFileAs(const QString& filter, const QString& extension,
                                  const std::function<bool(const QString& path, QString* reason)>& write) {
  QString path = dialogs().saveFileName(filter, 1);
  if (path.isEmpty()) return std::nullopt;
  // A name ending in another extension that the filter offers ("书.odt" under "PDF|*.pdf|ODT|*.odt|")
  // keeps it; any other name gets the first.
  static const QRegularExpression offeredExtension(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
  bool offered = false;
  for (auto it = offeredExtension.globalMatch(filter); it.hasNext();)
    if (path.endsWith(it.next().captured(1), Qt::CaseInsensitive)) offered = true;
  if (!offered) path = withExtension(path, extension);
  // These saves use the calculation file's question, whose default is Yes.
  const bool saved = saveTo(
      path, [&] { return confirmCalcOverwrite(path); }, write);
  return saved ? std::optional<QString>(path) : std::nullopt;
}

std::optional<QString> saveCalcFileAs(const std::string& reportUtf8) {
  // The text is saved followed by CR LF.
  const std::string text = reportUtf8 + "\r\n";
  return saveFileAs(kCalcFilter, kCalcExtension,
                    [&](const QString& path, QString* reason) { return writeTextFile(path, text, reason); });
}

bool saveCalcFile(const std::string& reportUtf8) { return saveCalcFileAs(reportUtf8).has_value(); }

void printWindowFlow(QWidget& window, PrintWording wording) {
  const QString question =
      wording == PrintWording::A ? QStringLiteral("你确定要打印此界面吗？") : QStringLiteral("确定要打印此界面吗？");
  // The default is No; the window is printed only on Yes.
  if (dialogs().message(question, QStringLiteral("提示"), Buttons::YesNo, Icon::Question, Answer::No) == Answer::Yes) {
    dialogs().printWindow(window);
  }
}

void showPrintFailure(const QString& reason) {
  dialogs().message(QStringLiteral("界面打印失败：") + reason, QStringLiteral("打印错误"), Buttons::Ok,
                    Icon::Exclamation);
}

}  // namespace ostrel::ui
