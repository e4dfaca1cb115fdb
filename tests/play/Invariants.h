#pragma once
// What must hold of a game after every handler and at every round of a
// wait, whatever the player did: chips neither made nor lost (in the counts
// and in the pictures), stacks within their rack, piles worth their stakes,
// a known phase that only moves forward within a hand, ten distinct cards
// in the hands once they are dealt, and the player's rack locked while the
// showdown waits for him. Header-only: the random-play test and the hands
// benchmark both use it.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "chips/Stacks.h"
#include "shell/PlayerName.h"
#include "state/Game.h"

namespace poker::play {

// The order of the phase codes within a hand; -1 for a code that is none.
inline int phaseRank(const GameState& s) {
  static constexpr std::array<const char*, 10> kOrder = {"0",  "10", "11", "12", "13",
                                                         "20", "30", "31", "40", "50"};
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (s.Jogosessao == kOrder[i]) return static_cast<int>(i);
  return -1;
}

// The value of every chip shown on a pile, hidden gaps or not.
inline int shownValue(std::span<const PictureBox> pile) {
  int value = 0;
  for (const PictureBox& p : pile)
    if (p.Visible)
      if (const Denominacao* d = denominationOfTag(p.Tag)) value += d->value;
  return value;
}

inline std::string chipState(const GameState& s) {
  return "P=" + std::to_string(s.FichasPlayer) + " C=" + std::to_string(s.FichasPoker) +
         " PS=" + std::to_string(s.FichasMesaPlayer) + " CS=" + std::to_string(s.FichasMesaPoker) +
         " POT=" + std::to_string(s.FichasCentro) + " J=" + std::to_string(s.PlayerAposta1) + "/" +
         std::to_string(s.PlayerAposta2) + "/" + std::to_string(s.PlayerAposta3) + "/" +
         std::to_string(s.PlayerApostaFinal) + "/" + std::to_string(s.PlayerApostaFinal2) +
         " K=" + std::to_string(s.PokerAposta1) + "/" + std::to_string(s.PokerAposta2) + "/" +
         std::to_string(s.PokerAposta3) + "/" + std::to_string(s.PokerApostaFinal) + "/" +
         std::to_string(s.PokerApostaFinal2) + " NroFichas=" + std::to_string(s.NroFichas) +
         " PokerMao=" + std::to_string(s.PokerMao) + " Empatado=" + std::to_string(s.JogoEmpatado);
}

inline std::string rackState(const Toolbar& rack) {
  const StackCounts c = readRack(rack);
  return std::to_string(c.c1) + "x1 " + std::to_string(c.c5) + "x5 " + std::to_string(c.c10) +
         "x10 " + std::to_string(c.c50) + "x50";
}

// The first broken rule of the table, or "" when all hold. total: the chips
// of the last deal (a new chip count waits for the next deal).
inline std::string tableFault(Game& g, int total) {
  const GameState& s = g.s;
  MainWindow& w = g.ui.main;

  if (phaseRank(s) < 0 && !s.Jogosessao.neverSet())
    return "phase code \"" + s.Jogosessao.str() + "\" is none of the game's";

  const std::array<std::pair<const char*, int>, 10> counts = {{
      {"FichasPlayer", s.FichasPlayer},
      {"FichasPoker", s.FichasPoker},
      {"FichasMesaPlayer", s.FichasMesaPlayer},
      {"FichasMesaPoker", s.FichasMesaPoker},
      {"FichasCentro", s.FichasCentro},
      {"PlayerAposta1", s.PlayerAposta1},
      {"PlayerAposta2", s.PlayerAposta2},
      {"PlayerAposta3", s.PlayerAposta3},
      {"PlayerApostaFinal", s.PlayerApostaFinal},
      {"PlayerApostaFinal2", s.PlayerApostaFinal2},
  }};
  for (const auto& [name, v] : counts)
    if (v < 0) return std::string(name) + " is negative";

  const int counted =
      s.FichasPlayer + s.FichasPoker + s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro;
  if (counted != total)
    return "chip counts add up to " + std::to_string(counted) + ", not " + std::to_string(total);

  for (bool poker : {false, true}) {
    const Toolbar& rack = rackOf(g, poker);
    for (const Denominacao& d : kDenominacoes) {
      const int n = readStack(rack, d.button);
      if (n < 0 || n > kMostChipsInStack)
        return std::string(poker ? "computer's" : "player's") + " stack of " +
               std::to_string(d.value) + " holds " + std::to_string(n) + " (key \"" +
               rack.Button(d.button).Image + "\")";
    }
    const int shown = readRack(rack).value();
    const int count = poker ? s.FichasPoker : s.FichasPlayer;
    if (shown != count)
      return std::string(poker ? "computer's" : "player's") + " rack shows " +
             std::to_string(shown) + " chips (" + rackState(rack) + ") but counts " +
             std::to_string(count);
  }

  struct Pile {
    const char* name;
    std::span<const PictureBox> pictures;
    int stake;
  };
  const std::array<Pile, 3> piles = {{
      {"player's pile", w.PicturePlayerCoin, s.FichasMesaPlayer},
      {"computer's pile", w.PicturePokerCoin, s.FichasMesaPoker},
      {"centre pile", w.PictureCoin, s.FichasCentro},
  }};
  int pictured = readRack(w.ToolbarPlayerCoins).value() + readRack(w.ToolbarPokerCoins).value();
  for (const Pile& p : piles) {
    const int counted = pileValue(p.pictures);
    const int shown = shownValue(p.pictures);
    pictured += shown;
    if (counted != p.stake || shown != p.stake)
      return std::string(p.name) + " is worth " + std::to_string(counted) + " (" +
             std::to_string(shown) + " shown) for a stake of " + std::to_string(p.stake);
  }
  if (pictured != total)
    return "chip pictures add up to " + std::to_string(pictured) + ", not " + std::to_string(total);

  if (phaseRank(s) >= 1) {  // dealt: ten different cards in the two hands
    std::array<const Carta*, 10> cards{};
    for (std::size_t k = 1; k <= 5; ++k) {
      cards[k - 1] = &s.CartasPlayer[k];
      cards[k + 4] = &s.CartasPoker[k];
    }
    bool distinct = true;
    for (std::size_t i = 0; i < cards.size() && distinct; ++i) {
      distinct = !cards[i]->neverSet();
      for (std::size_t j = i + 1; j < cards.size() && distinct; ++j) distinct = !(*cards[i] == *cards[j]);
    }
    if (!distinct) {
      std::string both;
      for (std::size_t k = 1; k <= 5; ++k) both += s.CartasPlayer[k].str() + " ";
      both += "/ ";
      for (std::size_t k = 1; k <= 5; ++k) both += s.CartasPoker[k].str() + " ";
      return "the hands do not hold ten different cards: " + both;
    }
  }
  return {};
}

inline std::string tableFault(Game& g) { return tableFault(g, 2 * g.s.NroFichas); }

// Every setting within the values its dialog, its menu item or a saved game
// can give it.
inline std::string settingsFault(const GameState& s) {
  if (!kDeckSizes.holds(s.NroCartas)) return "NroCartas is " + std::to_string(s.NroCartas);
  if (!kChipCounts.holds(s.NroFichas)) return "NroFichas is " + std::to_string(s.NroFichas);
  if (!kExchangeCounts.holds(s.QuantasCartas))
    return "QuantasCartas is " + std::to_string(s.QuantasCartas);
  if (!chipValueShowable(s.ValorFicha)) return "ValorFicha is " + std::to_string(s.ValorFicha);
  if (!kCardBacks.holds(s.Fundo)) return "Fundo is " + std::to_string(s.Fundo);
  const std::string& name = s.NomePlayer;
  const auto chars = codePoints(name);
  if (!chars || chars->empty() || charCount(name) > kNomeMaxChars || name.front() == ' ' ||
      name.back() == ' ' || std::ranges::any_of(*chars, spoilsALine))
    return "NomePlayer is \"" + name + "\"";
  return {};
}

// While the showdown waits for "&Confrontar", the player's rack takes no
// input: no stack button and no stack picture of his is enabled.
inline std::string showdownLockFault(const Game& g) {
  const MainWindow& w = g.ui.main;
  if (!(g.s.Jogosessao == "40") || !w.FraConfrontarJogos.Visible) return {};
  for (int b : {2, 4, 6, 8})
    if (w.ToolbarPlayerCoins.Button(b).Enabled)
      return "the player's stack button " + std::to_string(b) + " is enabled at the showdown";
  for (std::size_t i = 0; i < w.PicFichasPlayer.size(); ++i)
    if (w.PicFichasPlayer[i].Enabled)
      return "the player's stack picture " + std::to_string(i) + " is enabled at the showdown";
  return {};
}

// The form name of the dialog that is up, or nullptr.
inline const char* openDialogName(const Game& g) {
  const Dialogs& d = g.ui.dialogs;
  const std::array<std::pair<const Form*, const char*>, 8> forms = {{
      {&d.FrmNumerodeCartas.form, "FrmNumerodeCartas"},
      {&d.FrmNumerodeFichas.form, "FrmNumerodeFichas"},
      {&d.FrmQuantasCartas.form, "FrmQuantasCartas"},
      {&d.FrmValordaFicha.form, "FrmValordaFicha"},
      {&d.frmMeuNome.form, "frmMeuNome"},
      {&d.FrmTrapassa.form, "FrmTrapassa"},
      {&d.FrmSelFundos.form, "FrmSelFundos"},
      {&d.frmAbout.form, "frmAbout"},
  }};
  const char* open = nullptr;
  int count = 0;
  for (const auto& [form, name] : forms)
    if (form->Visible) open = name, ++count;
  return count > 1 ? "two dialogs" : open;
}

// A dialog up is the control to press: one at a time, over the main window.
inline std::string dialogFault(const Game& g) {
  const char* open = openDialogName(g);
  if (!open) return {};
  if (std::string(open) == "two dialogs") return "two dialogs are up at once";
  if (!g.ui.main.Frm_Principal.Visible) return std::string(open) + " is up without the main window";
  if (g.ui.shuffle.FrmBarajando.Visible) return std::string(open) + " is up with the shuffle window";
  return {};
}

// The buttons of the four frames the player answers with.
inline std::array<const CommandButton*, 11> playerButtons(const MainWindow& w) {
  return {&w.CmdPago,     &w.CmdTudo,    &w.CmdDesfazer[0], &w.CmdSair[0],
          &w.CmdAcabei[0], &w.CmdDesfazer[1], &w.CmdSair[1], &w.CmdAcabei[1],
          &w.CmdMaisUma,  &w.CmdSair[2], &w.CmdConfrontar};
}

// Nothing runs: the window is up and the player has a button to press.
inline std::string idleFault(Game& g) {
  const MainWindow& w = g.ui.main;
  if (!w.Frm_Principal.Visible) return "the main window is hidden";
  if (g.ui.shuffle.FrmBarajando.Visible) return "the shuffle window stays up";
  for (const CommandButton* b : playerButtons(w))
    if (canTakeFocus(*b)) return {};
  return "no button is left for the player to press";
}

}  // namespace poker::play
