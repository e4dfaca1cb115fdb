#include "shell/PlayerName.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "state/Settings.h"

namespace poker {

namespace {

// The character that starts at v[i]: its code point and its length in bytes,
// or U+FFFD and one byte when the bytes there are not UTF-8.
struct Decoded {
  char32_t cp;
  std::size_t len;
  bool valid;
};

Decoded decodeAt(std::string_view v, std::size_t i) {
  constexpr Decoded kMalformed{0xFFFD, 1, false};
  const auto c = static_cast<unsigned char>(v[i]);
  std::size_t len = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    len = 1;
    cp = c;
  } else if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1FU;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0FU;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07U;
  }
  bool good = len > 0 && i + len <= v.size();
  for (std::size_t k = 1; good && k < len; ++k) {
    const auto cc = static_cast<unsigned char>(v[i + k]);
    good = (cc & 0xC0U) == 0x80U;
    cp = (cp << 6U) | (cc & 0x3FU);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (!good || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kMalformed;
  return {cp, len, true};
}

// The characters of a text, each malformed byte as U+FFFD; `valid` tells
// whether there was none.
std::u32string decode(std::string_view v, bool& valid) {
  valid = true;
  std::u32string out;
  for (std::size_t i = 0; i < v.size();) {
    const Decoded d = decodeAt(v, i);
    valid = valid && d.valid;
    out += d.cp;
    i += d.len;
  }
  return out;
}

std::string encode(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0U | (c >> 6U));
      out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0U | (c >> 12U));
      out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
      out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
      out += static_cast<char>(0xF0U | (c >> 18U));
      out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
      out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
      out += static_cast<char>(0x80U | (c & 0x3FU));
    }
  }
  return out;
}

// Characters that draw no mark of their own: the controls, Unicode's white
// space and default-ignorable characters, and the braille blank.
constexpr std::array<std::pair<char32_t, char32_t>, 22> kInvisible{{
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD}, {0x034F, 0x034F},
    {0x061C, 0x061C},   {0x115F, 0x1160},   {0x1680, 0x1680}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

// A UTF-8 text as UTF-16, each malformed byte as U+FFFD, and where each of
// its UTF-16 units starts in the UTF-8 (with the text's end last).
struct Utf16 {
  QString text;
  std::vector<std::size_t> byteAt;
};

Utf16 utf16(std::string_view utf8) {
  Utf16 out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = decodeAt(utf8, i);
    // By hand: a conversion of UTF-32 would drop a leading byte-order mark.
    if (QChar::requiresSurrogates(d.cp)) {
      out.text += QChar(QChar::highSurrogate(d.cp));
      out.text += QChar(QChar::lowSurrogate(d.cp));
      out.byteAt.push_back(i);
    } else {
      out.text += QChar(static_cast<char16_t>(d.cp));
    }
    out.byteAt.push_back(i);
    i += d.len;
  }
  out.byteAt.push_back(utf8.size());
  return out;
}

void trimBlanks(std::u32string& text) {
  const auto first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) {
    text.clear();
    return;
  }
  text = text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

}  // namespace

std::optional<std::u32string> codePoints(std::string_view utf8) {
  bool valid = false;
  std::u32string out = decode(utf8, valid);
  if (!valid) return std::nullopt;
  return out;
}

namespace {

// Where each character of a text ends, in UTF-16 units: at the ends of its
// grapheme clusters and, within a cluster, after every kCodePointsInAChar
// code points. A cluster has no upper size (a letter may carry any number
// of accents, Hangul leading consonants join without end), and the longest
// emoji sequence (a kiss, two people with their skin tones) has ten.
constexpr qsizetype kCodePointsInAChar = 10;

std::vector<qsizetype> charEnds(QStringView text) {
  std::vector<qsizetype> out;
  QTextBoundaryFinder ends(QTextBoundaryFinder::Grapheme, text.data(), text.size());
  qsizetype start = 0;
  for (qsizetype end = ends.toNextBoundary(); end != -1; end = ends.toNextBoundary()) {
    qsizetype inChar = 0;
    for (qsizetype i = start; i < end; ++inChar) {
      if (inChar == kCodePointsInAChar) {
        out.push_back(i);
        inChar = 0;
      }
      const bool pair = text[i].isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate();
      i += pair ? 2 : 1;
    }
    out.push_back(end);
    start = end;
  }
  return out;
}

}  // namespace

qsizetype charCount(QStringView text) { return static_cast<qsizetype>(charEnds(text).size()); }

std::size_t charCount(std::string_view utf8) {
  return static_cast<std::size_t>(charCount(utf16(utf8).text));
}

qsizetype fittingEnd(QStringView text, qsizetype from, qsizetype to, qsizetype limit) {
  const QStringView tail = text.sliced(to);
  qsizetype kept = from;
  // Each character more of the insertion is one more in the text, but where
  // it joins what follows; the first that does not fit ends the search.
  for (const qsizetype end : charEnds(text)) {
    if (end <= from) continue;
    if (end > to) break;
    QString candidate = text.first(end).toString();
    candidate += tail;
    if (charCount(candidate) > limit) break;
    kept = end;
  }
  return kept;
}

std::string firstChars(std::string_view utf8, std::size_t n) {
  const Utf16 u = utf16(utf8);
  const qsizetype end = fittingEnd(u.text, 0, u.text.size(), static_cast<qsizetype>(n));
  return std::string(utf8.substr(0, u.byteAt[static_cast<std::size_t>(end)]));
}

bool spoilsALine(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  const bool separator = c == 0x2028 || c == 0x2029;
  // Every bidi control: the marks, the embeddings and overrides, the isolates.
  const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                    (c >= 0x2066 && c <= 0x2069);
  return control || separator || bidi;
}

bool fitsOnALine(std::string_view utf8) {
  const auto chars = codePoints(utf8);
  return chars && std::ranges::none_of(*chars, spoilsALine);
}

bool drawsNothing(char32_t c) {
  for (const auto& [first, last] : kInvisible) {
    if (c >= first && c <= last) return true;
  }
  return false;
}

bool showsNothing(std::string_view utf8) {
  bool valid = false;
  for (const char32_t c : decode(utf8, valid)) {
    if (!drawsNothing(c)) return false;
  }
  return true;
}

std::string nameFromText(std::string_view text) {
  bool valid = false;
  std::u32string name;
  for (const char32_t c : decode(text, valid)) {
    if (!spoilsALine(c)) name += c;
  }
  trimBlanks(name);
  std::string out = encode(name);
  if (charCount(out) > kNomeMaxChars) {
    auto cut = *codePoints(firstChars(out, kNomeMaxChars));
    trimBlanks(cut);
    out = encode(cut);
  }
  if (showsNothing(out)) return std::string(kNomePadrao);
  return out;
}

}  // namespace poker
