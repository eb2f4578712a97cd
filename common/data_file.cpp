#include "data_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DataFile {

namespace {

QString reasonOfErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What stands at `name`, a link followed to its end; `why` says why it is no regular file.
Kind statKind(const QByteArray &name, struct stat *st, QString *why)
{
    if (::stat(name.constData(), st) != 0) {
        *why = reasonOfErrno();
        return Kind::Absent;
    }
    if (!S_ISREG(st->st_mode)) {
        *why = QStringLiteral("not a regular file");
        return Kind::Other;
    }
    return Kind::Regular;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool open(QFile &file, const QString &path, QString *why, QIODevice::OpenMode mode)
{
    // Some devices act on being opened: only what is a regular file is opened at all.
    const QByteArray name = QFile::encodeName(path);
    struct stat named;
    if (statKind(name, &named, why) != Kind::Regular)
        return false;
    // Something else may take the file's place before the open: without O_NONBLOCK a FIFO
    // would wait for a writer that never comes, and what was opened is checked again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = reasonOfErrno();
        return false;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, named)) {
        ::close(fd);
        *why = QStringLiteral("replaced while it was opened");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *why = file.errorString();
        return false;
    }
    return true;
}

bool isReadable(const QString &path)
{
    QFile file;
    QString why;
    return open(file, path, &why);
}

Kind kindOf(const QString &path)
{
    struct stat st;
    QString why;
    return statKind(QFile::encodeName(path), &st, &why);
}

} // namespace DataFile
