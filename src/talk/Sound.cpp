#include "talk/Sound.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.h"

namespace poker {

namespace {

// The first character as given, the rest in lower case: "PLAY" becomes
// "Play", while "play" stays "play" and is not an accepted verb.
std::string normalised(std::string_view action) {
  std::string out(action);
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
  return out;
}

bool oneOf(std::string_view v, std::initializer_list<std::string_view> accepted) {
  for (std::string_view a : accepted)
    if (v == a) return true;
  return false;
}

// The shuffle tune after this one: 1, 2 or 3 with chances 6/9, 1/9, 2/9.
std::uint8_t nextShuffleTune(Game& g) {
  Random& random = g.platform.random();
  random.reseed(g.s.Seed);
  const int r = drawIndex(random, 9);
  if (r == 5 || r == 8) return 3;
  if (r == 1) return 2;
  return 1;
}

std::optional<std::string> melodyCommand(Game& g, std::string_view name, const std::string& action) {
  if (!oneOf(action, {"Stop", "Play", "Close"})) return std::nullopt;
  if (name == "BARAJANDO") {
    std::uint8_t& tune = g.s.SomBarajando;
    if (tune < 1 || tune > 3) tune = 1;
    const std::string command =
        action + " MUSICAS\\MELODIAS\\BARAJANDO" + std::to_string(tune) + ".WAV";
    if (action == "Close") tune = nextShuffleTune(g);
    return command;
  }
  if (name == "EMBORA") return action + " MUSICAS\\MELODIAS\\EMBORA.MP3";
  if (name == "DALICENCA") return action + " MUSICAS\\TRILHAS\\CREDITOS.WMA";
  return action + " MUSICAS\\MELODIAS\\" + std::string(name) + ".WAV";
}

std::optional<std::string> trackCommand(std::string_view name, const std::string& action) {
  if (!oneOf(action, {"Pause", "Play", "Close", "Stop"})) return std::nullopt;
  if (name == "All") return "Close All";
  const double track = leadingNumber(name);
  if (track == 1) return action + " MUSICAS\\TRILHAS\\INGAME1.MP3";
  if (track == 2) return action + " MUSICAS\\TRILHAS\\INGAME2.WMA";
  if (track == 3) return action + " MUSICAS\\TRILHAS\\INGAME3.MP3";
  return std::nullopt;
}

}  // namespace

void TocaMusica(Game& g, std::string_view Categoria, std::string_view Nome, std::string_view Acao) {
  // Once the window has closed, what is left of a hand reaches nobody.
  if (g.closed()) return;
  // The command paths start in the parent of the program's folder.
  Folders& folders = g.platform.folders();
  const std::string program = folders.programFolder();
  folders.setCurrentFolder(program + "\\..");

  std::vector<std::string> commands;
  if (Categoria == "EFEITOS") {
    const std::string command = "Play MUSICAS\\EFEITOS\\" + std::string(Nome) + ".WAV";
    // The chip sound is the same file asked for four times over.
    commands.assign(Nome == "FICHAS" ? 4 : 1, command);
  } else if (Categoria == "MELODIAS") {
    if (auto c = melodyCommand(g, Nome, normalised(Acao))) commands.push_back(*c);
  } else if (Categoria == "TRILHAS") {
    if (auto c = trackCommand(Nome, normalised(Acao))) commands.push_back(*c);
  }
  // Whatever the device makes of a command, the game goes on without it.
  for (const std::string& c : commands) g.platform.sound().execute(c);

  folders.setCurrentFolder(program);
}

// The music clock, one tick every 100 ms: a hand that outlasts its track
// hears the track again from the start.
void Timer1_Timer(Game& g) {
  GameState& s = g.s;
  ++s.MusicTime;

  std::string phase = s.Jogosessao.str();
  std::erase(phase, '\0');  // a phase never set shows nothing
  g.ui.main.LblMusicTime.Caption = std::string(" PokerVORA  -  Jogo de Poker (Versão 2) ") +
                                   " MusicTime = " + std::to_string(s.MusicTime) +
                                   "    TRILHA = " + std::to_string(s.Trilha) +
                                   "  Jogosessao = " + phase;

  int length = 0;
  switch (s.Trilha) {
    case 1: length = 920; break;
    case 2: length = 980; break;
    case 3: length = 590; break;
    default: return;
  }
  if (s.MusicTime > length) {
    if (s.Efeitos && s.Musica) TocaMusica(g, "TRILHAS", std::to_string(s.Trilha), "PLAY");
    s.MusicTime = 0;
  }
}

void stopMusic(Game& g, bool closeTracks) {
  g.ui.main.Timer1.SetEnabled(false);
  g.s.MusicTime = 0;
  if (closeTracks) TocaMusica(g, "TRILHAS", "All", "CLOSE");
}

void getSoundReady(Game& g) {
  if (g.s.Efeitos) g.platform.sound().prepare();
}

}  // namespace poker
