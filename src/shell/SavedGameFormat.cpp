#include "shell/SavedGameFormat.h"

#include <array>
#include <charconv>
#include <system_error>

#include "shell/PlayerName.h"
#include "shell/SavedGameFaults.h"

namespace poker {

namespace {

// ---- values ---------------------------------------------------------------

// Digits only: no sign, no blanks, nothing after the number.
std::optional<int> wholeNumber(std::string_view v) {
  if (v.empty() || v.size() > 9) return std::nullopt;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int n = 0;
  std::from_chars(v.data(), v.data() + v.size(), n);
  return n;
}

std::optional<bool> flag(std::string_view v) {
  if (v == "0") return false;
  if (v == "1") return true;
  return std::nullopt;
}

std::string flagText(bool b) { return b ? "1" : "0"; }

constexpr const char* kFlagValues = "0 ou 1";

// The chip value always with "." as the decimal point, whatever the locale,
// and as few digits as read back to the same float.
std::string decimalText(float v) {
  std::array<char, 128> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  return std::string(buf.data(), r.ptr);
}

std::optional<float> decimalNumber(std::string_view v) {
  if (v.empty() || v.front() == '+' || v.front() == ' ') return std::nullopt;
  float x = 0.0F;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), x, std::chars_format::general);
  if (r.ec != std::errc{} || r.ptr != v.data() + v.size() || !chipValueShowable(x))
    return std::nullopt;
  return x;
}

// A player's name as the name window can leave it: up to 15 printable
// characters, no blank at either end. One that shows nothing is the empty
// name, which the load turns into the default.
std::optional<std::string> savedName(std::string_view v) {
  if (!fitsOnALine(v) || charCount(v) > kNomeMaxChars) return std::nullopt;
  if (showsNothing(v)) return std::string();
  if (v.front() == ' ' || v.back() == ' ') return std::nullopt;
  return std::string(v);
}

// A whole number among the values of `steps`.
std::optional<int> stepValue(std::string_view v, const Steps& steps) {
  const auto n = wholeNumber(v);
  if (!n || !steps.holds(*n)) return std::nullopt;
  return n;
}

// The values of `steps` for a message: "330, 660 ou 990".
std::string oneOf(const Steps& steps) {
  std::string out;
  for (int k = 0; k < steps.count(); ++k) {
    if (k > 0) out += k + 1 == steps.count() ? " ou " : ", ";
    out += std::to_string(steps.at(k));
  }
  return out;
}

// ---- the keys -------------------------------------------------------------

struct Key {
  const char* name;
  std::string (*values)();  // the values it takes, for the message
  bool (*read)(std::string_view v, Settings& out);
  // Nothing for a key that older files hold and a load passes over.
  std::string (*write)(const Settings& in);
  // What is wrong with a refused value beyond its range, or "" (nothing:
  // the values it takes say all).
  std::string (*fault)(std::string_view v) = nullptr;
};

// The settings in the file's order, then the keys only older files hold.
constexpr std::array<Key, 14> kKeys{{
    {"NroCartas", [] { return oneOf(kDeckSizes); },
     [](std::string_view v, Settings& o) {
       const auto n = stepValue(v, kDeckSizes);
       if (!n) return false;
       o.NroCartas = static_cast<std::uint8_t>(*n);
       return true;
     },
     [](const Settings& i) { return std::to_string(i.NroCartas); }},
    {"NroFichas", [] { return oneOf(kChipCounts); },
     [](std::string_view v, Settings& o) {
       const auto n = stepValue(v, kChipCounts);
       if (!n) return false;
       o.NroFichas = *n;
       return true;
     },
     [](const Settings& i) { return std::to_string(i.NroFichas); }},
    {"QuantasCartas",
     [] {
       return std::to_string(kExchangeCounts.lowest()) + " a " +
              std::to_string(kExchangeCounts.highest());
     },
     [](std::string_view v, Settings& o) {
       const auto n = stepValue(v, kExchangeCounts);
       if (!n) return false;
       o.QuantasCartas = static_cast<std::uint8_t>(*n);
       return true;
     },
     [](const Settings& i) { return std::to_string(i.QuantasCartas); }},
    {"ValorFicha",
     [] {
       return "um número com ponto decimal, menor que " +
              std::to_string(static_cast<long>(kChipValueBound)) + " em valor absoluto";
     },
     [](std::string_view v, Settings& o) {
       const auto x = decimalNumber(v);
       if (!x) return false;
       o.ValorFicha = *x;
       return true;
     },
     [](const Settings& i) { return decimalText(i.ValorFicha); }},
    {"NomePlayer",
     [] { return "até " + std::to_string(kNomeMaxChars) + " caracteres, sem espaços nas pontas"; },
     [](std::string_view v, Settings& o) {
       auto name = savedName(v);
       if (!name) return false;
       o.NomePlayer = std::move(*name);
       return true;
     },
     [](const Settings& i) { return i.NomePlayer; }, nameCharFault},
    {"Fundo", [] { return oneOf(kCardBacks); },
     [](std::string_view v, Settings& o) {
       const auto n = stepValue(v, kCardBacks);
       if (!n) return false;
       o.Fundo = static_cast<std::uint8_t>(*n);
       return true;
     },
     [](const Settings& i) { return std::to_string(i.Fundo); }},
#define POKER_FLAG_KEY(field)                                                      \
  {#field, [] { return std::string(kFlagValues); },                                \
   [](std::string_view v, Settings& o) {                                           \
     const auto b = flag(v);                                                       \
     if (!b) return false;                                                         \
     o.field = *b;                                                                 \
     return true;                                                                  \
   },                                                                              \
   [](const Settings& i) { return flagText(i.field); }}
    POKER_FLAG_KEY(FullxCor),
    POKER_FLAG_KEY(TrioXEscada),
    POKER_FLAG_KEY(Limite),
    // Checked against Limite once the whole file has been read.
    {"ValorLimite",
     [] { return std::to_string(kOpeningLimit) + " com Limite=1; senão " + oneOf(kChipCounts); },
     [](std::string_view v, Settings& o) {
       const auto n = wholeNumber(v);
       if (!n || (*n != kOpeningLimit && !kChipCounts.holds(*n))) return false;
       o.ValorLimite = *n;
       return true;
     },
     [](const Settings& i) { return std::to_string(i.ValorLimite); }},
    POKER_FLAG_KEY(Efeitos),
    POKER_FLAG_KEY(Musica),
#undef POKER_FLAG_KEY
    // The deck and card views, which older files hold: read, and left alone.
    {"VerBaralho", [] { return std::string(kFlagValues); },
     [](std::string_view v, Settings&) { return flag(v).has_value(); }, nullptr},
    {"VerCartas", [] { return std::string(kFlagValues); },
     [](std::string_view v, Settings&) { return flag(v).has_value(); }, nullptr},
}};

constexpr std::size_t kValorLimite = 9;
static_assert(std::string_view(kKeys[kValorLimite].name) == "ValorLimite");

}  // namespace

std::string writeSavedGame(const Settings& settings) {
  std::string text(kSavedGameHeader);
  text += '\n';
  for (const Key& k : kKeys) {
    if (k.write) text += std::string(k.name) + "=" + k.write(settings) + "\n";
  }
  return text;
}

std::optional<Settings> readSavedGame(std::string_view text, const Settings& base,
                                      std::string& error) {
  // A byte-order mark some editors put in front of UTF-8 text.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.empty()) {
    error = "o arquivo está vazio.";
    return std::nullopt;
  }
  const bool hasLF = text.find('\n') != std::string_view::npos;
  Settings out = base;
  std::array<int, kKeys.size()> seenAt{};  // the line of each setting, 0 = not yet
  int line = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view l = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);  // saved on another system

    if (line == 1) {
      if (l == kSavedGameHeader) continue;
      error = headerFault(l, hasLF);
      return std::nullopt;
    }
    if (l.find('\r') != std::string_view::npos) {
      error = lineLabel(line) + lineEndFault(l);
      return std::nullopt;
    }
    if (l.empty()) continue;
    const std::size_t eq = l.find('=');
    if (eq == std::string_view::npos) {
      error = lineLabel(line) + shownPiece(l) + " não tem a forma Nome=valor.";
      return std::nullopt;
    }
    const std::string_view name = l.substr(0, eq);
    const std::string_view value = l.substr(eq + 1);
    std::size_t k = 0;
    while (k < kKeys.size() && name != kKeys[k].name) ++k;
    if (k == kKeys.size()) {
      error = lineLabel(line) + "configuração desconhecida " + shownPiece(name) + ".";
      return std::nullopt;
    }
    if (seenAt[k] != 0) {
      error = lineLabel(line) + kKeys[k].name + " aparece de novo (já estava na linha " +
              std::to_string(seenAt[k]) + ").";
      return std::nullopt;
    }
    seenAt[k] = line;
    if (!kKeys[k].read(value, out)) {
      const std::string fault = kKeys[k].fault ? kKeys[k].fault(value) : std::string();
      error = lineLabel(line) + "o valor " + shownPiece(value) + " de " + kKeys[k].name +
              (fault.empty() ? " está fora dos valores aceitos (" + kKeys[k].values() + ")."
                             : " " + fault + ".");
      return std::nullopt;
    }
  }
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    if (seenAt[k] == 0 && kKeys[k].write) {
      error = std::string("falta a configuração ") + kKeys[k].name + ".";
      return std::nullopt;
    }
  }
  // With the limit on, the opening limit is kOpeningLimit; off, it is the
  // chips per player of when it was switched off.
  if (out.Limite != (out.ValorLimite == kOpeningLimit)) {
    error = lineLabel(seenAt[kValorLimite]) + "ValorLimite=" + std::to_string(out.ValorLimite) +
            " não combina com Limite=" + flagText(out.Limite) + " (" +
            kKeys[kValorLimite].values() + ").";
    return std::nullopt;
  }
  return out;
}

}  // namespace poker
