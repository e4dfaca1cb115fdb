/*
 * Keeps one process-wide list of prefix and painter pairs, filled by registerAll from each picture
 * file, and draws a key with the best-matching painter. picture paints into a transparent pixmap
 * sized by the device pixel ratio and caches it by key and size. paintInto draws straight into
 * another painter's box, so composite pictures reuse the same painters.
 */
#include "ui/art/Art.h"

#include <QPainter>
#include <vector>

namespace poker::ui {

namespace {
struct Entry {
  QString prefix;
  Art::Painter painter;
};
std::vector<Entry>& painters() {
  static std::vector<Entry> list;
  return list;
}
}  // namespace

Art::Art(qreal devicePixelRatio) : dpr_(devicePixelRatio) { registerAll(); }

void Art::registerAll() {
  // A function-local static runs the registrations only once per process, however many Art objects
  // are built, so no prefix is added twice.
  static const bool done = [] {
    registerFacePainters();
    registerChipPainters();
    registerCardPainters();
    registerTablePainters();
    registerDialogPainters();
    registerCreditsPainters();
    return true;
  }();
  (void)done;
}

void Art::addPainter(const QString& prefix, Painter painter) {
  painters().push_back({prefix, std::move(painter)});
}

namespace {
// The longest matching prefix wins, so "F01_" can stand beside "F".
const Entry* painterFor(const QString& key) {
  const Entry* best = nullptr;
  for (const Entry& e : painters())
    if (key.startsWith(e.prefix) && (!best || e.prefix.size() > best->prefix.size())) best = &e;
  return best;
}
}  // namespace

void Art::paintInto(QPainter& p, const QString& key, const QRectF& box) {
  const Entry* e = painterFor(key);
  if (!e || box.isEmpty()) return;
  p.save();
  p.translate(box.topLeft());
  e->painter(p, key, box.size());
  p.restore();
}

QPixmap Art::picture(const std::string& key, QSize size) {
  if (key.empty() || size.isEmpty()) return {};
  const QString k = QString::fromStdString(key);
  // Each size is its own entry: "F01_00" at 40 by 30 is cached as "F01_00@40x30".
  const QString cacheKey = k + '@' + QString::number(size.width()) + 'x' + QString::number(size.height());
  if (auto it = cache_.constFind(cacheKey); it != cache_.constEnd()) return *it;

  const Entry* best = painterFor(k);
  QPixmap pixmap;
  if (best) {
    pixmap = QPixmap(size * dpr_);
    pixmap.setDevicePixelRatio(dpr_);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    best->painter(p, k, QSizeF(size));
  }
  // An unknown key caches its null pixmap too, so its lookup is not repeated.
  cache_.insert(cacheKey, pixmap);
  return pixmap;
}

}  // namespace poker::ui
