/*
 * Checks the fault-text catalogue from dds.h in two ways: through the dds lookup Get_dds(device,
 * code), and directly through the kDdsTables array, whose entries each carry a processor name, a
 * count and a list of texts in code order. Data-driven rows pin single lookups, including the two
 * unknown-message forms. Other slots sweep codes 0 to 255 to prove each table holds exactly its
 * listed codes, count every stored text and its character references, compare sister tables code
 * by code, and check that each named getter agrees with the device lookup. Each test builds its
 * own dds, so no lookup state carries between tests.
 */
#include "dds.h"

#include <QSet>
#include <QTest>

#include <set>

class DdsTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void tablesHoldTheirCodes_data();
    void tablesHoldTheirCodes();
    void textsAreShortAndStoredWithTheirReferences();
    void sisterTablesDifferWhereTheyShould_data();
    void sisterTablesDifferWhereTheyShould();
    void namedTablesMatchTheDeviceTable();
};

// Device is the index into kDdsTables, 0 for FLG1 through 10 for HBB2 as the rows of
// tablesHoldTheirCodes_data show. A code missing from a known device's table gives "Unknown
// Message N", while a device outside 0 to 10 gives the dashed form "Unknown Message - N". Texts
// come back with their character references such as &amp; still in place.
void DdsTextsTest::texts_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("FLG1 lifesign") << 0 << 1 << "Lifesign from FLG2 missing";
    QTest::newRow("FLG2 lifesign") << 1 << 1 << "Lifesign from FLG1 missing";
    QTest::newRow("FLG1 last lifesign") << 0 << 13 << "Lifesign from DIA1 missing";
    QTest::newRow("reference kept") << 0 << 25 << "Cab1 forward &amp; revers selected";
    QTest::newRow("FLG1 112") << 0 << 112 << "SS11 OC oil cooler blower1";
    // FLG2 differs from FLG1 here because its table skips 112: its ranges are 1 to 111 and 113 to
    // 118.
    QTest::newRow("FLG2 lacks 112") << 1 << 112 << "Unknown Message 112";
    QTest::newRow("FLG2 113") << 1 << 113 << "Overcurrent oil cooler blower1";
    QTest::newRow("FLG1 gap 119") << 0 << 119 << "Unknown Message 119";
    QTest::newRow("FLG1 121") << 0 << 121 << "Loco in Shunting Mode";
    QTest::newRow("SLG1 5") << 2 << 5 << "DCLink Voltage &lt; min";
    // The two SLG tables store different comparison references for code 5, one of the differing
    // codes listed for the SLG pair below.
    QTest::newRow("SLG2 5") << 3 << 5 << "DCLink Voltage &gt; min";
    QTest::newRow("SLG2 140") << 3 << 140 << "Bogie 2 wheel skidding";
    QTest::newRow("SLG1 past end") << 2 << 141 << "Unknown Message 141";
    QTest::newRow("BUR1 lacks 33") << 4 << 33 << "Unknown Message 33";
    QTest::newRow("BUR2 33") << 5 << 33 << "Contactor Q52/1 will not close";
    QTest::newRow("BUR3 46") << 6 << 46 << "Battery Charger Trip";
    QTest::newRow("STB1 apostrophe") << 7 << 7 << "FLG temperature above 70&apos;C";
    QTest::newRow("HBB1 lacks 17") << 9 << 17 << "Unknown Message 17";
    QTest::newRow("HBB2 3") << 10 << 3 << "Loco in banking operation";
    // No table starts below code 1, so code 0 and negative codes take the known-device unknown
    // form.
    QTest::newRow("code 0") << 9 << 0 << "Unknown Message 0";
    QTest::newRow("negative code") << 0 << -1 << "Unknown Message -1";
    // 11 is one past the last table index, so the dashed out-of-range form is expected.
    QTest::newRow("device 11") << 11 << 5 << "Unknown Message - 5";
    QTest::newRow("negative device") << -1 << 5 << "Unknown Message - 5";
}

void DdsTextsTest::texts()
{
    QFETCH(int, device);
    QFETCH(int, code);
    QFETCH(QString, text);
    dds catalogue;
    QCOMPARE(catalogue.Get_dds(device, code), text);
}

void DdsTextsTest::tablesHoldTheirCodes_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("processor");
    QTest::addColumn<QList<int>>("ranges");   // pairs of first and last code
    QTest::newRow("FLG1") << 0 << "FLG1" << QList<int>{1, 118, 121, 121};
    QTest::newRow("FLG2") << 1 << "FLG2" << QList<int>{1, 111, 113, 118, 121, 121};
    QTest::newRow("SLG1") << 2 << "SLG1" << QList<int>{1, 140};
    QTest::newRow("SLG2") << 3 << "SLG2" << QList<int>{1, 140};
    QTest::newRow("BUR1") << 4 << "BUR1" << QList<int>{1, 32, 36, 37, 41, 42};
    QTest::newRow("BUR2") << 5 << "BUR2" << QList<int>{1, 34, 37, 39, 42, 44};
    QTest::newRow("BUR3") << 6 << "BUR3" << QList<int>{1, 33, 38, 38, 41, 42, 46, 46};
    QTest::newRow("STB1") << 7 << "STB1" << QList<int>{1, 13};
    QTest::newRow("STB2") << 8 << "STB2" << QList<int>{1, 13};
    QTest::newRow("HBB1") << 9 << "HBB1" << QList<int>{1, 16, 18, 18};
    QTest::newRow("HBB2") << 10 << "HBB2" << QList<int>{1, 5, 18, 18};
}

// Every listed code has a text and no other code of 0 to 255 has one.
void DdsTextsTest::tablesHoldTheirCodes()
{
    QFETCH(int, device);
    QFETCH(QString, processor);
    QFETCH(QList<int>, ranges);
    QSet<int> expected;
    // Expands the inclusive first/last pairs into a set. For FLG1, {1, 118, 121, 121} gives codes
    // 1 to 118 plus 121, 119 codes in all, so 119 and 120 must come back unknown.
    for (int k = 0; k + 1 < ranges.size(); k += 2)
        for (int code = ranges[k]; code <= ranges[k + 1]; ++code)
            expected.insert(code);
    // kDdsTables is indexed by the same device number that Get_dds takes, so the table's processor
    // name must match the row.
    QCOMPARE(QString::fromLatin1(kDdsTables[device].processor), processor);
    dds catalogue;
    for (int code = 0; code <= 255; ++code) {
        // A code counts as known exactly when the result lacks the unknown prefix, which covers
        // both unknown forms.
        const bool known = !catalogue.Get_dds(device, code).startsWith(QLatin1String("Unknown Message"));
        QVERIFY2(known == expected.contains(code), qPrintable(QString::number(code)));
    }
    // The sweep cannot see codes above 255 or duplicate entries, so count must also equal the
    // number of codes the ranges imply.
    QCOMPARE(kDdsTables[device].count, int(expected.size()));
}

// Reads every table entry directly rather than through the lookup. Each text must be 10 to 39
// characters long, codes must rise strictly within a table, and the totals of texts and of each
// kept reference are fixed. Adding, removing, unescaping or trimming any text therefore changes a
// count here.
void DdsTextsTest::textsAreShortAndStoredWithTheirReferences()
{
    int total = 0, amp = 0, gt = 0, lt = 0, apos = 0, trailing = 0;
    for (const DdsTable &table : kDdsTables) {
        for (int k = 0; k < table.count; ++k) {
            const QString text = QString::fromLatin1(table.texts[k].text);
            QVERIFY2(text.size() >= 10 && text.size() <= 39, qPrintable(text));
            if (k > 0)
                QVERIFY(table.texts[k - 1].code < table.texts[k].code);
            amp += text.contains(QLatin1String("&amp;"));
            gt += text.contains(QLatin1String("&gt;"));
            lt += text.contains(QLatin1String("&lt;"));
            apos += text.contains(QLatin1String("&apos;"));
            trailing += text.endsWith(QLatin1Char(' '));
            ++total;
        }
    }
    // 679 is the sum of the counts implied by tablesHoldTheirCodes_data, e.g. 119 for FLG1, 118
    // for FLG2 and 140 for each SLG.
    QCOMPARE(total, 679);
    QCOMPARE(amp, 22);
    QCOMPARE(gt, 30);
    QCOMPARE(lt, 5);
    QCOMPARE(apos, 1);
    QCOMPARE(trailing, 1);
}

void DdsTextsTest::sisterTablesDifferWhereTheyShould_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("differing");   // codes both have with other texts
    QTest::newRow("FLG") << 0 << 1 << QList<int>{1, 113, 114, 115, 116, 117};
    QTest::newRow("SLG") << 2 << 3
                         << QList<int>{4, 5, 11, 30, 31, 76, 77, 90, 104, 106, 107, 115, 118, 136, 137, 138, 140};
    QTest::newRow("STB") << 7 << 8 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    QTest::newRow("HBB") << 9 << 10 << QList<int>{2, 3, 4, 5};
    QTest::newRow("BUR1 BUR2") << 4 << 5 << QList<int>{37, 42};
}

// Compares two tables code by code from 1 to 255 and skips any code that either table lacks. The
// row's list must hold exactly the shared codes whose texts differ, so every other shared code
// must have identical text in both tables.
void DdsTextsTest::sisterTablesDifferWhereTheyShould()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, differing);
    dds catalogue;
    for (int code = 1; code <= 255; ++code) {
        const QString a = catalogue.Get_dds(first, code);
        const QString b = catalogue.Get_dds(second, code);
        // The shorter "Unknown" prefix matches both the plain and the dashed unknown forms.
        if (a.startsWith(QLatin1String("Unknown")) || b.startsWith(QLatin1String("Unknown")))
            continue;
        QVERIFY2((a != b) == differing.contains(code), qPrintable(QString::number(code) + ": " + a + " / " + b));
    }
}

void DdsTextsTest::namedTablesMatchTheDeviceTable()
{
    dds c;
    // Member-function pointers to the eleven named getters, in device order, so named[device] must
    // agree with Get_dds(device, ...). The sample codes cover 0, which every table lacks, and 140,
    // which only the SLG tables hold.
    QString (dds::*const named[])(int) = {&dds::Get_flg1, &dds::Get_flg2, &dds::Get_slg1, &dds::Get_slg2,
                                          &dds::Get_bur1, &dds::Get_bur2, &dds::Get_bur3, &dds::Get_stb1,
                                          &dds::Get_stb2, &dds::Get_hbb1, &dds::Get_hbb2};
    for (int device = 0; device < kDdsTableCount; ++device)
        for (int code : {0, 1, 5, 33, 112, 140})
            QCOMPARE((c.*named[device])(code), c.Get_dds(device, code));
}

QTEST_APPLESS_MAIN(DdsTextsTest)
#include "tst_dds_texts.moc"
