// The faces: the opponent, a croupier who changes her looks and her mood
// from hand to hand ("Cara01".."Cara27"), and the player ("Challenger").
#include <QPainter>
#include <array>

#include "ui/art/Art.h"
#include "ui/art/FaceParts.h"

namespace poker::ui {

namespace {

using namespace art;

// Skin tones.
const QColor kPorcelain(0xFB, 0xE3, 0xD2), kFair(0xF4, 0xD2, 0xB4), kOlive(0xDC, 0xB0, 0x84),
    kTan(0xCF, 0x9A, 0x6C), kBrown(0xA8, 0x6C, 0x44), kDeep(0x74, 0x48, 0x2E);
// Hair.
const QColor kBlackHair(0x22, 0x1C, 0x1E), kDarkBrown(0x4A, 0x2C, 0x1C),
    kChestnut(0x7A, 0x42, 0x22), kAuburn(0x9C, 0x3A, 0x1C), kGinger(0xD0, 0x6A, 0x2A),
    kBlonde(0xE8, 0xC0, 0x6A), kPlatinum(0xEE, 0xE6, 0xD2), kSilver(0xC4, 0xC6, 0xCC),
    kPink(0xE8, 0x7A, 0xA8);
// Eyes.
const QColor kBrownEyes(0x6A, 0x3E, 0x1E), kHazel(0x8A, 0x6A, 0x2A), kGreenEyes(0x3A, 0x8A, 0x4A),
    kBlueEyes(0x3A, 0x7A, 0xC8), kGreyEyes(0x70, 0x80, 0x90), kDarkEyes(0x3A, 0x24, 0x18);
// Lips.
const QColor kRedLips(0xC8, 0x22, 0x36), kPinkLips(0xDA, 0x5A, 0x7A), kBerry(0x9A, 0x1E, 0x4E),
    kCoral(0xE2, 0x5E, 0x48), kNude(0xB8, 0x6A, 0x5A);

// Entry i is painted under the name "Cara" followed by i + 1 in two digits. Each braced entry
// fills Look's fields in their declared order: background, skin, hairColour, hair, eyes, mood,
// outfit, outfitColour, extras and lips. That leaves man at its default of false. Extras are Extra
// bits joined with |, so kPearls | kHoops is 16 | 8 = 24, and kNone leaves every accessory off.
const std::array<Look, 27>& looks() {
  // A function-local static is built once, on the first call, and kept for the rest of the
  // program, so every painter reads the same 27 looks.
  static const std::array<Look, 27> list = {{
      // 1: the croupier as she first greets the player.
      {QColor(0x1E, 0x6E, 0x6A), kFair, kDarkBrown, Hair::Long, kBrownEyes, Mood::Smile,
       Outfit::Croupier, QColor(0xC8, 0x1E, 0x2A), kVisor, kRedLips},
      {QColor(0x7A, 0x1E, 0x36), kPorcelain, kBlonde, Hair::Bob, kBlueEyes, Mood::Wink,
       Outfit::Dress, QColor(0xC0, 0x18, 0x30), kPearls | kHoops, kRedLips},
      {QColor(0x1E, 0x2E, 0x6A), kTan, kBlackHair, Hair::Ponytail, kDarkEyes, Mood::Grin,
       Outfit::Blazer, QColor(0xF0, 0xEC, 0xE2), kHoops, kCoral},
      {QColor(0xB0, 0x84, 0x22), kOlive, kAuburn, Hair::Wavy, kGreenEyes, Mood::Smirk,
       Outfit::Dress, QColor(0x1E, 0x7A, 0x44), kFlower, kRedLips},
      {QColor(0x5A, 0x2A, 0x7A), kDeep, kBlackHair, Hair::Curly, kDarkEyes, Mood::Laugh,
       Outfit::Croupier, QColor(0xD8, 0xA8, 0x30), kHoops, kBerry},
      {QColor(0x3E, 0x4A, 0x58), kPorcelain, kPlatinum, Hair::Pixie, kGreyEyes, Mood::Surprised,
       Outfit::Turtleneck, QColor(0x26, 0x26, 0x2E), kGlasses, kPinkLips},
      {QColor(0xB8, 0x4A, 0x6A), kFair, kGinger, Hair::Bun, kGreenEyes, Mood::Kiss, Outfit::Dress,
       QColor(0x22, 0x22, 0x28), kChoker | kBeautyMark, kRedLips},
      {QColor(0x2A, 0x5A, 0x2E), kBrown, kDarkBrown, Hair::Braids, kBrownEyes, Mood::Smile,
       Outfit::Blazer, QColor(0xB8, 0x24, 0x2E), kHeadband, kCoral},
      {QColor(0x8A, 0x14, 0x1A), kFair, kBlackHair, Hair::Bob, kDarkEyes, Mood::Angry,
       Outfit::Croupier, QColor(0x22, 0x22, 0x28), kVisor, kBerry},
      {QColor(0x3A, 0x7A, 0xB8), kTan, kBlonde, Hair::Ponytail, kHazel, Mood::Poker,
       Outfit::Turtleneck, QColor(0x2A, 0x4A, 0x9A), kSunglasses, kNude},
      {QColor(0x5E, 0x1E, 0x5A), kOlive, kBlackHair, Hair::Long, kDarkEyes, Mood::Sly,
       Outfit::Dress, QColor(0x7A, 0x2A, 0xA8), kTiara, kBerry},
      {QColor(0xC0, 0x6E, 0x1E), kDeep, kBlackHair, Hair::Pixie, kBrownEyes, Mood::Grin,
       Outfit::Blazer, QColor(0x1E, 0x5A, 0x7A), kHoops, kRedLips},
      {QColor(0x3A, 0x8A, 0x70), kPorcelain, kAuburn, Hair::Wavy, kBlueEyes, Mood::Sad,
       Outfit::Dress, QColor(0x1A, 0x7A, 0x80), kPearls, kPinkLips},
      {QColor(0x36, 0x36, 0x3E), kFair, kChestnut, Hair::Bun, kHazel, Mood::Smile, Outfit::Croupier,
       QColor(0xC8, 0x1E, 0x2A), kGlasses | kHoops, kRedLips},
      {QColor(0xD8, 0x6A, 0x4E), kBrown, kBlackHair, Hair::Curly, kDarkEyes, Mood::Wink,
       Outfit::Dress, QColor(0xE8, 0xC0, 0x30), kFlower, kCoral},
      {QColor(0x1E, 0x5A, 0x8A), kFair, kBlonde, Hair::Long, kBlueEyes, Mood::Surprised,
       Outfit::Blazer, QColor(0x1E, 0x2A, 0x5A), kHeadband, kPinkLips},
      {QColor(0x6A, 0x16, 0x26), kOlive, kAuburn, Hair::Bob, kGreenEyes, Mood::Kiss, Outfit::Dress,
       QColor(0x1C, 0x1C, 0x22), kHoops | kBeautyMark, kRedLips},
      {QColor(0x6A, 0x7A, 0x2A), kPorcelain, kBlackHair, Hair::Pixie, kDarkEyes, Mood::Laugh,
       Outfit::Turtleneck, QColor(0xB8, 0x20, 0x2A), kNone, kRedLips},
      {QColor(0x7A, 0x6A, 0xB0), kTan, kPlatinum, Hair::Wavy, kGreyEyes, Mood::Sly, Outfit::Dress,
       QColor(0x9A, 0x9A, 0xA8), kChoker, kBerry},
      {QColor(0x9A, 0x3A, 0x22), kDeep, kBlackHair, Hair::Braids, kDarkEyes, Mood::Angry,
       Outfit::Croupier, QColor(0xC8, 0x1E, 0x2A), kVisor, kBerry},
      {QColor(0x4A, 0x5E, 0x7A), kFair, kGinger, Hair::Ponytail, kGreenEyes, Mood::Grin,
       Outfit::Blazer, QColor(0x1E, 0x6A, 0x3A), kGlasses, kCoral},
      {QColor(0xE0, 0x9A, 0x70), kBrown, kDarkBrown, Hair::Long, kBrownEyes, Mood::Thinking,
       Outfit::Dress, QColor(0xB0, 0x1A, 0x2A), kHat, kRedLips},
      {QColor(0x2A, 0x1E, 0x5A), kPorcelain, kBlackHair, Hair::Bun, kDarkEyes, Mood::Poker,
       Outfit::Croupier, QColor(0x22, 0x22, 0x28), kSunglasses, kRedLips},
      {QColor(0x1E, 0x7A, 0x5A), kOlive, kBlonde, Hair::Bob, kHazel, Mood::Sad, Outfit::Turtleneck,
       QColor(0xEE, 0xEA, 0xE0), kPearls, kNude},
      {QColor(0xA8, 0x1E, 0x6A), kFair, kPink, Hair::Wavy, kBlueEyes, Mood::Laugh, Outfit::Dress,
       QColor(0x22, 0x22, 0x28), kBow, kPinkLips},
      {QColor(0xC8, 0xA8, 0x6A), kDeep, kSilver, Hair::Curly, kBrownEyes, Mood::Smile,
       Outfit::Blazer, QColor(0x6A, 0x2A, 0x8A), kGlasses, kBerry},
      {QColor(0x14, 0x1E, 0x3A), kFair, kAuburn, Hair::Long, kGreenEyes, Mood::Wink, Outfit::Dress,
       QColor(0xD8, 0xA8, 0x30), kHat | kHoops, kRedLips},
  }};
  // Returning a reference into the static means no copy of the array is made each time a portrait
  // is painted.
  return list;
}

// The player: a young man in a jacket with an open collar, sure of himself.
const Look kChallenger{QColor(0x2A, 0x5A, 0x1E),
                       kFair,
                       kDarkBrown,
                       Hair::ManShort,
                       kBrownEyes,
                       Mood::Smirk,
                       Outfit::Blazer,
                       QColor(0x24, 0x34, 0x5A),
                       kStubble | kHat,
                       QColor(0xB8, 0x7A, 0x66),
                       true};

}  // namespace

// Registers 28 painters in all: one for each of the 27 croupier looks and one for the player.
void registerFacePainters() {
  for (int i = 0; i < 27; ++i) {
    // Field width 2 with a '0' fill pads the number, so i = 0 gives "Cara01", i = 8 gives "Cara09"
    // and i = 26 gives "Cara27". The loop bound has to match the array's 27, or looks()[i] would
    // index past its end. The lambda captures i by value, so each painter keeps its own index and
    // fetches its look only when it runs.
    Art::addPainter(QString("Cara%1").arg(i + 1, 2, 10, QChar('0')),
                    [i](QPainter& p, const QString&, QSizeF size) {
                      // The name argument is ignored. The portrait fills the whole size it is
                      // given, with width and height scaled separately, so a size that is not
                      // square stretches the face.
                      paintPortrait(p, looks()[static_cast<std::size_t>(i)], size.width(),
                                    size.height());
                    });
  }
  // The player is drawn the same way from kChallenger. It is the one look with man set, which
  // gives its Blazer the light shirt and the open collar, and its extras add stubble and a hat.
  Art::addPainter(QStringLiteral("Challenger"), [](QPainter& p, const QString&, QSizeF size) {
    paintPortrait(p, kChallenger, size.width(), size.height());
  });
}

}  // namespace poker::ui
