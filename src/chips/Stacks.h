#pragma once
// The chips as the Screen records them: a rack's stacks are the picture keys
// of its buttons, a table pile's chips the visible pictures and their tags.
#include <span>
#include <string_view>

#include "chips/ChipMath.h"
#include "state/Controls.h"

namespace poker {
class Game;

Toolbar& rackOf(Game& g, bool Poker);

// A stack's count: the number in the last two characters of its button's
// picture key; a button without a picture counts 0.
int readStack(const Toolbar& rack, int button);
StackCounts readRack(const Toolbar& rack);
// Writes a stack's count as its picture key ("F05_07"); 0 to 30 only.
void writeStack(Toolbar& rack, const Denominacao& d, int count);

std::span<PictureBox> pileOf(Game& g, bool Poker);

// The chip a table picture's tag names, read as a number: 1, 5, 10 or 50;
// nullptr for any other tag ("7", "5.5", "abc"), which counts as no chip.
const Denominacao* denominationOfTag(std::string_view tag);

// The chips of a pile: they fill its pictures from index 0 up to the first
// hidden one.
int firstHidden(std::span<const PictureBox> pile);
int pileValue(std::span<const PictureBox> pile);

// Shows a chip of this value on a picture.
void placeChip(PictureBox& picture, const Denominacao& d);
// Lays one chip on the first hidden picture of a pile. On a pile whose
// pictures are all in use, the pile is laid again as the fewest chips of its
// value with this chip added, so what it shows stays worth what was laid.
void layChip(std::span<PictureBox> pile, const Denominacao& d);

// The chip's sound, when sound effects are on.
void playChipSound(Game& g, const Denominacao& d);

}  // namespace poker
