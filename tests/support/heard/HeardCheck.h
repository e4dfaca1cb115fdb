#pragma once
// Whether what a sound device was sent was heard. The commands are replayed
// as the device must understand them, to know which plays must be heard
// and which stops must bring silence; the recording says what was.
//   Play of a file not open, finished or stopped: its first tone starts.
//   Play of a paused file: it goes on, with the tone of where it was.
//   Play of a playing file: nothing new.
//   Pause, Stop, Close of a sounding file, "Close All": its tones end.
// A play that is paused, stopped or closed at once (a track paused while it
// still loads) need not sound; a later Play then starts it from its
// beginning. A play of a file at the very moment it ends may or may not
// start it again, and is left out.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "MonitorRecorder.h"
#include "ToneDetector.h"
#include "Tones.h"

namespace poker::heard {

struct Command {
  double atMs = 0;  // monotonic milliseconds when the device received it
  std::string text;
};

// A log of one command a line: "<monotonic ms> <command>". Lines that do not
// start with a number are skipped.
std::vector<Command> readCommandLog(std::istream& in);

struct CheckOptions {
  double onsetLimitMs = 1000;  // a play heard later than this was not heard
  double stopLimitMs = 1000;   // a file sounding longer after its stop was not stopped
  double earlyMs = 30;         // how early an onset may seem, from the clocks' estimate
  double atOnceMs = 200;       // a play ended sooner need not sound
  // A play from this long before a file's end to this long after it is
  // left out; later, a device that plays in time has finished the file.
  double beforeEndMs = 150;
  double afterEndMs = 60;
  double shortStartMs = 400;  // a first tone this much shorter than written was skipped into
  DetectorOptions detector;
};

struct Miss {
  double atMs = 0;
  std::string command;
  std::string why;
};

struct HeardReport {
  int playsSent = 0;
  int unknownFiles = 0;  // plays of files outside the tone set
  int mustSound = 0;
  int heard = 0;
  int goesOn = 0;               // plays of a playing file: nothing new
  int endedAtOnce = 0;          // paused, stopped or closed at once
  int atItsEnd = 0;             // sent as the file ended: left out
  int skippedIn = 0;            // heard, but its first tone cut short: started past its beginning
  std::vector<double> onsetMs;  // of the plays heard, from the command
  std::vector<Command> onsetOf;  // and the command of each
  // The latest onsets, with when their command was sent and what it said.
  std::vector<std::pair<double, std::string>> latest;
  int stops = 0;                // of files that were to be sounding
  int stoppedSounding = 0;      // of those, the ones sounding at their stop
  std::vector<double> stopMs;   // of those, until silence
  int stillSounding = 0;        // more than stopLimitMs after their stop
  std::vector<Miss> misses;     // plays not heard, and stops not silent
  // By folder of the sound folder (EFEITOS, MELODIAS, TRILHAS): plays that
  // must sound, and of those heard.
  std::map<std::string, std::pair<int, int>> byFolder;
  double firstMs = 0;  // the first command's time, for the listing

  // The figures in a few lines; `misses` lists up to that many faults.
  std::string summary(std::size_t misses = 20) const;
};

// The value below which the share q of the values lies (nearest rank); 0
// for none.
double percentile(std::vector<double> values, double q);

HeardReport checkHeard(const std::vector<Command>& commands, const std::vector<ToneFile>& files,
                       const Recording& recording, const CheckOptions& options = {});

}  // namespace poker::heard
