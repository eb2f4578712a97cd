// The loco I/O pages fed by the display's own bus thread from the bus controller
// emulator: LEDs and value texts of published port words, the no-bus pictures and
// "????" of stale ports, and pictures of the view for a person to look at.

#include "loco_io_fixture.h"

#include "bus_shared.h"
#include "ddu_emulator_test_main.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "screen_id.h"

#include <QDir>
#include <QVector>


using Words = QVector<quint16>;
Q_DECLARE_METATYPE(Words)

namespace {

// The eight ports of the remote I/O units.
const quint16 kIoPorts[] = {2510, 2610, 2520, 2620, 2500, 2501, 2502, 2503};
constexpr quint16 kStaleAge = 10000;

Words words(std::initializer_list<QPair<int, quint16>> set = {})
{
    Words result(16, 0);
    for (const auto &w : set)
        result[w.first] = w.second;
    return result;
}

} // namespace

class LocoIoLiveTest : public QObject
{
    Q_OBJECT

public:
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
    void screenshots();

private:
    void publishAll(const Words &data, quint16 age);
    void waitForBusCycles();
    void save(const QString &name) const;

    MvbcEmulator &m_emulator;
    MainWindow *m_window = nullptr;
};

void LocoIoLiveTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(MAINTENANCE_ARTEFACTS)));
    m_window = newMenuWindow();
    QCOMPARE(int(MVB_HW_Enable), 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void LocoIoLiveTest::init()
{
    publishAll(words(), 0);
    waitForBusCycles();
}

void LocoIoLiveTest::cleanupTestCase()
{
    delete m_window;
}

void LocoIoLiveTest::publishAll(const Words &data, quint16 age)
{
    for (quint16 port : kIoPorts)
        m_emulator.publish(port, data, age);
}

// Two completed passes of the bus thread after the words were published: the first may
// have read part of the ports before them.
void LocoIoLiveTest::waitForBusCycles()
{
    const int start = DDU_MVB_Thread_Life;
    QTRY_VERIFY((DDU_MVB_Thread_Life - start + 256) % 256 >= 3);
}

void LocoIoLiveTest::save(const QString &name) const
{
    const QString path = QStringLiteral(MAINTENANCE_ARTEFACTS "/") + name;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

void LocoIoLiveTest::ledStates_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("port");
    QTest::addColumn<Words>("data");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("leds"); // the 16 rows' LEDs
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
    QTest::newRow("RIOM1 word 1 bus bit 15") << 1 << 1 << 2510 << words({{1, 0x0080}}) << 0 << right << only(15);
    QTest::newRow("RIOM1 output") << 1 << 2 << 2610 << words({{0, 0x0001}}) << 0 << left << only(8);
    QTest::newRow("RIOM2 output bus bit 15 has no row") << 2 << 2 << 2620 << words({{0, 0x0080}}) << 0 << left
                                                        << QList<int>(15, 0) + QList<int>{-1};
    // BRIO entries run bus bits 7 down to 0, then 15 down to 8.
    QTest::newRow("BRIO1 bus bit 7") << 3 << 1 << 2500 << words({{0, 0x8000}}) << 0 << left << only(0);
    QTest::newRow("BRIO1 bus bit 0") << 3 << 1 << 2500 << words({{0, 0x0100}}) << 0 << left << only(7);
    QTest::newRow("BRIO1 bus bit 15") << 3 << 1 << 2500 << words({{0, 0x0080}}) << 0 << left << only(8);
    QTest::newRow("BRIO2 word 1") << 4 << 1 << 2502 << words({{1, 0x8000}}) << 0 << right << only(0);
    QTest::newRow("BRIO2 output") << 4 << 2 << 2503 << words({{0, 0x0001}}) << 0 << left << only(15);
    QTest::newRow("stale inputs") << 1 << 1 << 2510 << words({{0, 0xFFFF}}) << 10000 << left << QList<int>(16, 2);
    QTest::newRow("fresh at 9999") << 4 << 1 << 2502 << words({{0, 0x8000}}) << 9999 << left << only(0);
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
    QTest::newRow("RIOM1 inputs") << 1 << 2510 << words({{2, 2048}, {3, 65535}}) << 0 << left
                                  << QStringList{"50.00", "1599.98", "-", "-", "-"};
    QTest::newRow("RIOM1 outputs") << 1 << 2610 << words({{1, 4096}, {4, 1}}) << 0 << right
                                   << QStringList{"100.00", "0.00", "0.00", "0.02", "-"};
    QTest::newRow("RIOM2 outputs stale") << 2 << 2620 << words({{1, 4096}}) << 10000 << right
                                         << QStringList{"????", "????", "????", "????", "-"};
    QTest::newRow("BRIO1 input") << 3 << 2500 << words({{5, 2048}}) << 0 << left
                                 << QStringList{"50.00", "-", "-", "-", "-"};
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
    const QTableWidgetItem *before = cells->item(3, 2);
    int *entries = unit == RIOM1_enum ? MVB_DDU_RIOM1_Input : MVB_DDU_BRIO2_Input;
    {
        // The bus thread waits while the entry holds a value it never writes.
        StoreLock lock;
        const int kept = entries[3];
        entries[3] = 5;
        m_window->guiupdate_fun();
        entries[3] = kept;
    }
    QCOMPARE(cells->item(3, 2), before);
    QCOMPARE(stateLed(cells, 4), 0);
}

void LocoIoLiveTest::screenshots()
{
    publishAll(words({{0, 0x8421}, {1, 0x1248}, {2, 2048}, {3, 1024}, {4, 3000}, {5, 512}}), 0);
    waitForBusCycles();
    {
        StoreLock lock;
        MVB_DDU_FLG1_Active = 0;
        MVB_DDU_FLG2_Active = 0;
    }
    const struct {
        int unit;
        int page;
        const char *name;
    } livePages[] = {
        {RIOM1_enum, 1, "loco_io_riom1_inputs_live.png"},
        {RIOM1_enum, 3, "loco_io_riom1_analog_live.png"},
        {RIOM2_enum, 2, "loco_io_riom2_outputs_live.png"},
        {BRIO1_enum, 1, "loco_io_brio1_inputs_live.png"},
        {BRIO2_enum, 3, "loco_io_brio2_analog_live.png"},
    };
    for (const auto &shot : livePages) {
        openLocoPage(m_window, shot.unit, shot.page);
        m_window->guiupdate_fun();
        save(QLatin1String(shot.name));
    }
    publishAll(words(), kStaleAge);
    waitForBusCycles();
    const struct {
        int unit;
        int page;
        const char *name;
    } staleCases[] = {
        {RIOM2_enum, 1, "loco_io_riom2_inputs_nobus.png"},
        {BRIO1_enum, 2, "loco_io_brio1_outputs_nobus.png"},
        {BRIO2_enum, 3, "loco_io_brio2_analog_nobus.png"},
        {RIOM1_enum, 3, "loco_io_riom1_analog_nobus.png"},
    };
    for (const auto &shot : staleCases) {
        openLocoPage(m_window, shot.unit, shot.page);
        m_window->guiupdate_fun();
        save(QLatin1String(shot.name));
    }
}

DDU_EMULATOR_TEST_MAIN(LocoIoLiveTest)

#include "tst_loco_io_live.moc"
