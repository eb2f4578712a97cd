#ifndef DATA_FILE_H
#define DATA_FILE_H

#include <QFile>
#include <QString>

// Opening the data files of the data root for reading. The files come from USB sticks and
// hand edits: a FIFO or a device in a file's place would hold whoever opens it. Any
// thread.
namespace DataFile {

// Opens `path` into `file` when it is a regular file (a link to one is followed), without
// waiting on it. On failure `why` says why and `file` stays closed.
bool open(QFile &file, const QString &path, QString *why, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// Whether `path` is a regular file that opens for reading (as open() takes it).
bool isReadable(const QString &path);

} // namespace DataFile

#endif // DATA_FILE_H
