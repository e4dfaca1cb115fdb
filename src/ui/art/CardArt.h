#pragma once
// What the card pictures share: the card's paper, the court figures and the
// backs. Cards are designed on a 68 x 102 grid (the card button's size) and
// scaled to the size asked for.
#include <QPainterPath>
#include <QRectF>

#include "ui/art/ArtKit.h"

class QPainter;

namespace poker::ui::art {

constexpr double kCardW = 68, kCardH = 102;

// The card's rounded outline within the 68 x 102 grid.
QPainterPath cardOutline();
// White card stock with its thin edge.
void paintCardPaper(QPainter& p);

// The double-headed figure of a jack, queen or king inside its frame.
void paintCourt(QPainter& p, QChar rank, Suit suit, const QRectF& frame);

// The ten back designs (1 to 10), plain or marked.
void paintBack(QPainter& p, int design, bool marked);

}  // namespace poker::ui::art
