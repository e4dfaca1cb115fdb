#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace poker {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Where the first file window opens: the player's documents folder, or his
// home folder when there is none. Never the folder the program started in,
// which may be its own files.
QString firstFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

// Runs a file window that starts in `folder` (the first folder when empty)
// and leaves in `folder` where the player ended: the chosen file's folder,
// or the folder shown when the window was cancelled.
std::string askFile(QFileDialog& dialog, QString& folder) {
  dialog.setDirectory(folder.isEmpty() ? firstFolder() : folder);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  const QString file = chosen ? dialog.selectedFiles().constFirst() : QString();
  folder = chosen ? QFileInfo(file).absolutePath() : dialog.directory().absolutePath();
  return file.toStdString();
}

}  // namespace

std::string QtCommonDialogs::askSaveFile(const std::string& title, const std::string& filter) {
  // A name typed without an ending gets the saved game's own, so the load
  // window's filter finds it again.
  QFileDialog dialog(QApplication::activeWindow(), q(title), QString(), q(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pokervora"));
  return askFile(dialog, lastFolder_);
}

std::string QtCommonDialogs::askOpenFile(const std::string& title, const std::string& filter) {
  QFileDialog dialog(QApplication::activeWindow(), q(title), QString(), q(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return askFile(dialog, lastFolder_);
}

void QtCommonDialogs::showMessage(const std::string& title, const std::string& text) {
  // Messages quote paths and the text of files: shown as they are, never as markup.
  QMessageBox box(QMessageBox::Warning, q(title), q(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace poker
