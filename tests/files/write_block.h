#ifndef WRITE_BLOCK_H
#define WRITE_BLOCK_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A data partition that takes no more writes, for as long as the object lives.
//  - FileSizeLimit: a full partition. Files may be created, but no file may grow past
//    `sizeLimit` bytes (RLIMIT_FSIZE; SIGXFSZ ignored, so the write fails with EFBIG).
//  - ReadOnlyFolder: nothing can be created, renamed or removed in `folder` (the
//    immutable flag for root, who passes any permission; the permissions otherwise).
class WriteBlock
{
public:
    enum Kind { FileSizeLimit, ReadOnlyFolder };

    WriteBlock(Kind kind, const QString &folder, rlim_t sizeLimit = 16)
        : m_kind(kind), m_folder(QFile::encodeName(folder))
    {
        if (kind == FileSizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_limit);
            rlimit tiny = m_limit;
            tiny.rlim_cur = sizeLimit;
            m_active = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
        } else if (geteuid() == 0) {
            m_active = setImmutable(true);
        } else {
            m_active = ::chmod(m_folder.constData(), 0555) == 0;
        }
    }
    ~WriteBlock() { lift(); }
    WriteBlock(const WriteBlock &) = delete;
    WriteBlock &operator=(const WriteBlock &) = delete;

    // False when this machine cannot make the block (the test then skips).
    bool isActive() const { return m_active; }

    // Takes the block away before the object ends; false if it was not in place or could
    // not be undone.
    bool lift()
    {
        if (!m_active)
            return false;
        m_active = false;
        if (m_kind == FileSizeLimit)
            return setrlimit(RLIMIT_FSIZE, &m_limit) == 0;
        if (geteuid() == 0)
            return setImmutable(false);
        return ::chmod(m_folder.constData(), 0755) == 0;
    }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    Kind m_kind;
    QByteArray m_folder;
    rlimit m_limit{};
    bool m_active = false;
};

#endif // WRITE_BLOCK_H
