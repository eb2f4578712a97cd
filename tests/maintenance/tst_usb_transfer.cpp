// Installing the program and merging data folders from a stick: complete files only,
// nothing but regular files and well-formed XML, the old file kept on any failure.
#include "usb_transfer.h"

#include "ddu_test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A device that takes `limit` bytes and then fails, as a full or pulled device does.
UsbTransfer::ChunkWriter failingAfter(qint64 limit)
{
    auto written = std::make_shared<qint64>(0);
    return [limit, written](QIODevice &out, const char *data, qint64 size) -> qint64 {
        const qint64 room = std::max<qint64>(limit - *written, 0);
        const qint64 taken = out.write(data, std::min(size, room));
        *written += std::max<qint64>(taken, 0);
        return taken < size ? -1 : taken;
    };
}

QByteArray programBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

} // namespace

class UsbTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UsbTransfer::setChunkWriter({}); }
    void installsACompleteExecutableCopy();
    void failedCopyKeepsTheOldProgram_data();
    void failedCopyKeepsTheOldProgram();
    void programMustBeARegularFile();
    void mergesRegularFilesAndWellFormedXmlOnly();
    void failedMergeKeepsTheOldFile();
};

void UsbTransferTest::installsACompleteExecutableCopy()
{
    QTemporaryDir stick, home;
    const QString source = stick.filePath("ZEL_DDU_LU");
    const QString target = home.filePath("ZEL_DDU_LU");
    writeFile(source, programBytes());
    writeFile(target, "old program");
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);

    QString error;
    QVERIFY2(UsbTransfer::installProgram(source, target, &error), qPrintable(error));
    QCOMPARE(contents(target), programBytes());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0755));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"ZEL_DDU_LU"});
}

void UsbTransferTest::failedCopyKeepsTheOldProgram_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::newRow("nothing written") << qint64(0);
    QTest::newRow("half-way") << qint64(100000);
    QTest::newRow("one byte short") << qint64(199999);
}

void UsbTransferTest::failedCopyKeepsTheOldProgram()
{
    QFETCH(qint64, limit);
    QTemporaryDir stick, home;
    const QString source = stick.filePath("ZEL_DDU_LU");
    const QString target = home.filePath("ZEL_DDU_LU");
    writeFile(source, programBytes());
    writeFile(target, "old program");
    UsbTransfer::setChunkWriter(failingAfter(limit));

    QString error;
    QVERIFY(!UsbTransfer::installProgram(source, target, &error));
    QVERIFY(error.startsWith("write failed"));
    QCOMPARE(contents(target), QByteArray("old program"));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"ZEL_DDU_LU"});
}

void UsbTransferTest::programMustBeARegularFile()
{
    QTemporaryDir stick, home;
    writeFile(home.filePath("secret"), "not for the program file");
    QVERIFY(QFile::link(home.filePath("secret"), stick.filePath("ZEL_DDU_LU")));
    writeFile(home.filePath("ZEL_DDU_LU"), "old program");

    QString error;
    QVERIFY(!UsbTransfer::installProgram(stick.filePath("ZEL_DDU_LU"), home.filePath("ZEL_DDU_LU"), &error));
    QVERIFY(error.endsWith("not a regular file"));
    QCOMPARE(contents(home.filePath("ZEL_DDU_LU")), QByteArray("old program"));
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
    QVERIFY(QFile::link(outside.filePath("passwd"), from + "/link.xml"));
    QVERIFY(QFile::link(outside.path(), from + "/linked_folder"));
    QCOMPARE(::mkfifo(QFile::encodeName(from + "/pipe").constData(), 0600), 0);
    writeFile(to + "/zel_port.xml", "<old/>");
    writeFile(to + "/broken.xml", "<kept/>");
    writeFile(to + "/DDU.xml", "<untouched/>");

    for (const char *name : {"broken.xml", "link.xml", "linked_folder", "pipe"})
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^File not installed: .*/%1 - ").arg(name)));
    QStringList skipped;
    QString error;
    QVERIFY2(UsbTransfer::mergeFolder(from, to, &skipped, &error), qPrintable(error));

    skipped.sort();
    QCOMPARE(skipped, (QStringList{from + "/broken.xml", from + "/link.xml", from + "/linked_folder", from + "/pipe"}));
    QCOMPARE(contents(to + "/zel_port.xml"), QByteArray("<ports><port/></ports>"));
    QCOMPARE(contents(to + "/broken.xml"), QByteArray("<kept/>"));
    QCOMPARE(contents(to + "/DDU.xml"), QByteArray("<untouched/>"));
    QCOMPARE(contents(to + "/notes.txt"), QByteArray("plain file"));
    QCOMPARE(contents(to + "/sets/1.xml"), QByteArray("<set/>"));
    for (const char *name : {"link.xml", "linked_folder", "pipe"})
        QVERIFY(!QFileInfo(to + "/" + name).exists() && !QFileInfo(to + "/" + name).isSymLink());
    QVERIFY(UsbTransfer::mergeFolder(stick.filePath("absent"), home.filePath("absent"), &skipped, &error));
    QVERIFY(!QFileInfo::exists(home.filePath("absent")));
}

void UsbTransferTest::failedMergeKeepsTheOldFile()
{
    QTemporaryDir stick, home;
    writeFile(stick.filePath("img/a.png"), QByteArray(5000, 'a'));
    writeFile(home.filePath("img/a.png"), "old picture");
    UsbTransfer::setChunkWriter(failingAfter(2000));

    QStringList skipped;
    QString error;
    QVERIFY(!UsbTransfer::mergeFolder(stick.filePath("img"), home.filePath("img"), &skipped, &error));
    QVERIFY(error.contains("a.png"));
    QCOMPARE(contents(home.filePath("img/a.png")), QByteArray("old picture"));
    QCOMPARE(QDir(home.filePath("img")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"a.png"});
}

DDU_TEST_MAIN(UsbTransferTest)
#include "tst_usb_transfer.moc"
