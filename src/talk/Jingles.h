#pragma once
// The short melodies of a turn over the hand's track, and the end of the music.
#include <string_view>

namespace poker {
class Game;

// A jingle over the paused track ("ABRE", "NOABRE", "APOSTA").
void TocaVinheta(Game& g, std::string_view melody);
// Resumes the track after a jingle; with a melody, that melody is closed first.
void RetomaTrilha(Game& g, std::string_view melody = {});
// The cover jingle.
void TocaCobertura(Game& g);
// With sound effects on: the music clock stops, every track closes (with
// music on) and the end-of-hand melody plays.
void SomFimDeMao(Game& g, std::string_view melody);

}  // namespace poker
