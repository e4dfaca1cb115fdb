#include "ui/DialogView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace poker::ui {

namespace {

const QColor kCream(0xf4, 0xf1, 0xe4);
const QColor kGoldText(0xff, 0xd7, 0x5e);
const QColor kBrass(0xd8, 0xb4, 0x4a);

const char* const kTextBoxStyle =
    "QLineEdit { background: #fdf6dc; color: #2b1d05; border: 2px solid #b8902e;"
    " border-radius: 4px; padding: 0 4px; selection-background-color: #1a6802;"
    " selection-color: #fff6dc; }"
    "QLineEdit:focus { border-color: #f2ce4a; }";

}  // namespace

DialogView::DialogView(Game& game, Art& art, Form& form, const char* name,
                       std::function<void()> onUnload, QWidget* over)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      game_(game),
      art_(art),
      form_(form),
      onUnload_(std::move(onUnload)),
      guard_(this, over),
      binder_(this) {
  setObjectName(QString::fromLatin1(name));
  // Modal to the player, not in Qt's sense: Qt drops a close that the
  // window system sends to a window a modal one blocks, and the table's
  // close box must end the game at any moment. The guard keeps the table's
  // input away instead.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kTableColour);
  pal.setColor(QPalette::WindowText, kCream);
  setPalette(pal);
}

QWidget* DialogView::widgetOf(const Control& model) const { return binder_.widgetOf(model); }

QWidget* DialogView::parentFor(const Control& model) const {
  if (model.Container)
    if (QWidget* w = widgetOf(*model.Container)) return w;
  return const_cast<DialogView*>(this);
}

FrameView* DialogView::addFrame(const Frame& model) {
  auto* f = new FrameView(art_, parentFor(model));
  f->panel = true;
  binder_.bind(f, model);
  return f;
}

LabelView* DialogView::addLabel(const Label& model, LabelTone tone) {
  auto* l = new LabelView(parentFor(model));
  l->setTextFormat(Qt::PlainText);
  QPalette pal = l->palette();
  const QColor colour = tone == LabelTone::Text ? kCream : kGoldText;
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(130));
  l->setPalette(pal);
  QFont font = l->font();
  font.setBold(true);
  if (tone == LabelTone::Value) font.setPixelSize(std::max(12, px(model.Height) - 2));
  if (tone == LabelTone::Title) {
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    font.setPixelSize(std::max(12, px(model.Height) - 6));
  }
  l->setFont(font);
  binder_.bind(l, model);
  binder_.draw(model, [l, &model] {
    const QString t = text(model.Caption);
    if (l->text() != t) l->setText(t);
  });
  return l;
}

ButtonView* DialogView::addButton(CommandButton& model, std::function<void()> onClick) {
  auto* b = new ButtonView(parentFor(model));
  // A dialog's buttons take Qt's own focus: Tab reaches them, Space presses
  // them, and so does Enter where the window gives Enter a step of its own.
  b->setFocusPolicy(Qt::StrongFocus);
  binder_.bind(b, model);
  binder_.draw(model, [b, &model] {
    const QString t = text(model.Caption);
    if (b->text() != t) b->setText(t);
  });
  connect(b, &QPushButton::clicked, this, [this, onClick = std::move(onClick)] {
    if (!game_.closed()) game_.handle(onClick);
  });
  return b;
}

QLineEdit* DialogView::addTextBox(TextBox& model, bool password) {
  auto* edit = new DialogTextBox(parentFor(model));
  edit->setStyleSheet(QString::fromLatin1(kTextBoxStyle));
  edit->setLimit(model.MaxLength);
  if (password) {
    edit->setEchoMode(QLineEdit::Password);
    // Nobody adds to a text he cannot see.
    edit->setReplacedByFirstKey(true);
  }
  binder_.bind(edit, model);
  binder_.draw(model, [edit, &model] {
    const QString t = text(model.Text);
    if (edit->text() != t) edit->setGivenText(t);
  });
  // What the user types is the text box's text at once; the game reads it
  // when the window closes.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, &model] {
    game_.handle([&model, s = edit->text().toStdString()] { model.Text = s; });
  });
  return edit;
}

ToolbarView* DialogView::addToolbar(const Toolbar& model) {
  auto* t = new ToolbarView(art_, model, parentFor(model));
  binder_.bind(t, model);
  binder_.draw(model, [t] { t->sync(); });
  return t;
}

PictureView* DialogView::addPicture(const PictureBox& model) {
  auto* p = new PictureView(art_, parentFor(model));
  binder_.bind(p, model);
  binder_.draw(model, [p, &model] { p->setKey(model.Picture); });
  return p;
}

void DialogView::addRule(int left, int top, int width) { rules_.emplace_back(left, top, width, 1); }

void DialogView::render() {
  // A dialog that is not open has nothing to draw until it opens.
  if (!form_.Visible && !isVisible()) return;
  const QString caption = text(form_.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  const QSize client(px(form_.Width - kFrameWidth), px(form_.Height - kFrameHeight));
  if (client.isValid() && size() != client) setFixedSize(client);
  binder_.render();

  const bool show = form_.Visible && !game_.closed();
  if (show && !isVisible()) {
    guard_.show();
    activateWindow();
  } else if (!show && isVisible()) {
    guard_.hide(!game_.closed());
  }
}

void DialogView::closeEvent(QCloseEvent* e) {
  // The close box is the window's only way out: it runs the closing handler,
  // which hides the Form; the modal wait behind it then returns.
  if (form_.Visible && !game_.closed()) game_.handle(onUnload_);
  if (form_.Visible && !game_.closed()) {
    e->ignore();
    return;
  }
  e->accept();
}

bool DialogView::windowKey(const QKeyEvent& e) {
  if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
  if (e.key() != Qt::Key_Escape && !enter) return false;
  if (e.key() == Qt::Key_Escape || !enterStep_) {
    close();
    return true;
  }
  if (qobject_cast<QPushButton*>(QApplication::focusWidget())) return false;
  if (!e.isAutoRepeat() && !game_.closed()) game_.handle(enterStep_);
  return true;
}

bool DialogView::eventFilter(QObject* watched, QEvent* e) {
  // The keys are taken before the focused control sees them: a button
  // would press itself on Enter.
  if (e->type() == QEvent::KeyPress && windowKey(*static_cast<QKeyEvent*>(e))) return true;
  return QWidget::eventFilter(watched, e);
}

void DialogView::keyPressEvent(QKeyEvent* e) {
  if (!windowKey(*e)) QWidget::keyPressEvent(e);
}

void DialogView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient felt(QPointF(width() / 2.0, height() * 0.4), std::max(width(), height()) * 0.75);
  felt.setColorAt(0, kTableColour.lighter(118));
  felt.setColorAt(1, kTableColour.darker(145));
  p.fillRect(rect(), felt);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBrass, 2));
  p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
  p.setPen(QPen(QColor(0x6d, 0x53, 0x12), 1));
  p.drawRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5));
  for (const QRect& rule : rules_) {
    const qreal y = px(rule.top()) + 0.5;
    const qreal x0 = px(rule.left()), x1 = px(rule.left() + rule.width());
    QLinearGradient brass(x0, y, x1, y);
    brass.setColorAt(0, QColor(0xd8, 0xb4, 0x4a, 0));
    brass.setColorAt(0.5, kBrass);
    brass.setColorAt(1, QColor(0xd8, 0xb4, 0x4a, 0));
    p.setPen(QPen(QBrush(brass), 1.2));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
  }
}

}  // namespace poker::ui
