#include "usb_transfer.h"

#include "xml_guard.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
// The signal descriptors, the largest XML file of the data folders, stay well below this.
constexpr qint64 kLargestXmlFile = 16 * 1024 * 1024;

UsbTransfer::ChunkWriter &chunkWriter()
{
    static UsbTransfer::ChunkWriter writer;
    return writer;
}

qint64 writeChunk(QIODevice &out, const char *data, qint64 size)
{
    const UsbTransfer::ChunkWriter &writer = chunkWriter();
    return writer ? writer(out, data, size) : out.write(data, size);
}

// The kind of the entry itself; a link is reported as a link, never as what it names.
mode_t entryType(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & S_IFMT;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool copyContents(QIODevice &in, QIODevice &out, QString *error)
{
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0) {
            *error = QStringLiteral("read failed: ") + in.errorString();
            return false;
        }
        if (got == 0)
            return true;
        if (writeChunk(out, chunk.constData(), got) != got) {
            *error = QStringLiteral("write failed: ") + out.errorString();
            return false;
        }
    }
}

bool sameContents(QIODevice &a, QIODevice &b)
{
    for (;;) {
        const QByteArray left = a.read(kChunkSize);
        if (left != b.read(kChunkSize))
            return false;
        if (left.isEmpty())
            return true;
    }
}

// Writes, flushes to the device and checks the copy before anything takes its place.
bool writeVerifiedCopy(QFile &source, QFile &copy, QString *error)
{
    if (!copyContents(source, copy, error))
        return false;
    if (!copy.flush() || ::fsync(copy.handle()) != 0) {
        *error = QStringLiteral("flush failed: ") + systemError();
        return false;
    }
    QFile written(copy.fileName());
    if (!source.seek(0) || !written.open(QIODevice::ReadOnly) || !sameContents(source, written)) {
        *error = QStringLiteral("the copy differs from the file on the stick");
        return false;
    }
    return true;
}

// An XML file is installed only when the display's readers will take it: well-formed,
// within the size and depth every reader allows.
bool parsesAsXml(const QString &path)
{
    QByteArray content;
    QString why;
    if (XmlGuard::readFile(path, kLargestXmlFile, &content, &why) != XmlGuard::Status::Read)
        return false;
    QXmlStreamReader xml(content);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// One file of a data folder, through a temporary file that the commit renames.
bool installDataFile(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = source + QStringLiteral(": ") + in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = target + QStringLiteral(": ") + out.errorString();
        return false;
    }
    // QSaveFile's commit does not see a failed flush of its buffer (a full disk), so
    // the flush is checked before it.
    if (!copyContents(in, out, error) || !out.flush() || out.error() != QFileDevice::NoError) {
        if (error->isEmpty())
            *error = QStringLiteral("flush failed: ") + out.errorString();
        *error = target + QStringLiteral(": ") + *error;
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = target + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}

void skip(const QString &path, const char *reason, QStringList *skipped)
{
    qDebug().noquote() << "File not installed:" << path << "-" << reason;
    skipped->append(path);
}

bool mergeEntries(const QString &source, const QString &target, QStringList *skipped, QString *error)
{
    const QDir from(source);
    const QStringList names = from.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString path = from.filePath(name);
        const QString destination = QDir(target).filePath(name);
        switch (entryType(path)) {
        case S_IFDIR:
            if (!QDir().mkpath(destination)) {
                *error = destination + QStringLiteral(": folder not created");
                return false;
            }
            if (!mergeEntries(path, destination, skipped, error))
                return false;
            break;
        case S_IFREG:
            if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && !parsesAsXml(path))
                skip(path, "not well-formed XML", skipped);
            else if (!installDataFile(path, destination, error))
                return false;
            break;
        default:
            skip(path, "not a regular file", skipped);
            break;
        }
    }
    return true;
}

} // namespace

namespace UsbTransfer {

void setChunkWriter(ChunkWriter writer)
{
    chunkWriter() = std::move(writer);
}

bool isRealDirectory(const QString &path)
{
    return entryType(path) == S_IFDIR;
}

bool installProgram(const QString &source, const QString &target, QString *error)
{
    if (entryType(source) != S_IFREG) {
        *error = source + QStringLiteral(": not a regular file");
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = source + QStringLiteral(": ") + in.errorString();
        return false;
    }
    const QFileInfo installed(target);
    QTemporaryFile copy(installed.absolutePath() + QStringLiteral("/.") + installed.fileName()
                        + QStringLiteral(".new.XXXXXX"));
    if (!copy.open()) {
        *error = copy.fileTemplate() + QStringLiteral(": ") + copy.errorString();
        return false;
    }
    if (!writeVerifiedCopy(in, copy, error))
        return false;
    const QFile::Permissions mode755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (!copy.setPermissions(mode755)) {
        *error = QStringLiteral("mode not set: ") + copy.errorString();
        return false;
    }
    copy.close();
    // rename() replaces the old program in one step; QFile::rename would refuse to.
    if (::rename(QFile::encodeName(copy.fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0) {
        *error = target + QStringLiteral(": ") + systemError();
        return false;
    }
    copy.setAutoRemove(false);
    return true;
}

bool mergeFolder(const QString &source, const QString &target, QStringList *skipped, QString *error)
{
    switch (entryType(source)) {
    case 0:
        return true;
    case S_IFDIR:
        break;
    default:
        skip(source, "not a regular folder", skipped);
        return true;
    }
    if (!QDir().mkpath(target)) {
        *error = target + QStringLiteral(": folder not created");
        return false;
    }
    return mergeEntries(source, target, skipped, error);
}

} // namespace UsbTransfer
