#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace poker {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

std::string QtCommonDialogs::askSaveFile(const std::string& title, const std::string& filter) {
  // A name typed without an ending gets the saved game's own, so the load
  // window's filter finds it again.
  QFileDialog dialog(QApplication::activeWindow(), q(title), QString(), q(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pokervora"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst().toStdString();
}

std::string QtCommonDialogs::askOpenFile(const std::string& title, const std::string& filter) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), q(title), QString(), q(filter))
      .toStdString();
}

void QtCommonDialogs::showMessage(const std::string& title, const std::string& text) {
  // Messages quote paths and the text of files: shown as they are, never as markup.
  QMessageBox box(QMessageBox::Warning, q(title), q(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace poker
