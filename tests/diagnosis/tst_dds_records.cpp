/*
 * Tests for the DDS record reader. readDdsRecords loads a file and reports whether it could be
 * read, and parseDdsRecords turns raw XML into rows for one processor name, each row holding cells
 * indexed by the Dds column constants. The cases cover filtering by processor, the text of each
 * column, dashes for absent fields, partial reads of damaged XML, the declared encoding, missing
 * or oversized files, the caps on rows and field length, and the project's real message file.
 * Fixture files come from the compile-time FIXTURES directory, and the real file comes from
 * DATA_TREE.
 */
#include "dds_details.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins the FIXTURES directory with a bare file name, so "records.xml" becomes FIXTURES
// "/records.xml".
QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES "/") + QLatin1String(name);
}

// Builds one minimal A_WAP_DDS record holding only a processor, an STNR number and a one-letter
// R_TEXT, so a test can produce many numbered rows cheaply.
QByteArray recordXml(const QString &processor, int number)
{
    return "<A_WAP_DDS><ProcessorName>" + processor.toUtf8() + "</ProcessorName><STNR>"
           + QByteArray::number(number) + "</STNR><R_TEXT>t</R_TEXT></A_WAP_DDS>";
}

} // namespace

class DdsRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheChosenProcessorOnly();
    void columnsOfARecord_data();
    void columnsOfARecord();
    void missingFieldsReadAsDash();
    void recordsBeforeTheDamageAreKept();
    void declaredEncodingIsHonoured();
    void unreadableFiles_data();
    void unreadableFiles();
    void rowsAndFieldsAreBounded();
    void theDataTreeFileNamesKnownProcessors();
};

void DdsRecordsTest::readsTheChosenProcessorOnly()
{
    const DdsLoad load = readDdsRecords(fixture("records.xml"), QStringLiteral("FLG1"));
    QVERIFY(load.readable);
    // Records of another processor, nested deeper or named in other case give nothing.
    QCOMPARE(load.rows.size(), 3);
    QCOMPARE(load.rows[0].cells[DdsNumber], QStringLiteral("1"));
    QCOMPARE(load.rows[2].cells[DdsNumber], QStringLiteral("3"));
    // Two records with equal processor and number are both listed.
    QCOMPARE(load.rows[2].cells[DdsMessage], load.rows[0].cells[DdsMessage]);
    // The same file read for other processors gives one SLG1 record and an empty list for ZBV1,
    // which has no records there.
    QCOMPARE(readDdsRecords(fixture("records.xml"), QStringLiteral("SLG1")).rows.size(), 1);
    QCOMPARE(readDdsRecords(fixture("records.xml"), QStringLiteral("ZBV1")).rows.size(), 0);
}

void DdsRecordsTest::columnsOfARecord_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("processor") << 0 << int(DdsProcessor) << "FLG1";
    QTest::newRow("sub") << 0 << int(DdsSub) << "SS17";
    // The message cell joins the padded STNR number and the R_TEXT text, so 12 and "abc" give "
    // 12: abc".
    QTest::newRow("message") << 0 << int(DdsMessage) << "   12: abc";
    QTest::newRow("signal") << 0 << int(DdsSignal) << "FLG1_D12";
    QTest::newRow("symptoms") << 0 << int(DdsSymptoms) << "smoke";
    QTest::newRow("causes") << 0 << int(DdsCauses) << "heat";
    QTest::newRow("advice decoded") << 0 << int(DdsAdvice) << "stop & look";
    QTest::newRow("zi") << 0 << int(DdsZi) << "1";
    // Any name containing R_TEXT; all character data inside; no STNR: the last one read.
    QTest::newRow("message of child elements") << 1 << int(DdsMessage) << "   12: second bold text";
    QTest::newRow("later field replaces") << 1 << int(DdsSymptoms) << "later";
    // An element spelled Sub does not fill the DdsSub column, which keeps the "-" placeholder.
    QTest::newRow("Sub is not SUB") << 1 << int(DdsSub) << "-";
}

void DdsRecordsTest::columnsOfARecord()
{
    QFETCH(int, row);
    QFETCH(int, column);
    const DdsLoad load = readDdsRecords(fixture("records.xml"), QStringLiteral("FLG1"));
    QTEST(load.rows.value(row).cells[column], "text");
}

void DdsRecordsTest::missingFieldsReadAsDash()
{
    const QVector<DdsRow> rows = parseDdsRecords(
        "<r><A_WAP_DDS><ProcessorName>DIA1</ProcessorName></A_WAP_DDS></r>", QStringLiteral("DIA1"));
    QCOMPARE(rows.size(), 1);
    // Only the columns from DdsSub up to DdsColumnCount are checked, because the processor column
    // carries "DIA1".
    for (int column = DdsSub; column < DdsColumnCount; ++column)
        QCOMPARE(rows[0].cells[column], QStringLiteral("-"));
}

void DdsRecordsTest::recordsBeforeTheDamageAreKept()
{
    // The file breaks partway through, but it still counts as readable and keeps the single record
    // parsed before the error.
    const DdsLoad load = readDdsRecords(fixture("malformed.xml"), QStringLiteral("FLG1"));
    QVERIFY(load.readable);
    QCOMPARE(load.rows.size(), 1);
    QCOMPARE(load.rows[0].cells[DdsMessage], QStringLiteral("   1: before the damage"));
}

void DdsRecordsTest::declaredEncodingIsHonoured()
{
    const DdsLoad load = readDdsRecords(fixture("latin1.xml"), QStringLiteral("BUR1"));
    QCOMPARE(load.rows.size(), 1);
    // The fixture declares a non-UTF-8 encoding, so the degree sign must come out as U+00B0 rather
    // than as raw bytes.
    QCOMPARE(load.rows[0].cells[DdsMessage], QStringLiteral("   4: 70\u00b0C exceeded"));
}

void DdsRecordsTest::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file at all
    QTest::addColumn<bool>("readable");
    // An empty content array means no file is written at all, which is why the "empty file" row
    // uses one space.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray(" ") << true;
    // The length 9 is given explicitly because the literal starts with a NUL byte, which would
    // otherwise give a zero-length array.
    QTest::newRow("not xml") << QByteArray("\x00\x01garbage", 9) << true;
    QByteArray huge(kMaxDdsFileBytes + 1, ' ');
    // The first nine bytes become a well-formed root element, so only the size, one byte over
    // kMaxDdsFileBytes, makes this file unreadable.
    huge.replace(0, 9, "<r></r>  ");
    QTest::newRow("over the size limit") << huge << false;
}

// A file that cannot be read, or is too large, yields no records and is never created.
void DdsRecordsTest::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dds.xml"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const DdsLoad load = readDdsRecords(path, QStringLiteral("FLG1"));
    QTEST(load.readable, "readable");
    QVERIFY(load.rows.isEmpty());
    // The file exists afterwards only when the test wrote it, so reading never creates a file.
    QCOMPARE(QFile::exists(path), !content.isEmpty());
}

void DdsRecordsTest::rowsAndFieldsAreBounded()
{
    QByteArray xml = "<r>";
    // The loop writes ten records more than kMaxDdsRows, plus one with an oversized SYMPTOME
    // field, yet only kMaxDdsRows rows may come back.
    for (int k = 0; k < kMaxDdsRows + 10; ++k)
        xml += recordXml(QStringLiteral("FLG2"), k);
    xml += "<A_WAP_DDS><ProcessorName>FLG2</ProcessorName><SYMPTOME>" + QByteArray(kMaxDdsFieldChars + 50, 'x')
           + "</SYMPTOME></A_WAP_DDS></r>";
    const QVector<DdsRow> rows = parseDdsRecords(xml, QStringLiteral("FLG2"));
    QCOMPARE(rows.size(), kMaxDdsRows);
    QCOMPARE(rows.last().cells[DdsNumber], QString::number(kMaxDdsRows));

    const QVector<DdsRow> one = parseDdsRecords(
        "<r><A_WAP_DDS><ProcessorName>FLG2</ProcessorName><SYMPTOME>" + QByteArray(kMaxDdsFieldChars + 50, 'x')
            + "</SYMPTOME></A_WAP_DDS></r>",
        QStringLiteral("FLG2"));
    // The symptom text of 50 characters over the limit is cut to exactly kMaxDdsFieldChars.
    QCOMPARE(one.value(0).cells[DdsSymptoms].size(), kMaxDdsFieldChars);
}

// The project's own message file: every processor it names is one of the page's 21,
// and every record of it is listed under its processor.
void DdsRecordsTest::theDataTreeFileNamesKnownProcessors()
{
    const QStringList processors = {"FLG1", "FLG2", "HBB1", "HBB2", "FBV1", "FBV2", "DDA1",
                                    "DDA2", "STB1", "STB2", "ASC1", "ASC2", "NSC1", "NSC2",
                                    "SLG1", "SLG2", "DIA1", "BUR1", "BUR2", "BUR3", "ZBV1"};
    const QString path = QStringLiteral(DATA_TREE "/file/master/zel_DDSMessages_details.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    int total = 0;
    for (const QString &processor : processors) {
        const QVector<DdsRow> rows = parseDdsRecords(xml, processor);
        for (const DdsRow &row : rows)
            QCOMPARE(row.cells[DdsProcessor], processor);
        total += rows.size();
    }
    // Each A_WAP_DDS opening tag in the file must be counted under one of the 21 names, so no
    // record is dropped or names an unknown processor. The total must also be above zero, so an
    // empty file cannot pass.
    QCOMPARE(total, int(xml.count("<A_WAP_DDS>")));
    QVERIFY(total > 0);
}

QTEST_APPLESS_MAIN(DdsRecordsTest)
#include "tst_dds_records.moc"
