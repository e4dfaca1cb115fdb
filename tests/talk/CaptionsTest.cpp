#include "talk/Captions.h"

#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"

namespace poker::testing {
namespace {

using Captions = GameFixture;

struct Case {
  bool poker;
  const char* key;
  int valor;
  float draw;  // what the generator yields, for the keys with variants
  const char* line1;
  const char* line2;
};

TEST_F(Captions, WriteTheLinesAndTheAmountOfOneSide) {
  const Case cases[] = {
      // Keys outside the list leave the lines empty, an amount still shows.
      {true, "Clean", 0, 0, "", ""},
      {false, "Clean", 1, 0, "", " Uma Ficha"},
      {false, "NINGUEM", 3, 0, "", " 3 Fichas"},
      {true, "euganhei", 2, 0, "", " 2 Fichas"},
      // Amounts: above one in chips, one in words, nothing at or below zero.
      {true, "EUGANHEI", 25, 0, "", "Obrigada! Eu amo você, GANHEIII,  25 Fichas"},
      {true, "EUGANHEI", 0, 0, "", "Obrigada! Eu amo você, GANHEIII, "},
      {true, "EUGANHEI", -4, 0, "", "Obrigada! Eu amo você, GANHEIII, "},
      {false, "ELECUBRIUAPOSTA", 1, 0, "Pago,", "Cubro a sua aposta de Uma Ficha"},
      {false, "ELEAPOSTOU", 150, 0, "Aposto,", "faço Aposta final de 150 Fichas"},
      // "pago as" loses its "s" before a single chip, and only then.
      {true, "EUCUBRI", 1, 0.3F, "", "Estou pagando para ver... a Ficha"},
      {true, "EUCUBRI", 5, 0.3F, "", "Estou pagando para ver... as 5 Fichas"},
      {true, "EUCUBRI", 1, 0.95F, "Amor, ", "Cubro a sua aposta de Uma Ficha"},
      {true, "EUCUBRI", 1, 0.0F, "Vou Pagar ", "essa, amor de  Uma Ficha"},
      {true, "EUCUBRIABRE", 1, 0.0F, "Eu pago, ", "se for verdade a Ficha"},
      {true, "EUCUBRIABRE", 1, 0.9F, "", "Vou pagar essa!, amor, de Uma Ficha"},
      {true, "EUAPOSTEITUDO", 1, 0.5F, "", "Aposto TUDO as Uma Ficha"},
      {false, "ELEGANHOU", 1, 0, "", "Ganhou!, então vai levar as Uma Ficha"},
      // A line ending in a word that ends in "a" is no " a".
      {false, "CUBRIRAPOSTA", 1, 0.0F, "Vai!,", "Cubra aposta Uma Ficha"},
      {false, "CUBRIRAPOSTA", 1, 0.99F, "Fofo!", "se você quiser... cubra Uma Ficha"},
      // Cards asked for, never followed by an amount.
      {true, "PEDECARTAS", 1, 0, "Bem dessa vez,", "Eu Vou ter que pedir 1 Cartinha do Baralho"},
      {false, "PEDECARTAS", 3, 0, "Bem dessa vez,", "Eu Vou ter que pedir 3 Cartinhas do Baralho"},
      {true, "PEDECARTAS", 0, 0, "Mnnn! Estou Servida...", "Esse Meu Jogo esta Ótimo, acredita Amor"},
      {false, "PEDECARTAS", 0, 0, "", "Não Peço Cartas..."},
      {false, "TROCARCARTAS", 0, 0, "Sua Vez",
       "Indica Quais Cartas desejas Trocar, clicando-as com o mouse!"},
      {true, "JOGOEMPATADO", 0, 0, "",
       "Incrível...!!! Temos o mesmo jogo Então, o Pote fica na mesa...!"},
      // A variant with an empty second line.
      {true, "EUDESISTI", 0, 0.99F, "Vou, Embora...", ""},
      {true, "EUPASSEI", 2, 0.5F, "Nem acredito", " 2 Fichas"},
  };
  s.NomePlayer = "Challenger";
  for (const Case& c : cases) {
    platform.random_.script({c.draw});
    MostraLeyenda(game, c.poker, c.key, c.valor);
    platform.random_ = ScriptedRandom();
    const auto& labels = c.poker ? w.LabelPokerCaption : w.LabelPlayerCaption;
    const std::string where = std::string(c.key) + " " + std::to_string(c.valor);
    EXPECT_EQ(labels[0].Caption, c.poker ? "Poker (VORA)" : "Challenger") << where;
    EXPECT_EQ(labels[1].Caption, c.line1) << where;
    EXPECT_EQ(labels[2].Caption, c.line2) << where;
  }
}

TEST_F(Captions, DrawOneVariantAfterMixingInTheSharedValue) {
  // Variant Int(r x N) + 1 of N; the last one for the largest draw below 1.
  const struct {
    const char* key;
    float draw;
    const char* line2;
  } cases[] = {
      {"ELEABRIU", 0.49F, "Abrir as Apostas com"},
      {"ELEABRIU", 0.5F, "Este jogo vai valer,"},
      {"ABRIRJOGO", 0.25F, "Desta vez, e você"},
      {"FAZERAPOSTA", 0.74F, "Esta Pronto?, Você faz aposta..."},
      {"CUBRIRAPOSTA", 0.99F, "se você quiser... cubra"},
      {"ELEPASSOU", 0.34F, "Agora, Eu sei, você não está com nada"},
      {"ELEDESISTIU", 0.6F, "Você me deixa sozinha!"},
      {"EUABRI", 0.7F, " se quiser jogar... vai valer"},
      {"EUAUMENTEIABRE", 0.2F, "estamos... Agora ?, Ta na hora de aumentar abertura, mais"},
      {"EUAPOSTEI", 0.99999994F, "Segura Essa, Aposto mais"},
      {"EUAUMENTEI", 0.0F, "essa, amor mais"},
  };
  s.Seed = 0.375F;
  for (const auto& c : cases) {
    platform.random_ = ScriptedRandom();
    platform.random_.script({c.draw});
    MostraLeyenda(game, true, c.key);
    EXPECT_EQ(w.LabelPokerCaption[2].Caption, c.line2) << c.key << " " << c.draw;
    EXPECT_EQ(platform.random_.reseeds, std::vector<float>{0.375F}) << c.key;
    EXPECT_EQ(platform.random_.drawn, 1) << c.key;
  }
  EXPECT_EQ(s.Seed, 0.375F);  // read, never written
}

TEST_F(Captions, KeysWithOneTextDrawNothing) {
  for (const char* key : {"ELEAPOSTATUDO", "EUPERDI", "PEDECARTAS", "TROCARCARTAS", "Clean"})
    MostraLeyenda(game, false, key, 2);
  EXPECT_TRUE(platform.random_.reseeds.empty());
  EXPECT_EQ(platform.random_.drawn, 0);
}

TEST_F(Captions, TheSameSeedDoesNotRepeatOneVariant) {
  // The generator keeps its state across re-seedings with an unchanged value.
  s.Seed = 0.6484358F;
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    MostraLeyenda(game, true, "EUAPOSTEI", 10);
    seen.insert(w.LabelPokerCaption[2].Caption);
  }
  EXPECT_GE(seen.size(), 5U);
}

TEST_F(Captions, EachCallRewritesOneSideOnly) {
  s.NomePlayer = "Ana";
  MostraLeyenda(game, false, "ELEAPOSTATUDO", 40);
  MostraLeyenda(game, true, "EUPERDI", 40);
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Ana");
  EXPECT_EQ(w.LabelPlayerCaption[2].Caption, "Aposto tudo 40 Fichas");
  EXPECT_EQ(w.LabelPokerCaption[2].Caption, "Parabéns! Você GANHOU de min,  40 Fichas");

  // The player's name is read at every call: a new name shows at the next caption.
  s.NomePlayer = "Beto";
  MostraLeyenda(game, false, "Clean");
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Beto");
  EXPECT_EQ(w.LabelPlayerCaption[1].Caption, "");
  EXPECT_EQ(w.LabelPlayerCaption[2].Caption, "");
  EXPECT_EQ(w.LabelPokerCaption[0].Caption, "Poker (VORA)");
  EXPECT_EQ(w.LabelPokerCaption[2].Caption, "Parabéns! Você GANHOU de min,  40 Fichas");
}

}  // namespace
}  // namespace poker::testing
