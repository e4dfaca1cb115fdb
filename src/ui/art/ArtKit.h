#pragma once
// Small drawing helpers that the picture files share: the four suit shapes,
// fonts that fall back gracefully, and a stable per-key variation source.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QPen;

namespace poker::ui::art {

// The suit letters of a card key: "C" hearts, "D" diamonds, "P" spades,
// "T" clubs.
enum class Suit { Hearts, Diamonds, Spades, Clubs };
bool suitFromLetter(QChar letter, Suit* suit);
bool isRed(Suit suit);

// The suit's outline filling the given box (kept to the box's height, centred).
QPainterPath suitPath(Suit suit, const QRectF& box);

inline const QColor kCardRed{0xC4, 0x12, 0x2A};
inline const QColor kCardBlack{0x17, 0x17, 0x1C};
inline const QColor kGold{0xD8, 0xB0, 0x4C};
inline const QColor kGoldDark{0x8A, 0x66, 0x1A};

// A font of the given pixel size, serif or sans, from the families a Linux
// desktop is likely to have.
QFont artFont(bool serif, qreal pixelSize, QFont::Weight weight = QFont::Bold);

// Text as a path whose ink box is centred on a point; drawing text as a path
// scales exactly with the picture.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre);

// The wine-red panel with gold piping of the message panel and the credits:
// an edge of `edgeWidth`, corners of `radius`, the piping `inset` within it.
void winePanel(QPainter& p, const QRectF& outer, const QColor& bottom, qreal edgeWidth,
               qreal radius, qreal inset, qreal pipingRadius, qreal pipingWidth);

// One family of parallel lines: those where dot(normal, P) is one of the
// offsets (normal of length 1, offsets ascending).
struct HatchLines {
  QPointF normal;
  std::vector<double> offsets;
};
// The lines stroked with a solid pen across `area`, rounded out to whole
// pixels; the painter's clip trims them. Each line is laid over the ones
// before it, as when they are stroked one by one.
void hatch(QPainter& p, const QRectF& area, const std::vector<HatchLines>& families,
           const QPen& pen);

// A stable pseudo-random number in [0, 1) for (seed, index).
double jitter(unsigned seed, unsigned index);

// A colour with its lightness scaled (factor 1 keeps it).
QColor shade(const QColor& c, double factor);

}  // namespace poker::ui::art
