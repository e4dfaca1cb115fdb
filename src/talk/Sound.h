#pragma once
#include <string_view>

namespace poker {
class Game;

// Sends the multimedia command for a sound: a category ("EFEITOS",
// "MELODIAS", "TRILHAS"), a sound name and an action ("PLAY", "PAUSE",
// "CLOSE", ...; ignored for effects). Tests no flag: callers do.
void TocaMusica(Game& g, std::string_view Categoria, std::string_view Nome,
                std::string_view Acao = {});

// The music clock: one tick of Timer1 of the main window.
void Timer1_Timer(Game& g);
// Stops the music clock; with closeTracks, every track and melody that is
// open closes too.
void stopMusic(Game& g, bool closeTracks);
// With the effects on, lets the sound device get ready before the first
// play, so that it is heard on time. Sends no command.
void getSoundReady(Game& g);

}  // namespace poker
