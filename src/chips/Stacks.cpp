/*
 * Keeps chip counts in the controls themselves. A rack stack's count is the number at the end of
 * its button's picture key, which readRack and writeStack convert to and from StackCounts. A table
 * pile is the run of visible pictures from index 0, valued by their tags, which firstHidden and
 * pileValue read and layChip extends. When a pile is full, layChip lays it again as greedySplit's
 * fewest chips.
 */
#include "chips/Stacks.h"

#include <cassert>

#include "state/Game.h"
#include "state/ImageLists.h"
#include "talk/Sound.h"

namespace poker {

Toolbar& rackOf(Game& g, bool Poker) {
  return Poker ? g.ui.main.ToolbarPokerCoins : g.ui.main.ToolbarPlayerCoins;
}

int readStack(const Toolbar& rack, int button) {
  const std::string& key = rack.Button(button).Image;
  if (key.empty()) return 0;
  // Only the last two characters are read, so "F05_07" gives 7; a shorter key is read whole.
  const std::string_view digits = std::string_view(key).substr(key.size() < 2 ? 0 : key.size() - 2);
  return static_cast<int>(leadingNumber(digits));
}

StackCounts readRack(const Toolbar& rack) {
  StackCounts c;
  for (const Denominacao& d : kDenominacoes) c.of(d.value) = readStack(rack, d.button);
  return c;
}

void writeStack(Toolbar& rack, const Denominacao& d, int count) {
  // Callers must keep counts within 0 to 30, since the assert only checks this in debug builds.
  assert(count >= 0 && count <= kMostChipsInStack);
  rack.Button(d.button).Image = StackKey(d.value, count);
}

std::span<PictureBox> pileOf(Game& g, bool Poker) {
  return Poker ? std::span<PictureBox>(g.ui.main.PicturePokerCoin)
               : std::span<PictureBox>(g.ui.main.PicturePlayerCoin);
}

int firstHidden(std::span<const PictureBox> pile) {
  int i = 0;
  while (i < static_cast<int>(pile.size()) && pile[static_cast<std::size_t>(i)].Visible) ++i;
  return i;
}

const Denominacao* denominationOfTag(std::string_view tag) {
  // Compared as read, not cut to a whole number: "5.5" is no five.
  const double v = leadingNumber(tag);
  for (const Denominacao& d : kDenominacoes)
    if (v == d.value) return &d;
  return nullptr;
}

int pileValue(std::span<const PictureBox> pile) {
  int value = 0;
  for (const PictureBox& p : pile) {
    // A pile ends at its first hidden picture; a tag naming no chip adds 0.
    if (!p.Visible) break;
    if (const Denominacao* d = denominationOfTag(p.Tag)) value += d->value;
  }
  return value;
}

void placeChip(PictureBox& picture, const Denominacao& d) {
  picture.Picture = std::string(d.picture);
  picture.Visible = true;
  picture.Tag = std::string(d.tag);
}

void layChip(std::span<PictureBox> pile, const Denominacao& d) {
  const std::size_t next = static_cast<std::size_t>(firstHidden(pile));
  if (next < pile.size()) {
    placeChip(pile[next], d);
    return;
  }
  // For a full pile worth 95, laying a five gives 100, which is laid again as two fifties.
  const StackCounts fewest = greedySplit(pileValue(pile) + d.value);
  for (PictureBox& p : pile) p.Visible = false;
  std::size_t i = 0;
  for (const Denominacao& chip : kDenominacoes)
    for (int k = 0; k < fewest.of(chip.value) && i < pile.size(); ++k) placeChip(pile[i++], chip);
}

void playChipSound(Game& g, const Denominacao& d) {
  if (g.s.Efeitos) TocaMusica(g, "EFEITOS", d.sound);
}

}  // namespace poker
