#pragma once
// Hands for the computer's decisions, highest card first.
namespace poker::testing {

inline constexpr const char* kPokerPair = "KC KD 9P 7T 2C";     // one pair
inline constexpr const char* kPokerNothing = "KC QD 9P 7T 2C";  // nothing
inline constexpr const char* kPokerStraight = "DC 9D 8T 7C 6D";
inline constexpr const char* kPlayerNothing = "AC QC 5P 4T 2D";
inline constexpr const char* kPlayerPair = "AC AD 5P 4T 2D";    // beats the computer's pair
inline constexpr const char* kPlayerThree = "AC AD AP 4T 2D";
inline constexpr const char* kPlayerStraight = "9C 8D 7P 6T 5C";

}  // namespace poker::testing
