// Every reader of the program's data files against hostile files: nested 100 000 deep,
// unclosed, huge, with values outside their range, or no file at all but a FIFO or a
// device. Each is refused (or its bad rows and values dropped), quickly, without
// exhausting the stack and without waiting, and the defaults stay; a refused XML file is
// told in one debug line.

#include "access_codes.h"
#include "debug_lines.h"
#include "dds_details.h"
#include "equipment_settings.h"
#include "fault_globals.h"
#include "mvb_monitor.h"
#include "open_trace.h"
#include "signal_descriptor.h"
#include "store_lock.h"
#include "xml_guard.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Reader { Settings, PortTable, DdsRecords, FaultLog, SignalList, AccessFile };
// The readers of XML files with a size limit of their own.
const Reader kLimitedXmlReaders[] = {Settings, PortTable, DdsRecords, FaultLog};
const Reader kAllReaders[] = {Settings, PortTable, DdsRecords, FaultLog, SignalList, AccessFile};

const char *nameOf(Reader reader)
{
    const char *names[] = {"DDU.xml", "port table", "DDS file", "fault log", "signal descriptor", "access codes"};
    return names[reader];
}

constexpr int kUntouched = -7;

QByteArray deep(int levels)
{
    return "<r>" + QByteArray("<a>").repeated(levels) + "x" + QByteArray("</a>").repeated(levels) + "</r>";
}

QByteArray unclosed(int levels)
{
    return QByteArray("<a>").repeated(levels);
}

// A well-formed file of the reader's kind, padded past `bytes` with a comment.
QByteArray padded(const QByteArray &file, qint64 bytes)
{
    const int close = file.lastIndexOf("</");
    return file.left(close) + "<!--" + QByteArray(bytes, ' ') + "-->" + file.mid(close);
}

const QByteArray kSettingsFile = "<Table><Loco_Details><CAB>2</CAB><DDU>3</DDU></Loco_Details></Table>";
const QByteArray kPortFile = "<Ports><Port_Details><Port_No>3100</Port_No><Port_Type>0</Port_Type>"
                             "<Fun_Code>4</Fun_Code></Port_Details></Ports>";
const QByteArray kDdsFile = "<M><A_WAP_DDS><ProcessorName>FLG1</ProcessorName><R_TEXT>t</R_TEXT></A_WAP_DDS></M>";
const QByteArray kLogFile = "<SUBSYSTEM><Message><LocoType>1</LocoType></Message></SUBSYSTEM>";
const QByteArray kSignalFile = "<Signals><Signal><telegram_name>FLG1-3100</telegram_name>"
                               "<src_signal_name>Speed</src_signal_name><signal_type>WORD</signal_type>"
                               "<src_member_name>V</src_member_name><signal_address>3100</signal_address>"
                               "<byte_off>0</byte_off><bit_off>0</bit_off></Signal></Signals>";
const QByteArray kAccessFile = "maintenance=0417\nsettings=9921\n";

QByteArray wellFormed(Reader reader)
{
    const QByteArray files[] = {kSettingsFile, kPortFile, kDdsFile, kLogFile, kSignalFile, kAccessFile};
    return files[reader];
}

qint64 sizeLimit(Reader reader)
{
    return reader == DdsRecords ? kMaxDdsFileBytes : reader == FaultLog ? kMaxFaultLogBytes
                                                                        : XmlGuard::kSettingsFileBytes;
}

// What the reader took from the file at `path`, as one text.
QString readWith(Reader reader, const QString &path)
{
    switch (reader) {
    case Settings: {
        Selected_CAB_Type = Selected_VCU_Type = kUntouched;
        Selected_DDU_Type = Selected_MVB_Type = kUntouched;
        readEquipmentSettings(path);
        return QStringLiteral("cab %1 vcu %2 ddu %3 mvb %4")
            .arg(Selected_CAB_Type.load())
            .arg(Selected_VCU_Type.load())
            .arg(Selected_DDU_Type)
            .arg(Selected_MVB_Type);
    }
    case PortTable: {
        const int count = readPortTable(path);
        StoreLock lock;
        QStringList ports;
        for (int i = 0; i < count; ++i)
            ports << QString::number(Telegram_Details[i].telegram);
        return QStringLiteral("ports ") + ports.join(QLatin1Char(' '));
    }
    case DdsRecords:
        return QStringLiteral("records %1").arg(readDdsRecords(path, QStringLiteral("FLG1")).rows.size());
    case FaultLog: {
        bool readable = false;
        QDomDocument doc;
        doc.setContent(readFaultLogFile(path, &readable));
        return QStringLiteral("messages %1").arg(readable ? doc.elementsByTagName(QStringLiteral("Message")).count() : -1);
    }
    case SignalList:
        return QStringLiteral("signals %1").arg(readSignalDescriptor(path).rows.size());
    case AccessFile: {
        const AccessCodes codes = readAccessCodes(path);
        return QStringLiteral("codes %1 %2").arg(codes.maintenance, codes.settings);
    }
    }
    return QString();
}

QString untouched(Reader reader)
{
    const QString texts[] = {QStringLiteral("cab -7 vcu -7 ddu -7 mvb -7"), QStringLiteral("ports "),
                             QStringLiteral("records 0"), QStringLiteral("messages -1"),
                             QStringLiteral("signals 0"), QStringLiteral("codes 2736 5082")};
    return texts[reader];
}

QString whole(Reader reader)
{
    const QString texts[] = {QStringLiteral("cab 2 vcu -7 ddu 3 mvb -7"), QStringLiteral("ports 3100"),
                             QStringLiteral("records 1"), QStringLiteral("messages 1"),
                             QStringLiteral("signals 1"), QStringLiteral("codes 0417 9921")};
    return texts[reader];
}

bool putFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A FIFO whose writer waits for a reader and then hands it a whole file: a reader that
// opened it for good would take that file rather than hang.
class FedFifo
{
public:
    FedFifo(const QString &path, const QByteArray &content) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_writer = std::thread([this, content] { feed(content); });
    }
    ~FedFifo()
    {
        if (!m_made)
            return;
        // The reader the writer waits for, when nothing else came.
        const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        m_writer.join();
        if (reader >= 0)
            ::close(reader);
    }
    bool isMade() const { return m_made; }

private:
    void feed(const QByteArray &content)
    {
        // A reader that lets go before the file is written gives this thread EPIPE, not
        // the whole test SIGPIPE.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int fd = ::open(m_path.constData(), O_WRONLY);
        if (fd < 0)
            return;
        (void)!::write(fd, content.constData(), size_t(content.size()));
        ::close(fd);
    }

    QByteArray m_path;
    bool m_made = false;
    std::thread m_writer;
};

// What stands at a data file's path when its reader comes.
enum class Entry {
    LinkToFile,        // a link to a whole file
    Fifo,              // a FIFO that would hand over a whole file
    LinkToDevice,      // a link to /dev/null, which is harmless to open
    ReplacedWhenOpened // a whole file, swapped for another whole file once the reader has looked at it
};

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Entry)

class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { recordDebugLines(); }
    void init() { debugLines.clear(); }
    void everyReader_data();
    void everyReader();
    void fileKinds_data();
    void fileKinds();
    void depthLimit_data();
    void depthLimit();
    void elementTextOfADeepElement();
    void portRowsAreValidated();
};

void HostileFilesTest::everyReader_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("taken");
    for (Reader r : kLimitedXmlReaders) {
        const QByteArray file = wellFormed(r);
        const qint64 limit = sizeLimit(r);
        QTest::addRow("%s whole", nameOf(r)) << r << file << whole(r);
        QTest::addRow("%s nested 100000 deep", nameOf(r)) << r << deep(100000) << untouched(r);
        QTest::addRow("%s 300 KB unclosed", nameOf(r)) << r << unclosed(100000) << untouched(r);
        QTest::addRow("%s just within its size", nameOf(r)) << r << padded(file, limit - file.size() - 16) << whole(r);
        QTest::addRow("%s past its size", nameOf(r)) << r << padded(file, limit) << untouched(r);
    }
}

// A refused file changes nothing and is told in one debug line; a whole one in none.
void HostileFilesTest::everyReader()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, content);
    QFETCH(QString, taken);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    QCOMPARE(readWith(reader, path), taken);
    QCOMPARE(debugLines.size(), taken == whole(reader) ? 0 : 1);
}

void HostileFilesTest::fileKinds_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("taken");
    for (Reader r : kAllReaders) {
        QTest::addRow("%s: link to a whole file", nameOf(r)) << r << Entry::LinkToFile << true << true;
        QTest::addRow("%s: FIFO", nameOf(r)) << r << Entry::Fifo << false << false;
        QTest::addRow("%s: link to /dev/null", nameOf(r)) << r << Entry::LinkToDevice << false << false;
        QTest::addRow("%s: replaced as it is opened", nameOf(r)) << r << Entry::ReplacedWhenOpened << true << false;
    }
}

// Opened like a file, a FIFO would wait for a writer for good, and some devices act on
// being opened: what is no regular file is not opened at all. A file that something else
// takes the place of between the look and the open is let go: what was opened is not
// the file that was looked at.
void HostileFilesTest::fileKinds()
{
    QFETCH(Reader, reader);
    QFETCH(Entry, entry);
    QFETCH(bool, opened);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString path = dir.filePath("file");
    const QString other = dir.filePath("other");
    QVERIFY(putFile(other, wellFormed(reader)));
    std::unique_ptr<FedFifo> fifo;
    std::function<void()> beforeFirstOpen;
    switch (entry) {
    case Entry::LinkToFile:
        QVERIFY(QFile::link(other, path));
        break;
    case Entry::Fifo:
        fifo = std::make_unique<FedFifo>(path, wellFormed(reader));
        QVERIFY(fifo->isMade());
        break;
    case Entry::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        break;
    case Entry::ReplacedWhenOpened:
        QVERIFY(putFile(path, wellFormed(reader)));
        beforeFirstOpen = [&] { ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()); };
        break;
    }
    OpenTrace::watch(QFile::encodeName(path), beforeFirstOpen);
    const QString read = readWith(reader, path);
    const int opens = OpenTrace::opens();
    OpenTrace::stop();
    QCOMPARE(read, taken ? whole(reader) : untouched(reader));
    QCOMPARE(opens > 0, opened);
}

void HostileFilesTest::depthLimit_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("within");
    QTest::newRow("16 levels") << 15 << true;   // the root and 15 below it
    QTest::newRow("17 levels") << 16 << false;
    QTest::newRow("17 levels, never closed") << 16 << false;
}

void HostileFilesTest::depthLimit()
{
    QFETCH(int, levels);
    const QByteArray content = QTest::currentDataTag() == QLatin1String("17 levels, never closed")
                                   ? "<r>" + unclosed(levels)
                                   : deep(levels);
    QTEST(XmlGuard::depthWithinLimit(content), "within");
}

// The text of an element collected without recursion: a depth no file may have still
// leaves the stack alone.
void HostileFilesTest::elementTextOfADeepElement()
{
    QXmlStreamReader xml(deep(100000));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(XmlGuard::elementText(xml), QStringLiteral("x"));
    QVERIFY(!xml.hasError());
    QVERIFY(xml.isEndElement());
}

// The complete, valid rows of a table with errors are used; one line tells how many rows
// were dropped and why.
void HostileFilesTest::portRowsAreValidated()
{
    QCOMPARE(readWith(PortTable, QStringLiteral(FIXTURES "/port_rows_out_of_range.xml")),
             QStringLiteral("ports 3100 3015 4095"));
    QCOMPARE(debugLines.size(), 1);
    QVERIFY2(debugLines[0].contains(QLatin1String("7 rows dropped")), qPrintable(debugLines[0]));

    debugLines.clear();
    QCOMPARE(readWith(PortTable, QStringLiteral(FIXTURES "/port_table_truncated.xml")),
             QStringLiteral("ports 3100 3110"));
    QCOMPARE(debugLines.size(), 1);
    QVERIFY2(debugLines[0].contains(QLatin1String("the rows after line")), qPrintable(debugLines[0]));

    debugLines.clear();
    QCOMPARE(readWith(Settings, QStringLiteral(FIXTURES "/ddu_out_of_range.xml")),
             QStringLiteral("cab 0 vcu 0 ddu 2 mvb 0"));
    QCOMPARE(debugLines, QStringList({"DDU.xml: CAB 99 is outside 0 to 2, 0 taken",
                                      "DDU.xml: VCU -1 is outside 0 to 6, 0 taken",
                                      "DDU.xml: MVB 5 is outside 0 to 1, 0 taken"}));
}

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "tst_hostile_files.moc"
