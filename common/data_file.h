#ifndef DATA_FILE_H
#define DATA_FILE_H

#include <QFile>
#include <QString>

// Opening the data files of the data root for reading. The files come from USB sticks and
// hand edits: a FIFO or a device in a file's place would hold whoever opens it. Any
// thread.
namespace DataFile {

// Opens `path` into `file` when it is a regular file (a link to one is followed), without
// waiting on it. Nothing else is opened at all, and a file that something else replaces
// while it is opened is let go. On failure `why` says why and `file` stays closed.
bool open(QFile &file, const QString &path, QString *why, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// Whether `path` is a regular file that opens for reading (as open() takes it).
bool isReadable(const QString &path);

// What stands at a path, a link followed to its end: nothing that can be reached, a
// regular file, or something else (a FIFO, a device, a folder).
enum class Kind { Absent, Regular, Other };
Kind kindOf(const QString &path);

} // namespace DataFile

#endif // DATA_FILE_H
