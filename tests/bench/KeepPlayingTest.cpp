// The long benches' player goes on for as many hands as asked: a game that
// runs out of chips gives way to a new one, and the sound stays as asked.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "common/KeepPlaying.h"
#include "shell/GameStart.h"
#include "state/Focus.h"

namespace poker::testing {
namespace {

struct KeepPlaying : GameFixture {
  // Plays `hands` hands or stops at the first fault, returned ("" for none).
  std::string play(int hands, bool sound) {
    attachAllHandlers(game);
    const auto& sent = platform.sound_.commands;
    bool muting = false;
    std::size_t mark = 0, whileMuted = 0;
    const auto mute = [&](bool on) {
      if (muting) whileMuted += sent.size() - mark;
      muting = on;
      mark = sent.size();
    };
    try {
      Form_Initialize(game);
      game.handle([this, sound] { bench::setSound(game, sound); });
      for (int hand = 1, steps = 0; hand <= hands; ++steps) {
        if (game.closed()) return "the game closed in hand " + std::to_string(hand);
        if (steps > 100 * hands) return "no end to hand " + std::to_string(hand);
        if (s.Efeitos != sound || s.Musica != sound)
          return "sound not as asked in hand " + std::to_string(hand);
        if (const auto answer = bench::answerKeepingTheGame(game)) {
          game.handle(answer);
        } else if (canTakeFocus(w.CmdMaisUma)) {
          if (++hand <= hands && bench::nextHand(game, sound, mute)) ++newGames;
        } else {
          return "no button for the player at phase " + s.Jogosessao.str();
        }
      }
    } catch (const ProgramEnded&) {
      return "the program ended";
    }
    // With sound off, only the muted new games sent anything.
    heard = sent.size() - whileMuted;
    if (!sound && heard > 0) return std::to_string(heard) + " sound commands with sound off";
    return "";
  }
  int newGames = 0;
  std::size_t heard = 0;  // sound commands sent outside the muted new games
};

TEST_F(KeepPlaying, PlaysOnThroughNewGamesWithTheSoundAsAsked) {
  for (const bool sound : {false, true}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    struct Run : KeepPlaying {
      void TestBody() override {}
    } run;
    EXPECT_EQ(run.play(400, sound), "");
    EXPECT_GE(run.newGames, 2);
    if (sound) {
      EXPECT_GT(run.heard, 400U);
    }
  }
}

}  // namespace
}  // namespace poker::testing
