/*
 * Builds a game for hand tests: handlers, default settings, a deck, chips shared, a fixed deal and
 * phase "10". Two hooks watch the game: onChipMove records the player's move amounts and flags
 * negative ones, and onRefresh stores a Snapshot and any chip fault at each refresh until the game
 * closes. table() and registers() lay a chosen position directly. chipFault() checks the chip
 * invariants that every refresh is held to.
 */
#include "HandFixture.h"

#include <cctype>
#include <sstream>

#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "shell/Defaults.h"
#include "table/Shuffle.h"
#include "table/TableSetup.h"

namespace poker::testing {

HandFixture::HandFixture() {
  attachHandlers(game);
  IniciaPadroes(game);
  MontaBaralho(game);
  s.NroMao = 2;
  ReparteFichas(game);
  deal("AC KD 9P 7T 4C", "QC JD 8P 6T 3C");
  s.Jogosessao = "10";
  game.onChipMove = [this](bool poker, int n) {
    if (!poker) playerMoves.push_back(n);
    // A negative amount is stored as a fault, which chipFault reports once every other rule holds.
    if (n < 0) faults.push_back("a move of " + std::to_string(n) + " chips was asked");
  };
  game.onRefresh = [this] {
    // After closing, refreshes are ignored, so a close does not add a snapshot.
    if (game.closed()) return;
    waits.push_back(snap());
    if (std::string f = chipFault(); !f.empty()) faults.push_back(f);
  };
}

void HandFixture::table(Table t) {
  // The computer's rack keeps whatever is not laid; with NroFichas 990, {900, 30, 30, 1} leaves
  // 1980 - 961 = 1019. A negative remainder stops table() through the assertion.
  const int C = 2 * s.NroFichas - t.P - t.PS - t.CS - t.POT;
  ASSERT_GE(C, 0);
  // The player's rack must hold P + PS before the stake is taken from it; the difference moves
  // from the computer's rack, in either direction.
  const int move = t.P + t.PS - s.FichasPlayer;
  AdicionaFichas(game, false, move);
  AdicionaFichas(game, true, -move);
  // The pot is taken from the computer's rack into the centre and drawn on the middle pile.
  AdicionaFichas(game, true, -t.POT);
  s.FichasCentro += t.POT;
  MostraPilhaCentro(game);
  FichasToMesa(game, false, t.PS, true);
  FichasToMesa(game, true, t.CS, true);
  // Only a rack that still holds chips is redrawn.
  for (bool poker : {false, true})
    if ((poker ? s.FichasPoker : s.FichasPlayer) > 0) TrocaFichas(game, poker, true);
  AtualizaLabels(game);
  // Moves and waits made while laying the table are cleared so tests see only the handler's own
  // moves and waits.
  playerMoves.clear();
  waits.clear();
}

void HandFixture::registers(std::array<int, 5> J, std::array<int, 5> K) {
  s.PlayerAposta1 = J[0];
  s.PlayerAposta2 = J[1];
  s.PlayerAposta3 = J[2];
  s.PlayerApostaFinal = J[3];
  s.PlayerApostaFinal2 = J[4];
  s.PokerAposta1 = K[0];
  s.PokerAposta2 = K[1];
  s.PokerAposta3 = K[2];
  s.PokerApostaFinal = K[3];
  s.PokerApostaFinal2 = K[4];
}

// Words are read in order into slots 1 to 5; a missing word leaves that slot empty. Each hand is
// then sorted, and only the player's buttons show card keys.
void HandFixture::deal(const std::string& player, const std::string& poker) {
  std::istringstream p(player), c(poker);
  for (std::size_t k = 1; k <= 5; ++k) {
    std::string a, b;
    p >> a;
    c >> b;
    s.CartasPlayer[k] = a;
    s.CartasPoker[k] = b;
  }
  OrdenaMao(game, true);
  OrdenaMao(game, false);
  for (int k = 1; k <= 5; ++k) {
    w.ToolbarPlayer.Button(2 * k).Image = s.CartasPlayer[static_cast<std::size_t>(k)].str();
    w.ToolbarPoker.Button(2 * k).Image = "FRENTE";
  }
}

Snapshot HandFixture::snap() {
  // The fields follow the order of Snapshot's members.
  return {s.Jogosessao.trimmed(),
          s.FichasPlayer,
          s.FichasPoker,
          s.FichasMesaPlayer,
          s.FichasMesaPoker,
          s.FichasCentro,
          {s.PlayerAposta1, s.PlayerAposta2, s.PlayerAposta3, s.PlayerApostaFinal,
           s.PlayerApostaFinal2},
          pileValue(w.PicturePlayerCoin),
          w.LabelPlayerCaption[1].Caption + "|" + w.LabelPlayerCaption[2].Caption,
          w.LabelPokerCaption[1].Caption + "|" + w.LabelPokerCaption[2].Caption,
          w.FraApostaPlayer.Visible,
          s.PokerMao};
}

// The checks run in a fixed order and the first failure is returned: the total is checked against
// 2 × NroFichas, then each rack, each pile and the non-negative values.
std::string HandFixture::chipFault() {
  const int total = s.FichasPlayer + s.FichasPoker + s.FichasMesaPlayer + s.FichasMesaPoker +
                    s.FichasCentro;
  if (total != 2 * s.NroFichas) return "chips add up to " + std::to_string(total);
  for (bool poker : {false, true}) {
    if (readRack(rackOf(game, poker)).value() != (poker ? s.FichasPoker : s.FichasPlayer))
      return std::string(poker ? "computer's" : "player's") + " rack does not show its count";
  }
  if (pileValue(w.PicturePlayerCoin) != s.FichasMesaPlayer)
    return "the player's pile shows " + std::to_string(pileValue(w.PicturePlayerCoin)) +
           " for a stake of " + std::to_string(s.FichasMesaPlayer);
  if (pileValue(w.PicturePokerCoin) != s.FichasMesaPoker)
    return "the computer's pile does not show its stake";
  if (pileValue(w.PictureCoin) != s.FichasCentro) return "the middle pile does not show the pot";
  for (int r : {s.PlayerAposta1, s.PlayerAposta2, s.PlayerAposta3, s.PlayerApostaFinal,
                s.PlayerApostaFinal2, s.FichasMesaPlayer, s.FichasMesaPoker, s.FichasCentro})
    if (r < 0) return "a register or stake below 0";
  return faults.empty() ? std::string() : faults.front();
}

std::string cardRow(const Toolbar& t) {
  std::string out;
  // Buttons 2, 4, 6, 8 and 10 hold the cards; their keys are joined with single spaces.
  for (int k = 1; k <= 5; ++k) out += (k > 1 ? " " : "") + t.Button(2 * k).Image;
  return out;
}

// For example, "CUBRE3 -20" gives "CUBRE3Minus20": the '-' before a digit adds "Minus" and also
// starts a new word.
std::string caseName(std::string_view words) {
  std::string name;
  bool startOfWord = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char ch = words[i];
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '\'') continue;  // "computer's" is one word
    const bool negative = ch == '-' && i + 1 < words.size() &&
                          std::isdigit(static_cast<unsigned char>(words[i + 1]));
    if (negative) name += "Minus";
    if (!std::isalnum(c)) {
      startOfWord = true;
      continue;
    }
    name += startOfWord ? static_cast<char>(std::toupper(c)) : ch;
    startOfWord = false;
  }
  return name;
}

}  // namespace poker::testing
