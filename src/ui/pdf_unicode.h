#pragma once
// Makes a PDF's text searchable and copyable as it was written. Qt's PDF writer tells each embedded
// font's glyphs back as the lowest character the font draws with that glyph; CJK fonts draw a
// Kangxi radical and the ideograph it stands for ("⼯" U+2F2F and "工" U+5DE5) with one glyph, so
// "工程" would come out as "⼯程", and the blank as a tab. The glyph-to-character maps (ToUnicode
// CMaps, which Qt writes uncompressed) are corrected in place, each code replaced by one of the same
// length, so no offset in the file moves.
#include <QByteArray>

namespace ostrel::ui {

// The character a reader should get for c: an ideograph for a radical or stroke the fonts draw with
// the ideograph's glyph, a blank for a tab or line-break character; c itself otherwise.
char32_t searchableCharacter(char32_t c);

// Corrects every ToUnicode map in the PDF bytes; returns how many codes it changed.
int repairToUnicodeMaps(QByteArray& pdf);

}  // namespace ostrel::ui
