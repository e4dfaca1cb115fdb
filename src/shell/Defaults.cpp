#include "shell/Defaults.h"

#include <cmath>

#include "state/Game.h"

namespace poker {

namespace {
constexpr const char* kApp = "Dovrel";
constexpr const char* kSection = "Ramdomize";
constexpr const char* kKey = "Seed";
constexpr float kDefaultSeed = 0.6484358F;

// A stored text that does not read as a number from 0 to 1 (edited by hand,
// say) counts as missing, like an empty one.
float storedSeed(Game& g) {
  const std::string text = g.platform.settings().read(kApp, kSection, kKey);
  if (text.empty()) return 0.0F;
  const auto value = g.platform.numbers().textToSingle(text);
  if (!value || !std::isfinite(*value) || *value < 0.0F || *value > 1.0F) return 0.0F;
  return *value;
}
}  // namespace

void IniciaPadroes(Game& g) {
  GameState& s = g.s;
  PopupMenu& menu = g.ui.main.Menu;
  s.Carregando = false;
  s.NroCartas = 52;
  s.NroFichas = 990;
  s.NomePlayer = "Challenger";
  s.QuantasCartas = 4;
  s.Fundo = 1;
  s.ValorFicha = 5.0F;
  s.FullxCor = false;
  menu.MnuFullxCor.Checked = s.FullxCor;
  s.TrioXEscada = true;
  menu.MnuTrioXEscada.Checked = s.TrioXEscada;
  s.Limite = true;
  s.ValorLimite = 150;
  menu.MnuLimite.Checked = s.Limite;
  menu.MnuTrapassa.Visible = true;
  menu.MnuTrapassa.Checked = false;
  s.VerBaralho = false;
  menu.MnuVerBaralho.Checked = s.VerBaralho;
  s.VerCartas = false;
  menu.MnuVerCartas.Checked = s.VerCartas;
  s.Musica = false;
  s.Trilha = 0;
  menu.MnuMusica.Checked = s.Musica;
  s.Efeitos = false;
  menu.MnuEfeitos.Checked = s.Efeitos;
  s.SomBarajando = 0;
}

void SalvaSeed(Game& g) {
  float value = storedSeed(g);
  if (value == 0.0F) {
    value = kDefaultSeed;
  } else {
    // A fresh generator, so the stored value alone decides the next one.
    MixingGenerator fresh;
    fresh.reseed(value);
    value = fresh.next();
  }
  g.s.Seed = value;
  g.platform.settings().write(kApp, kSection, kKey, g.platform.numbers().singleToText(value));
}

}  // namespace poker
