#include "platform/qt/PlainFile.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

namespace poker {

namespace {

// What a file's type is, with the rest of the clause; "" for a regular file.
QString kindOf(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("uma pasta, não um arquivo");
  if (S_ISFIFO(mode)) return QStringLiteral("um pipe (FIFO), não um arquivo comum");
  if (S_ISSOCK(mode)) return QStringLiteral("um socket, não um arquivo comum");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("um dispositivo, não um arquivo comum");
  return QStringLiteral("algo que não é um arquivo comum");
}

// Where a chain of links ends: the last path it names.
QString endOfLinks(const QString& path) {
  QString at = path;
  for (int hops = 0; hops < 40 && QFileInfo(at).isSymLink(); ++hops) {
    const QString next = QFileInfo(at).symLinkTarget();
    if (next.isEmpty() || next == at) break;
    at = next;
  }
  return at;
}

}  // namespace

QString notAPlainFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat here {};
  // Nothing there, or no way to see: opening it fails plainly, and whoever
  // opens it says why.
  if (::lstat(name.constData(), &here) != 0) return {};
  if (!S_ISLNK(here.st_mode)) {
    const QString kind = kindOf(here.st_mode);
    return kind.isEmpty() ? QString() : QStringLiteral("é ") + kind;
  }
  struct stat there {};
  if (::stat(name.constData(), &there) != 0) {
    const int why = errno;
    if (why == ELOOP) return QStringLiteral("é um link que leva de volta a si mesmo");
    const QString to = QStringLiteral("é um link para ") + endOfLinks(path);
    if (why == ENOENT) return to + QStringLiteral(", que não existe");
    return to + QStringLiteral(", que não se pode alcançar");
  }
  const QString kind = kindOf(there.st_mode);
  if (kind.isEmpty()) return {};
  return QStringLiteral("é um link para ") + endOfLinks(path) + QStringLiteral(", que é ") + kind;
}

bool noRoomOnDisk(const QString& folder, qint64 bytes) {
  const QStorageInfo disk(folder);
  return disk.isValid() && disk.bytesAvailable() < bytes;
}

}  // namespace poker
