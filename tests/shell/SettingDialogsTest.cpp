#include "chips/Chips.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "shell/PlayerName.h"
#include "shell/SettingDialogs.h"
#include "table/Closing.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "GameFixture.h"

namespace poker::testing {
namespace {

// Characters a player sees as one that are made of several code points.
const std::string kFlag = "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7";   // two regional letters
const std::string kThumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // a thumb and a skin tone
const std::string kAccented = "e\xCC\x81";                      // a letter and an accent
const std::string kFamily =                                        // four joined by ZWJ
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";
// A black flag and five tag letters with their end: seven code points.
const std::string kEngland =
    "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE"
    "\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";
// A kiss, two people with their skin tones: ten code points, the longest
// emoji sequence there is.
const std::string kKiss =
    "\xF0\x9F\xA7\x91\xF0\x9F\x8F\xBF\xE2\x80\x8D\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D"
    "\xF0\x9F\x92\x8B\xE2\x80\x8D\xF0\x9F\xA7\x91\xF0\x9F\x8F\xBE";
const std::string kAcute = "\xCC\x81";
const std::string kJamo = "\xE1\x84\x80";  // a Hangul leading consonant: they all join

std::string times(int n, const std::string& piece) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// A table between hands: the start-up settings, a fresh deck and racks.
struct SettingDialogs : GameFixture {
  SettingDialogs() {
    attachAllHandlers(game);
    IniciaPadroes(game);
    MontaBaralho(game);
    ReparteFichas(game);
    s.NroMao = 2;
    s.Jogosessao = "50";
  }
  Dialogs& d = game.ui.dialogs;

  void useEnglish() { platform.numbers_ = QtNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates)); }

  // The chip value a text gives when the chip-value window closes over it.
  float chipValueOf(const std::string& text) {
    s.ValorFicha = 1.0F;  // shown as "1,00" / "1.00": differs from every case
    FrmValordaFicha_Form_Load(game);
    d.FrmValordaFicha.Text1.Text = text;
    FrmValordaFicha_Form_Unload(game);
    return s.ValorFicha;
  }
};

TEST_F(SettingDialogs, TheDeckSizeButtonCyclesThroughTheNineDecks) {
  const struct {
    int n;
    const char* ranks;
  } steps[] = {{48, "3 4 5 6 7 8 9 10 J Q K AS "}, {44, "4 5 6 7 8 9 10 J Q K AS "},
               {40, "5 6 7 8 9 10 J Q K AS "},     {36, "6 7 8 9 10 J Q K AS "},
               {32, "7 8 9 10 J Q K AS "},         {28, "8 9 10 J Q K AS "},
               {24, "9 10 J Q K AS "},             {20, "10 J Q K AS "},
               {52, "2 3 4 5 6 7 8 9 10 J Q K AS "}, {48, "3 4 5 6 7 8 9 10 J Q K AS "}};
  CountDialog& c = d.FrmNumerodeCartas;
  FrmNumerodeCartas_Form_Activate(game);
  EXPECT_EQ(c.Label1.Caption, "52");
  EXPECT_EQ(c.Label2.Caption, "2 3 4 5 6 7 8 9 10 J Q K AS ");
  for (const auto& step : steps) {
    FrmNumerodeCartas_Command1_Click(game);
    EXPECT_EQ(c.Copia, step.n);
    EXPECT_EQ(c.Label1.Caption, std::to_string(step.n));
    EXPECT_EQ(c.Label2.Caption, step.ranks);
  }
  EXPECT_EQ(s.NroCartas, 52);  // nothing changes before the window closes

  // A size outside the cycle leaves both labels as they are.
  MostraNumeroCartas(game, 50);
  EXPECT_EQ(c.Label1.Caption, "48");
}

TEST_F(SettingDialogs, TheChipAndExchangeButtonsCycle) {
  CountDialog& f = d.FrmNumerodeFichas;
  FrmNumerodeFichas_Form_Activate(game);
  EXPECT_EQ(f.Label1.Caption, "990");
  EXPECT_EQ(f.Label2.Caption, "(15=1) (15=5) (15=10) (15=50)");
  const std::pair<int, const char*> chips[] = {{330, "(5=1) (5=5) (5=10) (5=50)"},
                                               {660, "(10=1) (10=5) (10=10) (10=50)"},
                                               {990, "(15=1) (15=5) (15=10) (15=50)"},
                                               {330, "(5=1) (5=5) (5=10) (5=50)"}};
  for (const auto& [n, makeUp] : chips) {
    FrmNumerodeFichas_Command1_Click(game);
    EXPECT_EQ(f.Label1.Caption, std::to_string(n));
    EXPECT_EQ(f.Label2.Caption, makeUp);
  }

  CountDialog& q = d.FrmQuantasCartas;
  FrmQuantasCartas_Form_Activate(game);
  EXPECT_EQ(q.Label1.Caption, "4");
  for (const int n : {3, 2, 1, 0, 5, 4}) {
    FrmQuantasCartas_Command1_Click(game);
    EXPECT_EQ(q.Label1.Caption, std::to_string(n));
  }
}

TEST_F(SettingDialogs, ClosingTheDeckDialogRebuildsTheDeck) {
  at(100, [&] { FrmNumerodeCartas_Command1_Click(game); });
  at(200, [&] {
    EXPECT_TRUE(d.FrmNumerodeCartas.form.Visible);
    FrmNumerodeCartas_Form_Unload(game);
  });
  MnuNroCartas_Click(game);
  EXPECT_FALSE(d.FrmNumerodeCartas.form.Visible);
  EXPECT_EQ(s.NroCartas, 48);
  EXPECT_EQ(s.Baraja[48].str(), "3T");
  EXPECT_EQ(now(), 200);
}

TEST_F(SettingDialogs, OpeningAndClosingWithoutAClickKeepsEachCount) {
  s.NroCartas = 36;
  s.NroFichas = 660;
  s.QuantasCartas = 0;
  at(10, [&] { FrmNumerodeCartas_Form_Unload(game); });
  MnuNroCartas_Click(game);
  EXPECT_EQ(d.FrmNumerodeCartas.Label1.Caption, "36");
  at(20, [&] { FrmNumerodeFichas_Form_Unload(game); });
  MnuNroFichas_Click(game);
  EXPECT_EQ(d.FrmNumerodeFichas.Label1.Caption, "660");
  at(30, [&] { FrmQuantasCartas_Form_Unload(game); });
  MnuTroca_Click(game);
  EXPECT_EQ(d.FrmQuantasCartas.Label1.Caption, "0");
  EXPECT_EQ(s.NroCartas, 36);
  EXPECT_EQ(s.NroFichas, 660);
  EXPECT_EQ(s.QuantasCartas, 0);
}

TEST_F(SettingDialogs, ANewChipCountDealsAtOnceOnlyBeforeTheSecondHand) {
  for (const int nroMao : {2, 3}) {
    SCOPED_TRACE(nroMao);
    s.NroMao = nroMao;
    s.NroFichas = 990;
    s.FichasPlayer = 1000;  // the first hand went the player's way
    s.FichasPoker = 980;
    at(now() + 100, [&] { FrmNumerodeFichas_Command1_Click(game); });  // 330
    at(now() + 200, [&] {
      EXPECT_EQ(s.FichasPlayer, 1000);  // the count waits for the close
      FrmNumerodeFichas_Form_Unload(game);
    });
    MnuNroFichas_Click(game);
    EXPECT_EQ(s.NroFichas, 330);
    EXPECT_EQ(s.FichasPlayer, nroMao == 2 ? 330 : 1000);
    EXPECT_EQ(s.FichasPoker, nroMao == 2 ? 330 : 980);
  }
}

TEST_F(SettingDialogs, AWindowClosedWithTheMainWindowChangesNothingAfterIt) {
  s.FichasPlayer = 1000;
  s.FichasPoker = 980;
  at(100, [&] { closeMainWindow(game); });
  MnuNroFichas_Click(game);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(s.NroFichas, 990);
  EXPECT_EQ(s.FichasPlayer, 1000);
  EXPECT_EQ(s.FichasPoker, 980);
}

TEST_F(SettingDialogs, AChipValueCountsOnlyBeforeTheSecondHand) {
  for (const int nroMao : {2, 3}) {
    SCOPED_TRACE(nroMao);
    s.NroMao = nroMao;
    s.ValorFicha = 5.0F;
    at(now() + 100, [&] {
      EXPECT_EQ(d.FrmValordaFicha.Text1.Text, "5,00");
      d.FrmValordaFicha.Text1.Text = "2,5";
    });
    at(now() + 200, [&] { FrmValordaFicha_Form_Unload(game); });
    MnuVFicha_Click(game);
    EXPECT_EQ(s.ValorFicha, nroMao == 2 ? 2.5F : 5.0F);
    EXPECT_EQ(w.LabelPlayerMoney.Caption, nroMao == 2 ? "$ 2.475,00" : "$ 4.950,00");
  }
}

TEST_F(SettingDialogs, TheChipValueRuleReadsBothLocales) {
  const struct {
    const char* text;
    float br;  // pt-BR: "," decimal, "." thousands
    float en;  // en-US: "." decimal, "," thousands
  } cases[] = {
      {"5,00", 5.0F, 5.0F},       {"2,5", 2.5F, 2.5F},     {"2.5", 2.5F, 2.5F},
      {" 7 ", 7.0F, 7.0F},        {"abc", 5.0F, 5.0F},     {"1.000,00", 1.0F, 5.0F},
      {"1,000.00", 5.0F, 1.0F},   {"-3", -3.0F, -3.0F},    {"", 5.0F, 5.0F},
      {"0", 0.0F, 0.0F},          {"+ 4", 4.0F, 4.0F},     {"7 a", 5.0F, 5.0F},
      {"1e5", 5.0F, 5.0F},        {"9999999", 9999999.0F, 9999999.0F},
      // Too large for the money labels: as good as no number.
      {"10000000", 5.0F, 5.0F},   {"-99999999", 5.0F, 5.0F},
  };
  for (const auto& c : cases) EXPECT_EQ(chipValueOf(c.text), c.br) << "pt-BR [" << c.text << "]";
  useEnglish();
  for (const auto& c : cases) EXPECT_EQ(chipValueOf(c.text), c.en) << "en-US [" << c.text << "]";
  EXPECT_FALSE(d.FrmValordaFicha.form.Visible);
}

TEST_F(SettingDialogs, AnUntouchedChipValueTextKeepsTheValue) {
  // Read back, "1.234,50" would stop at its thousands separator.
  s.ValorFicha = 1234.5F;
  FrmValordaFicha_Form_Load(game);
  EXPECT_EQ(d.FrmValordaFicha.Text1.Text, "1.234,50");
  FrmValordaFicha_Form_Unload(game);
  EXPECT_EQ(s.ValorFicha, 1234.5F);

  FrmValordaFicha_Form_Load(game);
  d.FrmValordaFicha.Text1.Text = "1.234,5";
  FrmValordaFicha_Form_Unload(game);
  EXPECT_FLOAT_EQ(s.ValorFicha, 1.234F);

  useEnglish();
  s.ValorFicha = 2.5F;
  FrmValordaFicha_Form_Load(game);
  EXPECT_EQ(d.FrmValordaFicha.Text1.Text, "2.50");
}

// Below a thousand the text shown is read back like any other: an untouched
// window leaves the value as its two decimals show it.
TEST_F(SettingDialogs, AnUntouchedSmallChipValueIsReadAsShown) {
  s.ValorFicha = 1.0F / 3.0F;
  FrmValordaFicha_Form_Load(game);
  EXPECT_EQ(d.FrmValordaFicha.Text1.Text, "0,33");
  FrmValordaFicha_Form_Unload(game);
  EXPECT_EQ(s.ValorFicha, 0.33F);
}

TEST_F(SettingDialogs, TheNameRuleTrimsAndFallsBack) {
  std::string fifteenCards;
  for (int i = 0; i < 15; ++i) fifteenCards += "\xF0\x9F\x82\xA1";  // four bytes, two UTF-16 units
  // Control characters (a tab or a line break pasted in) are taken out; a
  // name that shows nothing is no name.
  const std::pair<std::string, std::string> cases[] = {
      {"  Ana Maria  ", "Ana Maria"},
      {"Zé", "Zé"},
      {"     ", "Challenger"},
      {"", "Challenger"},
      {"Ana\tMaria", "AnaMaria"},
      {"\r\n Zé \n", "Zé"},
      {"A\x01\x7F" "B\xC2\x85", "AB"},
      {"\t\n", "Challenger"},
      {"\xEF\xBB\xBF", "Challenger"},
      {"\xC2\xA0\xC2\xA0", "Challenger"},
      {" \xE2\x80\x8B\xE3\x80\x80\t", "Challenger"},
      {"\xEF\xBB\xBF" "Ana", "\xEF\xBB\xBF" "Ana"},
      {"Joaquim da Silva Xavier", "Joaquim da Silv"},
      {"Maria da Silva Santos", "Maria da Silva"},  // the cut leaves a blank at the end
      {"\xE2\xA0\x80", "Challenger"},                 // the braille blank
      // Line and paragraph separators would break the label in two; bidi
      // controls would turn it around.
      {"Ana\xE2\x80\xA8Maria", "AnaMaria"},
      {"\xE2\x80\xA9Zé\xE2\x80\xA9", "Zé"},
      {"\xE2\x80\xAE" "airaM", "airaM"},
      {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD" "Ana", "Ana"},
      {"\xE2\x81\xA6" "Ana\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "Ana"},
      {"\xE2\x80\x8F\xD8\x9C" "Ana\xE2\x80\x8E", "Ana"},
      {"\xE2\x80\xAE \xE2\x80\xA8", "Challenger"},
      // Taken out before the cut, so they use up none of the 15 characters.
      {"\xE2\x80\xAE" "123456789012345", "123456789012345"},
      // The cut counts characters as the player sees them, not bytes, UTF-16
      // units or code points, and never parts one.
      {fifteenCards + "\xF0\x9F\x82\xA2", fifteenCards},
      {times(8, kFlag), times(8, kFlag)},
      {times(16, kFlag), times(15, kFlag)},
      {times(8, kThumb), times(8, kThumb)},
      {times(16, kThumb), times(15, kThumb)},
      {times(16, kAccented), times(15, kAccented)},
      {times(16, kFamily), times(15, kFamily)},
      {times(16, kEngland), times(15, kEngland)},
      {times(16, kKiss), times(15, kKiss)},
      // What joins into one past ten code points counts one for each ten
      // begun, so a name stays small and narrow.
      {"a" + times(5000, kAcute), "a" + times(149, kAcute)},
      {times(200, kJamo), times(150, kJamo)},
      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"}};
  for (const auto& [typed, stored] : cases) {
    s.NomePlayer = "Outro";
    at(now() + 50, [&, typed = typed] {
      EXPECT_EQ(d.frmMeuNome.Text1.Text, "Outro");
      d.frmMeuNome.Text1.Text = typed;
      frmMeuNome_Form_Unload(game);
    });
    MnuNome_Click(game);
    EXPECT_EQ(s.NomePlayer, stored) << "[" << typed << "]";
    EXPECT_EQ(w.LabelPlayerCaption[0].Caption, stored);
  }
}

// One count of a text's length for the name rule, the saved game and the
// text boxes: characters as the player sees them.
TEST(TextLength, CountsAndCutsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t count;
    std::string firstTwo;
  } cases[] = {
      {"", 0, ""},
      {"Zé", 2, "Zé"},
      {"éé\xC3\xA9", 3, "éé"},
      {"\xF0\x9F\x82\xA1\xF0\x9F\x82\xA2\xF0\x9F\x82\xA3", 3,
       "\xF0\x9F\x82\xA1\xF0\x9F\x82\xA2"},
      // A malformed byte is one character, and a cut after it keeps what follows whole.
      {"\xFF\xC3\xA9x", 3, "\xFF\xC3\xA9"},
      {"\xF0\x9F\x82", 3, "\xF0\x9F"},
      {times(3, kFlag), 3, times(2, kFlag)},
      // Regional letters pair from the start of their run.
      {"\xF0\x9F\x87\xA7" + kFlag + kFlag, 3, "\xF0\x9F\x87\xA7" + kFlag + "\xF0\x9F\x87\xA7"},
      {times(3, kThumb), 3, times(2, kThumb)},
      {"Z" + kAccented + kAccented, 3, "Z" + kAccented},
      {times(3, kFamily), 3, times(2, kFamily)},
      {times(3, kEngland), 3, times(2, kEngland)},
      {times(3, kKiss), 3, times(2, kKiss)},
      {"Z" + times(10, kAcute), 2, "Z" + times(10, kAcute)},
      {"a" + times(5000, kAcute), 501, "a" + times(19, kAcute)},
      {times(200, kJamo), 20, times(20, kJamo)},
      {"\r\nA", 2, "\r\nA"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(charCount(c.text), c.count) << c.text;
    EXPECT_EQ(firstChars(c.text, 2), c.firstTwo) << c.text;
  }
}

TEST_F(SettingDialogs, TheWindowsKeepTheirDesignedTexts) {
  EXPECT_EQ(d.FrmNumerodeCartas.form.Caption, "   Numero de Cartas do Baralho");
  EXPECT_EQ(d.FrmNumerodeFichas.form.Caption, "   Numero de Fichas para cada Jogador");
  EXPECT_EQ(d.FrmQuantasCartas.form.Caption, "  Quantas Cartas pode Trocar do Baralho ?");
  EXPECT_EQ(d.FrmValordaFicha.form.Caption, "  Valor da Ficha ? (em Reais)");
  EXPECT_EQ(d.FrmValordaFicha.Label1.Caption, "  R$");
  EXPECT_EQ(d.frmMeuNome.form.Caption, "   Meu NOME e ?");
  EXPECT_EQ(d.FrmTrapassa.Text1.Text, "Eu Não Sei...");
  EXPECT_EQ(d.FrmTrapassa.Label2.Caption, "Então, Dê a Senha da Trapassa");
  for (const TextDialog* t : {&d.FrmValordaFicha, &d.frmMeuNome, &d.FrmTrapassa}) {
    EXPECT_EQ(t->Text1.MaxLength, 15);
    EXPECT_EQ(t->Text1.Container, &t->Frame1);
    EXPECT_TRUE(t->form.Modal);
  }
  EXPECT_EQ(d.FrmSelFundos.form.Width - kFrameWidth, 6630);
  EXPECT_EQ(d.FrmSelFundos.form.Height - kFrameHeight, 3705);
}

}  // namespace
}  // namespace poker::testing
