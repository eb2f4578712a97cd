// The fault message table: lookups of the catalogue, the unknown-number row, the
// simulation row and the raising of the sub-system states.
#include "ddu_test_main.h"
#include "fault.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QSet>

#include <algorithm>

// Each test calls Get_Fault on the global fault_fun and reads back what it leaves in the
// DDU_Fault_* strings and in the two sub-system state arrays; those arrays are shared by all
// tests, so init zeroes them before every one.
class FaultCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lookup_data();
    void lookup();
    void catalogueFacts();
    void unknownNumber_data();
    void unknownNumber();
    void unknownNumberForgetsPreviousCode();
    void simulationStatus();
    void raising_data();
    void raising();
    void adviceSharedPage();
    void translatedAtLookup();
};

namespace {

// Stands for the Hindi catalogue: marks every text of the "QObject" context.
class MarkingTranslator : public QTranslator
{
public:
    // Reports itself as holding translations although no catalogue file was loaded into it.
    bool isEmpty() const override { return false; }
    // Marks only texts looked up under the "QObject" context, so "VCB STUCK IN ON POSITION" comes
    // back as "HI:VCB STUCK IN ON POSITION"; the null QString returned for any other context lets
    // Qt fall back to the next translator or to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QStringLiteral("HI:") + QString::fromUtf8(sourceText);
    }
};

} // namespace

// Zeroes both locomotives' sub-system states under the store lock, so unknownNumber and raising
// can require every cell they did not set to read 0.
void FaultCatalogueTest::init()
{
    StoreLock lock;
    std::fill(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System), 0);
    std::fill(std::begin(MVB_DDU_LOCO2_SUB_System), std::end(MVB_DDU_LOCO2_SUB_System), 0);
}

// Each row gives a message number and the five texts Get_Fault must leave for it; where a row
// breaks the patterns that catalogueFacts checks, the row here pins the stored value.
void FaultCatalogueTest::lookup_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("subsystem");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line4");

    // The expected sub-system ("Main Power") and first line ("Main power") differ in case, so the
    // two fields are checked one by one and neither can be taken as a copy of the other.
    QTest::newRow("first P1") << 10101u << "F0101P1" << "SS01:Main Power" << "SS01:Main power"
                              << "VCB STUCK IN ON POSITION" << "Lower the panto F0101P1";
    QTest::newRow("given in full P1") << 10105u << "F0105P1" << "SS01:Main power" << "SS01:Main power"
                                      << "TRANSFORMER OIL TEMP. OR PRESSURE NOT OK"
                                      << "Try to close the VCB if open F0105P1";
    QTest::newRow("given in full P2") << 20102u << "F0102P2" << "SS01:Main Power" << "SS01:Main power"
                                      << "TRANSFORMER OIL PRESSURE NOT OK" << "TE/BE will be reduced F0102P2";
    // Number 10303 carries the code F0304P1 and a fourth line holding the code alone: the code
    // comes from the row, not from the number's digits.
    QTest::newRow("code of 10304") << 10303u << "F0304P1" << "SS03:Traction bogie 2" << "SS03:Traction bogie"
                                   << "not used" << "F0304P1";
    // Numbers 204xx belong to SS02 and 205xx to SS03 although their codes use other digits, as
    // 20403 giving F0211P2 shows.
    QTest::newRow("motor of bogie 1") << 20403u << "F0211P2" << "SS02:Traction bogie 1" << "SS02:Traction bogie"
                                      << "MOTOR1-BOGIE1 ISOLATED" << "Continue with 5 motors F0211P2";
    QTest::newRow("bogie 1 electronics") << 20408u << "F0408P2" << "SS02:Traction bogie 1"
                                         << "SS02:Traction bogie" << "DIST. IN CONTROL ELECTRONICS BOGIE1"
                                         << "Switch electronics OFF/ON F0408P2";
    QTest::newRow("motor of bogie 2") << 20507u << "F0315P2" << "SS03:Traction bogie 2" << "SS03:Traction bogie"
                                      << "LINE CONVERTER-2 BOGIE2 ISOLATED" << "Continue with caution F0315P2";
    QTest::newRow("reverser cab 1") << 11303u << "F1303P1" << "SS13:Cab 1" << "SS13:Cab 1"
                                    << "REVERSER DEFECTIVE" << "Drive from cab 2 F1303P1";
    QTest::newRow("reverser cab 2") << 11403u << "F1403P1" << "SS14:Cab 2" << "SS14:Cab 2"
                                    << "REVERSER DEFECTIVE" << "Drive from cab 1 F1403P1";
    // The sub-system field keeps the spaces around the colon while the first line has none.
    QTest::newRow("FLG2 spaced") << 11804u << "F1804P1" << "SS18 : Processor FLG2" << "SS18:Processor FLG2"
                                 << "SIMULATION SWITCH POSITION NOT MATCHING" << "Check the simulation switch F1804P1";
    QTest::newRow("last P1") << 11901u << "F1901P1" << "SS19 : Train Bus" << "SS19:Trainbus"
                             << "COMMUNICATION DISTURBANCE" << "Check the train bus cables F1901P1";
    // The one row whose fourth line lacks its code; catalogueFacts lets 21105 off that check for
    // this reason.
    QTest::newRow("vigilance without code") << 21105u << "F1105P2" << "SS11:Auxiliaries HB1"
                                            << "SS11:Auxiliaries HB1" << "VIGILANCE CONTROL MANUALLY SWITCHED OFF"
                                            << "Switch vigilance control ON";
    // Isolation rows have no code and an empty fourth line.
    QTest::newRow("isolation 100") << 100u << "" << "SS01:Main power" << "SS01:Main power"
                                   << "MAIN POWER ISOLATED; VCB inhibited" << "";
    QTest::newRow("isolation 1900") << 1900u << "" << "SS19:Trainbus" << "SS19:Trainbus" << "TRAINBUS ISOLATED"
                                    << "";
    QTest::newRow("isolation 500") << 500u << "" << "SS05:Hotel load" << "SS05:Hotel load" << "Not used" << "";
    // Information rows have an empty sub-system and are numbered in their first line;
    // catalogueFacts does not check their codes, so the texts "OFF" and "again" of 91 and 92 are
    // held only here.
    QTest::newRow("info 90") << 90u << "" << "" << "Information 001" << "SELF HOLD MODE ACTIVE" << "";
    QTest::newRow("info 91") << 91u << "OFF" << "" << "Information 002" << "MORE THAN ONE CAB ACTIVE"
                             << "Otherwise after 10 min MCE switches off";
    QTest::newRow("info 92") << 92u << "again" << "" << "Information 003" << "TRACTION MAY NOT BE AVAILABLE ON"
                             << "Bring throttle to 0 pos. then set again";
    QTest::newRow("info 94") << 94u << "" << "" << "Information 005" << "" << "";
    // The second line is a single space, which QTEST tells apart from the empty string of row 94.
    QTest::newRow("info 96") << 96u << "" << "" << "Energy saving mode activated" << " " << "";
}

// Choice 0 names no locomotive, which the "no loco" row of raising shows leaves every state
// untouched, so these lookups change no shared state.
void FaultCatalogueTest::lookup()
{
    QFETCH(uint, number);
    fault_fun->Get_Fault(number, 0);
    QTEST(DDU_Fault_FaultCode, "code");
    QTEST(DDU_Fault_Subsystem, "subsystem");
    QTEST(DDU_Fault_Line1, "line1");
    QTEST(DDU_Fault_Line2, "line2");
    QTEST(DDU_Fault_Line4, "line4");
}

// The facts the catalogue encodes, checked over all its rows.
void FaultCatalogueTest::catalogueFacts()
{
    const FaultRow *rows = faultCatalogue();
    const int count = faultCatalogueSize();
    // 163 is the sum of the four class counts checked at the end: 8 + 13 + 78 + 64.
    QCOMPARE(count, 163);
    QHash<FaultClass, int> perClass;
    // Captures the two sub-system digits and the priority digit, e.g. "F0211P2" gives "02" and
    // "2".
    const QRegularExpression priorityCode(QStringLiteral("^F(\\d\\d)\\d\\dP([12])$"));
    for (int i = 0; i < count; ++i) {
        const FaultRow &row = rows[i];
        const QByteArray where = QByteArray::number(row.number);
        // Numbers must rise strictly, which also rules out duplicates; with that, findFaultRow
        // must return the address of this very row, not just an equal one.
        if (i > 0)
            QVERIFY2(rows[i - 1].number < row.number, where);
        QCOMPARE(findFaultRow(row.number), &row);
        const FaultClass kind = faultClass(row);
        ++perClass[kind];
        // Every present line is at most 40 bytes, as qstrlen counts bytes; a null line is allowed
        // and skipped.
        for (const char *line : {row.line1, row.line2, row.line3, row.line4})
            if (line)
                QVERIFY2(qstrlen(line) <= 40, where);
        // Information rows sit at 99 or below, have sub-system 0 and skip all the code checks that
        // follow.
        if (kind == FaultClass::Information) {
            QVERIFY2(row.number <= 99, where);
            QCOMPARE(faultSubSystem(row), 0);
            continue;
        }
        const int subSystem = faultSubSystem(row);
        QVERIFY2(subSystem >= 1 && subSystem <= 19, where);
        // The sub-system text is limited to 21 bytes.
        QVERIFY2(QByteArray(row.subsystem).size() <= 21, where);
        if (kind == FaultClass::Isolation) {
            // An isolation row is numbered as its sub-system times 100, e.g. 1900 for SS19, and
            // has an empty code.
            QCOMPARE(row.number, uint(subSystem * 100));
            QCOMPARE(row.code, "");
            continue;
        }
        const QRegularExpressionMatch code = priorityCode.match(QLatin1String(row.code));
        QVERIFY2(code.hasMatch(), where);
        // The priority digit must agree with the class: P1 rows end in 1, P2 rows in 2.
        QCOMPARE(code.captured(2).toInt(), kind == FaultClass::Priority1 ? 1 : 2);
        // Rows 20408 and 20508 keep their own digits although they sit in bogie 1 and 2.
        if (row.number != 20408 && row.number != 20508)
            QCOMPARE(code.captured(1).toInt(), subSystem);
        // The fourth line ends with the code, as in "Lower the panto F0101P1"; 21105 is the only
        // row let off.
        if (row.number != 21105)
            QVERIFY2(QByteArray(row.line4).endsWith(row.code), where);
    }
    QCOMPARE(perClass.value(FaultClass::Information), 8);
    QCOMPARE(perClass.value(FaultClass::Isolation), 13);
    QCOMPARE(perClass.value(FaultClass::Priority1), 78);
    QCOMPARE(perClass.value(FaultClass::Priority2), 64);
}

// Covers zero, gaps between information numbers (97, 98), gaps between isolation numbers (900 up
// to 1600), a gap in the P1 range (10403) and the largest uint, which the second line must print
// whole as 4294967295.
void FaultCatalogueTest::unknownNumber_data()
{
    QTest::addColumn<uint>("number");
    for (uint n : {0u, 97u, 98u, 900u, 1000u, 1100u, 1200u, 1500u, 1600u, 10403u, 4294967295u})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Choice 1 is used so that any raise would show; the unknown number must still leave the own
// locomotive's states at 0. The second line is the label and the number on two lines, e.g. "Screen
// Code:\n97".
void FaultCatalogueTest::unknownNumber()
{
    QFETCH(uint, number);
    fault_fun->Get_Fault(number, 1);
    QCOMPARE(DDU_Fault_Line1, QStringLiteral("Unknown Fault"));
    QCOMPARE(DDU_Fault_Line2, QStringLiteral("Screen Code:\n") + QString::number(number));
    QVERIFY(DDU_Fault_Line3.isEmpty() && DDU_Fault_Line4.isEmpty());
    QVERIFY(DDU_Fault_Page1.isEmpty() && DDU_Fault_Page4.isEmpty());
    StoreLock lock;
    QVERIFY(std::all_of(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System),
                        [](int s) { return s == 0; }));
}

// The log records the code and sub-system beside "Unknown Fault": they must not be those
// of the message before.
void FaultCatalogueTest::unknownNumberForgetsPreviousCode()
{
    // A known number first fills the code and sub-system, so their emptiness after 97 shows the
    // unknown-number path clears them.
    fault_fun->Get_Fault(10101, 0);
    fault_fun->Get_Fault(97, 0);
    QVERIFY(DDU_Fault_FaultCode.isEmpty());
    QVERIFY(DDU_Fault_Subsystem.isEmpty());
}

void FaultCatalogueTest::simulationStatus()
{
    // A fault is looked up first so that its lines and pages are there to be cleared.
    fault_fun->Get_Fault(20102, 0);
    {
        StoreLock lock;
        MVB_DDU_Loco_Simulation_Status = 2;
    }
    // Number 99 puts the simulation status read from the store after a fixed label in the first
    // line.
    fault_fun->Get_Fault(99, 1);
    QCOMPARE(DDU_Fault_Line1, QStringLiteral("Simulation mode       Status: 2"));
    QVERIFY(DDU_Fault_FaultCode.isEmpty());
    // No line or page of the fault before is left beneath the simulation line.
    QVERIFY(DDU_Fault_Line2.isEmpty() && DDU_Fault_Line3.isEmpty() && DDU_Fault_Page1.isEmpty());
}

// cell is the state index of the fault's sub-system, one less than its number: 10701 (SS07) uses
// 6, 21501 (SS15) uses 14, 20403 uses 1 and 20503 uses 2. By the row names 0 is in service, 1 off,
// 2 P1, 3 P2 and 4 no data; P1 overwrites 0, 3 and 4, P2 overwrites 0 and 4, and neither
// overwrites 1 nor does P2 overwrite 2.
void FaultCatalogueTest::raising_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("ownAfter");
    QTest::addColumn<int>("secondAfter");

    QTest::newRow("P1 in service") << 10701u << 1 << 6 << 0 << 2 << 0;
    QTest::newRow("P1 over P2") << 10701u << 1 << 6 << 3 << 2 << 3;
    QTest::newRow("P1 over no data") << 10701u << 1 << 6 << 4 << 2 << 4;
    QTest::newRow("P1 not over off") << 10701u << 1 << 6 << 1 << 1 << 1;
    QTest::newRow("P2 in service") << 21501u << 1 << 14 << 0 << 3 << 0;
    QTest::newRow("P2 not over P1") << 21501u << 1 << 14 << 2 << 2 << 2;
    QTest::newRow("P2 over no data") << 21501u << 1 << 14 << 4 << 3 << 4;
    QTest::newRow("P2 not over off") << 21501u << 1 << 14 << 1 << 1 << 1;
    // Choice 2 raises only the second locomotive's array; choice 0 raises neither.
    QTest::newRow("second loco only") << 10701u << 2 << 6 << 0 << 0 << 2;
    QTest::newRow("no loco") << 10701u << 0 << 6 << 0 << 0 << 0;
    QTest::newRow("bogie 1 motor in SS02") << 20403u << 1 << 1 << 0 << 3 << 0;
    QTest::newRow("bogie 2 motor in SS03") << 20503u << 2 << 2 << 0 << 0 << 3;
    // Isolation and information numbers raise no state at all.
    QTest::newRow("isolation never") << 700u << 1 << 6 << 0 << 0 << 0;
    QTest::newRow("information never") << 93u << 1 << 0 << 0 << 0 << 0;
}

void FaultCatalogueTest::raising()
{
    QFETCH(uint, number);
    QFETCH(int, choice);
    QFETCH(int, cell);
    QFETCH(int, before);
    {
        StoreLock lock;
        // Both arrays get the same starting value, so the locomotive not chosen must be seen to
        // keep it, e.g. "P1 over P2" leaves the second array's 3 in place.
        MVB_DDU_LOCO_SUB_System[cell] = before;
        MVB_DDU_LOCO2_SUB_System[cell] = before;
    }
    fault_fun->Get_Fault(number, choice);
    StoreLock lock;
    QTEST(MVB_DDU_LOCO_SUB_System[cell], "ownAfter");
    QTEST(MVB_DDU_LOCO2_SUB_System[cell], "secondAfter");
    // All 20 cells other than the one under test must still hold the 0 that init wrote.
    for (int other = 0; other < 20; ++other) {
        if (other == cell)
            continue;
        QCOMPARE(MVB_DDU_LOCO_SUB_System[other], 0);
        QCOMPARE(MVB_DDU_LOCO2_SUB_System[other], 0);
    }
}

void FaultCatalogueTest::adviceSharedPage()
{
    // The isolation message 100 has the electronics OFF/ON procedure as its second page, and 10105
    // must show that same text as its fourth page.
    fault_fun->Get_Fault(100, 0);
    const QString procedure = DDU_Fault_Page2;
    QVERIFY(procedure.startsWith(QStringLiteral("Procedure for switching OFF/ON of Electronics.\n1) ")));
    fault_fun->Get_Fault(10105, 0);
    QCOMPARE(DDU_Fault_Page4, procedure);
    QVERIFY(DDU_Fault_Page3.endsWith(QStringLiteral("8. If not successful within 20 minutes, ask for relief loco.\n")));
    // 20102 has only two advice pages, so pages 3 and 4 left from 10105 must be emptied.
    fault_fun->Get_Fault(20102, 0);
    QVERIFY(DDU_Fault_Page2.startsWith(QStringLiteral("Procedure for Resetting of 'ZEL' make MCB\n")));
    QVERIFY(DDU_Fault_Page3.isEmpty() && DDU_Fault_Page4.isEmpty());
}

// The language in force at the lookup decides; the stored texts stay until the next one.
void FaultCatalogueTest::translatedAtLookup()
{
    // The translator is installed only around the first lookup: the stored strings keep their
    // marks after it is removed, the code is not translated, and a second lookup without it gives
    // the plain text.
    MarkingTranslator hindi;
    QCoreApplication::installTranslator(&hindi);
    fault_fun->Get_Fault(10101, 0);
    QCoreApplication::removeTranslator(&hindi);
    QCOMPARE(DDU_Fault_FaultCode, QStringLiteral("F0101P1"));
    QCOMPARE(DDU_Fault_Subsystem, QStringLiteral("HI:SS01:Main Power"));
    QCOMPARE(DDU_Fault_Line1, QStringLiteral("HI:SS01:Main power"));
    QCOMPARE(DDU_Fault_Line2, QStringLiteral("HI:VCB STUCK IN ON POSITION"));
    QVERIFY(DDU_Fault_Page2.startsWith(QStringLiteral("HI:Procedure for switching OFF/ON")));
    fault_fun->Get_Fault(10101, 0);
    QCOMPARE(DDU_Fault_Line2, QStringLiteral("VCB STUCK IN ON POSITION"));
}

DDU_TEST_MAIN(FaultCatalogueTest)
#include "tst_fault_catalogue.moc"
