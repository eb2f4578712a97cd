#ifndef PTY_LINE_H
#define PTY_LINE_H

#include <QByteArray>
#include <QString>

// One pseudo-terminal standing in for a device's serial line: the display opens the
// slave side (or a symlink to it) as its device, and the stand-in writes and reads the
// master side. Raw mode, so every byte passes untouched. Not thread-safe.
class PtyLine
{
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine &) = delete;
    PtyLine &operator=(const PtyLine &) = delete;

    // A non-empty link path becomes a symlink to the slave side (an existing symlink
    // there is replaced, any other file is left alone and fails).
    bool open(const QString &link = QString());
    void close();
    QString slavePath() const { return m_slavePath; }

    bool write(const QByteArray &bytes);
    // What the display wrote so far; waits up to `waitMs` for the first byte.
    QByteArray read(int waitMs);

private:
    int m_master = -1;
    QString m_slavePath;
    QString m_link;
};

#endif // PTY_LINE_H
