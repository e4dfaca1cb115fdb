#pragma once
// The pieces a portrait is assembled from. A portrait is drawn on a
// 100 x 100 grid: the head in the middle, the shoulders at the bottom.
#include <QColor>

class QPainter;

namespace poker::ui::art {

enum class Hair { Long, Bob, Ponytail, Bun, Curly, Wavy, Pixie, Braids, ManShort };
enum class Mood {
  Smile,
  Grin,
  Wink,
  Surprised,
  Smirk,
  Angry,
  Sad,
  Laugh,
  Kiss,
  Thinking,
  Sly,
  Poker
};
enum class Outfit { Croupier, Dress, Blazer, Turtleneck };

enum Extra : unsigned {
  kNone = 0,
  kVisor = 1u << 0,
  kGlasses = 1u << 1,
  kSunglasses = 1u << 2,
  kHoops = 1u << 3,
  kPearls = 1u << 4,
  kChoker = 1u << 5,
  kFlower = 1u << 6,
  kBow = 1u << 7,
  kHeadband = 1u << 8,
  kTiara = 1u << 9,
  kHat = 1u << 10,
  kBeautyMark = 1u << 11,
  kStubble = 1u << 12,
};

struct Look {
  QColor background;
  QColor skin;
  QColor hairColour;
  Hair hair;
  QColor eyes;
  Mood mood;
  Outfit outfit;
  QColor outfitColour;
  unsigned extras;
  QColor lips;
  bool man = false;
};

// Draws the whole portrait into a w x h picture, frame included.
void paintPortrait(QPainter& p, const Look& look, double w, double h);

}  // namespace poker::ui::art
