#pragma once
// The files the program reads and writes by name are regular files or
// nothing yet. A FIFO would block its opener, a device would be replaced by a
// save that renames over it, a link would carry the write somewhere else:
// each is looked at before the file is opened, and left alone.
#include <QString>

namespace poker {

// Empty when `path` names a regular file (through any links) or nothing at
// all; otherwise what is there, in the player's words, as a clause that
// follows the path: "é um pipe (FIFO), não um arquivo comum", "é um link
// para /dev/zero, que é um dispositivo, não um arquivo comum".
QString notAPlainFile(const QString& path);

// True when the disk of `folder` has less than `bytes` left: asked after a
// write has failed, so that a full disk is said as such ("o disco está
// cheio") and not in the system's words, or as a denied access.
bool noRoomOnDisk(const QString& folder, qint64 bytes = 1);

}  // namespace poker
