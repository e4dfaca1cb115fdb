/*
 * Builds things that are not regular files (folders, FIFOs, sockets, device nodes, links and
 * chains of links) at a path. Each one comes with the message the game should print about it, and
 * any link target is made beside it as "alvo". stateOf takes a before-and-after snapshot of a path
 * and of its link's target, and PrintTo lets gtest show a mismatch in readable form. returnsWithin
 * runs the code under test on its own thread and keeps unblocking FIFOs until that code returns.
 * lockNamingThisProcess captures what a Qt lock file holds while this process holds it.
 */
#include "OddFiles.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cstring>
#include <future>
#include <thread>

namespace poker::testing {

namespace {

// Encodes the path in Qt's file-name encoding for the POSIX calls below.
QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Every link target is named "alvo" in the link's own folder, the same path the tests hand to
// `why`.
QString targetBeside(const QString& path) { return QFileInfo(path).absolutePath() + "/alvo"; }

bool makeFolder(const QString& path) { return QDir().mkpath(path); }
bool makeFifo(const QString& path) { return ::mkfifo(native(path).constData(), 0600) == 0; }

bool makeSocket(const QString& path) {
  const QByteArray name = native(path);
  sockaddr_un address{};
  // The zeroed address must keep a terminating zero after the name, so a name filling sun_path or
  // longer is refused rather than cut short.
  if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // The socket file stays when its socket is closed.
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

// The null device's numbers, made anew in the test's folder: a store that
// replaces it replaces only the test's own node.
bool makeDevice(const QString& path) {
  return ::mknod(native(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool linkTo(const QString& path, const QString& target) {
  return ::symlink(native(target).constData(), native(path).constData()) == 0;
}

// The && stops at a failed target, so no link is made to something that was never built.
std::function<bool(const QString&)> linkToOne(bool (*make)(const QString&)) {
  return [make](const QString& path) {
    return make(targetBeside(path)) && linkTo(path, targetBeside(path));
  };
}

std::function<std::string(const std::string&)> says(std::string text) {
  return [text](const std::string&) { return text; };
}

// For example, target "/t/alvo" and rest ", que não existe" give "é um link para /t/alvo, que não
// existe".
std::function<std::string(const std::string&)> linkSays(std::string rest) {
  return [rest](const std::string& target) { return "é um link para " + target + rest; };
}

}  // namespace

std::vector<OddFile> oddFiles() {
  return {
      {"a folder", makeFolder, says("é uma pasta, não um arquivo")},
      {"a FIFO", makeFifo, says("é um pipe (FIFO), não um arquivo comum")},
      {"a socket", makeSocket, says("é um socket, não um arquivo comum")},
      {"a device", makeDevice, says("é um dispositivo, não um arquivo comum")},
      {"a link to a folder", linkToOne(makeFolder), linkSays(", que é uma pasta, não um arquivo")},
      {"a link to a FIFO", linkToOne(makeFifo),
       linkSays(", que é um pipe (FIFO), não um arquivo comum")},
      {"a link to a link to a link to a FIFO",
       [](const QString& path) {
         const QString folder = QFileInfo(path).absolutePath();
         // Builds the chain from its far end: elo2 points to the FIFO, elo1 to elo2, and the path
         // to elo1; it stops at the first failure.
         return makeFifo(targetBeside(path)) && linkTo(folder + "/elo2", targetBeside(path)) &&
                linkTo(folder + "/elo1", folder + "/elo2") && linkTo(path, folder + "/elo1");
       },
       linkSays(", que é um pipe (FIFO), não um arquivo comum")},
      {"a link to a device", linkToOne(makeDevice),
       linkSays(", que é um dispositivo, não um arquivo comum")},
      {"a link to nothing", [](const QString& path) { return linkTo(path, targetBeside(path)); },
       linkSays(", que não existe")},
      {"a link to itself", [](const QString& path) { return linkTo(path, path); },
       [](const std::string&) { return std::string("é um link que leva de volta a si mesmo"); }},
  };
}

PathState stateOf(const QString& path) {
  PathState state;
  struct stat at {};
  // A missing path keeps the defaults (size -1), so "nothing there" equals itself and differs from
  // any file.
  if (::lstat(native(path).constData(), &at) != 0) return state;
  state.mode = at.st_mode;
  state.inode = at.st_ino;
  if (S_ISREG(at.st_mode)) state.size = at.st_size;
  if (S_ISLNK(at.st_mode)) {
    state.linkTarget = QFile::symLinkTarget(path).toStdString();
    struct stat target {};
    // stat follows the link, so a dangling or self-looping link leaves both target fields at zero.
    if (::stat(native(path).constData(), &target) == 0) {
      state.targetMode = target.st_mode;
      state.targetInode = target.st_ino;
    }
  }
  return state;
}

void PrintTo(const PathState& s, std::ostream* out) {
  *out << "mode " << std::oct << s.mode << std::dec << " inode " << s.inode << " size " << s.size;
  if (!s.linkTarget.empty())
    *out << ", a link to '" << s.linkTarget << "' (mode " << std::oct << s.targetMode << std::dec
         << " inode " << s.targetInode << ")";
}

bool returnsWithin(std::chrono::milliseconds limit, const QString& folder,
                   const std::function<void()>& call) {
  auto done = std::async(std::launch::async, call);
  // The result is decided by this first wait alone; the loop below runs either way.
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  // After the limit, polls every 10 ms and rescans the folder, since the call may move on to
  // another FIFO.
  while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    // Opened for reading and writing at once, a FIFO lets a blocked opener
    // through at either end; closed again, it reads as ended.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QByteArray path = native(it.next());
      struct stat at {};
      if (::stat(path.constData(), &at) != 0 || !S_ISFIFO(at.st_mode)) continue;
      const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  // get() rethrows anything the call threw, and leaves no thread running past this function.
  done.get();
  return inTime;
}

QByteArray lockNamingThisProcess(const QString& lock) {
  QLockFile writer(lock);
  // Taking the lock fails when a lock is already there, and the empty result says so.
  if (!writer.tryLock()) return {};
  QFile made(lock);
  // Reads the file while `writer` still holds it; the lock is let go and removed when `writer` is
  // destroyed at return.
  return made.open(QIODevice::ReadOnly) ? made.readAll() : QByteArray();
}

}  // namespace poker::testing
