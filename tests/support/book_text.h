#pragma once
// Reading a written calculation book back in a test: the text of its OpenDocument content, unpacked
// from the zip archive the editable book is.
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace ostrel::ui {

// One member of a zip archive, stored or deflated; nothing when it is missing or damaged.
inline std::optional<QByteArray> zipMember(const QByteArray& zip, const QByteArray& name) {
  qsizetype at = 0;
  while ((at = zip.indexOf(QByteArray("PK\x03\x04", 4), at)) >= 0 && at + 30 <= zip.size()) {
    auto u16 = [&](qsizetype o) { return static_cast<quint16>(uchar(zip[at + o]) | uchar(zip[at + o + 1]) << 8); };
    auto u32 = [&](qsizetype o) { return static_cast<quint32>(u16(o) | static_cast<quint32>(u16(o + 2)) << 16); };
    const quint16 method = u16(8);
    const quint32 packed = u32(18), size = u32(22);
    const quint16 nameLength = u16(26), extra = u16(28);
    const QByteArray memberName = zip.mid(at + 30, nameLength);
    const qsizetype data = at + 30 + nameLength + extra;
    if (memberName == name) {
      if (method == 0) return zip.mid(data, size);
      QByteArray out(static_cast<qsizetype>(size), '\0');
      z_stream z{};
      if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
      z.avail_in = packed;
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = size;
      const int rc = inflate(&z, Z_FINISH);
      inflateEnd(&z);
      if (rc != Z_STREAM_END) return std::nullopt;
      return out;
    }
    at = data;
  }
  return std::nullopt;
}

// The content (content.xml) of an OpenDocument file written by the book flow.
inline std::optional<QString> odtContent(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const auto xml = zipMember(f.readAll(), "content.xml");
  return xml ? std::optional<QString>(QString::fromUtf8(*xml)) : std::nullopt;
}

}  // namespace ostrel::ui
