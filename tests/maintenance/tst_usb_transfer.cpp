// Installing the program and merging data folders from a stick: complete files only,
// nothing but regular files and well-formed XML, the old file kept on any failure.
#include "usb_transfer.h"

#include "ddu_test_main.h"
#include "stick_program.h"
#include "../files/write_block.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates any missing parent folders first. QVERIFY and QCOMPARE return from this void helper on
// failure, so the calling test goes on with whatever was written.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the marker "<missing>" when the file cannot be opened. A file that is gone then fails a
// comparison against expected bytes instead of reading as empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A device that takes `limit` bytes and then fails, as a full or pulled device does.
UsbTransfer::ChunkWriter failingAfter(qint64 limit)
{
    // The counter sits in a shared_ptr so that every copy of the returned lambda counts against
    // the same total across all chunks of one transfer.
    auto written = std::make_shared<qint64>(0);
    return [limit, written](QIODevice &out, const char *data, qint64 size) -> qint64 {
        // Room never drops below zero. With limit 100000, 99000 already written and a 4096-byte
        // chunk, room is 1000, 1000 bytes are taken and -1 is returned; later chunks take nothing.
        const qint64 room = std::max<qint64>(limit - *written, 0);
        const qint64 taken = out.write(data, std::min(size, room));
        *written += std::max<qint64>(taken, 0);
        // Any short write, including a first chunk when limit is 0, reports -1 as a failed write.
        return taken < size ? -1 : taken;
    };
}

// Reports each chunk as written in full while one byte of it differs, as a faulty
// device or cable may.
UsbTransfer::ChunkWriter alteringByte()
{
    return [](QIODevice &out, const char *data, qint64 size) -> qint64 {
        QByteArray chunk(data, int(size));
        // Flips the lowest bit of the middle byte (byte 2048 of a 4096-byte chunk) but still
        // reports the full size. The fault is only caught by comparing the copy with the source.
        chunk[int(size / 2)] = char(chunk[int(size / 2)] ^ 0x01);
        return out.write(chunk) == size ? size : -1;
    };
}

// The display program as built: the one file that passes every check.
QByteArray programBytes()
{
    // Read once from the built program's path and reused for every row and test.
    static const QByteArray bytes = contents(QStringLiteral(DDU_PROGRAM));
    return bytes;
}

// The program's ELF header, marked as made for another machine.
QByteArray otherMachineProgram()
{
    QByteArray bytes = programBytes().left(64 * 1024);
    // Offset 18 in an ELF header is the low byte of e_machine. Flipping one bit gives a
    // well-formed header for a different machine type. The copy is cut to 64 KB, which is enough
    // for the header.
    bytes[18] = char(bytes[18] ^ 0x40);
    return bytes;
}

// A stick that holds `program` and a data root that holds the old program.
struct Update {
    // source and target are set before this body runs, since members are initialised in
    // declaration order and the two folders are declared first.
    explicit Update(const QByteArray &program)
    {
        writeFile(source, program);
        writeFile(target, "old program");
    }
    QTemporaryDir stick, home;
    // The stick file and the installed file share one name in two separate temporary folders.
    const QString source = stick.filePath("ZEL_DDU_LU");
    const QString target = home.filePath("ZEL_DDU_LU");
};

QStringList entries(const QString &folder)
{
    // Hidden entries are included so that a leftover hidden partial copy makes the listing differ
    // from the single expected name.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The test program run again as an installer, which the test kills as a power cut would:
// <program> install <copy|trial> <source> <target>. Cut in the copy, it stops after its
// first chunk and says "copying" on its error output; cut in the trial, the program on
// trial says "waiting: <pid>" there.
const char *const kInstallerMode = "install";

// Exit code 0 means the install succeeded, 1 means it failed. In "trial" mode no writer is
// replaced, and the program on trial announces itself.
int installAsChild(const QByteArray &cutIn, const QString &source, const QString &target)
{
    if (cutIn == "copy") {
        // Writes the first chunk, says "copying", then blocks forever in pause(). The parent's
        // SIGKILL therefore lands with a partial copy on disk; the return is never reached.
        UsbTransfer::setChunkWriter([](QIODevice &out, const char *data, qint64 size) {
            const qint64 written = out.write(data, size);
            std::fputs("copying\n", stderr);
            std::fflush(stderr);
            for (;;)
                ::pause();
            return written;
        });
    }
    QString error;
    return UsbTransfer::installProgram(source, target, &error) ? 0 : 1;
}

// What the process has written on its error output until it has said `line` or ended.
QByteArray errorOutputUntil(QProcess &process, const QByteArray &line)
{
    process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    // Stops once the line has been seen, or when no output arrives for 120 s or the process ends.
    // The final read picks up anything still buffered.
    while (!said.contains(line) && process.waitForReadyRead(120000))
        said += process.readAllStandardError();
    return said + process.readAllStandardError();
}

// A process that has ended, reaped or not.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // No stat file means the process has ended and been reaped.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The state letter follows ") " after the command name. The last ')' is used because the name
    // itself may contain one. 'Z' marks a process that has ended but is not yet reaped.
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

class UsbTransferTest : public QObject
{
    Q_OBJECT

private slots:
    // Restores the default writer after every test function so a failing or altering writer cannot
    // leak into the next one.
    void cleanup() { UsbTransfer::setChunkWriter({}); }
    void installsACompleteExecutableCopy();
    void failedCopyKeepsTheOldProgram_data();
    void failedCopyKeepsTheOldProgram();
    void onlyAProgramThatRunsHereIsInstalled_data();
    void onlyAProgramThatRunsHereIsInstalled();
    void programMustBeARegularFile();
    void cutUpdateLeavesOneProgramAfterTheStart_data();
    void cutUpdateLeavesOneProgramAfterTheStart();
    void mergesRegularFilesAndWellFormedXmlOnly();
    void failedMergeKeepsTheOldFile();
};

void UsbTransferTest::installsACompleteExecutableCopy()
{
    Update update(programBytes());
    const QString &source = update.source;
    const QString &target = update.target;
    // The stick file is not executable, yet the installed copy must be 0755, so the install sets
    // the mode itself.
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);

    QString error;
    QVERIFY2(UsbTransfer::installProgram(source, target, &error), qPrintable(error));
    QCOMPARE(contents(target), programBytes());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0755));
    // Only the program is left in the data root, with no temporary copy beside it.
    QCOMPARE(entries(update.home.path()), QStringList{"ZEL_DDU_LU"});
}

// A copy that ends short (a pulled stick, a full partition), or arrives altered although
// every write was reported complete.
void UsbTransferTest::failedCopyKeepsTheOldProgram_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing written") << "stops" << qint64(0) << "write failed";
    QTest::newRow("half-way") << "stops" << qint64(100000) << "write failed";
    // One byte short of the full size fails on the last chunk, after all but one byte were
    // accepted.
    QTest::newRow("one byte short") << "stops" << qint64(programBytes().size() - 1) << "write failed";
    QTest::newRow("a byte altered") << "alters" << qint64(-1) << "the copy differs from the file on the stick";
    // Uses the default writer and lets the 100000-byte file size block make the write fail. The
    // error must carry the EFBIG text.
    QTest::newRow("partition full") << "full" << qint64(100000)
                                    << "write failed: " + QString::fromLocal8Bit(std::strerror(EFBIG));
}

void UsbTransferTest::failedCopyKeepsTheOldProgram()
{
    QFETCH(QString, fault);
    QFETCH(qint64, limit);
    QFETCH(QString, error);
    Update update(programBytes());
    const QString &source = update.source;
    const QString &target = update.target;
    if (fault == "stops")
        UsbTransfer::setChunkWriter(failingAfter(limit));
    else if (fault == "alters")
        UsbTransfer::setChunkWriter(alteringByte());

    QString why;
    {
        // Built for every row but lifted for all faults except "full". Its scope ends before the
        // file checks below.
        WriteBlock full(WriteBlock::FileSizeLimit, update.home.path(), rlim_t(limit));
        if (fault != "full")
            full.lift();
        QVERIFY(!UsbTransfer::installProgram(source, target, &why));
    }
    // Passes when why begins with the expected text, which allows detail after it. Otherwise it
    // compares against error so the mismatch shows in the failure.
    QCOMPARE(why, why.startsWith(error) ? why : error);
    QCOMPARE(contents(target), QByteArray("old program"));
    QCOMPARE(entries(update.home.path()), QStringList{"ZEL_DDU_LU"});
}

// Nothing but an executable for this machine is copied, and nothing is installed that
// does not pass its own trial run.
void UsbTransferTest::onlyAProgramThatRunsHereIsInstalled_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("error");
    const QString notAProgram = "not a program for this display";
    // These four rows must be refused before any byte is copied; the last two are copied in full
    // and then fail their trial run.
    QTest::newRow("empty file") << QByteArray() << notAProgram;
    QTest::newRow("shell script") << QByteArray("#!/bin/sh\nexit 0\n") << notAProgram;
    QTest::newRow("zeros") << QByteArray(1024 * 1024, '\0') << notAProgram;
    QTest::newRow("another machine") << otherMachineProgram() << notAProgram;
    QTest::newRow("first 100 KB of the program") << programBytes().left(100 * 1024) << "trial run failed";
    QTest::newRow("program that fails its check") << contents("/bin/false") << "trial run failed";
}

void UsbTransferTest::onlyAProgramThatRunsHereIsInstalled()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, error);
    Update update(program);
    const QString &source = update.source;
    const QString &target = update.target;
    qint64 copied = 0;
    // Counts the bytes handed to the writer, to tell apart rejection before the copy and failure
    // after it.
    UsbTransfer::setChunkWriter([&copied](QIODevice &out, const char *data, qint64 size) {
        copied += size;
        return out.write(data, size);
    });

    QString why;
    QVERIFY(!UsbTransfer::installProgram(source, target, &why));
    QVERIFY2(why.contains(error), qPrintable(why));
    // For a truncated program or /bin/false the whole file was copied before the trial run failed.
    // Every other row copies nothing.
    QCOMPARE(copied, error == "trial run failed" ? program.size() : 0);
    QCOMPARE(contents(target), QByteArray("old program"));
    QCOMPARE(entries(update.home.path()), QStringList{"ZEL_DDU_LU"});
}

void UsbTransferTest::programMustBeARegularFile()
{
    QTemporaryDir stick, home;
    writeFile(home.filePath("secret"), "not for the program file");
    // The stick entry is a symlink to a file outside the stick, which must not be followed into
    // the program file.
    QVERIFY(QFile::link(home.filePath("secret"), stick.filePath("ZEL_DDU_LU")));
    writeFile(home.filePath("ZEL_DDU_LU"), "old program");

    QString error;
    QVERIFY(!UsbTransfer::installProgram(stick.filePath("ZEL_DDU_LU"), home.filePath("ZEL_DDU_LU"), &error));
    QVERIFY(error.endsWith("not a regular file"));
    QCOMPARE(contents(home.filePath("ZEL_DDU_LU")), QByteArray("old program"));
}

// The display killed during the copy or the trial run of a new program, then started
// again: only the old program is left, and the program on trial died with the display.
void UsbTransferTest::cutUpdateLeavesOneProgramAfterTheStart_data()
{
    QTest::addColumn<QByteArray>("cutIn");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("copy") << QByteArray("copy") << programBytes() << QByteArray("copying\n");
    QTest::newRow("trial") << QByteArray("trial") << stickProgram("ZEL_DDU_LU 1.0\n", 200) << QByteArray("waiting: ");
}

void UsbTransferTest::cutUpdateLeavesOneProgramAfterTheStart()
{
    QFETCH(QByteArray, cutIn);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, said);
    Update update(program);
    const QString &source = update.source;
    const QString &target = update.target;
    // A hidden copy named like one from an earlier release must be removed. "ZEL_DDU_LU.new" is a
    // plain file, not a copy, and must survive.
    writeFile(update.home.filePath(".ZEL_DDU_LU.new.x3Fq9Z"), "copy left by an earlier release");
    writeFile(update.home.filePath("ZEL_DDU_LU.new"), "not a copy");

    QProcess installer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The trial waits for the cut, however slow this machine is.
    environment.insert("DDU_TRIAL_LIMIT_MS", "600000");
    installer.setProcessEnvironment(environment);
    // Reruns this test binary in installer mode, handled at the start of main.
    installer.start(QCoreApplication::applicationFilePath(),
                    {kInstallerMode, QString::fromLatin1(cutIn), source, target});
    const QByteArray errorOutput = errorOutputUntil(installer, said);
    QVERIFY2(errorOutput.contains(said), errorOutput.constData());
    // SIGKILL gives the installer no chance to clean up, as with a power cut.
    QCOMPARE(::kill(pid_t(installer.processId()), SIGKILL), 0);
    QVERIFY(installer.waitForFinished());
    QCOMPARE(installer.exitStatus(), QProcess::CrashExit);
    // At the moment of the kill a hidden partial copy with exactly this name exists.
    QVERIFY(entries(update.home.path()).contains(".ZEL_DDU_LU.new"));
    if (cutIn == "trial") {
        // The pid is the text after "waiting: " up to the end of that line.
        const qint64 onTrial = errorOutput.mid(errorOutput.indexOf(said) + said.size()).split('\n').first().toLongLong();
        QVERIFY(onTrial > 0);
        // The program on trial must die with the killed installer. A zombie counts as ended
        // because this process is not its parent and cannot reap it.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(onTrial), 120000);
    }

    // Run as the display does at its next start, after the cut.
    UsbTransfer::removeUnfinishedCopies(target);

    // Both hidden copies are gone; the old program and the unrelated ".new" file remain.
    QCOMPARE(entries(update.home.path()), (QStringList{"ZEL_DDU_LU", "ZEL_DDU_LU.new"}));
    QCOMPARE(contents(target), QByteArray("old program"));
}

void UsbTransferTest::mergesRegularFilesAndWellFormedXmlOnly()
{
    QTemporaryDir stick, home, outside;
    const QString from = stick.filePath("master");
    const QString to = home.filePath("master");
    writeFile(from + "/zel_port.xml", "<ports><port/></ports>");
    writeFile(from + "/broken.xml", "<ports><port></ports>");
    writeFile(from + "/notes.txt", "plain file");
    writeFile(from + "/sets/1.xml", "<set/>");
    writeFile(outside.filePath("passwd"), "outside the stick");
    // Both links point outside the stick: one to a file, one to a folder.
    QVERIFY(QFile::link(outside.filePath("passwd"), from + "/link.xml"));
    QVERIFY(QFile::link(outside.path(), from + "/linked_folder"));
    QCOMPARE(::mkfifo(QFile::encodeName(from + "/pipe").constData(), 0600), 0);
    writeFile(to + "/zel_port.xml", "<old/>");
    writeFile(to + "/broken.xml", "<kept/>");
    writeFile(to + "/DDU.xml", "<untouched/>");

    // QTest fails the test if any of these debug lines is not logged, so each skipped entry must
    // be reported in this form.
    for (const char *name : {"broken.xml", "link.xml", "linked_folder", "pipe"})
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^File not installed: .*/%1 - ").arg(name)));
    QStringList skipped;
    QString error;
    QVERIFY2(UsbTransfer::mergeFolder(from, to, &skipped, &error), qPrintable(error));

    // Sorted because the merge order of entries is not fixed.
    skipped.sort();
    QCOMPARE(skipped, (QStringList{from + "/broken.xml", from + "/link.xml", from + "/linked_folder", from + "/pipe"}));
    QCOMPARE(contents(to + "/zel_port.xml"), QByteArray("<ports><port/></ports>"));
    // Malformed XML is skipped and the old file stays. DDU.xml, which is absent from the stick, is
    // left untouched.
    QCOMPARE(contents(to + "/broken.xml"), QByteArray("<kept/>"));
    QCOMPARE(contents(to + "/DDU.xml"), QByteArray("<untouched/>"));
    QCOMPARE(contents(to + "/notes.txt"), QByteArray("plain file"));
    QCOMPARE(contents(to + "/sets/1.xml"), QByteArray("<set/>"));
    for (const char *name : {"link.xml", "linked_folder", "pipe"})
        QVERIFY(!QFileInfo(to + "/" + name).exists() && !QFileInfo(to + "/" + name).isSymLink());
    // A missing source folder counts as success and creates no target folder.
    QVERIFY(UsbTransfer::mergeFolder(stick.filePath("absent"), home.filePath("absent"), &skipped, &error));
    QVERIFY(!QFileInfo::exists(home.filePath("absent")));
}

void UsbTransferTest::failedMergeKeepsTheOldFile()
{
    QTemporaryDir stick, home;
    writeFile(stick.filePath("img/a.png"), QByteArray(5000, 'a'));
    writeFile(home.filePath("img/a.png"), "old picture");
    // Fails after 2000 of the 5000 bytes, in the middle of the only file.
    UsbTransfer::setChunkWriter(failingAfter(2000));

    QStringList skipped;
    QString error;
    QVERIFY(!UsbTransfer::mergeFolder(stick.filePath("img"), home.filePath("img"), &skipped, &error));
    QVERIFY(error.contains("a.png"));
    QCOMPARE(contents(home.filePath("img/a.png")), QByteArray("old picture"));
    // No partial or temporary file is left beside the old picture.
    QCOMPARE(QDir(home.filePath("img")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"a.png"});
}

int main(int argc, char *argv[])
{
    // Exits with 2 without running any test when the environment check fails.
    if (!dduTestEnvironmentReady())
        return 2;
    // Five arguments starting with "install" mark the child started by
    // cutUpdateLeavesOneProgramAfterTheStart. It needs only a core application.
    if (argc == 5 && std::strcmp(argv[1], kInstallerMode) == 0) {
        QCoreApplication app(argc, argv);
        return installAsChild(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    // The test run itself uses a full QApplication.
    QApplication app(argc, argv);
    UsbTransferTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_usb_transfer.moc"
