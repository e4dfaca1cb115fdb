/*
 * Drives Timer1_Timer one tick at a time and checks the music clock. MusicTime counts the ticks,
 * and the diagnostic label shows the count, the track number and the session. Once a track's
 * length is passed, the count restarts. The track's play command is sent only when both effects
 * and music are on.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "talk/Sound.h"

namespace poker::testing {
namespace {

using MusicClock = GameFixture;

// Builds the caption LblMusicTime should show for a given count, track number and padded session
// string.
std::string diagnostic(int musicTime, int trilha, const std::string& phase) {
  return " PokerVORA  -  Jogo de Poker (Versão 2)  MusicTime = " + std::to_string(musicTime) +
         "    TRILHA = " + std::to_string(trilha) + "  Jogosessao = " + phase;
}

TEST_F(MusicClock, RestartsEachTrackWhenItsLengthIsPassed) {
  const struct {
    int trilha;
    int length;  // ticks of 100 ms
    const char* command;
  } tracks[] = {{1, 920, "Play MUSICAS\\TRILHAS\\INGAME1.MP3"},
                {2, 980, "Play MUSICAS\\TRILHAS\\INGAME2.WMA"},
                {3, 590, "Play MUSICAS\\TRILHAS\\INGAME3.MP3"}};
  const struct {
    bool efeitos, musica;
  } flags[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  s.Jogosessao = "30";
  for (const auto& t : tracks)
    for (const auto& f : flags) {
      const std::string where = "track " + std::to_string(t.trilha) + " efeitos " +
                                std::to_string(f.efeitos) + " musica " + std::to_string(f.musica);
      s.Trilha = static_cast<std::uint8_t>(t.trilha);
      s.Efeitos = f.efeitos;
      s.Musica = f.musica;
      s.MusicTime = 0;
      platform.sound_.commands.clear();
      for (int i = 0; i < t.length; ++i) Timer1_Timer(game);
      EXPECT_EQ(s.MusicTime, t.length) << where;
      EXPECT_TRUE(platform.sound_.commands.empty()) << where;

      // The tick after the last one: the label still counts it, then the clock starts over.
      Timer1_Timer(game);
      EXPECT_EQ(w.LblMusicTime.Caption, diagnostic(t.length + 1, t.trilha, "30")) << where;
      EXPECT_EQ(s.MusicTime, 0) << where;
      // Only the pair with both flags on sends the track's command; the other three pairs restart
      // the clock without a sound.
      const std::vector<std::string> sent =
          f.efeitos && f.musica ? std::vector<std::string>{t.command} : std::vector<std::string>{};
      EXPECT_EQ(platform.sound_.commands, sent) << where;

      // The first tick after the restart counts 1 and sends no further command.
      Timer1_Timer(game);
      EXPECT_EQ(w.LblMusicTime.Caption, diagnostic(1, t.trilha, "30")) << where;
      EXPECT_EQ(platform.sound_.commands.size(), sent.size()) << where;
    }
}

TEST_F(MusicClock, WithoutATrackOnlyCounts) {
  s.Efeitos = s.Musica = true;
  s.Jogosessao = "0";  // stored padded to two characters
  // Tracks 0 and 4 have no length, so 2000 ticks never restart the count, even though that is past
  // each known length of 920, 980 and 590.
  for (const int trilha : {0, 4}) {
    s.Trilha = static_cast<std::uint8_t>(trilha);
    s.MusicTime = 0;
    for (int i = 0; i < 2000; ++i) Timer1_Timer(game);
    EXPECT_EQ(s.MusicTime, 2000);
    EXPECT_EQ(w.LblMusicTime.Caption, diagnostic(2000, trilha, "0 "));
  }
  EXPECT_TRUE(platform.sound_.commands.empty());
}

}  // namespace
}  // namespace poker::testing
