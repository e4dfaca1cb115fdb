/*
 * Builds the two settings records: a new game starts from the start-up values and changes only
 * Fundo, TrioXEscada and Efeitos.
 */
#include "state/Settings.h"

#include <cmath>

namespace poker {

bool chipValueShowable(double v) { return std::isfinite(v) && std::fabs(v) < kChipValueBound; }

Settings startupSettings() {
  Settings out;
  // The first deck size, 52 (the whole deck), and the last chip count, 990, are the start-up
  // choices.
  out.NroCartas = static_cast<std::uint8_t>(kDeckSizes.first);
  out.NroFichas = kChipCounts.last;
  out.NomePlayer = kNomePadrao;
  out.QuantasCartas = 4;
  // The first card-back design, picture 1.
  out.Fundo = static_cast<std::uint8_t>(kCardBacks.first);
  out.ValorFicha = kValorFichaPadrao;
  out.FullxCor = false;
  out.TrioXEscada = true;
  out.Limite = true;
  out.ValorLimite = kOpeningLimit;
  out.VerBaralho = false;
  out.VerCartas = false;
  out.Musica = false;
  out.Efeitos = false;
  return out;
}

Settings newGameSettings(std::uint8_t Fundo) {
  Settings out = startupSettings();
  out.Fundo = Fundo;
  out.TrioXEscada = false;
  out.Efeitos = true;
  return out;
}

}  // namespace poker
