#pragma once
// The saved-game file: UTF-8 text, a header line, then one "Name=value" line
// per setting. Reading checks the whole text against every setting's values
// before anything is handed back, so a bad file never half-loads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace poker {
struct GameState;

constexpr std::string_view kSavedGameHeader = "PokerVORA partida 1";
// A saved game is a few hundred bytes; anything larger is not one.
constexpr std::size_t kSavedGameMaxBytes = 64 * 1024;

// The settings a saved game holds, by their names in the game state. The
// deck and card views are not among them: only the cheat password turns
// them on.
struct SavedSettings {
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

  bool operator==(const SavedSettings&) const = default;
};

SavedSettings settingsOf(const GameState& s);
void applySettings(const SavedSettings& settings, GameState& s);

// The file's text: header and one line per setting, each ending in "\n".
std::string writeSavedGame(const SavedSettings& settings);

// The settings of a whole file's text, or nothing with the first fault found
// (in Portuguese, naming the line and the setting) in `error`. A name that
// shows nothing is read as the empty name.
std::optional<SavedSettings> readSavedGame(std::string_view text, std::string& error);

}  // namespace poker
