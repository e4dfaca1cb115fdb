#pragma once
// Shared by the files that draw portraits: small drawing helpers and the
// parts drawn in FaceFeatures.cpp.
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/art/ArtKit.h"
#include "ui/art/FaceParts.h"

namespace poker::ui::art::portrait {

inline const QColor kInk(0x2A, 0x18, 0x12);

inline void fill(QPainter& p, const QPainterPath& path, const QBrush& brush) {
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPath(path);
}

inline void stroke(QPainter& p, const QPainterPath& path, const QColor& c, double width) {
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

inline QPainterPath ellipse(QPointF c, double rx, double ry) {
  QPainterPath e;
  e.addEllipse(c, rx, ry);
  return e;
}

// A shape lit from the upper left.
inline QBrush lit(const QColor& c, QPointF centre, double radius) {
  QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.45), radius * 1.4);
  g.setColorAt(0, shade(c, 1.18));
  g.setColorAt(0.6, c);
  g.setColorAt(1, shade(c, 0.78));
  return g;
}

// The face's outline; a man's jaw is squarer.
QPainterPath facePath(bool man);
// Ears, face, eyes, brows, nose, mouth.
void paintFace(QPainter& p, const Look& l);
// What is worn over the face and hair: eyeshade, glasses, jewels, hats.
void paintAccessories(QPainter& p, const Look& l);

}  // namespace poker::ui::art::portrait
