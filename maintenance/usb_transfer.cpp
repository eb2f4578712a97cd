#include "usb_transfer.h"

#include "command_runner.h"
#include "settings.h"
#include "xml_guard.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
// The signal descriptors, the largest XML file of the data folders, stay well below this.
constexpr qint64 kLargestXmlFile = 16 * 1024 * 1024;
const QString kTrialOption = QStringLiteral("--check");
// The display program answers the trial option with one short line, its name and version.
constexpr int kTrialAnswerLimit = 256;
QByteArray trialAnswerStart()
{
    return UsbTransfer::kProgramName.toLatin1() + ' ';
}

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

// What an ELF executable runs on: its class, byte order and machine, as the header's
// bytes give them. Empty when the file does not start with the header of an executable
// (fixed or position-independent).
QByteArray executableIdentity(QIODevice &file)
{
    const QByteArray header = file.read(EI_NIDENT + 4);
    if (header.size() < EI_NIDENT + 4 || !header.startsWith(ELFMAG))
        return {};
    const bool littleEndian = header[EI_DATA] == ELFDATA2LSB;
    const auto byte = [&header](int at) { return quint16(uchar(header[at])); };
    const quint16 type = littleEndian ? byte(EI_NIDENT) | byte(EI_NIDENT + 1) << 8
                                      : byte(EI_NIDENT) << 8 | byte(EI_NIDENT + 1);
    if (type != ET_EXEC && type != ET_DYN)
        return {};
    return header.mid(EI_CLASS, 2) + header.mid(EI_NIDENT + 2, 2);
}

// The new program must run where the running one runs: a file of any other kind (an
// empty or shortened file, a script, zeros) is refused before anything is copied.
bool runsHere(QFile &program, QString *error)
{
    QFile running(QStringLiteral("/proc/self/exe"));
    const QByteArray wanted = running.open(QIODevice::ReadOnly) ? executableIdentity(running) : QByteArray();
    const QByteArray offered = executableIdentity(program);
    if (wanted.isEmpty() || offered != wanted || !program.seek(0)) {
        *error = program.fileName() + QStringLiteral(": not a program for this display");
        return false;
    }
    return true;
}

// The one name of the new program's copy: hidden, beside the installed program.
QString copyName(const QString &target)
{
    const QFileInfo installed(target);
    return installed.absolutePath() + QStringLiteral("/.") + installed.fileName() + QStringLiteral(".new");
}

// The new program's copy, made beside the installed one under one fixed name, so that a
// copy cut short by a power cut is found and removed at the next start; removed again
// here unless it was renamed into its place. Unlike a QTemporaryFile it lets go of its
// file when closed, so that the copy can run.
class ProgramCopy
{
public:
    explicit ProgramCopy(const QString &target) : m_name(copyName(target)) {}
    ~ProgramCopy()
    {
        m_file.close();
        if (m_created)
            QFile::remove(m_name);
    }
    ProgramCopy(const ProgramCopy &) = delete;
    ProgramCopy &operator=(const ProgramCopy &) = delete;

    // Whatever has the copy's name is replaced, never written through: a link there
    // could name any file.
    bool open(QString *error)
    {
        const QByteArray name = QFile::encodeName(m_name);
        ::unlink(name.constData());
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            *error = m_name + QStringLiteral(": ") + systemError();
            return false;
        }
        m_created = true;
        m_file.setFileName(m_name);
        return m_file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle);
    }
    QFile &file() { return m_file; }
    const QString &name() const { return m_name; }

    // rename() replaces the old program in one step; QFile::rename would refuse to.
    bool renameTo(const QString &target, QString *error)
    {
        if (::rename(QFile::encodeName(m_name).constData(), QFile::encodeName(target).constData()) != 0) {
            *error = target + QStringLiteral(": ") + systemError();
            return false;
        }
        m_created = false;
        return true;
    }

private:
    QString m_name;
    QFile m_file;
    bool m_created = false;
};

// The copy must start: its libraries load and it answers as the display program does,
// with one line "ZEL_DDU_LU <version>", touching nothing.
bool passesTrial(const QString &copy, QString *error)
{
    const CommandRunner::Result trial = CommandRunner::runForOutput(
        copy, {kTrialOption}, kTrialAnswerLimit, DduSettings::trialLimitMs(), CommandRunner::Environment::Plain);
    if (!trial.ok) {
        *error = QStringLiteral("trial run failed: ") + trial.error;
        return false;
    }
    const QByteArray &answer = trial.output;
    if (!answer.startsWith(trialAnswerStart()) || !answer.endsWith('\n') || answer.count('\n') != 1) {
        *error = QStringLiteral("trial run failed: it did not answer with one line \"%1<version>\"")
                     .arg(QString::fromLatin1(trialAnswerStart()));
        return false;
    }
    return true;
}

// Writes all of `size` bytes: a device that took only part of a chunk is asked for the
// rest, so that a full device says why in its own error text.
bool writeAll(QIODevice &out, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = writeChunk(out, data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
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
        if (!writeAll(out, chunk.constData(), got)) {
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

// Writes out what the file holds back. A file that wrote part of its buffer before the
// device filled up has no error text of its own ("Unknown error"): the system's is taken.
bool flushed(QFileDevice &out, QString *error)
{
    errno = 0;
    if (out.flush() && out.error() == QFileDevice::NoError)
        return true;
    *error = QStringLiteral("flush failed: ") + (errno != 0 ? systemError() : out.errorString());
    return false;
}

// Writes, flushes to the device and checks the copy before anything takes its place.
bool writeVerifiedCopy(QFile &source, QFile &copy, const QString &copyName, QString *error)
{
    if (!copyContents(source, copy, error) || !flushed(copy, error))
        return false;
    if (::fsync(copy.handle()) != 0) {
        *error = QStringLiteral("flush failed: ") + systemError();
        return false;
    }
    QFile written(copyName);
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
    if (!copyContents(in, out, error) || !flushed(out, error)) {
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

void removeUnfinishedCopies(const QString &target)
{
    const QFileInfo copy(copyName(target));
    const QDir folder = copy.absoluteDir();
    // Earlier releases gave each copy a random ending.
    const QStringList names = folder.entryList({copy.fileName(), copy.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (QFile::remove(folder.filePath(name)))
            qDebug().noquote() << "Unfinished program copy removed:" << folder.filePath(name);
    }
}

bool isRealDirectoryBelow(const QString &root, const QString &relative)
{
    QString path = root;
    for (const QString &name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(name);
        if (name == QLatin1String("..") || entryType(path) != S_IFDIR)
            return false;
    }
    return true;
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
    if (!runsHere(in, error))
        return false;
    ProgramCopy copy(target);
    if (!copy.open(error) || !writeVerifiedCopy(in, copy.file(), copy.name(), error))
        return false;
    const QFile::Permissions mode755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (!copy.file().setPermissions(mode755)) {
        *error = QStringLiteral("mode not set: ") + copy.file().errorString();
        return false;
    }
    // A file open for writing cannot be run.
    copy.file().close();
    return passesTrial(copy.name(), error) && copy.renameTo(target, error);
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
