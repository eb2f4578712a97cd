// The files behind the process-variable browser: the signal-descriptor file with its
// bounds and damaged forms, the shipped descriptor against the signals the bus side
// decodes, and the saved signal sets as written and as read back.

#include "ddu_test_main.h"
#include "mvb_monitor.h"
#include "mvbviews_fixture.h"
#include "signal_descriptor.h"
#include "signal_set_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

struct RawSignal {
    const char *name;
    const char *kind;
    int read, word, bit;
};
// Each entry of raw_signals.def becomes one initializer; name and kind are stringized, while type
// and scale are dropped.
#define DDU_RAW(type, name, kind, read, word, bit, scale) {#name, #kind, read, word, bit},
const RawSignal kRawSignals[] = {
#include "raw_signals.def"
};
#undef DDU_RAW
// Each port read becomes its port number, in .def order, so a signal's read n is on port
// kReadPorts[n - 1].
#define DDU_PORT_READ(port, fCode, age) port,
const int kReadPorts[] = {
#include "port_reads.def"
};
#undef DDU_PORT_READ

QStringList names(const SignalDescriptor &d)
{
    QStringList out;
    for (const DescriptorRow &row : d.rows)
        out << row.fields[1];
    return out;
}

// A descriptor of `records` short records, padded with a comment of `padding` bytes
// before the root closes.
QByteArray descriptorOf(int records, qint64 padding = 0)
{
    // Records are named S0, S1, … so a test can tell from the last row's name how many were taken
    // in order. The padding comment sits before `</D>`, so a byte cut falls in the padding and the
    // records stay whole.
    QByteArray out("<?xml version=\"1.0\"?><D>");
    for (int i = 0; i < records; ++i)
        out += "<Signal><telegram_name>T-1</telegram_name><src_signal_name>S" + QByteArray::number(i)
               + "</src_signal_name><signal_type>BIT</signal_type><src_member_name>m</src_member_name>"
                 "<signal_address>1</signal_address><byte_off>0</byte_off><bit_off>0</bit_off></Signal>";
    // A padding of 0 adds nothing, and the file stays well formed.
    if (padding > 0)
        out += "<!--" + QByteArray(int(padding), 'x') + "-->";
    return out + "</D>";
}

} // namespace

class SignalFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void descriptorRecords_data();
    void descriptorRecords();
    void descriptorFieldsAreTakenAsTheyStand();
    void missingDescriptorIsNotCreated();
    void descriptorBounds_data();
    void descriptorBounds();
    void shippedDescriptorMatchesTheBusSignals();
    void shippedSetNamesDescribedSignals();
    void setRoundTrip();
    void setReading_data();
    void setReading();
    void setTypes_data();
    void setTypes();
};

void SignalFilesTest::descriptorRecords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    // Names keep their surrounding blanks exactly as written in the file.
    QTest::newRow("three records") << "descriptor_three.xml"
                                   << QStringList{"FLG1_D23_MCab1Active", " BUR2 Temp & Load ", "SLG1_Speed"};
    QTest::newRow("incomplete and nested records left out")
        << "descriptor_incomplete.xml" << QStringList{"Whole", "Repeated"};
    QTest::newRow("broken file gives nothing") << "descriptor_broken.xml" << QStringList{};
    QTest::newRow("not a descriptor") << "../bus/malformed.xml" << QStringList{};
}

void SignalFilesTest::descriptorRecords()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    const SignalDescriptor d = readSignalDescriptor(fixture(file));
    QCOMPARE(::names(d), names);
    // Whatever was left out is said once on the debug output.
    QCOMPARE(d.notes.isEmpty(), file == QLatin1String("descriptor_three.xml"));
}

void SignalFilesTest::descriptorFieldsAreTakenAsTheyStand()
{
    const SignalDescriptor d = readSignalDescriptor(fixture("descriptor_three.xml"));
    QCOMPARE(d.rows.size(), 3);
    // Every field stays text, numbers and blanks included; nothing is trimmed or converted.
    const std::array<QString, kDescriptorFields> second = {"BUR2_Tx-3950", " BUR2 Temp & Load ", "ANALOG",
                                                           "D04_Temp", "3950", "4", "0"};
    QCOMPARE(d.rows[1].fields, second);
    // Index 5 is the byte offset, the sixth field.
    QCOMPARE(d.rows[2].fields[6 - 1], QStringLiteral("30"));
}

void SignalFilesTest::missingDescriptorIsNotCreated()
{
    QTemporaryDir dir;
    // The path inside a fresh temporary directory does not exist yet.
    const QString path = dir.filePath("zel_descriptor.xml");
    const SignalDescriptor d = readSignalDescriptor(path);
    QVERIFY(d.rows.isEmpty());
    // A missing file gives no rows and exactly one note.
    QCOMPARE(d.notes.size(), 1);
    QVERIFY(!QFileInfo::exists(path));
    // An existing but empty file must also yield no rows.
    QFile empty(path);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(readSignalDescriptor(path).rows.isEmpty());
}

void SignalFilesTest::descriptorBounds_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("padding");
    QTest::addColumn<int>("rows");
    QTest::newRow("at the record bound") << kDescriptorMaxRecords << qint64(0) << kDescriptorMaxRecords;
    QTest::newRow("past the record bound") << kDescriptorMaxRecords + 5 << qint64(0) << kDescriptorMaxRecords;
    // The records lie before the cut; the root's end lies past it.
    QTest::newRow("past the size bound") << 1000 << kDescriptorMaxBytes << 1000;
}

// A file over either bound is read up to it and the rest ignored, never taken whole.
void SignalFilesTest::descriptorBounds()
{
    QFETCH(int, records);
    QFETCH(qint64, padding);
    QFETCH(int, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath("big.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(descriptorOf(records, padding)) > 0);
    file.close();
    const SignalDescriptor d = readSignalDescriptor(path);
    QCOMPARE(d.rows.size(), rows);
    // The last row taken is S(rows - 1). At the record bound that is S(kDescriptorMaxRecords - 1),
    // which shows the first records were kept, not later ones.
    QCOMPARE(d.rows.last().fields[1], QStringLiteral("S%1").arg(rows - 1));
    // A note appears only when something was cut. For "past the size bound", records = rows = 1000
    // but the padding is non-zero, so one note is expected.
    QCOMPARE(d.notes.size(), records == rows && padding == 0 ? 0 : 1);
}

// Every signal the port cycle decodes is listed once, on the port it is read from, at
// the byte and bit the decoder takes it from, in a telegram named after a processor.
void SignalFilesTest::shippedDescriptorMatchesTheBusSignals()
{
    const SignalDescriptor d = readSignalDescriptor(QStringLiteral(SHIPPED_DESCRIPTOR));
    QVERIFY(d.notes.isEmpty());
    // Equal counts, together with the name lookup and the duplicate check below, make each bus
    // signal appear exactly once.
    QCOMPARE(d.rows.size(), int(std::size(kRawSignals)));
    QHash<QString, const RawSignal *> byName;
    for (const RawSignal &s : kRawSignals)
        byName.insert(QLatin1String(s.name), &s);
    const QStringList processors = {"FLG1", "FLG2", "DDA1", "DDA2", "STB1", "STB2", "HBB1", "HBB2",
                                    "SLG1", "SLG2", "BUR1", "BUR2", "BUR3"};
    QSet<QString> seen;
    for (const DescriptorRow &row : d.rows) {
        const QString &name = row.fields[1];
        const RawSignal *raw = byName.value(name);
        QVERIFY2(raw, qPrintable(name));
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
        // `read` counts from 1, so read 1 is kReadPorts[0].
        const int port = kReadPorts[raw->read - 1];
        QCOMPARE(row.fields[4], QString::number(port));
        // The telegram name ends in "-" and the port, e.g. "FLG1_Tx-3100" for port 3100.
        QVERIFY(row.fields[0].endsWith(QLatin1Char('-') + QString::number(port)));
        QVERIFY(std::any_of(processors.cbegin(), processors.cend(),
                            [&](const QString &p) { return row.fields[0].startsWith(p); }));
        // Byte offset is twice the word index: word 3 is byte 6.
        QCOMPARE(row.fields[5].toInt(), 2 * raw->word);
        // Kinds ending in "Flag" are exactly the rows typed BIT, and only for those is the bit
        // offset compared.
        const bool flag = QLatin1String(raw->kind).endsWith(QLatin1String("Flag"));
        QCOMPARE(row.fields[2] == QLatin1String("BIT"), flag);
        if (flag)
            QCOMPARE(row.fields[6].toInt(), raw->bit);
        // Any type text that signalDataType does not recognise maps to Datatype_enum_unknow, which
        // setTypes shows as 0.
        QVERIFY(signalDataType(row.fields[2]) != Datatype_enum_unknow);
    }
}

// The set that comes with the data tree shows signals of the descriptor, as it places them.
void SignalFilesTest::shippedSetNamesDescribedSignals()
{
    const SignalDescriptor d = readSignalDescriptor(QStringLiteral(SHIPPED_DESCRIPTOR));
    const SignalSetRead set = readSignalSet(QStringLiteral(SHIPPED_SET));
    QCOMPARE(set.status, SignalSetRead::Read);
    QVERIFY(!set.signalList.isEmpty());
    for (const SignalSetEntry &e : set.signalList) {
        // Linear search by signal name; the first matching descriptor row is the one compared.
        const auto row = std::find_if(d.rows.cbegin(), d.rows.cend(),
                                      [&](const DescriptorRow &r) { return r.fields[1] == e.name; });
        QVERIFY2(row != d.rows.cend(), qPrintable(e.name));
        QCOMPARE(e.port, row->fields[4].toInt());
        QCOMPARE(e.byteOffset, row->fields[5].toInt());
        QCOMPARE(e.bitOffset, row->fields[6].toInt());
        QCOMPARE(e.dataType, signalDataType(row->fields[2]));
    }
}

// What the browser writes reads back as the same signals, in a file a person can read.
void SignalFilesTest::setRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("1.xml");
    const QVector<SignalSetRow> rows = {
        {"FLG1_Tx-3100", "FLG1_D23_MCab1Active", "BIT", "D23_MCab1Active", "3100", "0", "1"},
        {"BUR2_Tx-3950", "A & <B>", "ANALOG", "m", "3950", "4", "0"},
    };
    const QByteArray bytes = signalSetDocument(rows);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The exact head of the file: declaration, a count block with Count_All equal to the number of
    // rows, then the signals, indented by four spaces per level.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Table>\n    <Signals_Count>\n"
                             "        <Count_All>2</Count_All>\n    </Signals_Count>\n    <Signals>\n"
                             "        <Signal_Telegram>FLG1_Tx-3100</Signal_Telegram>\n"));
    const SignalSetRead set = readSignalSet(path);
    QCOMPARE(set.status, SignalSetRead::Read);
    QCOMPARE(set.signalList.size(), 2);
    QCOMPARE(set.signalList[0].name, QStringLiteral("FLG1_D23_MCab1Active"));
    QCOMPARE(set.signalList[0].port, 3100);
    QCOMPARE(set.signalList[0].bitOffset, 1);
    QCOMPARE(set.signalList[1].name, QStringLiteral("A & <B>"));
    QCOMPARE(set.signalList[1].byteOffset, 4);
    QCOMPARE(set.signalList[1].dataType, int(Datatype_enum_Analog));
}

void SignalFilesTest::setReading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<int>("leftOut");
    QStringList first20;
    QList<int> ports20;
    // The expected first twenty are S00 to S19, zero-padded to two digits, all on port 3600. The
    // other 35 - 20 = 15 are counted in leftOut.
    for (int i = 0; i < 20; ++i) {
        first20 << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        ports20 << 3600;
    }
    QTest::newRow("35 signals") << "set_35_signals.xml" << int(SignalSetRead::Read) << first20 << ports20 << 15;
    QTest::newRow("fields outside names") << "set_fields_outside_names.xml" << int(SignalSetRead::Read)
                                          << QStringList{"Late name", "Lower case"} << QList<int>{3950, 3100} << 0;
    // A file that is not XML still counts as Read but yields nothing. Only a missing file gives
    // Empty.
    QTest::newRow("not xml") << "../bus/malformed.xml" << int(SignalSetRead::Read) << QStringList{}
                             << QList<int>{} << 0;
    QTest::newRow("missing") << "absent.xml" << int(SignalSetRead::Empty) << QStringList{} << QList<int>{} << 0;
}

// At most 20 signals are taken, each named one with the fields of its own element.
void SignalFilesTest::setReading()
{
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, ports);
    QFETCH(int, leftOut);
    const SignalSetRead set = readSignalSet(fixture(file));
    QCOMPARE(int(set.status), status);
    QStringList gotNames;
    QList<int> gotPorts;
    for (const SignalSetEntry &e : set.signalList) {
        gotNames << e.name;
        gotPorts << e.port;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotPorts, ports);
    QCOMPARE(set.leftOut, leftOut);
}

void SignalFilesTest::setTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    // The codes run from 1 to 5 in this order; matching is exact and case-sensitive.
    QTest::newRow("BIT") << "BIT" << 1;
    QTest::newRow("BYTE") << "BYTE" << 2;
    QTest::newRow("WORD") << "WORD" << 3;
    QTest::newRow("GANZOHNE") << "GANZOHNE" << 4;
    QTest::newRow("ANALOG") << "ANALOG" << 5;
    // Lower case or a leading blank matches nothing and gives 0.
    QTest::newRow("lower case") << "bit" << 0;
    QTest::newRow("blank around") << " BIT" << 0;
}

void SignalFilesTest::setTypes()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(signalDataType(text), type);
}

DDU_TEST_MAIN(SignalFilesTest)
#include "tst_signal_files.moc"
