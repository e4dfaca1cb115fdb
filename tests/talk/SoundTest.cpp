/*
 * Checks which text commands TocaMusica sends to the sound device for each category, name and
 * action, how the shuffle tune counter moves and draws from the platform's random source, and
 * which folder is current while the commands run. The Sound fixture reads back the commands
 * recorded by the test platform's sound device. FolderWitness swaps in a device that records the
 * current folder instead of the text.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "talk/Sound.h"

namespace poker::testing {
namespace {

using Strings = std::vector<std::string>;

class Sound : public GameFixture {
 protected:
  Strings& sent = platform.sound_.commands;
  // Clears the recorded list first, so the result holds only what this one call sent; sent is a
  // reference to the test device's own vector.
  Strings play(std::string_view categoria, std::string_view nome, std::string_view acao = {}) {
    sent.clear();
    TocaMusica(game, categoria, nome, acao);
    return sent;
  }
};

TEST_F(Sound, EffectsPlayTheirFileWhateverTheAction) {
  // FICHAS sends the same play four times, every other effect sends it once, and the action given
  // is ignored for effects.
  const Strings fichas(4, "Play MUSICAS\\EFEITOS\\FICHAS.WAV");
  EXPECT_EQ(play("EFEITOS", "FICHAS"), fichas);
  EXPECT_EQ(play("EFEITOS", "FICHAS", "CLOSE"), fichas);
  EXPECT_EQ(play("EFEITOS", "FICHAS_10"), Strings{"Play MUSICAS\\EFEITOS\\FICHAS_10.WAV"});
  EXPECT_EQ(play("EFEITOS", "CARTASEL", "pause"), Strings{"Play MUSICAS\\EFEITOS\\CARTASEL.WAV"});
}

TEST_F(Sound, MelodiesAndTracksTakeANormalisedAction) {
  // An action counts only as written in the table: all capitals, or a capital followed by lower
  // case as in Play and Close. Any lower-case first letter, an unknown word or an empty action
  // sends nothing. PAUSE reaches tracks but not melodies. Any accepted action on All becomes Close
  // All, and only tracks 1 to 3 are accepted.
  const struct {
    const char* categoria;
    const char* nome;
    const char* acao;
    Strings sends;
  } cases[] = {
      {"MELODIAS", "ABRE", "PLAY", {"Play MUSICAS\\MELODIAS\\ABRE.WAV"}},
      {"MELODIAS", "NOABRE", "Play", {"Play MUSICAS\\MELODIAS\\NOABRE.WAV"}},
      {"MELODIAS", "WAIT", "STOP", {"Stop MUSICAS\\MELODIAS\\WAIT.WAV"}},
      {"MELODIAS", "GANHEI", "CLOSE", {"Close MUSICAS\\MELODIAS\\GANHEI.WAV"}},
      {"MELODIAS", "EMBORA", "PLAY", {"Play MUSICAS\\MELODIAS\\EMBORA.MP3"}},
      {"MELODIAS", "DALICENCA", "CLOSE", {"Close MUSICAS\\TRILHAS\\CREDITOS.WMA"}},
      {"MELODIAS", "ABRE", "play", {}},
      {"MELODIAS", "ABRE", "pLAY", {}},
      {"MELODIAS", "ABRE", "PAUSE", {}},
      {"MELODIAS", "ABRE", "PLAYS", {}},
      {"MELODIAS", "ABRE", "", {}},
      {"TRILHAS", "1", "PLAY", {"Play MUSICAS\\TRILHAS\\INGAME1.MP3"}},
      {"TRILHAS", "2", "PAUSE", {"Pause MUSICAS\\TRILHAS\\INGAME2.WMA"}},
      {"TRILHAS", "3", "STOP", {"Stop MUSICAS\\TRILHAS\\INGAME3.MP3"}},
      {"TRILHAS", "3", "Close", {"Close MUSICAS\\TRILHAS\\INGAME3.MP3"}},
      {"TRILHAS", "All", "CLOSE", {"Close All"}},
      {"TRILHAS", "All", "PLAY", {"Close All"}},
      {"TRILHAS", "All", "PAUSE", {"Close All"}},
      {"TRILHAS", "All", "close", {}},
      {"TRILHAS", "All", "", {}},
      {"TRILHAS", "1", "pause", {}},
      {"TRILHAS", "4", "PLAY", {}},
      {"TRILHAS", "0", "PLAY", {}},
      {"TRILHAS", "ALL", "CLOSE", {}},
      {"MUSICA", "1", "PLAY", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(play(c.categoria, c.nome, c.acao), c.sends) << c.categoria << " " << c.nome << " " << c.acao;
}

TEST_F(Sound, TheShuffleTuneGoesRoundAndIsDrawnAfterItCloses) {
  s.SomBarajando = 0;  // out of range: the first tune, and the counter mended
  EXPECT_EQ(play("MELODIAS", "BARAJANDO", "PLAY"), Strings{"Play MUSICAS\\MELODIAS\\BARAJANDO1.WAV"});
  EXPECT_EQ(s.SomBarajando, 1);
  EXPECT_EQ(platform.random_.drawn, 0);

  // Playing and stopping keep the tune; closing it draws the next one, after
  // the command names the tune that was playing.
  s.SomBarajando = 2;
  s.Seed = 0.125F;
  EXPECT_EQ(play("MELODIAS", "BARAJANDO", "PLAY"), Strings{"Play MUSICAS\\MELODIAS\\BARAJANDO2.WAV"});
  EXPECT_EQ(play("MELODIAS", "BARAJANDO", "STOP"), Strings{"Stop MUSICAS\\MELODIAS\\BARAJANDO2.WAV"});
  EXPECT_EQ(platform.random_.drawn, 0);
  platform.random_.script({0.6F});  // Int(9 x 0.6) = 5
  // The Close names tune 2, the one still playing. Only then is the generator reseeded with s.Seed
  // and one value drawn, which picks tune 3.
  EXPECT_EQ(play("MELODIAS", "BARAJANDO", "CLOSE"), Strings{"Close MUSICAS\\MELODIAS\\BARAJANDO2.WAV"});
  EXPECT_EQ(s.SomBarajando, 3);
  EXPECT_EQ(platform.random_.reseeds, std::vector<float>{0.125F});
  EXPECT_EQ(platform.random_.drawn, 1);
  EXPECT_EQ(play("MELODIAS", "BARAJANDO", "PLAY"), Strings{"Play MUSICAS\\MELODIAS\\BARAJANDO3.WAV"});

  // A refused action sends nothing and draws nothing.
  EXPECT_EQ(play("MELODIAS", "BARAJANDO", "close"), Strings{});
  EXPECT_EQ(s.SomBarajando, 3);
  EXPECT_EQ(platform.random_.drawn, 1);
}

TEST_F(Sound, TheNextShuffleTuneIsThreeTwiceInNineAndTwoOnceInNine) {
  const struct {
    float draw;
    int tune;
  } cases[] = {{0.0F, 1},   {0.12F, 2}, {0.2F, 2},  {0.23F, 1}, {0.34F, 1}, {0.45F, 1},
               {0.56F, 3},  {0.66F, 3}, {0.67F, 1}, {0.78F, 1}, {0.89F, 3}, {0.99999994F, 3}};
  // From tune 1 the index Int(9 × draw) maps 0 to tune 1, 1 to tune 2, 5 and 8 to tune 3, and
  // every other index to tune 1. So 0.66 gives Int(5.94) = 5, tune 3, while 0.67 gives 6, tune 1.
  for (const auto& c : cases) {
    s.SomBarajando = 1;
    platform.random_.script({c.draw});
    play("MELODIAS", "BARAJANDO", "CLOSE");
    EXPECT_EQ(s.SomBarajando, c.tune) << c.draw;
  }
}

// A platform whose sound device notes the current folder at each command.
class FolderWitness final : public Platform {
 public:
  Random& random() override { return base.random(); }
  SettingsStore& settings() override { return base.settings(); }
  NumberFormat& numbers() override { return base.numbers(); }
  // Only the sound device is replaced; every other service comes from the base test platform.
  SoundDevice& sound() override { return device; }
  Folders& folders() override { return base.folders(); }
  EventLoop& events() override { return base.events(); }
  FileStore& files() override { return base.files(); }
  CommonDialogs& dialogs() override { return base.dialogs(); }
  ProgramVersion version() override { return base.version(); }
  [[noreturn]] void endProgramNow() override { base.endProgramNow(); }

  struct Device final : SoundDevice {
    explicit Device(Folders& f) : folders(f) {}
    void execute(const std::string&) override { seen.push_back(folders.currentFolder()); }
    Folders& folders;
    Strings seen;
  };
  // base is declared before device so that base.folders_ is already built when device binds its
  // reference to it.
  TestPlatform base;
  Device device{base.folders_};
};

TEST(SoundFolders, CommandsRunInTheParentOfTheProgramsFolderAndReturnToIt) {
  FolderWitness platform;
  Game game(platform);
  FakeFolders& folders = platform.base.folders_;
  folders.program = "C:\\JOGOS\\POKER";
  folders.current = "D:\\OUTRA";

  TocaMusica(game, "EFEITOS", "FICHAS");
  // All four FICHAS plays ran with the program folder's parent current. Afterwards the program
  // folder is current, not the folder that was current before the call.
  EXPECT_EQ(platform.device.seen, Strings(4, "C:\\JOGOS\\POKER\\.."));
  EXPECT_EQ(folders.current, "C:\\JOGOS\\POKER");

  // Even a command refused leaves the program's folder current.
  folders.current = "D:\\OUTRA";
  TocaMusica(game, "TRILHAS", "1", "play");
  // The lower-case action is refused, so no command reaches the device and seen keeps its four
  // entries.
  EXPECT_EQ(platform.device.seen.size(), 4U);
  EXPECT_EQ(folders.current, "C:\\JOGOS\\POKER");
}

}  // namespace
}  // namespace poker::testing
