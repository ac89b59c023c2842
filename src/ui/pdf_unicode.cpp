#include "ui/pdf_unicode.h"

#include <QChar>
#include <QHash>
#include <QRawFont>
#include <QString>

#include "ui/Cal_file.h"

namespace ostrel::ui {
namespace {

bool isIdeograph(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }

// Radicals, strokes and Kanbun marks lie below the ideographs; a font that draws one of them with an
// ideograph's glyph makes Qt name that glyph by it.
bool mayStandForIdeograph(char32_t c) { return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3190 && c <= 0x31EF); }

// Characters of those blocks that the report font draws with an ideograph's glyph, found once from
// the font's own character map.
const QHash<char32_t, char32_t>& sharedGlyphs() {
  static const QHash<char32_t, char32_t> table = [] {
    QHash<char32_t, char32_t> out;
    const QRawFont font = QRawFont::fromFont(reportFont(9));
    if (!font.isValid()) return out;
    QString ideographs;
    for (char32_t c = 0x4E00; c <= 0x9FFF; ++c) ideographs.append(QChar(static_cast<char16_t>(c)));
    const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
    QHash<quint32, char32_t> byGlyph;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      if (glyphs[i] != 0 && !byGlyph.contains(glyphs[i])) byGlyph.insert(glyphs[i], 0x4E00 + static_cast<char32_t>(i));
    QString aliases;
    for (char32_t c = 0x2E80; c <= 0x31EF; ++c) aliases.append(QChar(static_cast<char16_t>(c)));
    const QList<quint32> aliasGlyphs = font.glyphIndexesForString(aliases);
    for (qsizetype i = 0; i < aliasGlyphs.size(); ++i) {
      const char32_t c = 0x2E80 + static_cast<char32_t>(i);
      if (mayStandForIdeograph(c) && aliasGlyphs[i] != 0 && byGlyph.contains(aliasGlyphs[i]))
        out.insert(c, byGlyph.value(aliasGlyphs[i]));
    }
    return out;
  }();
  return table;
}

int hexValue(char h) {
  if (h >= '0' && h <= '9') return h - '0';
  if (h >= 'A' && h <= 'F') return h - 'A' + 10;
  if (h >= 'a' && h <= 'f') return h - 'a' + 10;
  return -1;
}

// Reads the four hex digits of "<XXXX>" at pos (pos at '<'); -1 when it is no such code.
int code4(const QByteArray& pdf, qsizetype pos) {
  if (pos + 5 >= pdf.size() || pdf[pos] != '<' || pdf[pos + 5] != '>') return -1;
  int v = 0;
  for (int i = 1; i <= 4; ++i) {
    const int d = hexValue(pdf[pos + i]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

void writeCode4(QByteArray& pdf, qsizetype pos, char32_t c) {
  static const char digits[] = "0123456789ABCDEF";
  for (int i = 4; i >= 1; --i) {
    pdf[pos + i] = digits[c & 0xF];
    c >>= 4;
  }
}

// Replaces the destination code at pos when the reader should get another character; returns 1
// when it did.
int repairAt(QByteArray& pdf, qsizetype pos) {
  const int c = code4(pdf, pos);
  if (c < 0) return 0;
  const char32_t wanted = searchableCharacter(static_cast<char32_t>(c));
  if (wanted == static_cast<char32_t>(c) || wanted > 0xFFFF) return 0;
  writeCode4(pdf, pos, wanted);
  return 1;
}

qsizetype skipBlanks(const QByteArray& pdf, qsizetype pos) {
  while (pos < pdf.size() && (pdf[pos] == ' ' || pdf[pos] == '\n' || pdf[pos] == '\r' || pdf[pos] == '\t')) ++pos;
  return pos;
}

// "<src> <dst>" lines between beginbfchar and endbfchar.
int repairChars(QByteArray& pdf, qsizetype from, qsizetype to) {
  int changed = 0;
  qsizetype pos = skipBlanks(pdf, from);
  while (pos < to && pdf[pos] == '<') {
    const qsizetype srcEnd = pdf.indexOf('>', pos);
    if (srcEnd < 0 || srcEnd >= to) break;
    pos = skipBlanks(pdf, srcEnd + 1);
    changed += repairAt(pdf, pos);
    const qsizetype dstEnd = pdf.indexOf('>', pos);
    if (dstEnd < 0 || dstEnd >= to) break;
    pos = skipBlanks(pdf, dstEnd + 1);
  }
  return changed;
}

// "<lo> <hi> [<d1> <d2> ...]" or "<lo> <hi> <d>" lines between beginbfrange and endbfrange. The
// second form maps lo..hi to d, d+1, ...: only a one-code range of it can be corrected in place.
int repairRanges(QByteArray& pdf, qsizetype from, qsizetype to) {
  int changed = 0;
  qsizetype pos = skipBlanks(pdf, from);
  while (pos < to && pdf[pos] == '<') {
    const qsizetype loEnd = pdf.indexOf('>', pos);
    if (loEnd < 0 || loEnd >= to) break;
    const QByteArray lo = pdf.mid(pos, loEnd - pos + 1);
    pos = skipBlanks(pdf, loEnd + 1);
    const qsizetype hiEnd = pdf.indexOf('>', pos);
    if (hiEnd < 0 || hiEnd >= to) break;
    const QByteArray hi = pdf.mid(pos, hiEnd - pos + 1);
    pos = skipBlanks(pdf, hiEnd + 1);
    if (pos < to && pdf[pos] == '[') {
      const qsizetype close = pdf.indexOf(']', pos);
      if (close < 0 || close >= to) break;
      for (qsizetype p = skipBlanks(pdf, pos + 1); p < close && pdf[p] == '<';) {
        changed += repairAt(pdf, p);
        const qsizetype end = pdf.indexOf('>', p);
        if (end < 0) break;
        p = skipBlanks(pdf, end + 1);
      }
      pos = skipBlanks(pdf, close + 1);
    } else {
      if (lo == hi) changed += repairAt(pdf, pos);
      const qsizetype end = pdf.indexOf('>', pos);
      if (end < 0 || end >= to) break;
      pos = skipBlanks(pdf, end + 1);
    }
  }
  return changed;
}

}  // namespace

char32_t searchableCharacter(char32_t c) {
  if (c >= 0x09 && c <= 0x0D) return U' ';  // the blank's glyph, named by the tab before it
  if (!mayStandForIdeograph(c)) return c;
  if (const auto it = sharedGlyphs().find(c); it != sharedGlyphs().end()) return it.value();
  // A Kangxi radical is, by its Unicode definition, the ideograph it names.
  if (c >= 0x2F00 && c <= 0x2FD5) {
    const QString d = QChar(static_cast<char16_t>(c)).decomposition();
    if (d.size() == 1 && isIdeograph(d.at(0).unicode())) return d.at(0).unicode();
  }
  return c;
}

int repairToUnicodeMaps(QByteArray& pdf) {
  int changed = 0;
  for (const auto& [begin, end, repair] :
       {std::tuple{QByteArrayLiteral("beginbfchar"), QByteArrayLiteral("endbfchar"), &repairChars},
        std::tuple{QByteArrayLiteral("beginbfrange"), QByteArrayLiteral("endbfrange"), &repairRanges}}) {
    qsizetype pos = 0;
    while ((pos = pdf.indexOf(begin, pos)) >= 0) {
      const qsizetype stop = pdf.indexOf(end, pos);
      if (stop < 0) break;
      changed += repair(pdf, pos + begin.size(), stop);
      pos = stop + end.size();
    }
  }
  return changed;
}

}  // namespace ostrel::ui
