#include "ui/DialogTextBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

#include "shell/PlayerName.h"

namespace poker::ui {

namespace {

// A key that types its text, as the box's own handling would take it.
bool types(const QKeyEvent& e) {
  const QString t = e.text();
  return !t.isEmpty() && t[0].isPrint() &&
         !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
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
  // An edit tells of itself first by textEdited, before the selection and
  // the cursor move: what was noted until then is the box before the edit.
  connect(this, &QLineEdit::textEdited, this, [this] {
    unedited_ = false;
    fitToLimit();
  });
  connect(this, &QLineEdit::textChanged, this, &DialogTextBox::remember);
  connect(this, &QLineEdit::selectionChanged, this, &DialogTextBox::remember);
  connect(this, &QLineEdit::cursorPositionChanged, this, &DialogTextBox::remember);
}

void DialogTextBox::setGivenText(const QString& text) {
  setText(text);
  unedited_ = true;
}

void DialogTextBox::remember() {
  // An input method's edit moves the cursor before it tells of the edit:
  // the box is noted once the whole event is through.
  if (inInputMethodEvent_) return;
  before_ = text();
  selectedFrom_ = hasSelectedText() ? selectionStart() : cursorPosition();
  selectedTo_ = hasSelectedText() ? selectionEnd() : cursorPosition();
}

void DialogTextBox::fitToLimit() {
  const QString now = text();
  if (fitting_ || limit_ <= 0 || charCount(now) <= limit_) return;
  fitting_ = true;
  // The edit put now[from, to) in place of the selection, the cursor ending
  // after it; an edit of another shape (an input method's) keeps the start.
  qsizetype from = selectedFrom_;
  qsizetype to = cursorPosition();
  const QStringView was(before_);
  const bool replacedTheSelection =
      from <= to && now.size() - to == was.size() - selectedTo_ &&
      QStringView(now).first(from) == was.first(from) &&
      QStringView(now).sliced(to) == was.sliced(selectedTo_);
  if (!replacedTheSelection) {
    from = 0;
    to = now.size();
  }
  const qsizetype kept = fittingEnd(now, from, to, limit_);
  const QString before = before_;
  const qsizetype selectedFrom = selectedFrom_;
  const qsizetype selectedTo = selectedTo_;
  // A paste is a step of its own for undo: taken back whole, it is made
  // again with what fits, so that one undo takes back the insertion that
  // stayed. Typing and input methods never get here (their text is cut
  // before it goes in). A password box keeps no steps: an undo there
  // empties it.
  const bool undoable = echoMode() == QLineEdit::Normal;
  if (undoable) undo();
  if (undoable && replacedTheSelection && text() == before) {
    if (selectedTo > selectedFrom)
      setSelection(static_cast<int>(selectedFrom), static_cast<int>(selectedTo - selectedFrom));
    else
      setCursorPosition(static_cast<int>(selectedFrom));
    insert(now.sliced(from, kept - from));
  } else {
    // No undo step of its own: what does not fit is taken out.
    if (text() != now) redo();
    setSelection(static_cast<int>(kept), static_cast<int>(to - kept));
    del();
  }
  fitting_ = false;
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
  if (limit_ > 0 && types(*e)) {
    // Typed keys join one undo step: what does not fit is kept out before
    // it goes in, as taking it back would take the whole step with it.
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype to = hasSelectedText() ? selectionEnd() : cursorPosition();
    const QString t = e->text();
    const QString after = text().first(from) + t + text().sliced(to);
    const qsizetype kept = fittingEnd(after, from, from + t.size(), limit_);
    if (kept < from + t.size()) {
      e->accept();
      if (kept > from) insert(t.first(kept - from));
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

qsizetype DialogTextBox::commitThatFits(const QInputMethodEvent& e) const {
  const QString commit = e.commitString();
  if (limit_ <= 0 || commit.isEmpty()) return commit.size();
  // The commit replaces the selection, then the stretch the event names
  // around the cursor.
  QString after = text();
  qsizetype at = cursorPosition();
  if (hasSelectedText()) {
    at = selectionStart();
    after.remove(at, selectionLength());
  }
  at = std::clamp<qsizetype>(at + e.replacementStart(), 0, after.size());
  after.remove(at, std::min<qsizetype>(e.replacementLength(), after.size() - at));
  after.insert(at, commit);
  return fittingEnd(after, at, at + commit.size(), limit_) - at;
}

void DialogTextBox::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty() || !e->preeditString().isEmpty()) replaceIfUnedited();
  inInputMethodEvent_ = true;
  // As with typed keys, what does not fit of the committed text is kept out
  // before it goes in. The text still being composed is no part of the text
  // yet: it is shown whole.
  const qsizetype fits = commitThatFits(*e);
  if (fits < e->commitString().size()) {
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(e->commitString().first(fits), e->replacementStart(),
                        e->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
    e->setAccepted(cut.isAccepted());
  } else {
    QLineEdit::inputMethodEvent(e);
  }
  inInputMethodEvent_ = false;
  remember();
}

void DialogTextBox::showEvent(QShowEvent* e) {
  QLineEdit::showEvent(e);
  // Each opening of the window starts from the text the game gave it.
  unedited_ = true;
}

}  // namespace poker::ui
