#include "platform/qt/QtFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/qt/PlainFile.h"

namespace poker {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

std::optional<std::string> QtFileStore::readText(const std::string& path, std::size_t maxBytes,
                                                 std::string& error) {
  const QFileInfo info(q(path));
  if (!info.exists()) {
    error = "o arquivo não existe";
    return std::nullopt;
  }
  if (info.isDir()) {
    error = "é uma pasta, não um arquivo";
    return std::nullopt;
  }
  // Devices and pipes could block or never end.
  if (!info.isFile()) {
    error = "não é um arquivo comum";
    return std::nullopt;
  }
  if (static_cast<std::size_t>(info.size()) > maxBytes) {
    error = "o arquivo é grande demais";
    return std::nullopt;
  }
  QFile file(q(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.error() == QFileDevice::PermissionsError || !info.isReadable()
                ? "sem permissão para ler o arquivo"
                : "não foi possível ler o arquivo (" + file.errorString().toStdString() + ")";
    return std::nullopt;
  }
  // Read one byte past the limit: a file that grew since it was measured is refused too.
  const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    error = "não foi possível ler o arquivo (" + file.errorString().toStdString() + ")";
    return std::nullopt;
  }
  if (static_cast<std::size_t>(bytes.size()) > maxBytes) {
    error = "o arquivo é grande demais";
    return std::nullopt;
  }
  return bytes.toStdString();
}

bool QtFileStore::writeTextAtomically(const std::string& path, const std::string& text,
                                      std::string& error) {
  const QFileInfo info(q(path));
  // The save renames a new file over the old one, or over a link's target:
  // only a regular file, or nothing yet, may be there.
  if (const QString odd = notAPlainFile(q(path)); !odd.isEmpty()) {
    error = odd.toStdString();
    return false;
  }
  if (!info.absoluteDir().exists()) {
    error = "a pasta " + info.absolutePath().toStdString() + " não existe";
    return false;
  }
  const QByteArray bytes = QByteArray::fromStdString(text);
  QSaveFile file(q(path));
  if (!file.open(QIODevice::WriteOnly)) {
    error = !QFileInfo(info.absolutePath()).isWritable()
                ? "sem permissão para gravar na pasta " + info.absolutePath().toStdString()
            : noRoomOnDisk(info.absolutePath(), bytes.size())
                ? "o disco está cheio"
                : "não foi possível criar o arquivo (" + file.errorString().toStdString() + ")";
    return false;
  }
  // Flushed before the commit: a commit whose buffered bytes found no room
  // still puts its empty file in place of the old one, and says it saved.
  if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
    // A full disk in the player's words, not the system's.
    const bool full = file.error() == QFileDevice::ResourceError ||
                      noRoomOnDisk(info.absolutePath(), bytes.size());
    error = full ? "o disco está cheio"
                 : "não foi possível gravar o arquivo (" + file.errorString().toStdString() + ")";
    file.cancelWriting();
    return false;
  }
  return true;
}

}  // namespace poker
