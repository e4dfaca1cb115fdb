// The small pictures that trim the dialogs, each on a 40 x 40 grid: a fan of
// cards for the deck, a pile of chips for the chips, a chip for its value,
// a card changing hands for the exchange, the player's face for his name and
// a crystal ball for the cheat's password.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "ui/art/Art.h"
#include "ui/art/ArtKit.h"
#include "ui/art/CardArt.h"

namespace poker::ui {

namespace {

using namespace art;

void toGrid(QPainter& p, QSizeF size) {
  const double s = std::min(size.width(), size.height()) / 40.0;
  p.translate((size.width() - 40 * s) / 2, (size.height() - 40 * s) / 2);
  p.scale(s, s);
}

// A card of the given key, its foot at a point, turned by some degrees.
void card(QPainter& p, const QString& key, QPointF foot, double degrees, double height) {
  p.save();
  p.translate(foot);
  p.rotate(degrees);
  const double w = height * kCardW / kCardH;
  // A soft shadow to lift it off the one below.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(-w / 2 + 0.8, -height + 0.8, w, height), 1.5, 1.5);
  Art::paintInto(p, key, QRectF(-w / 2, -height, w, height));
  p.restore();
}

// A chip seen from above: body, six edge inserts, an inner ring and a face.
void chipFace(QPainter& p, QPointF centre, double radius, const QColor& body, const QColor& insert,
              const QColor& ring) {
  p.save();
  p.translate(centre);
  p.setPen(QPen(body.darker(170), radius * 0.06));
  p.setBrush(body);
  p.drawEllipse(QPointF(0, 0), radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(insert);
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.rotate(i * 60.0);
    p.drawRect(QRectF(-radius * 0.16, -radius * 0.97, radius * 0.32, radius * 0.24));
    p.restore();
  }
  p.setPen(QPen(ring, radius * 0.07, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), radius * 0.62, radius * 0.62);
  QRadialGradient face(QPointF(-radius * 0.2, -radius * 0.25), radius * 0.6);
  face.setColorAt(0, body.lighter(125));
  face.setColorAt(1, body);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawEllipse(QPointF(0, 0), radius * 0.5, radius * 0.5);
  QRadialGradient shine(QPointF(-radius * 0.35, -radius * 0.45), radius);
  shine.setColorAt(0, QColor(255, 255, 255, 90));
  shine.setColorAt(0.6, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.drawEllipse(QPointF(0, 0), radius, radius);
  p.restore();
}

// A chip seen from the side, one of a pile.
void chipEdge(QPainter& p, QRectF r, const QColor& body, const QColor& insert) {
  QPainterPath edge;
  edge.addRoundedRect(r, r.height() / 2.2, r.height() / 2.2);
  p.save();
  p.setClipPath(edge);
  p.fillRect(r, body);
  for (double f : {0.1, 0.44, 0.78})
    p.fillRect(QRectF(r.left() + r.width() * f, r.top(), r.width() * 0.12, r.height()), insert);
  QLinearGradient light(r.topLeft(), r.bottomLeft());
  light.setColorAt(0, QColor(255, 255, 255, 110));
  light.setColorAt(0.4, QColor(255, 255, 255, 0));
  light.setColorAt(1, QColor(0, 0, 0, 120));
  p.fillRect(r, light);
  p.restore();
  p.setPen(QPen(body.darker(200), 0.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(edge);
}

const QColor kRed(0xC4, 0x1E, 0x26), kBlue(0x1E, 0x55, 0xC0), kBlack(0x22, 0x22, 0x26),
    kWhite(0xEE, 0xEA, 0xDE), kCream(0xF6, 0xF2, 0xE8), kNavy(0x2C, 0x4F, 0xA3);

void paintCards(QPainter& p, const QString&, QSizeF size) {
  toGrid(p, size);
  card(p, QStringLiteral("Fundo01"), {17, 38}, -24, 28);
  card(p, QStringLiteral("KC"), {20, 38}, -6, 28);
  card(p, QStringLiteral("AP"), {23, 38}, 14, 28);
}

void paintChips(QPainter& p, const QString&, QSizeF size) {
  toGrid(p, size);
  // Three piles of the chips a player is dealt, the front one tallest.
  const struct {
    double x;
    int n;
    QColor body, insert;
  } piles[] = {{3, 5, kWhite, kNavy}, {21, 6, kBlue, kCream}, {12, 8, kRed, kCream}};
  for (const auto& pile : piles) {
    const double base = pile.x == 12 ? 38 : 33;
    for (int i = 0; i < pile.n; ++i)
      chipEdge(p, QRectF(pile.x, base - 4 * (i + 1), 16, 4), pile.body, pile.insert);
  }
}

void paintChip(QPainter& p, const QString&, QSizeF size) {
  toGrid(p, size);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QPointF(21.5, 21.5), 17.5, 17.5);
  chipFace(p, {20, 20}, 17.5, kBlack, QColor(0xF0, 0xEC, 0xE0), kGold);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPath(centredText(QStringLiteral("R$"), artFont(true, 10), {20, 20.5}));
}

// A card leaving the hand for one from the deck, a gold arrow between them.
void paintExchange(QPainter& p, const QString&, QSizeF size) {
  toGrid(p, size);
  card(p, QStringLiteral("Fundo01"), {11, 34}, -8, 24);
  card(p, QStringLiteral("QC"), {29, 34}, 8, 24);
  QPainterPath arc;
  arc.moveTo(9, 7);
  arc.quadTo(20, -1, 30, 6);
  p.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  QPainterPath head;
  head.moveTo(33, 9);
  head.lineTo(26.5, 7.5);
  head.lineTo(31, 2.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPath(head);
}

// The player's face in a round brass frame.
void paintFace(QPainter& p, const QString&, QSizeF size) {
  toGrid(p, size);
  QPainterPath round;
  round.addEllipse(QPointF(20, 20), 18, 18);
  p.save();
  p.setClipPath(round);
  p.fillPath(round, QColor(0xE6, 0xDC, 0xC0));
  Art::paintInto(p, QStringLiteral("Challenger"), QRectF(2, 2, 36, 36));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGoldDark, 2.6));
  p.drawPath(round);
  p.setPen(QPen(kGold, 1.2));
  p.drawPath(round);
}

// A crystal ball on a brass stand, a spade glowing in its mist.
void paintCrystalBall(QPainter& p, const QString&, QSizeF size) {
  toGrid(p, size);
  // The stand.
  QPainterPath stand;
  stand.moveTo(10, 38.5);
  stand.lineTo(30, 38.5);
  stand.lineTo(26.5, 31);
  stand.lineTo(13.5, 31);
  stand.closeSubpath();
  QLinearGradient brass(10, 0, 30, 0);
  brass.setColorAt(0, kGoldDark);
  brass.setColorAt(0.45, QColor(0xF6, 0xDA, 0x84));
  brass.setColorAt(1, kGoldDark);
  p.setPen(QPen(QColor(0x4A, 0x30, 0x04), 0.7));
  p.setBrush(brass);
  p.drawPath(stand);
  // The ball.
  const QPointF c(20, 17.5);
  const double r = 15;
  QRadialGradient glass(QPointF(17, 14), r * 1.1);
  glass.setColorAt(0, QColor(0xC8, 0xB8, 0xFF));
  glass.setColorAt(0.45, QColor(0x6A, 0x4C, 0xC8));
  glass.setColorAt(1, QColor(0x22, 0x12, 0x5A));
  p.setPen(QPen(QColor(0x18, 0x0C, 0x40), 0.8));
  p.setBrush(glass);
  p.drawEllipse(c, r, r);
  // Mist and the spade inside.
  QRadialGradient mist(QPointF(20, 20), 9);
  mist.setColorAt(0, QColor(255, 255, 255, 120));
  mist.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(mist);
  p.drawEllipse(QPointF(20, 20), 10, 7);
  p.setBrush(QColor(0xFF, 0xF0, 0xB0, 220));
  p.drawPath(suitPath(Suit::Spades, QRectF(15.5, 13, 9, 10)));
  // Highlights.
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(10.5, 7.5, 6, 4));
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QRectF(25.5, 24.5, 2.5, 2.5));
}

}  // namespace

void registerDialogPainters() {
  Art::addPainter(QStringLiteral("EnfeiteCartas"), paintCards);
  Art::addPainter(QStringLiteral("EnfeiteFichas"), paintChips);
  Art::addPainter(QStringLiteral("EnfeiteFicha"), paintChip);
  Art::addPainter(QStringLiteral("EnfeiteTroca"), paintExchange);
  Art::addPainter(QStringLiteral("EnfeiteRosto"), paintFace);
  Art::addPainter(QStringLiteral("EnfeiteBola"), paintCrystalBall);
}

}  // namespace poker::ui
