// Every reader of the program's XML files against hostile files: nested 100 000 deep,
// unclosed, huge, or with values outside their range. Each is refused (or its bad rows
// and values dropped) with one debug line, quickly and without exhausting the stack, and
// the defaults stay.

#include "dds_details.h"
#include "equipment_settings.h"
#include "fault_globals.h"
#include "mvb_monitor.h"
#include "store_lock.h"
#include "xml_guard.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace {

enum Reader { Settings, PortTable, DdsRecords, FaultLog };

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

QByteArray wellFormed(Reader reader)
{
    const QByteArray files[] = {kSettingsFile, kPortFile, kDdsFile, kLogFile};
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
    }
    return QString();
}

QString untouched(Reader reader)
{
    const QString texts[] = {QStringLiteral("cab -7 vcu -7 ddu -7 mvb -7"), QStringLiteral("ports "),
                             QStringLiteral("records 0"), QStringLiteral("messages -1")};
    return texts[reader];
}

QString whole(Reader reader)
{
    const QString texts[] = {QStringLiteral("cab 2 vcu -7 ddu 3 mvb -7"), QStringLiteral("ports 3100"),
                             QStringLiteral("records 1"), QStringLiteral("messages 1")};
    return texts[reader];
}

QStringList debugLines;
QtMessageHandler previousHandler = nullptr;

void recordLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        debugLines.append(message);
    previousHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Reader)

class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(recordLine); }
    void init() { debugLines.clear(); }
    void everyReader_data();
    void everyReader();
    void fifoInAFilesPlace_data();
    void fifoInAFilesPlace();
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
    const struct {
        Reader reader;
        const char *name;
    } readers[] = {{Settings, "DDU.xml"}, {PortTable, "port table"}, {DdsRecords, "DDS file"}, {FaultLog, "fault log"}};
    for (const auto &r : readers) {
        const QByteArray file = wellFormed(r.reader);
        const qint64 limit = sizeLimit(r.reader);
        QTest::addRow("%s whole", r.name) << r.reader << file << whole(r.reader);
        QTest::addRow("%s nested 100000 deep", r.name) << r.reader << deep(100000) << untouched(r.reader);
        QTest::addRow("%s 300 KB unclosed", r.name) << r.reader << unclosed(100000) << untouched(r.reader);
        QTest::addRow("%s just within its size", r.name) << r.reader << padded(file, limit - file.size() - 16)
                                                         << whole(r.reader);
        QTest::addRow("%s past its size", r.name) << r.reader << padded(file, limit) << untouched(r.reader);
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

void HostileFilesTest::fifoInAFilesPlace_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::newRow("DDU.xml") << Settings;
    QTest::newRow("port table") << PortTable;
    QTest::newRow("DDS file") << DdsRecords;
    QTest::newRow("fault log") << FaultLog;
}

// Opened like a file, a FIFO would wait for a writer for good; it is no file to read.
void HostileFilesTest::fifoInAFilesPlace()
{
    QFETCH(Reader, reader);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.xml");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(readWith(reader, path), untouched(reader));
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
