/*
 * Plays the short turn jingles against the hand's track. Each function does nothing with sound
 * effects off, and touches the track only when music is on as well. TocaVinheta pauses the track,
 * while RetomaTrilha and TocaCobertura play it again.
 */
#include "talk/Jingles.h"

#include <string>

#include "state/Game.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// The track number as text, for example Trilha 2 gives "2", which the track command maps to
// INGAME2.
std::string trackName(const GameState& s) { return std::to_string(s.Trilha); }

}  // namespace

void TocaVinheta(Game& g, std::string_view melody) {
  const GameState& s = g.s;
  if (!s.Efeitos) return;
  if (s.Musica) TocaMusica(g, "TRILHAS", trackName(s), "PAUSE");
  TocaMusica(g, "MELODIAS", melody, "PLAY");
}

void RetomaTrilha(Game& g, std::string_view melody) {
  const GameState& s = g.s;
  if (!s.Efeitos) return;
  if (!melody.empty()) TocaMusica(g, "MELODIAS", melody, "CLOSE");
  if (s.Musica) TocaMusica(g, "TRILHAS", trackName(s), "PLAY");
}

void TocaCobertura(Game& g) {
  const GameState& s = g.s;
  if (!s.Efeitos) return;
  TocaMusica(g, "MELODIAS", "APOSTA", "PLAY");
  if (s.Musica) TocaMusica(g, "TRILHAS", trackName(s), "PLAY");
}

void SomFimDeMao(Game& g, std::string_view melody) {
  GameState& s = g.s;
  if (!s.Efeitos) return;
  // Closes the tracks only when music is on.
  stopMusic(g, s.Musica);
  TocaMusica(g, "MELODIAS", melody, "PLAY");
}

}  // namespace poker
