// The showdown: both hands compared by score, the winner takes the table, a
// tie leaves it for a replay, and a decided showdown that empties a rack
// ends the game.
#include "hand/Showdown.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "opponent/Blocks.h"
#include "rules/Rules.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Closing.h"
#include "table/Wait.h"
#include "talk/Captions.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// Chosen once and used twice: first for the captions and chips, then, after the wait, for the
// closing message.
enum class Outcome { PlayerWins, PokerWins, Tie };

// Looks up a two-letter category code, as stored in JogoPoker and JogoPlayer, in a fixed table; a
// code not in the table yields an empty name.
std::string NomeJogo(const FixedText<2>& categoria) {
  struct Name {
    std::string_view categoria, nome;
  };
  static constexpr Name kNames[] = {
      {"ER", "Escada REAL"}, {"PO", "POKER"}, {"FU", "FULL"},      {"CO", "Côr"}, {"ES", "Escada"},
      {"PI", "TRIO"},        {"P2", "Par Duplo"}, {"P1", "Par"}, {"NN", "Nada"}};
  for (const Name& n : kNames)
    if (categoria == n.categoria) return std::string(n.nome);
  return {};
}

// The winner's suffix: only when both hands are of the same category.
std::string_view SufixoVencedor(const GameState& s) {
  if (!(s.JogoPoker == s.JogoPlayer)) return "";
  // Both hands "P1" give the winner "Par MAIOR"; both "NN" give "Nada valor MAIOR".
  return s.JogoPoker == "NN" ? " valor MAIOR" : " MAIOR";
}

// Shows slots 1 to 5 of CartasPoker face up, with one sound effect per card when effects are on.
void viraCartasPoker(Game& g) {
  for (int k = 1; k <= 5; ++k) {
    g.ui.main.ToolbarPoker.Card(k).Image = g.s.CartasPoker[static_cast<std::size_t>(k)].str();
    if (g.s.Efeitos) TocaMusica(g, "EFEITOS", "CARTASHOW");
  }
}

// The timer stops even with effects off; with music on, the running track is closed before the
// melody plays.
void somDoConfronto(Game& g, std::string_view melody) {
  GameState& s = g.s;
  g.ui.main.Timer1.SetEnabled(false);
  if (!s.Efeitos) return;
  if (s.Musica) TocaMusica(g, "TRILHAS", std::to_string(s.Trilha), "CLOSE");
  TocaMusica(g, "MELODIAS", melody, "PLAY");
}

void playerWins(Game& g, int table) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  s.JogoEmpatado = false;
  MostraLeyenda(g, false, "ELEGANHOU", table);
  MostraLeyenda(g, true, "EUPERDI", 0);
  w.LabelPokerCaption[1].Caption = NomeJogo(s.JogoPoker);
  w.LabelPlayerCaption[1].Caption = NomeJogo(s.JogoPlayer) + std::string(SufixoVencedor(s));
  // A losing hand of nothing is sometimes kept hidden; the draw is the
  // generator's next value, not re-seeded.
  if (s.JogoPoker == "NN" && drawIndex(g.platform.random(), 9) % 2 == 1) s.PokerMao = false;
  // The computer's cards are turned only while PokerMao is set, so the draw above can leave them
  // face down.
  if (s.PokerMao) viraCartasPoker(g);
  MesaParaVencedor(g, false);
  somDoConfronto(g, "GANHEI");
}

void pokerWins(Game& g, int table) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  s.JogoEmpatado = false;
  MostraLeyenda(g, false, "ELEPERDEU", 0);
  MostraLeyenda(g, true, "EUGANHEI", table);
  w.LabelPokerCaption[1].Caption = NomeJogo(s.JogoPoker) + std::string(SufixoVencedor(s));
  w.LabelPlayerCaption[1].Caption = NomeJogo(s.JogoPlayer);
  viraCartasPoker(g);
  MesaParaVencedor(g, true);
  somDoConfronto(g, "GANHEI");
}

// No chips move: the stakes stay on the table, and with JogoEmpatado set the next NovaMao skips
// ManoMesa and hands the first turn to PokerVezAbertura.
void tie(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  s.JogoEmpatado = true;
  MostraLeyenda(g, false, "JOGOEMPATADO", 0);
  MostraLeyenda(g, true, "JOGOEMPATADO", 0);
  w.LabelPokerCaption[1].Caption = NomeJogo(s.JogoPoker) + " IGUAIS";
  w.LabelPlayerCaption[1].Caption = NomeJogo(s.JogoPlayer) + " IGUAIS";
  viraCartasPoker(g);
  somDoConfronto(g, "PASSOU");
}

}  // namespace

void ConfrontarJogos(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  if (!isShowdown(s)) return;
  w.Timer1.SetEnabled(false);
  AvaliaMao(g, true);
  AvaliaMao(g, false);
  // Summed before the winner's branch, since MesaParaVencedor zeroes all three counts.
  const int table = s.FichasMesaPoker + s.FichasMesaPlayer + s.FichasCentro;
  // The higher score wins; equal scores are a tie.
  const Outcome outcome = s.ValorPlayer > s.ValorPoker   ? Outcome::PlayerWins
                          : s.ValorPlayer < s.ValorPoker ? Outcome::PokerWins
                                                         : Outcome::Tie;
  switch (outcome) {
    case Outcome::PlayerWins: playerWins(g, table); break;
    case Outcome::PokerWins: pokerWins(g, table); break;
    case Outcome::Tie: tie(g); break;
  }
  // The results stay on screen during this wait, before the frame goes and input is locked.
  Espera(g, 4, 1000);
  // Closed during the wait: the hand ends with the window.
  if (g.closed()) return;
  w.FraConfrontarJogos.Enabled = false;
  w.FraConfrontarJogos.Visible = false;
  TravaPlayer(g);
  switch (outcome) {
    case Outcome::PlayerWins:
      FimDeMao(g, {"Parabéns, Você Ganhou...", "Até que chegou finalmente tua vez de ganhar!",
                   "Continuamos ?"});
      break;
    case Outcome::PokerWins:
      FimDeMao(g, {"Eu te Ganhei...Siiiiim!", "Que Peninha, Meu Garotão...!", "Outra Vez ?"});
      break;
    case Outcome::Tie:
      FimDeMao(g, {"Casquinhas!, Fico Tudo na MESA, eueeh!",
                   "Na Proxima Mão, Quem vai levar esse bolão!", "Vamos Mais Uma ?"});
      break;
  }
  s.Jogosessao = kPhaseBetweenHands;
  // A tie never ends the game, since its stakes stay on the table; otherwise the game ends once
  // either rack is 0, e.g. the player wins while the computer's rack is at 0.
  if (outcome == Outcome::Tie || (s.FichasPlayer != 0 && s.FichasPoker != 0)) return;
  // The game is over: no next hand can be asked for.
  w.FraMaisUma.Visible = false;
  w.FraMaisUma.Enabled = false;
  // The closing message stays on screen for this wait before the main window closes.
  Espera(g, 7, 750);
  closeMainWindow(g);
}

}  // namespace poker
