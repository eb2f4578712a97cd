#ifndef ATOMIC_FILE_H
#define ATOMIC_FILE_H

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` as a whole: the bytes go to a temporary file
// beside it, which takes the file's place only once every byte has been written and
// flushed to the disk. A power cut, a full or read-only partition or a file-size limit
// therefore leaves the old file whole (or no file, if there was none) and gives false;
// `error` (when given) then says why. Every file the program writes from memory goes through here.
// The folder must exist. Any thread, one writer per path at a time.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

#endif // ATOMIC_FILE_H
