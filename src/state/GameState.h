#pragma once
// The shared variables of the game: one instance, owned by Game, read and
// written directly by every procedure. Names are the game's own.
#include <array>
#include <cstdint>
#include <string>

#include "state/Settings.h"
#include "state/Types.h"

namespace poker {

// The settings come first, as their own record (state/Settings.h): the
// defaults, the menu and the saved game handle them whole, while every
// procedure reads them by name, `s.NroCartas`.
struct GameState : Settings {
  Settings& settings() { return *this; }
  const Settings& settings() const { return *this; }

  // Set while a saved game is being loaded.
  Dynamic<bool> Carregando;

  // Deck and hands, indexed from 1 as the game counts them (slot 0 unused).
  std::array<Carta, 53> Baraja{};
  std::array<Carta, 6> CartasPoker{};
  std::array<Carta, 6> CartasPlayer{};

  // Phase and initiative.
  FixedText<2> Jogosessao;
  bool PokerMao = false;
  int NroMao = 0;

  // Chips (counts of chips, not money).
  int FichasPlayer = 0;
  int FichasPoker = 0;
  int FichasMesaPlayer = 0;
  int FichasMesaPoker = 0;
  int FichasCentro = 0;

  // Bet-level registers.
  int PlayerAposta1 = 0;
  int PlayerAposta2 = 0;
  int PlayerAposta3 = 0;
  int PlayerApostaFinal = 0;
  int PlayerApostaFinal2 = 0;
  int PokerAposta1 = 0;
  int PokerAposta2 = 0;
  int PokerAposta3 = 0;
  int PokerApostaFinal = 0;
  int PokerApostaFinal2 = 0;

  // Evaluation and exchange.
  std::string NumerosPoker;
  std::string NumerosPlayer;
  FixedText<6> CodigoMaoAux;
  FixedText<2> JogoPoker;
  FixedText<2> JogoPlayer;
  std::int32_t ValorPoker = 0;
  std::int32_t ValorPlayer = 0;
  std::uint8_t TrocaPoker = 0;
  std::uint8_t TrocaPlayer = 0;
  std::string JogoAlvo;

  // Sound.
  std::uint8_t Trilha = 0;
  std::uint8_t SomBarajando = 0;
  std::int32_t MusicTime = 0;

  // The shared random value.
  float Seed = 0.0F;

  // Fields of the main window.
  std::int32_t ContaEspera = 0;
  bool JogoEmpatado = false;
  Dynamic<bool> RecusaPlayer;
  Dynamic<bool> PokerJaTrocou;
  bool TrocaPlayerEncerrada = false;
  std::uint8_t CartasSelecionadas = 0;
  bool AcabeiComFoco = false;
};

}  // namespace poker
