#include "ui/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/encoding.h"
#include "common/records.h"
#include "ui/dialogs.h"

namespace ostrel::ui {
namespace {
constexpr qint64 kMaxReadBytes = 100LL * 1024 * 1024;
}

std::optional<std::string> readTextFile(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  if (file.size() >= kMaxReadBytes) return std::nullopt;
  const QByteArray bytes = file.read(kMaxReadBytes);
  if (bytes.size() >= kMaxReadBytes) return std::nullopt;
  return gbkToUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool writeTextFile(const QString& path, const std::string& utf8) {
  if (path.isEmpty()) return false;
  const auto bytes = utf8ToGbk(utf8);
  if (!bytes) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes->data(), static_cast<qint64>(bytes->size())) != static_cast<qint64>(bytes->size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool saveProject(const std::string& recordUtf8, int filterIndex) {
  const QString path = dialogs().saveFileName(kProjectFilter, filterIndex);
  if (path.isEmpty()) return false;
  if (QFileInfo::exists(path)) {
    const Answer a = dialogs().message(path + QStringLiteral(" 文件已经存在，是否覆盖？"), QStringLiteral("注意"),
                                       Buttons::YesNo, Icon::Exclamation, Answer::No);
    if (a != Answer::Yes) return false;
  }
  return writeTextFile(path, recordUtf8);
}

std::optional<std::vector<std::string>> openProject(
    const std::function<bool(const std::vector<std::string>&)>& identify, int maxFields, int filterIndex) {
  const QString path = dialogs().openFileName(kProjectFilter, filterIndex);
  if (path.isEmpty()) return std::nullopt;
  const auto text = readTextFile(path);
  if (!text || text->empty()) return std::nullopt;
  auto fields = splitRecord(*text, maxFields);
  if (!fields) return std::nullopt;
  if (!identify(*fields)) {
    dialogs().message(QStringLiteral("打开的文件与本子程序不匹配！"), QStringLiteral("文件打开错误"), Buttons::Ok,
                      Icon::Exclamation);
    return std::nullopt;
  }
  return fields;
}

std::optional<std::vector<std::string>> openTaggedProject(int tagIndex, const std::string& tag, int filterIndex) {
  return openProject([&](const std::vector<std::string>& f) { return recordHasTag(f, tagIndex, tag); },
                     kMaxRecordFields, filterIndex);
}

bool saveCalcFile(const std::string& reportUtf8) {
  const QString path = dialogs().saveFileName(kCalcFilter, 1);
  if (path.isEmpty()) return false;
  if (QFileInfo::exists(path)) {
    const Answer a = dialogs().message(path + QStringLiteral(" 已经存在。\r是否覆盖?"), QStringLiteral("覆盖提示"),
                                       Buttons::YesNo, Icon::Information, Answer::Yes);
    if (a != Answer::Yes) return false;
  }
  return writeTextFile(path, reportUtf8 + "\r\n");
}

void printWindowFlow(QWidget& window, PrintWording wording) {
  const QString question =
      wording == PrintWording::A ? QStringLiteral("你确定要打印此界面吗？") : QStringLiteral("确定要打印此界面吗？");
  if (dialogs().message(question, QStringLiteral("提示"), Buttons::YesNo, Icon::Question, Answer::No) ==
      Answer::Yes) {
    dialogs().printWindow(window);
  }
}

}  // namespace ostrel::ui
