// Parallel lines worked out pixel by pixel. Stroked one by one, every line
// of a fine lattice is a fill of its own, and the painter shares out each
// fill of a tall line to its worker threads: for a card back that was most of
// the time before the first window could show. Here each pixel gets the part
// of it that every line covers, as the painter's own fill gives it, and all
// the lines are laid down at once as one picture.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/art/ArtKit.h"

namespace poker::ui::art {

namespace {

// The part of a unit pixel centred on 0 where a*x + b*y <= s, for a, b >= 0
// with a*a + b*b = 1: the spread of the sum of two even spreads, a and b wide.
double areaBelow(double a, double b, double s) {
  if (a < b) std::swap(a, b);
  const double r = (a + b) / 2;
  if (s <= -r) return 0;
  if (s >= r) return 1;
  if (b < 1e-9) return s / a + 0.5;
  const double flat = (a - b) / 2;
  if (s < -flat) return (s + r) * (s + r) / (2 * a * b);
  if (s <= flat) return b / (2 * a) + (s + flat) / a;
  return 1 - (r - s) * (r - s) / (2 * a * b);
}

void strokeEach(QPainter& p, const QRectF& area, const std::vector<HatchLines>& families,
                const QPen& pen) {
  // Each line long enough to cross the whole area.
  const double reach = std::hypot(area.width(), area.height()) + pen.widthF();
  const QPointF c = area.center();
  p.save();
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (const HatchLines& f : families) {
    const QPointF along(-f.normal.y(), f.normal.x());
    for (double o : f.offsets) {
      const QPointF foot = c - f.normal * (QPointF::dotProduct(f.normal, c) - o);
      p.drawLine(foot - along * reach, foot + along * reach);
    }
  }
  p.restore();
}

}  // namespace

void hatch(QPainter& p, const QRectF& area, const std::vector<HatchLines>& families,
           const QPen& pen) {
  const QTransform t = p.deviceTransform();
  // Worked out only where the painter's fill is plain to match: the painter
  // scales and moves, the pen is solid, has a width and is not cosmetic. At
  // an even scale the painter draws lines a pixel wide or thinner its own
  // way, and those are left to it.
  const double sx = std::abs(t.m11()), sy = std::abs(t.m22());
  const bool thinEven = qFuzzyCompare(sx, sy) && pen.widthF() * sx <= 1;
  const bool plain = t.type() <= QTransform::TxScale && !thinEven && !pen.isCosmetic() &&
                     pen.widthF() > 0 && pen.style() == Qt::SolidLine &&
                     pen.brush().style() == Qt::SolidPattern &&
                     p.compositionMode() == QPainter::CompositionMode_SourceOver;
  if (!plain) {
    strokeEach(p, area, families, pen);
    return;
  }
  QRect box = t.mapRect(area).toAlignedRect();
  if (p.hasClipping()) box &= t.mapRect(p.clipBoundingRect()).toAlignedRect();
  if (box.isEmpty()) return;

  // Per family, the line value dot(normal, P) at a device pixel (x, y) is
  // ax * x + ay * y + a0; a line covers where it lies within half the pen's
  // width of an offset.
  struct Lines {
    double ax, ay, a0, slope, ux, uy, reach;
    const std::vector<double>* offsets;
    std::vector<double>::const_iterator first;  // the first offset in reach
  };
  std::vector<Lines> lines;
  const double half = pen.widthF() / 2;
  for (const HatchLines& f : families) {
    Lines l;
    l.ax = f.normal.x() / t.m11();
    l.ay = f.normal.y() / t.m22();
    l.a0 = -l.ax * t.dx() - l.ay * t.dy();
    l.slope = std::hypot(l.ax, l.ay);  // line value per device pixel across the lines
    l.ux = std::abs(l.ax) / l.slope;
    l.uy = std::abs(l.ay) / l.slope;
    l.reach = half + l.slope * (l.ux + l.uy) / 2;  // a pixel's reach, in line values
    l.offsets = &f.offsets;
    lines.push_back(l);
  }
  const QColor colour = pen.color();
  const double alpha = colour.alphaF();
  QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < box.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    const double cy = box.top() + y + 0.5;
    for (Lines& l : lines) {
      const double v = l.ax * (box.left() + 0.5) + l.ay * cy + l.a0;
      l.first = std::lower_bound(l.offsets->begin(), l.offsets->end(), v - l.reach);
    }
    for (int x = 0; x < box.width(); ++x) {
      const double cx = box.left() + x + 0.5;
      // Each line laid over the last: what still shows through is the product.
      double through = 1;
      for (Lines& l : lines) {
        const double v = l.ax * cx + l.ay * cy + l.a0;
        // Along a row the line value moves one way: follow it.
        while (l.first != l.offsets->end() && *l.first < v - l.reach) ++l.first;
        while (l.first != l.offsets->begin() && *(l.first - 1) >= v - l.reach) --l.first;
        for (auto o = l.first; o != l.offsets->end() && *o <= v + l.reach; ++o) {
          // Distances in device pixels from the line's middle.
          const double d = (v - *o) / l.slope, h = half / l.slope;
          const double covered = areaBelow(l.ux, l.uy, h - d) - areaBelow(l.ux, l.uy, -h - d);
          through *= 1 - alpha * covered;
        }
      }
      const double a = 1 - through;
      row[x] = qRgba(qRound(colour.red() * a), qRound(colour.green() * a),
                     qRound(colour.blue() * a), qRound(255 * a));
    }
  }
  // Laid down pixel for pixel: undo the painter's transform for the picture.
  p.save();
  p.setWorldTransform(t.inverted() * p.worldTransform());
  p.drawImage(box.topLeft(), layer);
  p.restore();
}

}  // namespace poker::ui::art
