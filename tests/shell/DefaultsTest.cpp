/*
 * Tests IniciaPadroes, the menu's designed tree, and SalvaSeed. SalvaSeed reads the seed text
 * stored under Dovrel/Ramdomize/Seed and reseeds a fresh MixingGenerator with it. It then draws
 * once and stores the draw as text with a point. A missing, unreadable, out-of-range or overlong
 * value is replaced by 0.6484358, which goes into both the setting and s.Seed without a draw.
 */
#include "shell/Defaults.h"
#include "table/StoredSeed.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "GameFixture.h"

namespace poker::testing {
namespace {

using Defaults = GameFixture;

TEST_F(Defaults, IniciaPadroesAppliesEveryStartUpValue) {
  // These are set to values that are not defaults, so the test sees IniciaPadroes reset them.
  s.Trilha = 2;
  s.SomBarajando = 3;
  s.Carregando = true;
  IniciaPadroes(game);
  EXPECT_FALSE(s.Carregando);
  EXPECT_FALSE(s.Carregando.empty());
  EXPECT_EQ(s.NroCartas, 52);
  EXPECT_EQ(s.NroFichas, 990);
  EXPECT_EQ(s.NomePlayer, "Challenger");
  EXPECT_EQ(s.QuantasCartas, 4);
  EXPECT_EQ(s.Fundo, 1);
  EXPECT_EQ(s.ValorFicha, 5.0F);
  EXPECT_FALSE(s.FullxCor);
  EXPECT_TRUE(s.TrioXEscada);
  EXPECT_TRUE(s.Limite);
  EXPECT_EQ(s.ValorLimite, 150);
  EXPECT_FALSE(s.VerBaralho);
  EXPECT_FALSE(s.VerCartas);
  EXPECT_FALSE(s.Musica);
  EXPECT_FALSE(s.Efeitos);
  EXPECT_EQ(s.Trilha, 0);
  EXPECT_EQ(s.SomBarajando, 0);
}

TEST_F(Defaults, TheMenuShowsTheDefaultsMarks) {
  PopupMenu& m = w.Menu;
  // Off-default marks on Trapassa show that IniciaPadroes rewrites them rather than leaving them
  // as they were.
  m.MnuTrapassa.Checked = true;
  m.MnuTrapassa.Visible = false;
  IniciaPadroes(game);
  struct Case {
    const MenuItem& item;
    bool checked, visible, enabled;
  } cases[] = {{m.MnuLimite, true, true, true},       {m.MnuTrioXEscada, true, true, true},
               {m.MnuFullxCor, false, true, true},    {m.MnuMusica, false, true, true},
               {m.MnuEfeitos, false, true, true},     {m.MnuTrapassa, false, true, true},
               {m.MnuVerBaralho, false, false, false}, {m.MnuVerCartas, false, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.item.Checked, c.checked) << c.item.Caption;
    EXPECT_EQ(c.item.Visible, c.visible) << c.item.Caption;
    EXPECT_EQ(c.item.Enabled, c.enabled) << c.item.Caption;
  }
}

TEST_F(Defaults, TheMenuTreeStartsAsDesigned) {
  std::vector<std::string> captions;
  // Each caption is prefixed with one dot per level of depth, so the list captures the nesting as
  // well as the order.
  for (const auto& e : w.Menu.Tree()) captions.push_back(std::string(e.depth, '.') + e.item->Caption);
  const std::vector<std::string> expected = {
      ".Partida", "..Nova", "..Carregar", "..Salvar", ".Configuração", "..Numero de Cartas",
      "..Numero de Fichas", "..Quantas Cartas Troca", "..-", "..Valor da Ficha", "..Meu Nome",
      "..Mudar Fundo das Cartas", ".-", ".Limite na Apertura", ".Full Mata Côr",
      ".Trio Mata Escada", ".-", ".Musica", ".Efeitos Sonoros", ".Trapassa", ".Ver o Baralho",
      ".Ver as Cartas", ".-", ".Creditos", ".-", ".Sair"};
  EXPECT_EQ(captions, expected);
  EXPECT_FALSE(w.Menu.MnuPopup.Visible);
}

// The stored seed, in the Brazilian locale of the test platform.
struct SeedCase {
  const char* stored;  // nullptr: no value at all
  const char* expected;
};
// Without this function the test output would print the raw struct; with it each case is named by
// its stored text.
void PrintTo(const SeedCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "(none)"); }

class StoredSeed : public GameFixture, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(StoredSeed, AMissingZeroOrUnreadableValueBecomesTheDefault) {
  const SeedCase& c = GetParam();
  if (c.stored) platform.settings_.write("Dovrel", "Ramdomize", "Seed", c.stored);
  // Case by case: any value above 1 (1,5 or 1e30), below 0, zero, NaN, infinite, or followed by
  // extra characters falls back to the default.
  SalvaSeed(game);
  EXPECT_EQ(storedSeed(), c.expected);
  EXPECT_EQ(s.Seed, 0.6484358F);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSeed,
    ::testing::Values(SeedCase{nullptr, "0.6484358"}, SeedCase{"", "0.6484358"},
                      SeedCase{"0", "0.6484358"}, SeedCase{"0,0", "0.6484358"},
                      SeedCase{"0.0", "0.6484358"}, SeedCase{"abc", "0.6484358"},
                      SeedCase{"NaN", "0.6484358"}, SeedCase{"inf", "0.6484358"},
                      SeedCase{"-inf", "0.6484358"}, SeedCase{"1,5", "0.6484358"},
                      SeedCase{"1.5", "0.6484358"}, SeedCase{"-0,25", "0.6484358"},
                      SeedCase{"1e30", "0.6484358"}, SeedCase{"0,5xyz", "0.6484358"},
                      SeedCase{"0.5.5", "0.6484358"}));

// A seed is a short number: a long text is a bad seed, not read at all (a
// huge one took the close tens of seconds in the number parser).
TEST_F(Defaults, AnOverlongValueBecomesTheDefault) {
  const std::string quarter = "0.25";
  struct Case {
    std::string stored;
    bool read;
  } cases[] = {
      {quarter + std::string(28, '0'), true},  // 32 characters
      {quarter + std::string(29, '0'), false},
      {std::string(5000, '7'), false},
      {"0," + std::string(5000, '3'), false},
  };
  // A fresh generator reseeded with 0.25 gives the one draw that SalvaSeed should store.
  MixingGenerator fresh;
  fresh.reseed(0.25F);
  const float next = fresh.next();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.size());
    platform.settings_.write("Dovrel", "Ramdomize", "Seed", c.stored);
    SalvaSeed(game);
    if (c.read) {
      EXPECT_EQ(s.Seed, next);
    } else {
      EXPECT_EQ(storedSeed(), "0.6484358");
    }
  }
}

TEST_F(Defaults, AStoredValueAdvancesByOneFreshDraw) {
  // Written under this locale or another: a point or a comma; 1 is the top
  // of the range and still a seed.
  const std::pair<const char*, float> cases[] = {
      {"0,25", 0.25F}, {"0.25", 0.25F}, {"2,5e-01", 0.25F}, {"2.5E-01", 0.25F}, {"1", 1.0F}};
  for (const auto& [stored, value] : cases) {
    SCOPED_TRACE(stored);
    MixingGenerator fresh;
    fresh.reseed(value);
    const float next = fresh.next();
    platform.settings_.write("Dovrel", "Ramdomize", "Seed", stored);
    SalvaSeed(game);
    EXPECT_EQ(s.Seed, next);
    EXPECT_EQ(storedSeed(), platform.numbers_.singleToText(next));
    // A value stored with a comma is written back with a point.
    EXPECT_EQ(storedSeed().find(','), std::string::npos);
  }

  // Another run starting from the same value stores the same next value,
  // whatever the game drew meanwhile.
  TestPlatform other;
  Game second(other);
  // The second game's own generator has already drawn, so matching results show that SalvaSeed
  // relies only on its fresh generator.
  other.random_.reseed(9.0F);
  other.random_.next();
  platform.settings_.write("Dovrel", "Ramdomize", "Seed", "0,25");
  SalvaSeed(game);
  other.settings_.write("Dovrel", "Ramdomize", "Seed", "0,25");
  SalvaSeed(second);
  EXPECT_EQ(other.settings_.read("Dovrel", "Ramdomize", "Seed"), storedSeed());
}

TEST_F(Defaults, TheSeedChainStaysReadable) {
  // Exit after exit, each stored text reads back and the next exit advances
  // from it: the chain is never reset.
  std::optional<float> last;
  for (int run = 0; run < 200; ++run) {
    // Each pass reads the previous pass's stored text and advances it by one draw. Two hundred
    // passes check that every stored value reads back within 0 to 1.
    SalvaSeed(game);
    if (last) {
      MixingGenerator fresh;
      fresh.reseed(*last);
      ASSERT_EQ(s.Seed, fresh.next()) << run;
    }
    last = platform.numbers_.textToSingle(storedSeed());
    ASSERT_TRUE(last.has_value()) << storedSeed();
    EXPECT_GE(*last, 0.0F);
    EXPECT_LE(*last, 1.0F);
  }
}

}  // namespace
}  // namespace poker::testing
