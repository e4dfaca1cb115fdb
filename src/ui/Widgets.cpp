/*
 * Qt widgets that draw the game's controls and turn Qt input into the game's terms. keyCodeOf,
 * shiftOf, keyAsciiOf and mouseDownOf reduce key and mouse events to integer codes, modifier bit
 * masks and positions in twips, which the views pass to their std::function callbacks. PictureView
 * and ToolbarView draw Art pictures by key, and ToolbarView repaints only when its model's buttons
 * change. ButtonView paints itself and keeps a FocusRing around itself in its parent while it
 * holds the focus. FrameView paints a felt panel and fits a decoration into the free space at its
 * right end.
 */
#include "ui/Widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace poker::ui {

// Keys that are not listed and are not letters or digits give 0, which callers take as "no key
// code".
int keyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  switch (k) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
  }
  // Letters and digits share their codes with their upper-case characters.
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
  return 0;
}

namespace {
// Shift is 1, Ctrl 2 and Alt 4, added together: Shift+Alt gives 5, and Meta is dropped.
int shiftBits(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

int shiftOf(const QKeyEvent& e) { return shiftBits(e.modifiers()); }

// Buttons map to 1, 2 and 4, and any other button to 0; the position is scaled from pixels to
// twips.
MouseDown mouseDownOf(const QMouseEvent& e) {
  int button = 0;
  switch (e.button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: break;
  }
  const QPointF at = e.position();
  return {button, shiftBits(e.modifiers()), static_cast<float>(at.x() * kTwipsPerPixel),
          static_cast<float>(at.y() * kTwipsPerPixel)};
}

int keyAsciiOf(const QKeyEvent& e) {
  // Return and Enter give 13 whatever text they carry; otherwise only a single character below 256
  // counts, so an empty text or a composed sequence gives 0.
  if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
  const QString t = e.text();
  if (t.size() != 1 || t[0].unicode() >= 256) return 0;
  return t[0].unicode();
}

PictureView::PictureView(Art& art, QWidget* parent) : QWidget(parent), art_(art) {}

// Repaints only when the key changes; an empty key draws the focus pointer if that is on,
// otherwise nothing.
void PictureView::setKey(const std::string& key) {
  if (key == key_) return;
  key_ = key;
  update();
}

void PictureView::setPointer(bool on) {
  if (on == pointer_) return;
  pointer_ = on;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!key_.empty()) {
    p.drawPixmap(0, 0, art_.picture(key_, size()));
  } else if (pointer_) {
    p.drawPixmap(0, 0, art_.picture("FocusPointer", size()));
  }
}

// Any button is reported on press; a click is a left release that is still inside the widget.
void PictureView::mousePressEvent(QMouseEvent* e) {
  if (onPress) onPress(e->button());
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

// With neither handler set, the key goes to QWidget and so on to the parent. Both handlers can
// fire for one key: an unshifted A gives code 65 to onKeyDown and 'a' (97) to onKeyPress.
void PictureView::keyPressEvent(QKeyEvent* e) {
  if (!onKeyDown && !onKeyPress) {
    QWidget::keyPressEvent(e);
    return;
  }
  const int code = keyCodeOf(*e);
  if (code != 0 && onKeyDown) onKeyDown(code, shiftOf(*e));
  const int ascii = keyAsciiOf(*e);
  if (ascii != 0 && onKeyPress) onKeyPress(ascii);
}

void LabelView::mousePressEvent(QMouseEvent* e) {
  // Accepting the press makes this label receive the release; otherwise QLabel lets the press go
  // on to the parent.
  if (onClick) {
    e->accept();
  } else {
    QLabel::mousePressEvent(e);
  }
}

void LabelView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

// The ring passes mouse events to what lies below it and never takes the focus, so it only draws.
FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::surround(const QWidget& button) {
  // The ring extends kWidth beyond the button on every side and is raised above its siblings so
  // that it is not hidden under the button.
  const QRect r = button.geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth);
  if (geometry() != r) setGeometry(r);
  raise();
  show();
}

// A band of gold as wide as the ring, rounded as the button is, with a
// darker edge toward the felt.
void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The pen is centred on its path, so an inset of half its width keeps the whole band inside the
  // widget.
  const qreal half = kWidth / 2.0;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kFocusColour, kWidth));
  p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 4 + half, 4 + half);
  p.setPen(QPen(kFocusColour.darker(150), 0.6));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.3, 0.3, -0.3, -0.3), 4 + kWidth, 4 + kWidth);
}

ButtonView::ButtonView(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  // Focus comes only from setFocus calls, never from a click or from Tab.
  setFocusPolicy(Qt::NoFocus);  // the game decides where the focus is
}

ButtonView::~ButtonView() { delete ring_; }

// The ring is a sibling in the parent, created on first need and only hidden afterwards; the show,
// hide, move, resize and focus events below all come here.
void ButtonView::placeRing() {
  const bool wanted = hasFocus() && isVisible() && parentWidget();
  if (!wanted) {
    if (ring_) ring_->hide();
    return;
  }
  if (!ring_) ring_ = new FocusRing(parentWidget());
  ring_->surround(*this);
}

void ButtonView::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  placeRing();
}

void ButtonView::focusOutEvent(QFocusEvent* e) {
  QPushButton::focusOutEvent(e);
  placeRing();
}

void ButtonView::moveEvent(QMoveEvent* e) {
  QPushButton::moveEvent(e);
  if (ring_ && ring_->isVisible()) placeRing();
}

void ButtonView::resizeEvent(QResizeEvent* e) {
  QPushButton::resizeEvent(e);
  if (ring_ && ring_->isVisible()) placeRing();
}

void ButtonView::showEvent(QShowEvent* e) {
  QPushButton::showEvent(e);
  placeRing();
}

void ButtonView::hideEvent(QHideEvent* e) {
  QPushButton::hideEvent(e);
  placeRing();
}

void ButtonView::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Auto-repeats are skipped, so holding Enter clicks once; the arrow keys below are kept from
      // QPushButton's own handling.
      if (!e->isAutoRepeat()) click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return;
    default:
      QPushButton::keyPressEvent(e);
  }
}

// A brass button on the felt: light when it can be pressed, sunk while held,
// faded when disabled. The button with the focus turns wine red with cream
// letters, as the table's sashes are, inside its gold ring.
void ButtonView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // Focus alone picks the wine-red face; a disabled button always gets the faded face, even while
  // it holds the focus.
  const bool lit = hasFocus() && isEnabled();
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  if (!isEnabled()) {
    face.setColorAt(0, QColor(0xc9, 0xc2, 0xa8));
    face.setColorAt(1, QColor(0xb0, 0xa8, 0x8c));
  } else if (lit) {
    if (isDown()) {
      face.setColorAt(0, QColor(0x6e, 0x0e, 0x1e));
      face.setColorAt(1, QColor(0x8e, 0x18, 0x2a));
    } else {
      face.setColorAt(0, underMouse() ? QColor(0xc0, 0x32, 0x48) : QColor(0xa8, 0x22, 0x36));
      face.setColorAt(1, QColor(0x5e, 0x0a, 0x18));
    }
  } else if (isDown()) {
    face.setColorAt(0, QColor(0xc9, 0x9b, 0x2e));
    face.setColorAt(1, QColor(0xe0, 0xb8, 0x4e));
  } else {
    face.setColorAt(0, underMouse() ? QColor(0xff, 0xf8, 0xde) : QColor(0xff, 0xf2, 0xc4));
    face.setColorAt(1, underMouse() ? QColor(0xec, 0xcb, 0x6c) : QColor(0xe0, 0xb8, 0x4e));
  }
  p.setBrush(face);
  p.setPen(QPen(lit ? QColor(0x2e, 0x04, 0x0a) : QColor(0x6d, 0x53, 0x12), 1));
  p.drawRoundedRect(r, 4, 4);
  QFont f = font();
  f.setBold(true);
  p.setFont(f);
  if (!isEnabled()) {
    p.setPen(QColor(0x7d, 0x74, 0x60));
  } else {
    p.setPen(lit ? QColor(0xff, 0xf6, 0xdc) : QColor(0x2b, 0x1d, 0x05));
  }
  // The label moves one pixel right and down while the button is held, together with the darker
  // face, to look pressed in; TextShowMnemonic underlines the access key.
  const QRect textRect = rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
  p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

ToolbarView::ToolbarView(Art& art, const Toolbar& model, QWidget* parent)
    : QWidget(parent), art_(art), model_(model) {}

void ToolbarView::sync() {
  // Images are compared after mapKey, and drawn_ keeps the mapped keys, so one model key drawn as
  // another does not force a repaint.
  const auto imageOf = [this](const ToolbarButton& b) { return mapKey ? mapKey(b.Image) : b.Image; };
  const auto same = [&imageOf](const ToolbarButton& drawn, const ToolbarButton& b) {
    return drawn.Enabled == b.Enabled && drawn.Pressed == b.Pressed && drawn.Visible == b.Visible &&
           drawn.Width == b.Width && drawn.Image == imageOf(b);
  };
  const std::vector<ToolbarButton>& now = model_.Buttons;
  // Nothing changed, so no repaint: sync can be called on every tick.
  if (drawn_.size() == now.size() && std::equal(drawn_.begin(), drawn_.end(), now.begin(), same)) {
    return;
  }
  drawn_ = now;
  for (ToolbarButton& b : drawn_) b.Image = imageOf(b);
  update();
}

// Index is 1-based. Left is the sum of the earlier widths in model units, and the width is
// px(right) minus px(left), so rounding leaves no gap or overlap between neighbours: with widths
// of 100 and 100, button 2 starts exactly at px(100).
QRect ToolbarView::buttonRect(int index) const {
  int left = 0;
  for (int i = 1; i < index; ++i) left += model_.Button(i).Width;
  const ToolbarButton& b = model_.Button(index);
  return {px(left), 0, px(left + b.Width) - px(left), height()};
}

// Hidden buttons are never hit; 0 means no button.
int ToolbarView::buttonAt(QPoint pos) const {
  for (int i = 1; i <= static_cast<int>(model_.Buttons.size()); ++i)
    if (model_.Button(i).Visible && buttonRect(i).contains(pos)) return i;
  return 0;
}

void ToolbarView::setFocusMark(int index) {
  if (index == focusMark_) return;
  focusMark_ = index;
  update();
}

void ToolbarView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 1; i <= static_cast<int>(drawn_.size()); ++i) {
    const ToolbarButton& b = drawn_[static_cast<std::size_t>(i - 1)];
    if (!b.Visible || b.Image.empty()) continue;
    QRect r = buttonRect(i).adjusted(2, 2, -2, -2);
    // A pressed button, or one held under the mouse, is drawn 1 px right and 2 px down.
    if (b.Pressed || i == held_) r.translate(1, 2);
    QPixmap pic = art_.picture(b.Image, r.size());
    // With showMarks a disabled card is drawn marked for exchange; without it, the card is only
    // faded.
    if (!b.Enabled && showMarks) {
      paintMarkedCard(p, r, pic);
    } else {
      if (!b.Enabled) p.setOpacity(0.45);
      p.drawPixmap(r.topLeft(), pic);
      p.setOpacity(1.0);
    }
    if (i == focusMark_) paintFocusMark(p, r);
  }
}

// The gold of the focus ring, as a band over the card's edge: the picture
// fills its button but for a two-pixel margin, and the band must read at a
// glance against the white border of a card.
void ToolbarView::paintFocusMark(QPainter& p, const QRect& card) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const QRectF edge = QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(kFocusColour, 4));
  p.drawRoundedRect(edge, 5, 5);
  p.setPen(QPen(kFocusColour.darker(170), 1));
  p.drawRoundedRect(edge.adjusted(-1.5, -1.5, 1.5, 1.5), 6.5, 6.5);
  p.drawRoundedRect(edge.adjusted(2.5, 2.5, -2.5, -2.5), 3.5, 3.5);
  p.restore();
}

// A card marked for exchange: faded into the felt under a burgundy sash
// that reads "TROCA", so the marks show at a glance across the hand.
void ToolbarView::paintMarkedCard(QPainter& p, const QRect& r, const QPixmap& pic) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(0.5);
  p.drawPixmap(r.topLeft(), pic);
  p.setOpacity(1.0);
  const QRectF card = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor(0xF2, 0xCE, 0x4A), 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

  // The sash is at least 14 px tall, or 17% of the card, and reaches a pixel past the card's left
  // side and two past its right.
  const qreal h = std::max(14.0, r.height() * 0.17);
  const QRectF sash(r.left() - 1, r.center().y() - h / 2, r.width() + 3, h);
  QLinearGradient wine(sash.topLeft(), sash.bottomLeft());
  wine.setColorAt(0, QColor(0xA8, 0x22, 0x36));
  wine.setColorAt(1, QColor(0x5E, 0x0A, 0x18));
  p.setPen(QPen(QColor(0x2E, 0x04, 0x0A), 1));
  p.setBrush(wine);
  p.drawRoundedRect(sash, 2, 2);
  p.setPen(QPen(QColor(0xF2, 0xCE, 0x4A), 0.8));
  p.drawLine(QPointF(sash.left() + 2, sash.top() + 2), QPointF(sash.right() - 2, sash.top() + 2));
  p.drawLine(QPointF(sash.left() + 2, sash.bottom() - 2),
             QPointF(sash.right() - 2, sash.bottom() - 2));
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(static_cast<int>(h * 0.62));
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  p.setFont(f);
  p.setPen(QColor(0xFF, 0xF6, 0xDC));
  p.drawText(sash, Qt::AlignCenter, QStringLiteral("TROCA"));
  p.restore();
}

void ToolbarView::mousePressEvent(QMouseEvent* e) {
  // The mouse-down callback hears every button, even while the toolbar is disabled; only a left
  // press on an enabled button is held.
  if (onMouseDown) onMouseDown(*e);
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  const int index = buttonAt(e->position().toPoint());
  if (index > 0 && model_.Button(index).Enabled) {
    held_ = index;
    update();
  }
}

void ToolbarView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || held_ == 0) return;
  const int index = held_;
  // held_ is cleared before the checks so that a failed click still lets the button come back up;
  // the size check covers buttons removed while the mouse was held.
  held_ = 0;
  update();
  // A click is a press and a release on the same button, still enabled.
  if (buttonAt(e->position().toPoint()) == index && index <= static_cast<int>(model_.Buttons.size()) &&
      model_.Button(index).Enabled && onButtonClick) {
    onButtonClick(index);
  }
}

}  // namespace poker::ui

namespace poker::ui {

QRect FrameView::decorationRect() const {
  // No decoration key, no rectangle.
  if (decoration.empty()) return {};
  std::vector<QRect> obstacles;
  // Visible direct children other than labels and focus rings are obstacles, each padded by 4 px.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QLabel*>(child) && !qobject_cast<FocusRing*>(child) &&
        child->isVisibleTo(this))
      obstacles.push_back(child->geometry().adjusted(-4, -4, 4, 4));
  // The largest square at the right end that clears them: centred if it
  // can be, else tucked under the rim.
  for (int side = std::min(height() - 10, 64); side >= 18; --side) {
    // For each size the centred position is tried first, then 5 px from the top. With a height of
    // 80 the first try is a side of 64 at top 8, then at 5; sizes shrink to 18, and then an empty
    // rectangle means no decoration.
    for (int top : {(height() - side) / 2, 5}) {
      const QRect r(width() - side - 8, top, side, side);
      if (std::none_of(obstacles.begin(), obstacles.end(),
                       [&r](const QRect& o) { return o.intersects(r); }))
        return r;
    }
  }
  return {};
}

void FrameView::paintEvent(QPaintEvent* e) {
  // Without panel the frame paints as a plain QFrame, with no felt and no decoration.
  if (!panel) {
    QFrame::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  QLinearGradient felt(r.topLeft(), r.bottomLeft());
  felt.setColorAt(0, kTableColour.darker(135));
  felt.setColorAt(1, kTableColour.darker(115));
  p.setBrush(felt);
  p.setPen(QPen(QColor(0xd8, 0xb4, 0x4a), 1.5));
  p.drawRoundedRect(r, 6, 6);
  p.setPen(QPen(QColor(0x6d, 0x53, 0x12), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
  if (const QRect d = decorationRect(); !d.isEmpty()) p.drawPixmap(d.topLeft(), art_.picture(decoration, d.size()));
}

void FrameView::mousePressEvent(QMouseEvent* e) {
  // With a handler the press is accepted, so it does not reach the parent as well.
  if (onMouseDown) {
    onMouseDown(*e);
    e->accept();
    return;
  }
  QFrame::mousePressEvent(e);
}

}  // namespace poker::ui
