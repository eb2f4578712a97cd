// The loco I/O pages fed by the display's own bus thread from the bus controller
// emulator: LEDs and value texts of published port words, the no-bus pictures and
// "????" of stale ports.

#include "loco_io_live_fixture.h"

#include "emulator_test_main.h"
#include "mvb_startup.h"
#include "mvbvar_ext.h"

// Runs the loco I/O view against a bus controller emulator whose port words the display's bus
// thread reads, and checks the LED codes and value texts that a guiupdate_fun tick then draws. One
// window and one bus serve all tests: initTestCase opens them, and init republishes every I/O port
// as zero words of age 0 before each row. Each test opens a page, publishes one port with its
// words and age, waits for bus cycles and ticks once, so the view shows what the bus thread
// stored. At age 10000 a port is stale; at 9999 it still counts as fresh.
class LocoIoLiveTest : public QObject
{
    Q_OBJECT

public:
    // The emulator is held by reference, so it must outlive the test object.
    explicit LocoIoLiveTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void ledStates_data();
    void ledStates();
    void valueTexts_data();
    void valueTexts();
    void unknownStateLeavesTheCell_data();
    void unknownStateLeavesTheCell();

private:
    MvbcEmulator &m_emulator;
    MainWindow *m_window = nullptr;
};

void LocoIoLiveTest::initTestCase()
{
    m_window = newMenuWindow();
    // The whole case fails if the bus never comes up, since every row depends on it.
    QVERIFY(busComesUp(m_emulator));
}

void LocoIoLiveTest::init()
{
    // Clears every I/O port to fresh zero words, so no row inherits the previous row's bits.
    publishIoPorts(m_emulator, words(), 0);
    waitForBusCycles();
}

void LocoIoLiveTest::cleanupTestCase()
{
    delete m_window;
}

void LocoIoLiveTest::ledStates_data()
{
    // LED codes are 1 for a set bit, 0 for a clear one, 2 for a stale port and -1 for a row
    // without a signal.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("port");
    QTest::addColumn<Words>("data");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("leds"); // the 16 rows' LEDs
    // only(row) gives 16 zero codes with that row set to value; a negative row leaves all 16 at 0.
    auto only = [](int row, int value = 1) {
        QList<int> leds(16, 0);
        if (row >= 0)
            leds[row] = value;
        return leds;
    };
    const QString left = QStringLiteral("input_table");
    const QString right = QStringLiteral("output_table");
    // RIOM entries follow the bus bits; bus bit 0 is the high byte's lowest bit.
    QTest::newRow("RIOM1 bus bit 0") << 1 << 1 << 2510 << words({{0, 0x0100}}) << 0 << left << only(0);
    // 0x0080 is the low byte's top bit, bus bit 15; in word 1 it lands on row 15 of the right
    // table, so word 0 feeds the left table and word 1 the right.
    QTest::newRow("RIOM1 word 1 bus bit 15") << 1 << 1 << 2510 << words({{1, 0x0080}}) << 0 << right << only(15);
    // 0x0001 is the low byte's lowest bit, bus bit 8, so it lights row 8 of RIOM1's outputs.
    QTest::newRow("RIOM1 output") << 1 << 2 << 2610 << words({{0, 0x0001}}) << 0 << left << only(8);
    QTest::newRow("RIOM2 output bus bit 15 has no row") << 2 << 2 << 2620 << words({{0, 0x0080}}) << 0 << left
                                                        << QList<int>(15, 0) + QList<int>{-1};
    // BRIO entries run bus bits 7 down to 0, then 15 down to 8.
    QTest::newRow("BRIO1 bus bit 7") << 3 << 1 << 2500 << words({{0, 0x8000}}) << 0 << left << only(0);
    // For BRIO, 0x8000 (bit 7) is row 0, 0x0100 (bit 0) is row 7 and 0x0080 (bit 15) is row 8, so
    // BRIO2's 0x0001 (bit 8) is row 15.
    QTest::newRow("BRIO1 bus bit 0") << 3 << 1 << 2500 << words({{0, 0x0100}}) << 0 << left << only(7);
    QTest::newRow("BRIO1 bus bit 15") << 3 << 1 << 2500 << words({{0, 0x0080}}) << 0 << left << only(8);
    QTest::newRow("BRIO2 word 1") << 4 << 1 << 2502 << words({{1, 0x8000}}) << 0 << right << only(0);
    QTest::newRow("BRIO2 output") << 4 << 2 << 2503 << words({{0, 0x0001}}) << 0 << left << only(15);
    // At age 10000 every row shows 2 whatever the bits are; at 9999 the set bit still lights its
    // row.
    QTest::newRow("stale inputs") << 1 << 1 << 2510 << words({{0, 0xFFFF}}) << 10000 << left << QList<int>(16, 2);
    QTest::newRow("fresh at 9999") << 4 << 1 << 2502 << words({{0, 0x8000}}) << 9999 << left << only(0);
    // BRIO1's rows 13 to 15 carry no output signal and stay at -1 even when the port is stale.
    QTest::newRow("BRIO1 stale outputs") << 3 << 2 << 2501 << words() << 10000 << left
                                         << QList<int>(13, 2) + QList<int>{-1, -1, -1};
}

void LocoIoLiveTest::ledStates()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(int, port);
    QFETCH(Words, data);
    QFETCH(int, age);
    QFETCH(QString, table);
    QFETCH(QList<int>, leds);
    openLocoPage(m_window, unit, page);
    // Publishing after the open and then waiting lets the bus thread store the words before the
    // single tick reads them.
    m_emulator.publish(quint16(port), data, quint16(age));
    waitForBusCycles();
    m_window->guiupdate_fun();
    QList<int> shown;
    QTableWidget *cells = locoTable(m_window, table);
    for (int row = 0; row < 16; ++row)
        shown << stateLed(cells, row);
    QCOMPARE(shown, leds);
    // A row without a signal reads "-".
    for (int row = 0; row < 16; ++row) {
        if (leds[row] == -1)
            QCOMPARE(cellText(cells, row, 2), QStringLiteral("-"));
    }
}

void LocoIoLiveTest::valueTexts_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("port");
    QTest::addColumn<Words>("data");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("texts"); // rows 0 to 4
    const QString left = QStringLiteral("input_table");
    const QString right = QStringLiteral("output_table");
    // Texts equal raw * 100 / 4096 at two decimals: 2048 gives 50.00, 65535 gives 1599.98 and 1
    // gives 0.02. RIOM1's analog inputs start at word 2, and its outputs start at word 1.
    QTest::newRow("RIOM1 inputs") << 1 << 2510 << words({{2, 2048}, {3, 65535}}) << 0 << left
                                  << QStringList{"50.00", "1599.98", "-", "-", "-"};
    QTest::newRow("RIOM1 outputs") << 1 << 2610 << words({{1, 4096}, {4, 1}}) << 0 << right
                                   << QStringList{"100.00", "0.00", "0.00", "0.02", "-"};
    QTest::newRow("RIOM2 outputs stale") << 2 << 2620 << words({{1, 4096}}) << 10000 << right
                                         << QStringList{"????", "????", "????", "????", "-"};
    QTest::newRow("BRIO1 input") << 3 << 2500 << words({{5, 2048}}) << 0 << left
                                 << QStringList{"50.00", "-", "-", "-", "-"};
    // BRIO1's first analog input is word 5; it has no analog outputs, so its right table reads "-"
    // throughout.
    QTest::newRow("BRIO1 no outputs") << 3 << 2500 << words({{5, 2048}}) << 0 << right
                                      << QStringList{"-", "-", "-", "-", "-"};
    QTest::newRow("BRIO2 output") << 4 << 2503 << words({{2, 1024}}) << 0 << right
                                  << QStringList{"25.00", "-", "-", "-", "-"};
    QTest::newRow("BRIO2 input stale") << 4 << 2502 << words({{5, 1024}}) << 10000 << left
                                       << QStringList{"????", "-", "-", "-", "-"};
}

void LocoIoLiveTest::valueTexts()
{
    QFETCH(int, unit);
    QFETCH(int, port);
    QFETCH(Words, data);
    QFETCH(int, age);
    QFETCH(QString, table);
    QFETCH(QStringList, texts);
    // This is the analog page, where column 2 holds the value text.
    openLocoPage(m_window, unit, AnagINOUT_enum1);
    m_emulator.publish(quint16(port), data, quint16(age));
    waitForBusCycles();
    m_window->guiupdate_fun();
    QTableWidget *cells = locoTable(m_window, table);
    QStringList shown;
    for (int row = 0; row < texts.size(); ++row)
        shown << cellText(cells, row, 2);
    QCOMPARE(shown, texts);
    QCOMPARE(cells->item(0, 2)->font().pointSize(), 15);
    QCOMPARE(cells->item(0, 2)->textAlignment(), int(Qt::AlignCenter));
}

void LocoIoLiveTest::unknownStateLeavesTheCell_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("emptyCell");
    QTest::newRow("RIOM1, cell with its LED") << 1 << false;
    QTest::newRow("BRIO2, cell with its LED") << 4 << false;
    QTest::newRow("BRIO2, cell without an item") << 4 << true;
}

// A state outside 0 to 2 writes nothing; the styled BRIO2 cells are styled only when
// they hold an item.
void LocoIoLiveTest::unknownStateLeavesTheCell()
{
    QFETCH(int, unit);
    QFETCH(bool, emptyCell);
    openLocoPage(m_window, unit, DigiIN_enum1);
    m_window->guiupdate_fun();
    QTableWidget *cells = locoTable(m_window, QStringLiteral("input_table"));
    if (emptyCell)
        delete cells->takeItem(3, 2);
    // The item pointer, or null for the emptied cell, is kept to show that the tick neither
    // replaced nor created it.
    const QTableWidgetItem *before = cells->item(3, 2);
    // Only RIOM1 and BRIO2 appear in the data, so any other unit falls through to BRIO2's entries.
    int *entries = unit == RIOM1_enum ? MVB_DDU_RIOM1_Input : MVB_DDU_BRIO2_Input;
    {
        // The bus thread waits while the entry holds a value it never writes.
        StoreLock lock;
        const int kept = entries[3];
        // State 5 is outside 0 to 2, and the entry is restored inside the lock, so the bus thread
        // never sees it.
        entries[3] = 5;
        m_window->guiupdate_fun();
        entries[3] = kept;
    }
    QCOMPARE(cells->item(3, 2), before);
    // Row 4 still drawn as off shows that the tick went on to draw the row after the unknown one.
    QCOMPARE(stateLed(cells, 4), 0);
}

DDU_EMULATOR_TEST_MAIN(LocoIoLiveTest)

#include "tst_loco_io_live.moc"
