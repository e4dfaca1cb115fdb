/*
 * Tests the saved-game format and the "Salvar" and "Carregar" menu items. The format tests call
 * writeSavedGame and readSavedGame directly on Settings and text: a header line, then one
 * key=value line per setting, with refusals that name the line and the value. The fixture tests
 * drive MnuSalvar_Click and MnuCarregar_Click through game.handle. The file dialog is answered
 * with a path queued in advance, and an empty answer stands for a cancel. Files live in a
 * temporary directory, and snapshot() shows that a refused or cancelled load leaves every visible
 * part of the game as it was. kOdd and kOddText hold the same settings as a value and as file
 * text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "shell/GameStart.h"
#include "shell/NewGame.h"
#include "shell/SavedGame.h"
#include "shell/SavedGameFormat.h"
#include "shell/SettingDialogs.h"
#include "state/ImageLists.h"

namespace poker::testing {
namespace {

// A game in the middle of its first hand: chips on the table and in the pot,
// so a load that should change nothing has something to wipe.
struct SavedGame : GameFixture {
  // Every handler is attached and the window initialised, so a load that should change nothing has
  // a whole game to leave alone.
  SavedGame() {
    attachAllHandlers(game);
    Form_Initialize(game);
    // dir is a member, so it exists before this body runs. A failure here means the directory
    // could not be created.
    EXPECT_TRUE(dir.isValid());
  }

  QTemporaryDir dir;
  std::string path(const char* name) { return dir.filePath(name).toStdString(); }

  // An ASSERT inside this helper returns only from the helper; the calling test goes on.
  static void writeFile(const std::string& p, const std::string& bytes) {
    QFile f(QString::fromStdString(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(bytes));
  }
  static std::string readFile(const std::string& p) {
    QFile f(QString::fromStdString(p));
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll().toStdString();
  }
  std::vector<std::string> filesInDir() {
    std::vector<std::string> out;
    // Hidden entries are listed too, so a leftover dot-file would make a "no file" check fail. "."
    // and ".." are left out.
    for (const QString& n : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::NoDotAndDotDot))
      out.push_back(n.toStdString());
    return out;
  }

  // The queued path is what the file dialog returns. game.handle runs the click as the program's
  // event loop would.
  void save(const std::string& p) {
    platform.dialogs_.answers.push_back(p);
    game.handle([&] { MnuSalvar_Click(game); });
  }
  void load(const std::string& p) {
    platform.dialogs_.answers.push_back(p);
    game.handle([&] { MnuCarregar_Click(game); });
  }

  // Everything a load may touch: the settings, every menu item, the table,
  // the racks, the deck, the window and the sound sent.
  std::string snapshot() {
    std::ostringstream o;
    // The settings are printed in file form, so a comparison covers every saved field at once.
    o << writeSavedGame(s.settings());
    // Both whether Carregando was ever set and its value, so unset and false print differently.
    o << "Carregando " << s.Carregando.empty() << s.Carregando.get() << "\n";
    // Caption with its checked, visible and enabled flags, for every item in the tree.
    for (const auto& e : w.Menu.Tree())
      o << e.item->Caption << " " << e.item->Checked << e.item->Visible << e.item->Enabled << "\n";
    o << "fichas " << s.FichasPlayer << " " << s.FichasPoker << " " << s.FichasMesaPlayer << " "
      << s.FichasMesaPoker << " " << s.FichasCentro << "\n";
    for (const auto& b : w.ToolbarPlayerCoins.Buttons) o << b.Image << ",";
    for (const auto& b : w.ToolbarPokerCoins.Buttons) o << b.Image << ",";
    o << "\ndeck ";
    for (const auto& c : s.Baraja) o << c.str() << ",";
    o << "\n" << w.LabelPlayerCaption[0].Caption << " " << w.Frm_Principal.Width << "x"
      << w.Frm_Principal.Height << " " << w.BarajasFrente << w.BarajasDorso << " " << int(s.Trilha)
      << int(s.SomBarajando) << " sons " << platform.sound_.commands.size() << "\n";
    return o.str();
  }
};

// A game unlike both the start-up and the new-game settings in every setting
// a file holds.
const Settings kOdd{32,    660,   2,   2.5F, "Zé da Silva", 13,
                         true,  false, false, 330, true,         true};

// Must equal writeSavedGame(kOdd) byte for byte. The header line with its newline is 20
// characters, which is why the tests cut it off with substr(20).
const char* const kOddText =
    "PokerVORA partida 1\n"
    "NroCartas=32\nNroFichas=660\nQuantasCartas=2\nValorFicha=2.5\nNomePlayer=Zé da Silva\n"
    "Fundo=13\nFullxCor=1\nTrioXEscada=0\nLimite=0\nValorLimite=330\nEfeitos=1\nMusica=1\n";

// Replaces the whole line of one key. Searching for "\nKey=" matches only at a line start, so
// "Limite" never hits the "ValorLimite=" line. An empty line argument leaves a blank line in place
// of the key. The key must be present in text.
std::string withLine(std::string text, const std::string& key, const std::string& line) {
  const auto at = text.find("\n" + key + "=");
  const auto end = text.find('\n', at + 1);
  return text.replace(at + 1, end - at - 1, line);
}

// ---- the format -----------------------------------------------------------

TEST(SavedGameFormat, WritesOneReadableLinePerSettingAndReadsItBack) {
  // The file text is compared exactly, and the reverse parse must give back the same Settings. Any
  // parse message is printed on failure.
  EXPECT_EQ(writeSavedGame(kOdd), kOddText);
  std::string error;
  EXPECT_EQ(readSavedGame(kOddText, {}, error), kOdd) << error;
}

TEST(SavedGameFormat, ChipValuesSurviveTheTripExactly) {
  // Fractions, the ±9999999 edges, 1e-7, a value needing eight digits and the smallest denormal.
  // Equality here is exact, so the written text must carry every bit of the float.
  for (float v : {5.0F, 2.5F, 0.1F, -3.0F, 9999999.0F, -9999999.0F, 1e-7F, 123456.79F,
                  std::numeric_limits<float>::denorm_min()}) {
    Settings st = kOdd;
    st.ValorFicha = v;
    std::string error;
    const auto back = readSavedGame(writeSavedGame(st), {}, error);
    ASSERT_TRUE(back) << v << ": " << error;
    EXPECT_EQ(back->ValorFicha, v);
  }
}

TEST(SavedGameFormat, AcceptsWhatOtherEditorsLeave) {
  std::string crlf;
  // The same file with every LF turned into CR+LF.
  for (char c : std::string(kOddText)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The settings in another order, with blank lines between them.
  std::string shuffled;
  std::istringstream body(std::string(kOddText).substr(20));
  // Each line is put before what came already, followed by a blank line, so the keys come out in
  // reverse order with gaps between them.
  for (std::string line; std::getline(body, line);) shuffled = line + "\n\n" + shuffled;
  shuffled = "PokerVORA partida 1\n" + shuffled;
  // A UTF-8 byte-order mark before the text, CR+LF line ends, and reordered keys with blank lines
  // must all read back as kOdd.
  for (const std::string& text : {"\xEF\xBB\xBF" + std::string(kOddText), crlf, shuffled}) {
    std::string error;
    EXPECT_EQ(readSavedGame(text, {}, error), kOdd) << error;
  }
}

// The message of a value out of range spells out every value the setting takes.
TEST(SavedGameFormat, ARefusalListsTheValuesTheSettingTakes) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"NroCartas=50",
       "linha 2: o valor \"50\" de NroCartas está fora dos valores aceitos (52, 48, 44, 40, 36, "
       "32, 28, 24 ou 20)."},
      {"NroFichas=1320",
       "linha 3: o valor \"1320\" de NroFichas está fora dos valores aceitos (330, 660 ou 990)."},
      {"QuantasCartas=6",
       "linha 4: o valor \"6\" de QuantasCartas está fora dos valores aceitos (0 a 5)."},
      {"ValorFicha=1e7",
       "linha 5: o valor \"1e7\" de ValorFicha está fora dos valores aceitos (um número com "
       "ponto decimal, menor que 10000000 em valor absoluto)."},
      {"NomePlayer=Abcdefghijklmnop",
       "linha 6: o valor \"Abcdefghijklmnop\" de NomePlayer está fora dos valores aceitos (até "
       "15 caracteres, sem espaços nas pontas)."},
      {"Fundo=20",
       "linha 7: o valor \"20\" de Fundo está fora dos valores aceitos (1, 3, 5, 7, 9, 11, 13, "
       "15, 17 ou 19)."},
      {"FullxCor=2", "linha 8: o valor \"2\" de FullxCor está fora dos valores aceitos (0 ou 1)."},
      {"ValorLimite=500",
       "linha 11: o valor \"500\" de ValorLimite está fora dos valores aceitos (150 com "
       "Limite=1; senão 330, 660 ou 990)."},
      {"ValorLimite=150",
       "linha 11: ValorLimite=150 não combina com Limite=0 (150 com Limite=1; senão 330, 660 ou "
       "990)."},
  };
  for (const auto& c : cases) {
    const std::string line = c.line;
    std::string error;
    // The key is the part before '=', used to find the line to replace.
    const std::string key = line.substr(0, line.find('='));
    EXPECT_FALSE(readSavedGame(withLine(kOddText, key, line), {}, error));
    EXPECT_EQ(error, c.says);
  }
}

// Concatenates n copies of piece. The name cases use it to build long runs of a repeated
// character.
std::string times(int n, const std::string& piece) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// A name counts characters as the player sees them, as the name window does.
TEST(SavedGameFormat, NamesCountCharactersNotBytes) {
  const std::string card = "\xF0\x9F\x82\xA1";                    // four bytes, two UTF-16 units
  const std::string flag = "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7";   // two regional letters
  const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // a thumb and a skin tone
  const std::string accented = "e\xCC\x81";                      // a letter and an accent
  const std::string family =                                        // four joined by ZWJ
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";
  const std::string england =  // a black flag and tag letters: seven code points
      "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE"
      "\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";
  const std::string kiss =  // two people with skin tones: ten code points
      "\xF0\x9F\xA7\x91\xF0\x9F\x8F\xBF\xE2\x80\x8D\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D"
      "\xF0\x9F\x92\x8B\xE2\x80\x8D\xF0\x9F\xA7\x91\xF0\x9F\x8F\xBE";
  const std::string acute = "\xCC\x81";
  const std::string jamo = "\xE1\x84\x80";  // Hangul leading consonants all join
  const std::vector<std::pair<std::string, bool>> names = {
      {"ÁÉÍÓÚáéíóúÇçÃõ!", true}, {"ÁÉÍÓÚáéíóúÇçÃõ!!", false}, {"A", true}, {"Zé  Maria", true},
      {times(15, card), true}, {times(15, card) + "!", false},
      {times(15, flag), true}, {times(16, flag), false},
      {times(15, thumb), true}, {times(16, thumb), false},
      {times(15, accented), true}, {times(16, accented), false},
      {times(15, family), true}, {times(16, family), false},
      {times(15, england), true}, {times(16, england), false},
      {times(15, kiss), true}, {times(16, kiss), false},
      // Past ten code points, what joins into one counts one for each ten begun.
      {"a" + times(149, acute), true}, {"a" + times(150, acute), false},
      {"a" + times(5000, acute), false},
      {times(150, jamo), true}, {times(200, jamo), false},
      {"ABCDEFGHIJKLMNO", true}, {"ABCDEFGHIJKLMNOP", false}};
  // Each name is written and read back. An accepted name must come back unchanged; a refused one
  // must make the read fail. Worked numbers for the rule in the comment above: "a" plus 149
  // accents is 150 code points, 15 tens begun, so it counts 15 and passes; 150 accents make 151,
  // 16 tens begun, so it is refused.
  for (const auto& [name, good] : names) {
    std::string error;
    Settings st = kOdd;
    st.NomePlayer = name;
    const auto back = readSavedGame(writeSavedGame(st), {}, error);
    EXPECT_EQ(back.has_value(), good) << name << ": " << error;
    if (back) {
      EXPECT_EQ(back->NomePlayer, name);
    }
  }
}

// ---- save -----------------------------------------------------------------

TEST_F(SavedGame, SaveWritesTheSettingsAndClearsCarregando) {
  // settings() gives access to the saved fields as one Settings, so assigning kOdd sets them all
  // at once.
  s.settings() = kOdd;
  s.Carregando = true;
  save(path("a.pokervora"));
  // The save dialog is asked exactly once, with this title.
  EXPECT_EQ(platform.dialogs_.asked, std::vector<std::string>{"Salvar a partida"});
  EXPECT_TRUE(platform.dialogs_.messages.empty());
  EXPECT_EQ(readFile(path("a.pokervora")), kOddText);
  EXPECT_FALSE(s.Carregando);
  // Saving leaves Carregando false, and set rather than unset.
  EXPECT_FALSE(s.Carregando.empty());

  // Saving again replaces the file.
  s.NroCartas = 52;
  save(path("a.pokervora"));
  // The second save replaces the file; only the NroCartas line differs.
  EXPECT_EQ(readFile(path("a.pokervora")), withLine(kOddText, "NroCartas", "NroCartas=52"));
}

TEST_F(SavedGame, ACancelledSaveWritesNothing) {
  s.Carregando = true;
  // An empty answer is a cancel: no file and no message, yet Carregando is still cleared.
  save("");
  EXPECT_TRUE(filesInDir().empty());
  EXPECT_TRUE(platform.dialogs_.messages.empty());
  EXPECT_FALSE(s.Carregando);
}

TEST_F(SavedGame, AFailedSaveSaysWhyAndLeavesNoFile) {
  // Root ignores the owner's permissions, so the read-only cases would not refuse and are skipped.
  const bool root = geteuid() == 0;
  ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
  writeFile(path("ro/old.pokervora"), "old");
  // A FIFO where a file is expected. Writing to it must be refused rather than opened.
  ASSERT_EQ(::mkfifo(path("ro/pipe.pokervora").c_str(), 0600), 0);
  // The directory is made read and execute only, so nothing can be created or replaced in it.
  QFile::setPermissions(QString::fromStdString(path("ro")),
                        QFile::ReadOwner | QFile::ExeOwner);
  struct Case {
    std::string target, says;
    bool skipAsRoot = false;
  } cases[] = {
      {path("nao/existe/a.pokervora"), "não existe"},
      {dir.path().toStdString(), "é uma pasta"},
      {path("ro/new.pokervora"), "sem permissão", true},
      {path("ro/old.pokervora"), "sem permissão", true},
      {path("ro/pipe.pokervora"), "é um pipe (FIFO), não um arquivo comum"},
  };
  for (const Case& c : cases) {
    if (c.skipAsRoot && root) continue;
    platform.dialogs_.messages.clear();
    save(c.target);
    ASSERT_EQ(platform.dialogs_.messages.size(), 1U) << c.target;
    EXPECT_NE(platform.dialogs_.messages[0].find(c.says), std::string::npos)
        << platform.dialogs_.messages[0];
    // The message also names the path it was about.
    EXPECT_NE(platform.dialogs_.messages[0].find(c.target), std::string::npos);
  }
  // Write permission is given back before the checks, so the listing works and the temporary
  // directory can be removed.
  QFile::setPermissions(QString::fromStdString(path("ro")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The only entry at the top is "ro", so no save left a file anywhere. Inside "ro" only the old
  // file is a regular file.
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"ro"});
  EXPECT_EQ(QDir(QString::fromStdString(path("ro"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{"old.pokervora"});
  // The refused save over an existing file left its bytes as they were.
  EXPECT_EQ(readFile(path("ro/old.pokervora")), "old");
  struct stat pipe {};
  EXPECT_TRUE(::lstat(path("ro/pipe.pokervora").c_str(), &pipe) == 0 && S_ISFIFO(pipe.st_mode));
}

TEST_F(SavedGame, NeverSavesWhatCouldNotBeLoaded) {
  // Longer than the 15 characters a name may have. The save is refused and names the setting, so
  // no file is written that a load would refuse.
  s.NomePlayer = "Um nome comprido demais";
  save(path("a.pokervora"));
  ASSERT_EQ(platform.dialogs_.messages.size(), 1U);
  EXPECT_NE(platform.dialogs_.messages[0].find("NomePlayer"), std::string::npos);
  EXPECT_TRUE(filesInDir().empty());
}

// ---- load -----------------------------------------------------------------

TEST_F(SavedGame, RoundTripRestoresEverySettingMarkAndARebuiltTable) {
  s.settings() = kOdd;
  save(path("a.pokervora"));

  // "Nova" resets the table. Then the card back, the track and every deck card are scribbled over,
  // so the checks can tell what the load rebuilt from what it kept.
  MnuNova_Click(game);
  s.Fundo = 5;
  s.Trilha = 3;
  for (auto& c : s.Baraja) c = "XX";
  load(path("a.pokervora"));

  EXPECT_TRUE(platform.dialogs_.messages.empty()) << platform.dialogs_.messages[0];
  EXPECT_EQ(platform.dialogs_.asked.back(), "Carregar a partida");
  EXPECT_EQ(s.settings(), kOdd);
  // A successful load sets Carregando.
  EXPECT_TRUE(s.Carregando);
  const PopupMenu& m = w.Menu;
  struct Mark {
    const MenuItem& item;
    bool checked, visible, enabled;
  } marks[] = {{m.MnuLimite, false, true, true},      {m.MnuFullxCor, true, true, true},
               {m.MnuTrioXEscada, false, true, true}, {m.MnuMusica, true, true, true},
               {m.MnuEfeitos, true, true, true},      {m.MnuVerBaralho, false, false, false},
               {m.MnuVerCartas, false, false, false}};
  // The view items are only hidden and disabled: their marks stay as "Nova"
  // left them.
  for (const Mark& k : marks) {
    EXPECT_EQ(k.item.Checked, k.checked) << k.item.Caption;
    EXPECT_EQ(k.item.Visible, k.visible) << k.item.Caption;
    EXPECT_EQ(k.item.Enabled, k.enabled) << k.item.Caption;
  }
  // kOdd has music on, so the load keeps the track instead of resetting it.
  EXPECT_EQ(s.Trilha, 3);  // music stays on: its track is kept
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Zé da Silva");
  EXPECT_EQ(w.Frm_Principal.Width, 10050);  // no deck view: "Nova" turned it off
  EXPECT_FALSE(w.ToolbarBaraja.Visible);
  // The front images follow Fundo 13 and the back follows with Fundo14.
  EXPECT_EQ(w.BarajasFrente, "Fundo13");
  EXPECT_EQ(w.BarajasDorso, "Fundo14");
  // Each rack is filled with the file's 660 chips, and the table is emptied.
  EXPECT_EQ(s.FichasPlayer, 660);
  EXPECT_EQ(s.FichasPoker, 660);
  EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 0);
  // With NroCartas=32 only the first 32 slots are rebuilt, in image-list order. Slot 33 keeps the
  // "XX" written above.
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(s.Baraja[i].str(), kImageListBarajas[i - 1]) << i;
  EXPECT_EQ(s.Baraja[33].str(), "XX");
}

// The views are the password's to give: a file neither holds them nor turns
// them on, and files that still hold them load with those lines passed over.
TEST_F(SavedGame, ALoadLeavesTheViewsAsTheyAre) {
  const std::string withViews = std::string(kOddText) + "VerBaralho=1\nVerCartas=1\n";
  const std::string withoutViews = std::string(kOddText) + "VerBaralho=0\nVerCartas=0\n";
  writeFile(path("views.pokervora"), withViews);
  writeFile(path("noviews.pokervora"), withoutViews);
  writeFile(path("new.pokervora"), kOddText);
  const struct {
    bool verBaralho, verCartas;
    const char* file;
    int width;
  } cases[] = {{false, false, "views.pokervora", 10050},
               {false, true, "views.pokervora", 10050},
               {true, false, "noviews.pokervora", 11700},
               {true, true, "new.pokervora", 11700}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    s.VerBaralho = c.verBaralho;
    s.VerCartas = c.verCartas;
    load(path(c.file));
    ASSERT_TRUE(platform.dialogs_.messages.empty()) << platform.dialogs_.messages[0];
    Settings want = kOdd;
    want.VerBaralho = c.verBaralho;
    want.VerCartas = c.verCartas;
    EXPECT_EQ(s.settings(), want);
    EXPECT_EQ(s.VerBaralho, c.verBaralho);
    EXPECT_EQ(s.VerCartas, c.verCartas);
    EXPECT_EQ(w.Frm_Principal.Width, c.width);
    EXPECT_EQ(w.ToolbarBaraja.Visible, c.verBaralho);
  }

  // Saving with both views on writes kOddText exactly: no view line is ever written.
  s.VerBaralho = true;
  s.VerCartas = true;
  save(path("saved.pokervora"));
  EXPECT_EQ(readFile(path("saved.pokervora")), kOddText);
}

TEST_F(SavedGame, LoadWithMusicOffAndTheLimitOnResetsTheTrackAndTheLimit) {
  s.Trilha = 3;
  s.SomBarajando = 2;
  // Music off and the limit on, with ValorLimite=150 as Limite=1 requires, or the file would be
  // refused.
  std::string text = withLine(kOddText, "Musica", "Musica=0");
  text = withLine(text, "Limite", "Limite=1");
  writeFile(path("b.pokervora"), withLine(text, "ValorLimite", "ValorLimite=150"));
  load(path("b.pokervora"));
  ASSERT_TRUE(platform.dialogs_.messages.empty()) << platform.dialogs_.messages[0];
  // Music off in the loaded game resets both the track and the shuffle-sound counter.
  EXPECT_EQ(s.Trilha, 0);
  EXPECT_EQ(s.SomBarajando, 0);
  EXPECT_FALSE(w.Menu.MnuMusica.Checked);
  EXPECT_TRUE(s.Limite);
  EXPECT_EQ(s.ValorLimite, 150);
  EXPECT_TRUE(w.Menu.MnuLimite.Checked);
}

// The sound device gets ready as a game with its effects on is loaded, so
// that the first play is heard on time; with them off nothing of it loads.
TEST_F(SavedGame, ALoadWithTheEffectsOnGetsTheSoundReady) {
  // The same file is loaded with effects on and then off. The prepared count must go 1 and then 0,
  // after each reset.
  for (const bool effects : {true, false}) {
    SCOPED_TRACE(effects);
    platform.sound_.prepared = 0;
    writeFile(path("e.pokervora"), withLine(kOddText, "Efeitos", effects ? "Efeitos=1" : "Efeitos=0"));
    load(path("e.pokervora"));
    ASSERT_TRUE(platform.dialogs_.messages.empty()) << platform.dialogs_.messages[0];
    EXPECT_EQ(platform.sound_.prepared, effects ? 1 : 0);
  }
}

TEST_F(SavedGame, ACancelledLoadChangesNothingAndSaysSo) {
  // Carregando has three states: never set, false and true. A cancelled load must leave each one
  // as it was.
  Dynamic<bool> unset;
  Dynamic<bool> no;
  no = false;
  Dynamic<bool> yes;
  yes = true;
  for (const Dynamic<bool>& before : {unset, no, yes}) {
    s.Carregando = before;
    const std::string was = snapshot();
    load("");
    EXPECT_EQ(snapshot(), was);
  }
  // One message for each of the three cancels. Each has the same text, checked on the first.
  ASSERT_EQ(platform.dialogs_.messages.size(), 3U);
  EXPECT_EQ(platform.dialogs_.messages[0], "Carregamento cancelado: nenhuma configuração foi mudada.");
}

// A name that shows nothing is an empty name, and an empty name is the default.
TEST_F(SavedGame, ANameThatShowsNothingLoadsAsChallenger) {
  // Each name is blank or made only of characters that show nothing, and each must load as
  // "Challenger", label included.
  for (const std::string name :
       {"", "   ", "\xEF\xBB\xBF", "\xC2\xA0", "\xEF\xBB\xBF\xC2\xA0 \xE2\x80\x8B",
        "\xE3\x80\x80", "\xE2\x80\xAF\xE2\x81\xA0\xC2\xAD"}) {
    s.NomePlayer = "Outro";
    w.LabelPlayerCaption[0].Caption = "Outro";
    writeFile(path("blank.pokervora"), withLine(kOddText, "NomePlayer", "NomePlayer=" + name));
    load(path("blank.pokervora"));
    ASSERT_TRUE(platform.dialogs_.messages.empty()) << platform.dialogs_.messages[0];
    EXPECT_EQ(s.NomePlayer, "Challenger") << "[" << name << "]";
    EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Challenger");
  }
}

// Whatever the setting windows leave, the game can save and load again.
TEST_F(SavedGame, EveryValueTheSettingWindowsTakeSaves) {
  Dialogs& d = game.ui.dialogs;
  const std::string names[] = {
      "Ana\tMaria", "Ana\n", "\r\nZé\r\n", "\x01\x1F\x7F" "A", "Ana\xC2\x85", "\t",
      "\n\n\n", "\xEF\xBB\xBF", "\xC2\xA0", " \xC2\xA0 ", "\xE2\x80\x8B\xE2\x80\x8B",
      "Joaquim da Silva Xavier", "12345678901234\t5",
      "\xF0\x9F\x82\xA1 Ás", "", "  Maria  "};
  // Every name goes through the name window's load, text and unload. The save must accept what the
  // window left, and the file must read back to the same settings.
  for (const std::string& typed : names) {
    frmMeuNome_Form_Load(game);
    d.frmMeuNome.Text1.Text = typed;
    frmMeuNome_Form_Unload(game);
    save(path("n.pokervora"));
    ASSERT_TRUE(platform.dialogs_.messages.empty())
        << "[" << typed << "] " << platform.dialogs_.messages[0];
    std::string error;
    // The current settings are passed as the second argument and must also be the result.
    EXPECT_EQ(readSavedGame(readFile(path("n.pokervora")), s.settings(), error), s.settings())
        << error;
  }
  s.NroMao = 2;  // chip values count only before the second hand
  // Commas, blanks, words, signs, overflow, "nan" and "inf" as typed into the chip-value window.
  // Whatever it keeps must save without a message.
  const std::string values[] = {"5,00", "2.5", " 7 ", "abc", "-3", "", "0", "-0", "9999999",
                                "-9999999", "10000000", "9.999.999,99", "1e38", "nan", "inf",
                                "0,000001", "\t3\n", "1.234,5"};
  for (const std::string& typed : values) {
    FrmValordaFicha_Form_Load(game);
    d.FrmValordaFicha.Text1.Text = typed;
    FrmValordaFicha_Form_Unload(game);
    save(path("v.pokervora"));
    ASSERT_TRUE(platform.dialogs_.messages.empty())
        << "[" << typed << "] " << platform.dialogs_.messages[0];
  }
  // Each counting window through its whole cycle.
  const struct {
    void (*activate)(Game&);
    void (*click)(Game&);
    void (*unload)(Game&);
  } counters[] = {
      {FrmNumerodeCartas_Form_Activate, FrmNumerodeCartas_Command1_Click,
       FrmNumerodeCartas_Form_Unload},
      {FrmNumerodeFichas_Form_Activate, FrmNumerodeFichas_Command1_Click,
       FrmNumerodeFichas_Form_Unload},
      {FrmQuantasCartas_Form_Activate, FrmQuantasCartas_Command1_Click,
       FrmQuantasCartas_Form_Unload},
  };
  for (const auto& c : counters) {
    // Ten rounds of activate, click and unload for each counting window, with a save after each
    // round that must pass.
    for (int step = 0; step < 10; ++step) {
      c.activate(game);
      c.click(game);
      c.unload(game);
      save(path("c.pokervora"));
      ASSERT_TRUE(platform.dialogs_.messages.empty()) << platform.dialogs_.messages[0];
    }
  }
}

// name labels the case, bytes is the file content, and says is a fragment the refusal message must
// contain.
struct BadFile {
  std::string name, bytes, says;
};

std::vector<BadFile> badFiles() {
  const std::string good = kOddText;
  // Every line end becomes a lone CR.
  std::string crOnly = good;
  for (char& c : crOnly)
    if (c == '\n') c = '\r';
  std::string crCrLf;
  // Every line end becomes CR CR LF.
  for (char c : good) crCrLf += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
  std::vector<BadFile> rows = {
      {"empty", "", "vazio"},
      {"header only", "PokerVORA partida 1\n", "falta a configuração NroCartas"},
      {"cut mid-line", good.substr(0, good.find("NroFichas=") + 12), "NroFichas"},
      {"cut before the equals sign", good.substr(0, good.find("Efeitos") + 3), "linha 12"},
      {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\xFF\xFE\x80\n=\x01", 16),
       "não é uma partida salva"},
      {"another game", "[Ramdomize]\nSeed=0,5\n", "não é uma partida salva"},
      {"newer format", "PokerVORA partida 2\n" + good.substr(20), "outra versão"},
      {"unknown key", good + "Senha=x\n", "linha 14: configuração desconhecida \"Senha\""},
      {"no equals sign", good + "NroCartas\n", "linha 14"},
      {"missing key", withLine(good, "Fundo", ""), "falta a configuração Fundo"},
      {"missing its last key", withLine(good, "Musica", ""), "falta a configuração Musica"},
      {"duplicate key", good + "NroCartas=52\n",
       "linha 14: NroCartas aparece de novo (já estava na linha 2)"},
      {"an old view key twice", good + "VerCartas=0\nVerCartas=0\n",
       "linha 15: VerCartas aparece de novo (já estava na linha 14)"},
      {"header with a trailing blank", "PokerVORA partida 1 \n" + good.substr(20),
       "linha 1: sobram espaços em branco em \"PokerVORA partida 1 \""},
      {"header with a leading blank and a tab", " PokerVORA partida 1\t\n" + good.substr(20),
       "linha 1: sobram espaços em branco"},
      {"CR-only line ends", crOnly, "as linhas do arquivo terminam só com CR"},
      {"CR-only line ends, a blank after the header", "PokerVORA partida 1 \r" + crOnly.substr(20),
       "as linhas do arquivo terminam só com CR"},
      // Stray characters about the header: said as such, never as another version.
      {"header ending CR CR LF", "PokerVORA partida 1\r\r\n" + good.substr(20),
       "linha 1: sobram caracteres depois do cabeçalho \"PokerVORA partida 1\": U+000D (retorno "
       "de carro)."},
      {"every line ending CR CR LF", crCrLf,
       "linha 1: sobram caracteres depois do cabeçalho \"PokerVORA partida 1\": U+000D"},
      {"a no-break space after the header", "PokerVORA partida 1\xC2\xA0\n" + good.substr(20),
       "linha 1: sobram caracteres depois do cabeçalho \"PokerVORA partida 1\": U+00A0 (espaço "
       "inseparável)."},
      {"words after the header", "PokerVORA partida 1 (cópia)\xE2\x80\x8B\n" + good.substr(20),
       "linha 1: sobram caracteres depois do cabeçalho \"PokerVORA partida 1\": \" (cópia)\" "
       "U+200B (espaço de largura zero)."},
      {"a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF" + good,
       "linha 1: sobram caracteres antes do cabeçalho \"PokerVORA partida 1\": U+FEFF (marca de "
       "ordem de bytes)."},
      {"a no-break space on either side", "\xC2\xA0PokerVORA partida 1\xC2\xA0\n" + good.substr(20),
       "linha 1: sobram caracteres em volta do cabeçalho \"PokerVORA partida 1\": antes, U+00A0 "
       "(espaço inseparável); depois, U+00A0 (espaço inseparável)."},
      {"a long tail after the header", "PokerVORA partida 1" + std::string(500, '\x01') + "\n",
       "U+0001 U+0001...."},
      // Characters that join into one are quoted up to 24 code points.
      {"a letter under a heap of accents after the header",
       "PokerVORA partida 1a" + times(5000, "\xCC\x81") + "\n" + good.substr(20),
       "linha 1: sobram caracteres depois do cabeçalho \"PokerVORA partida 1\": \"a" +
           times(19, "\xCC\x81") + "\"...."},
      {"a heap of emoji selectors after the header",
       "PokerVORA partida 1X" + times(2000, "\xEF\xB8\x8F") + "\n" + good.substr(20),
       "linha 1: sobram caracteres depois do cabeçalho \"PokerVORA partida 1\": \"X\" " +
           times(18, "U+FE0F ") + "U+FE0F...."},
      {"version 10", "PokerVORA partida 10\n" + good.substr(20), "outra versão"},
      {"version 1.1", "PokerVORA partida 1.1\n" + good.substr(20), "outra versão"},
      {"version 1,5", "PokerVORA partida 1,5\n" + good.substr(20), "outra versão"},
      // Line ends that change within the file.
      {"LF header, CR-only body", "PokerVORA partida 1\n" + crOnly.substr(20),
       "linha 2: as linhas do arquivo terminam umas com LF, outras só com CR (retorno de carro); o "
       "jogo lê linhas terminadas em LF ou CR+LF."},
      {"CR-only header, LF body", "PokerVORA partida 1\r" + good.substr(20),
       "linha 1: as linhas do arquivo terminam umas com LF, outras só com CR"},
      {"CR-only from the sixth line on",
       good.substr(0, good.find("Fundo")) + crOnly.substr(good.find("Fundo")),
       "linha 7: as linhas do arquivo terminam umas com LF, outras só com CR"},
      {"one line ending CR CR LF", withLine(good, "Fundo", "Fundo=13\r\r"),
       "linha 7: sobram caracteres no fim da linha: U+000D (retorno de carro)."},
      {"one line ending CR CR CR LF", withLine(good, "Fundo", "Fundo=13\r\r\r"),
       "linha 7: sobram caracteres no fim da linha: U+000D (retorno de carro) U+000D (retorno de "
       "carro)."},
      // A value as the message shows it: what cannot be shown as a "?", and cut
      // at 30 bytes before the character that would not fit whole.
      {"a DEL in a value", withLine(good, "NroCartas", "NroCartas=5\x7F" "2"),
       "linha 2: o valor \"5?2\" de NroCartas"},
      {"a long value cut before a character",
       withLine(good, "NroCartas", "NroCartas=" + std::string(29, 'a') + "éz"),
       "linha 2: o valor \"" + std::string(29, 'a') + "...\" de NroCartas"},
      {"huge", good + std::string(70 * 1024, '\n'), "grande demais"},
      {"limit on, value off", withLine(good, "Limite", "Limite=1"), "não combina com Limite=1"},
      {"limit off, value 150", withLine(good, "ValorLimite", "ValorLimite=150"),
       "não combina com Limite=0"},
  };
  // Each value replaces its key's line in an otherwise good file and must be refused as out of
  // range. "52 ", " 52" and "+52" show that values are not trimmed or read with a sign.
  const std::vector<std::pair<std::string, std::vector<std::string>>> outOfRange = {
      {"NroCartas", {"50", "53", "16", "56", "0", "", "52 ", " 52", "+52", "0x34", "abc"}},
      {"NroFichas", {"331", "0", "1320", "-330", "330.0"}},
      {"QuantasCartas", {"6", "-1", "255", "4294967296"}},
      {"ValorFicha",
       {"1e7", "-1e7", "10000000", "inf", "nan", "2,5", "", " 2.5", "+2.5", "1e39", "2.5x"}},
      {"NomePlayer", {" Ana", "Ana ", "Abcdefghijklmnop", std::string(16, ' ')}},
      {"Fundo", {"0", "2", "20", "21", "-1"}},
      {"FullxCor", {"2", "-1", "true", ""}},
      {"TrioXEscada", {"01"}},
      {"Limite", {"-1"}},
      {"ValorLimite", {"500", "0", "99999999999"}},
      {"Efeitos", {"sim"}},
      {"Musica", {" 1"}},
  };
  // Each bad value becomes one row. The message must say the value of that key is out of range.
  for (const auto& [key, values] : outOfRange) {
    for (const std::string& v : values)
      rows.push_back(
          {key + "=" + v, withLine(good, key, key + "=" + v), "de " + key + " está fora"});
  }
  // A name the name window could never leave says what is in it.
  const std::vector<std::pair<std::string, std::string>> badNames = {
      {"\xFF" "Ana", "não é texto UTF-8 válido"},
      {"Ana\xC3", "não é texto UTF-8 válido"},
      {"\xC0\xA1", "não é texto UTF-8 válido"},
      {"Ana\xED\xA0\x80", "não é texto UTF-8 válido"},  // a surrogate, encoded
      {"Ana\tMaria", "tem um caractere que um nome não pode ter: U+0009 (tabulação)."},
      {"Ana\xC2\x85", "tem um caractere que um nome não pode ter: U+0085."},
      // What the name window takes out: line and paragraph separators, bidi controls.
      {"Ana\xE2\x80\xA8Maria", "tem um caractere que um nome não pode ter: U+2028."},
      {"Ana\xE2\x80\xA9", "tem um caractere que um nome não pode ter: U+2029."},
      {"\xE2\x80\xAE" "Ana",
       "tem um caractere que um nome não pode ter: U+202E (inversão do sentido do texto)."},
      {"Ana\xE2\x81\xA6", "tem um caractere que um nome não pode ter: U+2066."},
      {"\xE2\x80\x8F" "Ana", "tem um caractere que um nome não pode ter: U+200F."},
  };
  // Each bad name replaces the NomePlayer line, and the refusal must name the setting and what is
  // wrong.
  for (const auto& [name, says] : badNames)
    rows.push_back({"NomePlayer=" + name, withLine(good, "NomePlayer", "NomePlayer=" + name),
                    "de NomePlayer " + says});
  // The view keys of older files are passed over, but only with a value they could hold.
  for (const std::string line : {"VerBaralho=1 ", "VerCartas=x", "VerCartas=2"})
    rows.push_back({line, good + line + "\n", "linha 14: o valor"});
  // Every row must be refused. ABadFileIsRefusedWithItsFaultAndChangesNothing loads each one.
  return rows;
}

TEST_F(SavedGame, ABadFileIsRefusedWithItsFaultAndChangesNothing) {
  // Set to false first, so the snapshot holds a known value that a load would change by setting
  // it.
  s.Carregando = false;
  const std::string was = snapshot();
  for (const BadFile& row : badFiles()) {
    platform.dialogs_.messages.clear();
    writeFile(path("bad.pokervora"), row.bytes);
    load(path("bad.pokervora"));
    // Exactly one message per refused file, with the row's fragment and the file's path in it.
    ASSERT_EQ(platform.dialogs_.messages.size(), 1U) << row.name;
    const std::string& said = platform.dialogs_.messages[0];
    EXPECT_NE(said.find(row.says), std::string::npos) << row.name << ": " << said;
    EXPECT_NE(said.find(path("bad.pokervora")), std::string::npos) << said;
    // The whole snapshot is compared for each row, so even a partial load would fail the test.
    EXPECT_EQ(snapshot(), was) << row.name;
  }
}

TEST_F(SavedGame, AFileThatCannotBeReadIsRefusedAndChangesNothing) {
  writeFile(path("locked.pokervora"), kOddText);
  // No permission bits at all, so reading is refused unless running as root.
  QFile::setPermissions(QString::fromStdString(path("locked.pokervora")), {});
  struct Case {
    std::string target, says;
    bool skipAsRoot = false;
  } cases[] = {
      {path("nada.pokervora"), "não existe"},
      {dir.path().toStdString(), "é uma pasta"},
      {"/dev/zero", "não é um arquivo comum"},
      {path("locked.pokervora"), "sem permissão", true},
  };
  const std::string was = snapshot();
  for (const Case& c : cases) {
    if (c.skipAsRoot && geteuid() == 0) continue;
    platform.dialogs_.messages.clear();
    load(c.target);
    ASSERT_EQ(platform.dialogs_.messages.size(), 1U) << c.target;
    EXPECT_NE(platform.dialogs_.messages[0].find(c.says), std::string::npos)
        << platform.dialogs_.messages[0];
    // One snapshot taken before all the cases: every refusal must leave the game exactly as it
    // was.
    EXPECT_EQ(snapshot(), was) << c.target;
  }
}

}  // namespace
}  // namespace poker::testing
