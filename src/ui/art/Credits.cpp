// The credits window's picture, on a 60 x 80 grid: a royal flush fanned on
// a burgundy panel with gold piping, a pile of chips before it, and the
// game's name on a gold ribbon.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/art/Art.h"
#include "ui/art/ArtKit.h"
#include "ui/art/CardArt.h"

namespace poker::ui {

namespace {

using namespace art;

// The panel fills the 60 x 80 grid inside a half-unit margin; the glow over it is centred behind
// the fan of cards.
void paintPanel(QPainter& p) {
  winePanel(p, QRectF(0.5, 0.5, 59, 79), QColor(0x48, 0x06, 0x12), 1, 5, 2, 3.5, 0.8);
  // A warm light behind the cards.
  QRadialGradient glow(QPointF(30, 30), 26);
  // The glow fades from alpha 90 to 0 at radius 26, the same radius as the ellipse it fills, so it
  // shows no hard edge.
  glow.setColorAt(0, QColor(0xFF, 0xD8, 0x80, 90));
  glow.setColorAt(1, QColor(0xFF, 0xD8, 0x80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(30, 30), 26, 26);
}

void paintFlush(QPainter& p) {
  static const char* const keys[] = {"DP", "JP", "QP", "KP", "AP"};
  // The width follows from the height of 34 and the card's proportions kCardW / kCardH.
  const double h = 34, w = h * kCardW / kCardH;
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(30, 52);  // the fan's pivot, below the cards
    // Five cards 14 degrees apart, from -28 to +28, so the middle card (i = 2) stands upright.
    p.rotate(-28 + 14 * i);
    // Each card's bottom edge sits 10 above the pivot at (30, 52), so the cards spread apart at
    // the top.
    const QRectF r(-w / 2, -h - 10, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is drawn first, shifted 0.8 right and down, so the card covers all but its edge.
    p.drawRoundedRect(r.translated(0.8, 0.8), 1.6, 1.6);
    Art::paintInto(p, QString::fromLatin1(keys[i]), r);
    p.restore();
  }
}

void paintChipPile(QPainter& p, double x, double base, int n, const QColor& body,
                   const QColor& insert) {
  // Chips stack upward from base: chip i spans base - 2.6 * (i + 1) to base - 2.6 * i, so 5 chips
  // on base 64 reach up to y 51.
  for (int i = 0; i < n; ++i) {
    const QRectF r(x, base - 2.6 * (i + 1), 11, 2.6);
    QPainterPath edge;
    edge.addRoundedRect(r, 1.1, 1.1);
    p.save();
    p.setClipPath(edge);
    p.fillRect(r, body);
    for (double f : {0.12, 0.45, 0.78}) p.fillRect(QRectF(x + 11 * f, r.top(), 1.3, r.height()), insert);
    QLinearGradient light(r.topLeft(), r.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(r, light);
    p.restore();
  }
}

void paintRibbon(QPainter& p) {
  const QRectF band(5, 66, 50, 10);
  QPainterPath ribbon;
  ribbon.moveTo(band.left() - 3, band.top() + 1.5);
  ribbon.lineTo(band.right() + 3, band.top() + 1.5);
  ribbon.lineTo(band.right() + 0.5, band.center().y() + 0.75);
  ribbon.lineTo(band.right() + 3, band.bottom());
  ribbon.lineTo(band.left() - 3, band.bottom());
  ribbon.lineTo(band.left() - 0.5, band.center().y() + 0.75);
  ribbon.closeSubpath();
  QLinearGradient gold(band.topLeft(), band.bottomLeft());
  gold.setColorAt(0, QColor(0xFF, 0xEC, 0x9A));
  gold.setColorAt(0.5, QColor(0xE8, 0xB8, 0x40));
  gold.setColorAt(1, QColor(0xA8, 0x74, 0x10));
  p.setPen(QPen(QColor(0x4A, 0x30, 0x04), 0.6));
  p.setBrush(gold);
  p.drawPath(ribbon);
  QFont f = artFont(true, 7.5);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4A, 0x10, 0x14));
  p.drawPath(centredText(QStringLiteral("VORA"), f, {30, band.center().y() + 0.8}));
}

void paintCredits(QPainter& p, const QString&, QSizeF size) {
  // Every later coordinate uses the 60 x 80 grid whatever size is given; the key argument is
  // ignored.
  p.scale(size.width() / 60.0, size.height() / 80.0);
  paintPanel(p);
  paintFlush(p);
  paintChipPile(p, 8, 64, 5, QColor(0xC4, 0x1E, 0x26), QColor(0xF6, 0xF2, 0xE8));
  paintChipPile(p, 41, 64, 7, QColor(0x22, 0x22, 0x26), QColor(0xD8, 0xB0, 0x4C));
  // The blue pile stands between the other two, one unit lower at base 65.
  paintChipPile(p, 24.5, 65, 3, QColor(0x1E, 0x55, 0xC0), QColor(0xF6, 0xF2, 0xE8));
  paintRibbon(p);
}

}  // namespace

void registerCreditsPainters() { Art::addPainter(QStringLiteral("Creditos"), paintCredits); }

}  // namespace poker::ui
