#pragma once
// Transcript lines of the melodies and of the first track.
#include <string>

namespace poker::testing {

inline const std::string kTrackPause = "> Pause MUSICAS\\TRILHAS\\INGAME1.MP3";
inline const std::string kTrackPlay = "> Play MUSICAS\\TRILHAS\\INGAME1.MP3";
inline std::string play(const std::string& melody) { return "> Play MUSICAS\\MELODIAS\\" + melody + ".WAV"; }
inline std::string close(const std::string& melody) {
  return "> Close MUSICAS\\MELODIAS\\" + melody + ".WAV";
}

}  // namespace poker::testing
