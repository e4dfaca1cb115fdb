#pragma once
// The phase of a hand, Jogosessao: a two-character code that the game reads
// as a number. Its codes and the questions the game asks of it live here.
#include <string_view>

namespace poker {
struct GameState;

// The codes, in the order a hand passes through them. The opening round
// climbs a level each time the player answers at a level where he has bet
// already; "13" is its last level, "31" the final round's.
inline constexpr std::string_view kPhaseDealing = "0";
inline constexpr std::string_view kPhaseOpening = "10";
inline constexpr std::string_view kPhaseOpeningLevel2 = "11";
inline constexpr std::string_view kPhaseOpeningLevel3 = "12";
inline constexpr std::string_view kPhaseOpeningLast = "13";
inline constexpr std::string_view kPhaseExchange = "20";
inline constexpr std::string_view kPhaseFinal = "30";
inline constexpr std::string_view kPhaseFinalLast = "31";
inline constexpr std::string_view kPhaseShowdown = "40";
inline constexpr std::string_view kPhaseBetweenHands = "50";

// The betting-phase test: the phase read as a number lies in [10, 20) or [30, 40).
bool FaseDeAposta(const GameState& s);
bool isOpeningRound(const GameState& s);  // "10" to "19"
bool isExchange(const GameState& s);      // "20"
bool isFinalRound(const GameState& s);    // "30" to "39"
bool isShowdown(const GameState& s);      // "40": only "&Confrontar" answers
bool isBetweenHands(const GameState& s);  // "50": the popup menu and "&Mais UMA"

// The player's bet register of the level being played: PlayerAposta1 to 3
// from "10" to "12", PlayerApostaFinal and PlayerApostaFinal2 at "30" and
// "31"; none at "13" (or elsewhere).
int* playerBetRegister(GameState& s);

}  // namespace poker
