#include "shell/SavedGameFaults.h"

#include <array>
#include <cstdio>
#include <optional>

#include "shell/PlayerName.h"
#include "shell/SavedGameFormat.h"

namespace poker {

namespace {

std::string_view trimmed(std::string_view v, std::string_view blanks) {
  const auto first = v.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return v.substr(first, v.find_last_not_of(blanks) - first + 1);
}

// A character no one could make out in a message, by its code and, for the
// ones a file most often gathers, its name.
std::string codeName(char32_t c) {
  std::array<char, 16> buf{};
  std::snprintf(buf.data(), buf.size(), "U+%04X", static_cast<unsigned>(c));
  std::string out = buf.data();
  switch (c) {
    case 0x09: return out + " (tabulação)";
    case 0x0D: return out + " (retorno de carro)";
    case 0xA0: return out + " (espaço inseparável)";
    case 0x200B: return out + " (espaço de largura zero)";
    case 0x202E: return out + " (inversão do sentido do texto)";
    case 0xFEFF: return out + " (marca de ordem de bytes)";
    default: return out;
  }
}

// Characters a message has to name one by one: the visible ones as they
// are, in quotes, the others by their code.
std::string described(std::string_view v) {
  // Twelve characters, but no more than 24 code points: a character may
  // hold ten, each listed by its code when it draws nothing.
  constexpr std::size_t kMaxChars = 12;
  constexpr std::size_t kMaxCodePoints = 24;
  std::string head;
  std::optional<std::u32string> chars;
  for (std::size_t n = kMaxChars; n > 0; --n) {
    head = firstChars(v, n);
    chars = codePoints(head);
    if (!chars || chars->size() <= kMaxCodePoints) break;
  }
  if (!chars) return shownPiece(v);
  std::string out;
  std::string run;
  const auto add = [&out](const std::string& piece) { out += (out.empty() ? "" : " ") + piece; };
  std::size_t at = 0;
  for (const char32_t c : *chars) {
    const std::size_t len = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (c == U' ' || (!drawsNothing(c) && !spoilsALine(c))) {
      run += head.substr(at, len);
    } else {
      if (!run.empty()) add("\"" + run + "\"");
      run.clear();
      add(codeName(c));
    }
    at += len;
  }
  if (!run.empty()) add("\"" + run + "\"");
  if (head.size() < v.size()) out += "...";
  return out;
}

constexpr std::string_view kLineEnds = "o jogo lê linhas terminadas em LF ou CR+LF.";

// A CR with more of the line after it: lines that end in CR alone.
bool crInside(std::string_view l) {
  const std::size_t last = l.find_last_not_of('\r');
  return last != std::string_view::npos && l.substr(0, last).find('\r') != std::string_view::npos;
}

// Where the header stands whole in a line: "PokerVORA partida 10" holds
// another version's, not this one.
std::size_t headerAt(std::string_view l) {
  const std::size_t at = l.find(kSavedGameHeader);
  if (at == std::string_view::npos) return at;
  const std::string_view rest = l.substr(at + kSavedGameHeader.size());
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const bool point = !rest.empty() && (rest[0] == '.' || rest[0] == ',');
  const bool longer =
      !rest.empty() && (digit(rest[0]) || (point && rest.size() > 1 && digit(rest[1])));
  return longer ? std::string_view::npos : at;
}

}  // namespace

std::string shownPiece(std::string_view v) {
  constexpr std::size_t kMax = 30;
  std::string out;
  std::size_t n = v.size();
  if (n > kMax) {
    n = kMax;
    while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0U) == 0x80U) --n;
  }
  // Text the message window could not show turns into question marks.
  const bool printable = fitsOnALine(v.substr(0, n));
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(v[i]);
    out += (c < 0x20 || c == 0x7F || (!printable && c >= 0x80)) ? '?' : v[i];
  }
  if (n < v.size()) out += "...";
  return "\"" + out + "\"";
}

std::string nameCharFault(std::string_view name) {
  const auto chars = codePoints(name);
  if (!chars) return "não é texto UTF-8 válido";
  for (const char32_t c : *chars) {
    if (spoilsALine(c)) return "tem um caractere que um nome não pode ter: " + codeName(c);
  }
  return {};
}

std::string lineLabel(int line) { return "linha " + std::to_string(line) + ": "; }

std::string lineEndFault(std::string_view l) {
  if (crInside(l)) {
    return "as linhas do arquivo terminam umas com LF, outras só com CR (retorno de carro); " +
           std::string(kLineEnds);
  }
  return "sobram caracteres no fim da linha: " + described(l.substr(l.find('\r'))) + ".";
}

std::string headerFault(std::string_view l, bool hasLF) {
  constexpr std::string_view kBlanks = " \t";
  const std::string header = "\"" + std::string(kSavedGameHeader) + "\"";
  // A file whose lines end in CR alone holds one line for the reader, or
  // one for each stretch of LF-ended lines.
  if (crInside(l) && headerAt(l.substr(0, l.find('\r'))) != std::string_view::npos) {
    if (hasLF) return lineLabel(1) + lineEndFault(l);
    return "as linhas do arquivo terminam só com CR (retorno de carro); " + std::string(kLineEnds);
  }
  if (trimmed(l, kBlanks) == kSavedGameHeader) {
    return lineLabel(1) + "sobram espaços em branco em " + shownPiece(l) + " (o cabeçalho é " +
           header + ").";
  }
  if (const std::size_t at = headerAt(l); at != std::string_view::npos) {
    const std::string_view before = l.substr(0, at);
    const std::string_view after = l.substr(at + kSavedGameHeader.size());
    if (after.empty()) {
      return lineLabel(1) + "sobram caracteres antes do cabeçalho " + header + ": " +
             described(before) + ".";
    }
    if (before.empty()) {
      return lineLabel(1) + "sobram caracteres depois do cabeçalho " + header + ": " +
             described(after) + ".";
    }
    return lineLabel(1) + "sobram caracteres em volta do cabeçalho " + header + ": antes, " +
           described(before) + "; depois, " + described(after) + ".";
  }
  if (l.starts_with("PokerVORA partida ")) {
    return "é uma partida de outra versão do jogo (" + shownPiece(l) + ").";
  }
  return "não é uma partida salva deste jogo.";
}

}  // namespace poker
