#pragma once
// The game's sound folder made of tones: every file its own frequency, so
// that a recording of what was played tells which file sounded and when.
// Effects and jingles hold one tone; a track holds a start tone and then a
// different late tone, so a track heard from anywhere but its beginning
// shows. The frequencies lie far enough apart to be told apart while
// several sound at once (see ToneDetector.h).
#include <string>
#include <vector>

namespace poker::heard {

enum class ToneFormat { Pcm16, Float32, Unsigned8, Mp3, Wma };

// How loud every tone is written (full scale 1), unless asked otherwise.
inline constexpr double kToneAmplitude = 0.15;

// One tone of a file: its frequency, from `fromS` to `toS` seconds in the file.
struct ToneSpan {
  double hz = 0;
  double fromS = 0;
  double toS = 0;
};

struct ToneFile {
  std::string path;  // under the folder that holds MUSICAS, with '/': "MUSICAS/EFEITOS/FICHAS.WAV"
  ToneFormat format = ToneFormat::Pcm16;
  int rate = 44100;
  int channels = 2;
  double seconds = 0;
  std::vector<ToneSpan> tones;  // in the order they sound
  double amplitude = kToneAmplitude;

  // The frequencies that may sound at `positionS` in the file: the one
  // there, and a neighbour within `slackS` of a change of tone.
  std::vector<double> tonesAt(double positionS, double slackS) const;
};

// Every file the game plays, in the formats their names say and at varied
// rates, sizes and channel counts. trackSeconds: the length of the four
// tracks (the credits melody among them).
std::vector<ToneFile> gameTones(double trackSeconds, double amplitude = kToneAmplitude);

// Writes the files under `root` (root/MUSICAS/...), making the folders.
// Wave files are written directly; MP3 and WMA through the ffmpeg program.
// False with a reason in `error` when a file could not be made.
bool writeTones(const std::string& root, const std::vector<ToneFile>& files, std::string& error);

// The file a command's path names: backslashes or slashes, matched without
// regard to case. Null for a file not in the set.
const ToneFile* findTone(const std::vector<ToneFile>& files, const std::string& commandPath);

}  // namespace poker::heard
