/*
 * Judges a recording against the commands sent: each play that must sound must be heard, and each
 * stop of a sounding file must bring silence. replay walks the commands once, keeping a state per
 * file to sort each play into fresh, resumed, going on or at its file's end, and to collect the
 * ends of files still sounding. checkHeard then traces every file's tones in the recording,
 * matches each play that must sound to the earliest unused onset of a tone wanted at its position,
 * and times how long each ended file's tones last. summary renders the report as text.
 */
#include "HeardCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <istream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace poker::heard {

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// b is compared as written, so it must be given in lower case; only a is lowered, letting "Close"
// match "close".
bool same(const std::string& a, const char* b) {
  std::string l = a;
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l == b;
}

// Fresh starts from 0; Resume goes on from a pause; GoesOn is a play of a file still sounding well
// before its end, which changes nothing; AtEnd is a play too near the file's end, counted but not
// checked.
enum class Kind { Fresh, Resume, GoesOn, AtEnd };

// command indexes the command log; endedMs shortens the window in which the play's onset may be
// heard.
struct Play {
  std::size_t command = 0;
  const ToneFile* file = nullptr;
  double atMs = 0;
  Kind kind = Kind::Fresh;
  double fromS = 0;     // where in the file it starts
  double endedMs = -1;  // when it was paused, stopped or closed; -1 if never
};

// A pause, stop or close that came while its file sounded; only these are checked for silence.
struct Stop {
  std::size_t command = 0;
  const ToneFile* file = nullptr;
  double atMs = 0;
};

// The device's state of one open file, as the commands leave it.
struct FileState {
  enum { Closed, Playing, Paused, Stopped } state = Closed;
  double originMs = 0;  // playing: when its position was 0
  // The position in seconds where a pause left the file; a resume starts there.
  double pausedS = 0;
  int play = -1;  // the play that set it going
};

// Replays the commands: every play and every stop of a sounding file.
void replay(const std::vector<Command>& commands, const std::vector<ToneFile>& files, const CheckOptions& o,
            HeardReport& report, std::vector<Play>& plays, std::vector<Stop>& stops) {
  std::map<const ToneFile*, FileState> state;
  // A file sounds only while Playing and before its length has passed since its origin: an 8 s
  // file played at 5200 ms no longer sounds at 14000 ms, so ending it then gives no stop to check.
  const auto sounding = [](const FileState& s, double at, const ToneFile* f) {
    return s.state == FileState::Playing && at - s.originMs < f->seconds * 1000;
  };
  // A pause, stop or close of `f`: a stop to check when it sounds.
  const auto end = [&](std::size_t i, const ToneFile* f, FileState& s, double at) {
    // The play that set the file going gets its end time, so its onset is looked for only before
    // it.
    if (!sounding(s, at, f)) return false;
    stops.push_back({i, f, at});
    if (s.play >= 0 && plays[static_cast<std::size_t>(s.play)].endedMs < 0)
      plays[static_cast<std::size_t>(s.play)].endedMs = at;
    return true;
  };
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
    const std::string text = trim(c.text);
    const auto space = text.find(' ');
    const std::string verb = text.substr(0, space);
    const std::string path = space == std::string::npos ? "" : trim(text.substr(space + 1));
    // Close All ends every file known so far, each sounding one giving a stop, and leaves all
    // Closed; it counts as no play.
    if (same(verb, "close") && same(path, "all")) {
      for (auto& [f, s] : state) {
        end(i, f, s, c.atMs);
        s = FileState{};
      }
      continue;
    }
    const bool isPlay = same(verb, "play");
    // Every play counts as sent, even of an unknown file; other commands on an unknown file are
    // dropped.
    if (isPlay) ++report.playsSent;
    const ToneFile* f = findTone(files, path);
    if (!f) {
      if (isPlay) ++report.unknownFiles;
      continue;
    }
    // operator[] creates a Closed state on a file's first command.
    FileState& s = state[f];
    const double endMs = f->seconds * 1000;
    if (isPlay) {
      Play p{i, f, c.atMs, Kind::Fresh, 0, -1};
      // A play on a paused file resumes from its pause, unless less than beforeEndMs of the file
      // is left: paused at 7.9 s of 8 s leaves 100 ms.
      if (s.state == FileState::Paused) {
        p.kind = endMs - s.pausedS * 1000 < o.beforeEndMs ? Kind::AtEnd : Kind::Resume;
        p.fromS = s.pausedS;
      } else if (s.state == FileState::Playing) {
        const double at = c.atMs - s.originMs;
        if (at < endMs - o.beforeEndMs)
          p.kind = Kind::GoesOn;
        else if (at < endMs + o.afterEndMs)
          p.kind = Kind::AtEnd;
      }
      // A play that goes on leaves the state alone, so the play that started the file still owns
      // its ends; any other sets the origin so that position fromS falls at this command: resuming
      // from 2.5 s at 9700 ms gives origin 7200 ms.
      if (p.kind != Kind::GoesOn) {
        s.state = FileState::Playing;
        s.originMs = c.atMs - p.fromS * 1000;
        s.play = static_cast<int>(plays.size());
      }
      plays.push_back(p);
    } else if (same(verb, "pause")) {
      // Only a pause of a sounding file keeps its position for the resume; a pause of anything
      // else changes nothing.
      const double at = (c.atMs - s.originMs) / 1000;
      if (end(i, f, s, c.atMs)) {
        s.state = FileState::Paused;
        s.pausedS = at;
      }
    } else if (same(verb, "stop")) {
      end(i, f, s, c.atMs);
      // A stop leaves an open file Stopped and a file never opened Closed; either way its next
      // play is Fresh from 0.
      if (s.state != FileState::Closed) s = FileState{FileState::Stopped};
    } else if (same(verb, "close")) {
      end(i, f, s, c.atMs);
      s = FileState{};
    }
  }
}

std::string describe(double ms) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f ms", ms);
  return b;
}

}  // namespace

// Each line is a time in ms and then the command's text, trimmed; a line that does not start with
// a number is skipped.
std::vector<Command> readCommandLog(std::istream& in) {
  std::vector<Command> out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Command c;
    if (!(fields >> c.atMs)) continue;
    std::getline(fields, c.text);
    c.text = trim(c.text);
    out.push_back(c);
  }
  return out;
}

// Nearest rank on a sorted copy: the value at rank ceil(q·n), kept between 1 and n. For 4 values
// and q 0.5 the rank is 2, the second smallest; q 1 gives the largest; no values give 0.
double percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
  return values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
}

HeardReport checkHeard(const std::vector<Command>& commands, const std::vector<ToneFile>& files,
                       const Recording& recording, const CheckOptions& o) {
  HeardReport report;
  // Times in the report's lists are printed from the first command.
  if (!commands.empty()) report.firstMs = commands.front().atMs;
  std::vector<Play> plays;
  std::vector<Stop> stops;
  replay(commands, files, o, report, plays, stops);

  // One frequency per tone of every file; traceOf takes the trace at the position of the first
  // equal frequency in this list.
  std::vector<double> hz;
  for (const ToneFile& f : files)
    for (const ToneSpan& t : f.tones) hz.push_back(t.hz);
  const std::vector<ToneTrace> traces = detectTones(recording, hz, o.detector);
  const auto traceOf = [&](double h) -> const ToneTrace& {
    return traces[static_cast<std::size_t>(std::find(hz.begin(), hz.end(), h) - hz.begin())];
  };
  const double recordingEnd = recording.endMs();
  // The next play of the same file that may start a sound, after play i or at a time.
  const auto nextPlay = [&](const ToneFile* f, double after) {
    for (const Play& p : plays)
      if (p.file == f && p.atMs > after && p.kind != Kind::GoesOn) return p.atMs;
    return std::numeric_limits<double>::infinity();
  };
  const auto miss = [&](const Command& c, std::string why) {
    report.misses.push_back({c.atMs, c.text, std::move(why)});
  };

  // An onset matched to one play is never matched to another; a repeat play of a sounding file is
  // GoesOn and needs none.
  std::set<std::pair<double, double>> used;  // (hz, onset) of the onsets matched
  for (const Play& p : plays) {
    if (p.kind == Kind::GoesOn) ++report.goesOn;
    if (p.kind == Kind::AtEnd) ++report.atItsEnd;
    if (p.kind == Kind::GoesOn || p.kind == Kind::AtEnd) continue;
    // A play ended within atOnceMs of its command is counted apart and not required to sound.
    if (p.endedMs >= 0 && p.endedMs - p.atMs < o.atOnceMs) {
      ++report.endedAtOnce;
      continue;
    }
    ++report.mustSound;
    // For "MUSICAS/EFEITOS/FICHAS.WAV" the folder is "MUSICAS/EFEITOS" and the tally is keyed
    // "EFEITOS"; first counts plays that must sound, second those heard.
    const std::string folder = p.file->path.substr(0, p.file->path.rfind('/'));
    auto& tally = report.byFolder[folder.substr(folder.rfind('/') + 1)];
    ++tally.first;
    const Command& c = commands[p.command];
    // Only a resume reaches here with a nonzero position, and it passes 0.3 s of slack to tonesAt.
    const double slack = p.kind == Kind::Fresh ? 0 : 0.3;
    const std::vector<double> want = p.file->tonesAt(p.fromS, slack);
    // The onset may come from earlyMs before the command up to onsetLimitMs after it, but not
    // after the file's next play or the play's end.
    double until = std::min(p.atMs + o.onsetLimitMs, nextPlay(p.file, p.atMs));
    if (p.endedMs >= 0) until = std::min(until, p.endedMs);
    const Interval* found = nullptr;
    double foundHz = 0;
    for (double h : want)
      for (const Interval& i : traceOf(h).sounding)
        if (i.fromMs >= p.atMs - o.earlyMs && i.fromMs <= until && !used.count({h, i.fromMs}) &&
            (!found || i.fromMs < found->fromMs)) {
          found = &i;
          foundHz = h;
        }
    // A tone of the file heard past the window, within 5 s, gives "heard only … after"; an
    // unwanted tone of the file heard inside the window overrides that.
    if (!found) {
      // What was heard instead, to say why.
      std::string why = "not heard";
      for (const ToneSpan& t : p.file->tones)
        for (const Interval& i : traceOf(t.hz).sounding)
          if (i.fromMs >= p.atMs - o.earlyMs && i.fromMs <= p.atMs + 5000 && i.fromMs > until &&
              why == "not heard")
            why = "heard only " + describe(i.fromMs - p.atMs) + " after";
      for (const ToneSpan& t : p.file->tones)
        if (std::find(want.begin(), want.end(), t.hz) == want.end())
          for (const Interval& i : traceOf(t.hz).sounding)
            if (i.fromMs >= p.atMs - o.earlyMs && i.fromMs <= until)
              why = "heard from the wrong place in the file, " + describe(i.fromMs - p.atMs) + " after";
      miss(c, why);
      continue;
    }
    // Matched onsets are kept out of later plays' searches.
    used.insert({foundHz, found->fromMs});
    ++report.heard;
    ++tally.second;
    report.onsetMs.push_back(found->fromMs - p.atMs);
    report.onsetOf.push_back(c);
    {
      // latest keeps the three greatest delays, greatest first, each with its command's time from
      // the first command.
      char at[32];
      std::snprintf(at, sizeof at, "%10.3f s  ", (c.atMs - report.firstMs) / 1000);
      report.latest.emplace_back(found->fromMs - p.atMs, at + c.text);
      std::sort(report.latest.rbegin(), report.latest.rend());
      if (report.latest.size() > 3) report.latest.pop_back();
    }
    // Started from its beginning: the second tone comes no sooner after the
    // onset than the first was written to last. (A gap in the first tone
    // alone is the output running dry on a busy machine, not a skip.)
    const ToneSpan& first = p.file->tones.front();
    const double firstMs = (first.toS - first.fromS) * 1000;
    // Only a play from within shortStartMs of the file's start, of a file with a second tone,
    // matched on its first tone, can be reported as skipped in.
    const bool fromStart = p.fromS * 1000 < o.shortStartMs && p.file->tones.size() > 1;
    // The second tone is looked for only while this play owns the file: until its end, the file's
    // next play or the recording's end.
    const double lasts = std::min(p.endedMs < 0 ? recordingEnd : p.endedMs, nextPlay(p.file, p.atMs));
    double secondAt = -1;
    if (p.file->tones.size() > 1)
      for (const Interval& i : traceOf(p.file->tones[1].hz).sounding)
        if (i.fromMs >= found->fromMs && i.fromMs < lasts && (secondAt < 0 || i.fromMs < secondAt))
          secondAt = i.fromMs;
    const double heardFor = (secondAt < 0 ? found->toMs : secondAt) - found->fromMs;
    // A skip needs the second tone found and the first heard shorter than its written length less
    // shortStartMs: with a 2 s first tone and shortStartMs of 100, a second tone 1.5 s after the
    // onset is a skip.
    if (fromStart && foundHz == first.hz && secondAt >= 0 && heardFor < firstMs - o.shortStartMs) {
      ++report.skippedIn;
      miss(c, "started past its beginning: its first tone lasted " + describe(heardFor) + " of " +
                  describe(firstMs));
    }
  }

  for (const Stop& s : stops) {
    ++report.stops;
    // Up to the next play of the file, whose onset may seem a little early.
    const double until = std::min(nextPlay(s.file, s.atMs) - o.earlyMs, recordingEnd);
    double last = -1;
    for (const ToneSpan& t : s.file->tones)
      for (const Interval& i : traceOf(t.hz).sounding)
        if (i.toMs > s.atMs && i.fromMs < until) last = std::max(last, std::min(i.toMs, until));
    // No tone of the file sounds after the stop: counted as a stop, not timed.
    if (last < 0) continue;  // silent already
    ++report.stoppedSounding;
    const double after = last - s.atMs;
    report.stopMs.push_back(after);
    if (after > o.stopLimitMs) {
      ++report.stillSounding;
      // A tail within one detector hop of the cut ran into the next play or the recording's end,
      // and the message names which.
      miss(commands[s.command], last >= until - o.detector.hopMs
                                    ? "still sounding " + describe(after) + " after, until " +
                                          (until == recordingEnd ? "the recording's end" : "its next play")
                                    : "still sounding " + describe(after) + " after");
    }
  }
  // Misses from plays and from stops are merged into command time order.
  std::sort(report.misses.begin(), report.misses.end(),
            [](const Miss& a, const Miss& b) { return a.atMs < b.atMs; });
  return report;
}

std::string HeardReport::summary(std::size_t listed) const {
  char b[512];
  std::string out;
  std::snprintf(b, sizeof b,
                "plays sent %d, must sound %d, heard %d, not heard %d "
                "(left out: %d of a playing file, %d ended at once, %d at the file's end, %d of "
                "unknown files)\n",
                playsSent, mustSound, heard, mustSound - heard, goesOn, endedAtOnce, atItsEnd, unknownFiles);
  out += b;
  for (const auto& [folder, tally] : byFolder) {
    std::snprintf(b, sizeof b, "  %s: must sound %d, heard %d\n", folder.c_str(), tally.first, tally.second);
    out += b;
  }
  // percentile at q 1 is the largest value.
  std::snprintf(b, sizeof b, "onset ms after the command: p50 %.1f p99 %.1f max %.1f (%zu heard)\n",
                percentile(onsetMs, 0.5), percentile(onsetMs, 0.99), percentile(onsetMs, 1), onsetMs.size());
  out += b;
  for (const auto& [ms, what] : latest) {
    std::snprintf(b, sizeof b, "  late: %6.1f ms  at %s\n", ms, what.c_str());
    out += b;
  }
  std::snprintf(b, sizeof b,
                "stops of sounding files %d, sounding at their stop %d: silent after p50 %.1f p99 "
                "%.1f max %.1f ms; still sounding > limit after their stop: %d\n",
                stops, stoppedSounding, percentile(stopMs, 0.5), percentile(stopMs, 0.99),
                percentile(stopMs, 1), stillSounding);
  out += b;
  if (skippedIn) out += "started past their beginning: " + std::to_string(skippedIn) + "\n";
  for (std::size_t i = 0; i < misses.size() && i < listed; ++i) {
    std::snprintf(b, sizeof b, "  at %9.3f s  %-40s %s\n", (misses[i].atMs - firstMs) / 1000,
                  misses[i].command.c_str(), misses[i].why.c_str());
    out += b;
  }
  if (misses.size() > listed) out += "  ... and " + std::to_string(misses.size() - listed) + " more\n";
  return out;
}

}  // namespace poker::heard
