#pragma once
// The bytes of a file a window wrote, and a file of given bytes for a window to open.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <string>

namespace ostrel::test {

inline std::string fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

inline void writeBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace ostrel::test
