#pragma once
// The settings the player chooses between hands, as one record, with the
// values each may take and its values at start-up and after a new game.
// They are written at start-up and otherwise only between hands.
// The game state holds the record as its first fields, so every procedure
// reads them as `s.NroCartas`; the dialogs, the menu marks and the saved
// game take their values from here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace poker {

struct Settings {
  std::uint8_t NroCartas = 0;
  int NroFichas = 0;
  std::uint8_t QuantasCartas = 0;
  float ValorFicha = 0.0F;
  std::string NomePlayer;
  std::uint8_t Fundo = 0;
  bool FullxCor = false;
  bool TrioXEscada = false;
  bool Limite = false;
  int ValorLimite = 0;
  bool Efeitos = false;
  bool Musica = false;
  // The cheat views: only the password turns them on.
  bool VerBaralho = false;
  bool VerCartas = false;

  bool operator==(const Settings&) const = default;
};

// Whole numbers from `first` to `last` by `step`, in the order their dialog
// steps through them.
struct Steps {
  int first;
  int last;
  int step;

  constexpr int lowest() const { return step > 0 ? first : last; }
  constexpr int highest() const { return step > 0 ? last : first; }
  constexpr int count() const { return (last - first) / step + 1; }
  constexpr int at(int k) const { return first + k * step; }
  constexpr bool holds(int n) const {
    return n >= lowest() && n <= highest() && (n - first) % step == 0;
  }
  // The value the dialog shows after n: back to the first after the last.
  constexpr int after(int n) const { return n == last ? first : n + step; }
};

// `NroCartas`: the deck sizes, from the whole deck down.
constexpr Steps kDeckSizes{52, 20, -4};
// `NroFichas`: the chips each side starts with.
constexpr Steps kChipCounts{330, 990, 330};
// `QuantasCartas`: the most cards the player may exchange.
constexpr Steps kExchangeCounts{5, 0, -1};
// `Fundo`: the first picture of each card-back design.
constexpr Steps kCardBacks{1, 19, 2};

// `ValorLimite` while `Limite` is on; off, it is the chips per player of
// when the limit was switched off.
constexpr int kOpeningLimit = 150;

constexpr float kValorFichaPadrao = 5.0F;
// A chip value the money labels can show ("##,###,##0.00" of a whole rack):
// finite and below this in size.
constexpr double kChipValueBound = 1e7;
bool chipValueShowable(double v);

constexpr std::string_view kNomePadrao = "Challenger";
// The most characters a name holds: what the name window's box takes.
constexpr std::size_t kNomeMaxChars = 15;

// The settings at start-up.
Settings startupSettings();
// The settings of a new game: those of start-up but "Trio Mata Escada" off
// and sound effects on; the card-back design stays as it was.
Settings newGameSettings(std::uint8_t Fundo);

}  // namespace poker
