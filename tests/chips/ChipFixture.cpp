/*
 * Implements the chip fixture's helpers over the window's racks, piles and the test platform's
 * sound log. A rack is a toolbar whose four stack buttons carry a picture key built by StackKey
 * from a chip value and its count. setRack writes those keys and the matching side total, and
 * counts reads them back through readRack. A pile is a run of picture boxes whose Tag holds the
 * chip value and whose Picture is "Ficha" plus that value, and pile checks that pairing on each
 * box it reads. effects drains the recorded sound commands, so each call sees only what played
 * since the previous call.
 */
#include "ChipFixture.h"

#include "chips/ChipInput.h"
#include "chips/Stacks.h"
#include "state/ImageLists.h"

namespace poker::testing {

// Binds the chip handlers before any test runs, and sets a chip value of 5 and a betting limit of
// 150, which the limit cases of the input tests count on.
ChipFixture::ChipFixture() {
  attachChipHandlers(game);
  s.ValorFicha = 5.0F;
  s.Limite = true;
  s.ValorLimite = 150;
}

void ChipFixture::setRack(bool poker, StackCounts c) {
  for (const Denominacao& d : kDenominacoes) {
    rack(poker).Button(d.button).Image = StackKey(d.value, c.of(d.value));
    rack(poker).Button(d.button).Enabled = true;
  }
  (poker ? s.FichasPoker : s.FichasPlayer) = c.value();
}

StackCounts ChipFixture::counts(bool poker) { return readRack(rack(poker)); }

std::vector<std::string> ChipFixture::keys(bool poker) {
  std::vector<std::string> out;
  for (const Denominacao& d : kDenominacoes) out.push_back(rack(poker).Button(d.button).Image);
  return out;
}

std::vector<bool> ChipFixture::enabled(bool poker) {
  std::vector<bool> out;
  for (const Denominacao& d : kDenominacoes) out.push_back(rack(poker).Button(d.button).Enabled);
  return out;
}

void ChipFixture::setPile(std::span<PictureBox> pile, const std::vector<int>& chips) {
  for (std::size_t i = 0; i < pile.size(); ++i) {
    pile[i].Visible = i < chips.size();
    if (i < chips.size()) {
      pile[i].Tag = std::to_string(chips[i]);
      pile[i].Picture = "Ficha" + std::to_string(chips[i]);
    }
  }
}

void ChipFixture::setPile(bool poker, const std::vector<int>& chips) {
  setPile(poker ? std::span<PictureBox>(w.PicturePokerCoin) : std::span<PictureBox>(w.PicturePlayerCoin),
          chips);
}

std::vector<int> ChipFixture::pile(std::span<const PictureBox> pile) {
  std::vector<int> out;
  for (const PictureBox& p : pile) {
    // Reading stops at the first hidden box, so a visible box after a gap is never read.
    if (!p.Visible) break;
    out.push_back(std::stoi(p.Tag));
    EXPECT_EQ(p.Picture, "Ficha" + p.Tag);
  }
  return out;
}

std::vector<int> ChipFixture::pile(bool poker) {
  return pile(poker ? std::span<const PictureBox>(w.PicturePokerCoin)
                    : std::span<const PictureBox>(w.PicturePlayerCoin));
}

std::vector<int> ChipFixture::centre() { return pile(std::span<const PictureBox>(w.PictureCoin)); }

std::vector<std::string> ChipFixture::effects() {
  const std::string prefix = "Play MUSICAS\\EFEITOS\\";
  std::vector<std::string> out;
  auto& sent = platform.sound_.commands;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const std::string& c = sent[i];
    if (c.rfind(prefix, 0) != 0) {
      out.push_back("? " + c);
      continue;
    }
    // The name is what lies between the prefix and the command's last four characters.
    std::string name = c.substr(prefix.size(), c.size() - prefix.size() - 4);
    if (name == "FICHAS") {
      // The chip sound goes out four times in a row.
      for (int k = 1; k < 4; ++k) EXPECT_EQ(i + k < sent.size() ? sent[i + k] : "", c);
      i += 3;
    }
    out.push_back(name);
  }
  sent.clear();
  return out;
}

}  // namespace poker::testing
