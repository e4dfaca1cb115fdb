#pragma once
// The keys of the game's image lists. The pictures themselves are drawn by
// the skin under these keys; the game refers to them by key or by position.
#include <array>
#include <string>
#include <string_view>

namespace poker {

// ImageListBarajas: the 52 cards in the fixed deck order (position p from 1
// carries the tag "p"), then "FRENTE" and "DORSO".
inline constexpr std::array<std::string_view, 54> kImageListBarajas = {
    "AC", "AD", "AP", "AT", "KC", "KD", "KP", "KT", "QC", "QD", "QP", "QT", "JC", "JD",
    "JP", "JT", "DC", "DD", "DP", "DT", "9C", "9D", "9P", "9T", "8C", "8D", "8P", "8T",
    "7C", "7D", "7P", "7T", "6C", "6D", "6P", "6T", "5C", "5D", "5P", "5T", "4C", "4D",
    "4P", "4T", "3C", "3D", "3P", "3T", "2C", "2D", "2P", "2T", "FRENTE", "DORSO"};

// The tag of a card picture: its position 1 to 52 in the fixed order, or 0
// for a key that is not a card.
int CardTag(std::string_view card);

// ImageListPotes: "F01_00" ... "F50_30", 124 stack pictures.
std::string StackKey(int value, int count);

// ImageListFundos: the card-back pictures "Fundo01" ... "Fundo20"; design k
// is pictures 2k-1 (shown as "FRENTE") and 2k (shown as "DORSO").
std::string BackKey(int picture);

}  // namespace poker
