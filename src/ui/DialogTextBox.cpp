#include "ui/DialogTextBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace poker::ui {

namespace {

int codePoints(QStringView s) {
  int n = 0;
  for (qsizetype i = 0; i < s.size(); ++i, ++n)
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
  return n;
}

// The first n code points of s.
QStringView firstCodePoints(QStringView s, int n) {
  qsizetype i = 0;
  for (; i < s.size() && n > 0; ++i, --n)
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
  return s.first(i);
}

// A key that changes the text: one that types, erases, pastes or cuts.
bool edits(const QKeyEvent& e) {
  if (e.matches(QKeySequence::Paste) || e.matches(QKeySequence::Cut)) return true;
  if (e.key() == Qt::Key_Backspace || e.key() == Qt::Key_Delete) return true;
  const QString t = e.text();
  return !t.isEmpty() && t[0].isPrint();
}

}  // namespace

DialogTextBox::DialogTextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { unedited_ = false; });
}

void DialogTextBox::setGivenText(const QString& text) {
  setText(text);
  unedited_ = true;
}

void DialogTextBox::fitToLimit(const QString& before) {
  const QString now = text();
  if (limit_ <= 0 || codePoints(now) <= limit_) return;
  // The edit replaced before[a, before.size() - b) with now[a, now.size() - b).
  qsizetype a = 0;
  const qsizetype shorter = std::min(before.size(), now.size());
  while (a < shorter && before[a] == now[a]) ++a;
  qsizetype b = 0;
  while (b < shorter - a && before[before.size() - 1 - b] == now[now.size() - 1 - b]) ++b;
  // Never split a character in two.
  if (a > 0 && now[a - 1].isHighSurrogate()) --a;
  if (b > 0 && now[now.size() - b].isLowSurrogate()) --b;
  const QStringView head = QStringView(now).first(a);
  const QStringView tail = QStringView(now).last(b);
  const QStringView inserted = QStringView(now).sliced(a, now.size() - a - b);
  const int room = std::max(0, limit_ - codePoints(head) - codePoints(tail));
  const QStringView kept = firstCodePoints(inserted, room);
  setText(head.toString() + kept.toString() + tail.toString());
  setCursorPosition(static_cast<int>(a + kept.size()));
}

void DialogTextBox::replaceIfUnedited() {
  if (replaceUntilEdited_ && unedited_) selectAll();
}

void DialogTextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (e->reason() != Qt::MouseFocusReason) selectAll();
}

void DialogTextBox::keyPressEvent(QKeyEvent* e) {
  if (edits(*e)) replaceIfUnedited();
  QLineEdit::keyPressEvent(e);
}

void DialogTextBox::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty() || !e->preeditString().isEmpty()) replaceIfUnedited();
  QLineEdit::inputMethodEvent(e);
}

void DialogTextBox::showEvent(QShowEvent* e) {
  QLineEdit::showEvent(e);
  // Each opening of the window starts from the text the game gave it.
  unedited_ = true;
}

}  // namespace poker::ui
