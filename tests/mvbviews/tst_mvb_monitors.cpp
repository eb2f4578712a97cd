// The MVB freshness and telegram monitors in a shown window, fed by bus cycles that the
// test runs against the controller emulator: the three views of every F-code, the
// display's own telegram, a port that stops being published, empty and malformed port
// tables, the focus rings and the touch rows.

#include "mainwindow.h"

#include "bus_shared.h"
#include "emulator_test_main.h"
#include "input_globals.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc_emulator.h"
#include "mvbviews_fixture.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "telegram_text.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Set by the constructor from the emulator the test object is built with. Every publish call below
// goes through it, so no case may run before the object exists.
MvbcEmulator *emulator = nullptr;

// Picks which of the two monitor pages a case opens. Data tables store it as an int, and the test
// casts it back with Page(page).
enum class Page { Freshness, Telegram };

// Lets one data-driven case start either list from a given row before the page opens, as
// listArrows and touchRows do.
void setCurrentRow(bool freshness, int row)
{
    if (freshness)
        Table_updown_Freshness = row;
    else
        Table_updown_Telegram = row;
}

// The telegram row is read through load(), so both branches yield a plain int that QCOMPARE can
// match against the expected row.
int currentRow(bool freshness)
{
    return freshness ? Table_updown_Freshness : Table_updown_Telegram.load();
}

} // namespace

// One shown window lives across all cases: initTestCase creates it and cleanupTestCase destroys
// it. The cab, the current rows and the keypad state carried over from one case to the next are
// reset in init.
class MvbMonitorsTest : public QObject, public MvbViewsFixture
{
    Q_OBJECT

public:
    explicit MvbMonitorsTest(MvbcEmulator &bus) { emulator = &bus; }

private:
    // Looks a list up by its object name in the window's form.
    QTableWidget *table(const char *name) const { return widget<QTableWidget>(name); }

    // A monitor page as the maintenance menu opens it, access open.
    void open(Page page)
    {
        // The openers show nothing while this lock is set, as openersKeepTheAccessGuard checks, so
        // it is cleared before every open.
        DDU_Maintenance_Password_lock = false;
        if (page == Page::Freshness)
            m_window->on_mvbfreshness_clicked();
        else
            m_window->on_mvbtelegram_clicked();
    }

    // Drops the row count that readPortTable returns. emptyOrMalformedPortTable calls
    // readPortTable directly because it needs that count of 0.
    void usePortTable(const QString &file) { readPortTable(file); }

    void selectPort(int row)
    {
        // binary_details redraws the details table in the binary view for the row just set, so a
        // case that wants another view must switch to it after this call.
        Table_updown_Telegram = row;
        m_window->binary_details();
    }

    // A pressed button's slot follows from the event loop; let it run now, so that no
    // click of one case lands in another.
    void finishClicks()
    {
        // Waits up to kHangMs until no button is drawn pressed, that is, until the queued slots
        // have run.
        QTRY_VERIFY_WITH_TIMEOUT(buttonsDown().isEmpty(), kHangMs);
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // screenshots saves into this directory. mkpath also returns true when the directory
        // already exists, so a second run passes.
        QVERIFY(QDir().mkpath(QStringLiteral(MVBVIEWS_ARTEFACTS)));
        createWindow();
    }

    void init()
    {
        // No cab by default, so no port counts as the display's own unless a case sets one.
        Selected_CAB_Type = 0;
        Table_updown_Telegram = 0;
        Table_updown_Freshness = 0;
        // Clears any key left held by the previous case's presses before this case sends its own.
        resetKeys();
    }

    // Lets the slots of buttons pressed in this case run before the next case starts.
    void cleanup() { finishClicks(); }

    void cleanupTestCase() { destroyWindow(); }

    void openersKeepTheAccessGuard();
    void telegramViews_data();
    void telegramViews();
    void fCodesBeyondFourAreBounded();
    void ownTelegram_data();
    void ownTelegram();
    void wordsOfAnotherPortAreNotShown();
    void freshnessOfAPortThatStops();
    void emptyOrMalformedPortTable_data();
    void emptyOrMalformedPortTable();
    void listArrows_data();
    void listArrows();
    void viewSurvivesANewPortNotAReopening();
    void rings_data();
    void rings();
    void touchRows_data();
    void touchRows();
    void screenshots_data();
    void screenshots();
};

// Each monitor opens under its screen number with its own entry and "System" drawn
// selected, and not at all while maintenance access is locked.
void MvbMonitorsTest::openersKeepTheAccessGuard()
{
    usePortTable(fixture("ports.xml"));
    for (Page page : {Page::Freshness, Page::Telegram}) {
        const bool fresh = page == Page::Freshness;
        // Leaves the page shown in the previous round, so the hidden check below tests the locked
        // opener and not what was left on screen.
        m_window->grpbox_setvisible();
        screen_id = 1;
        DDU_Maintenance_Password_lock = true;
        // The opener is called through the meta-object by name; invokeMethod returns false if no
        // such slot exists, and that fails the check.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), fresh ? "on_mvbfreshness_clicked" : "on_mvbtelegram_clicked"));
        QVERIFY(!widget(fresh ? "GMVBFreshness" : "GMVBTelegram")->isVisible());
        QCOMPARE(screen_id, 1);
        open(page);
        QVERIFY(widget(fresh ? "GMVBFreshness" : "GMVBTelegram")->isVisible());
        QVERIFY(widget("Gmaint_menu")->isVisible());
        // The freshness page runs under screen 33 and the telegram page under 32; the locked call
        // above leaves screen_id at 1.
        QCOMPARE(screen_id, fresh ? 33 : 32);
        QCOMPARE(widget(fresh ? "mvbfreshness" : "mvbtelegram")->styleSheet(), Key_submenu_select_Style);
        QCOMPARE(widget("system")->styleSheet(), Key_submenu_select_Style);
        // Opening the telegram page sets this flag to 1 and opening freshness sets it to 0.
        // wordsOfAnotherPortAreNotShown ties the flag to the bus copying port words.
        QCOMPARE(port_buffer_view.load(), fresh ? 0 : 1);
    }
}

void MvbMonitorsTest::telegramViews_data()
{
    QTest::addColumn<int>("row");   // row of ports.xml: F-code = row for rows 0 to 4
    QTest::addColumn<int>("view");
    QTest::addColumn<QVector<quint16>>("published");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");   // the data rows; the rows after them are empty

    // Short rows are padded with spaces to the width the view gives them; the exact counts are
    // part of the expected text.
    const QString blanks38(38, QLatin1Char(' ')), blanks32(32, QLatin1Char(' '));
    // Binary view shows one word per row, high byte first: 0x8001 reads "10000000   00000001".
    QTest::newRow("F0 binary") << 0 << int(BinaryView) << words(1, {0x8001}) << QStringList{"0X00"}
                               << QStringList{"10000000   00000001"};
    // Byte view puts each word's low byte first: 0x1234 reads "34  12".
    QTest::newRow("F0 byte") << 0 << int(ByteView) << words(1, {0x1234}) << QStringList{"0X00"}
                             << QStringList{"34  12" + blanks38};
    QTest::newRow("F0 word") << 0 << int(WordView) << words(1, {0x1234}) << QStringList{"0X00"}
                             << QStringList{"1234" + blanks32};
    // Two words in binary view give two rows, labelled by byte offset: 0X00 and 0X02.
    QTest::newRow("F1 binary") << 1 << int(BinaryView) << words(2, {0x00FF, 0xFF00}) << QStringList{"0X00", "0X02"}
                               << QStringList{"00000000   11111111", "11111111   00000000"};
    // Byte view holds eight bytes per row, so the four bytes of F1 fill half of one row.
    QTest::newRow("F1 byte") << 1 << int(ByteView) << words(2, {0x0102, 0x0304}) << QStringList{"0X00"}
                             << QStringList{"02  01  04  03" + QString(26, QLatin1Char(' '))};
    QTest::newRow("F1 word") << 1 << int(WordView) << words(2, {0x0102, 0xABCD}) << QStringList{"0X00"}
                             << QStringList{"0102  ABCD" + QString(21, QLatin1Char(' '))};
    QTest::newRow("F2 byte") << 2 << int(ByteView) << words(4, {0x0102, 0x0304, 0x0506, 0x0708})
                             << QStringList{"0X00"} << QStringList{"02  01  04  03  06  05  08  07"};
    QTest::newRow("F2 word") << 2 << int(WordView) << words(4, {0x0102, 0x0304, 0x0506, 0x0708})
                             << QStringList{"0X00"} << QStringList{"0102  0304  0506  0708"};
    // Word view holds four words per row, so eight words give two rows, at 0X00 and 0X08.
    QTest::newRow("F3 word") << 3 << int(WordView) << words(8, {1, 2, 3, 4, 5, 6, 7, 8}) << QStringList{"0X00", "0X08"}
                             << QStringList{"0001  0002  0003  0004", "0005  0006  0007  0008"};
    QStringList binaryLabels, binaryTexts;
    // F4 has 16 words, so binary view uses all 16 rows. Row 15 sits at byte offset 30, which gives
    // the label "0X1e", upper-cased to "0X1E".
    for (int r = 0; r < 16; ++r) {
        binaryLabels << QStringLiteral("0X%1").arg(2 * r, 2, 16, QLatin1Char('0')).toUpper();
        binaryTexts << (r == 15 ? "00000000   00000001" : "00000000   00000000");
    }
    QVector<quint16> last16 = words(16);
    // Only the last word is non-zero, which shows that each view reaches word 15.
    last16[15] = 1;
    QTest::newRow("F4 binary") << 4 << int(BinaryView) << last16 << binaryLabels << binaryTexts;
    // Word 15's low byte is byte 30. In the last byte row, which starts at byte 24, that is the
    // seventh of eight entries: "... 00  01  00".
    QTest::newRow("F4 byte") << 4 << int(ByteView) << last16 << QStringList{"0X00", "0X08", "0X10", "0X18"}
                             << QStringList{"00  00  00  00  00  00  00  00", "00  00  00  00  00  00  00  00",
                                            "00  00  00  00  00  00  00  00", "00  00  00  00  00  00  01  00"};
}

// Each view of a published port, as the maintainer reads it after one bus cycle and the
// next tick.
void MvbMonitorsTest::telegramViews()
{
    QFETCH(int, row);
    QFETCH(int, view);
    QFETCH(QVector<quint16>, published);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    usePortTable(fixture("ports.xml"));
    open(Page::Telegram);
    // The third argument is what the port's freshness cell later shows ("40"). The port is 3900
    // plus the row because ports.xml lists ports 3900 to 3904 in rows 0 to 4.
    emulator->publish(quint16(3900 + row), published, 40);
    selectPort(row);
    busCycle();
    m_window->f_mvb_telegram_switch_position();
    // The view switch comes after selectPort, which always redraws in binary.
    switch (view) {
    case ByteView: m_window->byte_details(); break;
    case WordView: m_window->word_details(); break;
    default: m_window->binary_details(); break;
    }
    tick();

    QCOMPARE(cell("tmvbtelegram_details", 0, 1), telegramHeader(view));
    for (int r = 1; r <= 16; ++r) {
        const bool used = r <= labels.size();
        QCOMPARE(cell("tmvbtelegram_details", r, 0), used ? labels[r - 1] : QString());
        QCOMPARE(cell("tmvbtelegram_details", r, 1), used ? texts[r - 1] : QString());
    }
    QCOMPARE(text("mvbtele_portname_value"), QString::number(3900 + row));
    // None of ports.xml's rows 0 to 4 is the display's own telegram, and with no cab selected each
    // of them is reported as a sink.
    QCOMPARE(text("mvbtele_porttype_value"), QStringLiteral("Sink Port"));
    QCOMPARE(text("mvbtele_status_value"), QStringLiteral("-"));
    QCOMPARE(text("mvbtele_fress_value"), QStringLiteral("40"));
}

// An F-code above 4 in the list never asks for more rows than the table holds nor more
// words than the copy has (the port table's reader drops such rows from the file).
void MvbMonitorsTest::fCodesBeyondFourAreBounded()
{
    // boundedFCode clamps any F-code into 0 to 4, on both sides.
    QCOMPARE(boundedFCode(9), 4);
    QCOMPARE(boundedFCode(-3), 0);
    usePortTable(fixture("ports.xml"));
    open(Page::Telegram);
    // Row 7 of ports.xml is port 3905 with F-code 4.
    QCOMPARE(cell("tmvbtelegram", 7, 2), QStringLiteral("4"));
    // A list cell that says otherwise is bounded by the views as well.
    table("tmvbtelegram")->item(7, 2)->setText(QStringLiteral("12"));
    emulator->publish(3905, words(16, {0xFFFF}), 0);
    selectPort(7);
    busCycle();
    m_window->binary_details();
    QCOMPARE(cell("tmvbtelegram_details", 16, 0), QStringLiteral("0X1E"));
    QCOMPARE(cell("tmvbtelegram_details", 1, 1), QStringLiteral("11111111   11111111"));
    m_window->word_details();
    QCOMPARE(cell("tmvbtelegram_details", 4, 0), QStringLiteral("0X18"));
    QCOMPARE(cell("tmvbtelegram_details", 5, 1), QString());
}

void MvbMonitorsTest::ownTelegram_data()
{
    QTest::addColumn<int>("cab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("own");
    // With cab 1, port 3015 (row 5) is the display's own source port and 3201 (row 6) is a sink
    // read from the bus; cab 2 swaps the roles. With no cab, the type cell stays empty.
    QTest::newRow("cab 1, port 3015") << 1 << 5 << "Source Port" << true;
    QTest::newRow("cab 1, port 3201") << 1 << 6 << "Sink Port" << false;
    QTest::newRow("cab 2, port 3201") << 2 << 6 << "Source Port" << true;
    QTest::newRow("no cab, port 3015") << 0 << 5 << "" << false;
}

// The display's own telegram is shown from the words it sends, fresh by definition; the
// other cab's port is read from the bus; with no cab the bus reads neither.
void MvbMonitorsTest::ownTelegram()
{
    QFETCH(int, cab);
    QFETCH(int, row);
    QFETCH(QString, type);
    QFETCH(bool, own);
    usePortTable(fixture("ports.xml"));
    // The cab is set before the page opens, so the list's type column is filled for this cab.
    Selected_CAB_Type = cab;
    // Word 1 is 0x0404 at freshness 250; these words appear only when 3201 is a sink read from the
    // bus.
    emulator->publish(3201, words(4, {0, 0x0404}), 250);
    open(Page::Telegram);
    MVB_Present_Screen = 32;   // the screen code the display sends in word 1
    selectPort(row);
    busCycle();
    tick();
    QCOMPARE(text("mvbtele_porttype_value"), type);
    QCOMPARE(cell("tmvbtelegram", row, 1), type);
    quint16 expected = 0x0404;
    QString freshness = QStringLiteral("250");
    if (own) {
        // The display's outgoing words are shared with the bus, so they are read under the store
        // lock.
        StoreLock lock;
        // Cab 1 sends through Data_3015 and cab 2 through Data_3201; word 1 is the shown word that
        // is checked.
        expected = (cab == 1 ? Data_3015 : Data_3201)[1];
        freshness = QStringLiteral("0");
    }
    if (cab == 0) {
        QCOMPARE(cell("tmvbtelegram_details", 2, 1), QStringLiteral("????"));
        QCOMPARE(text("mvbtele_fress_value"), QStringLiteral("????"));
    } else {
        // Only word 1 is non-zero, so row 2 of the binary view is the row that carries the
        // expected word.
        const unsigned short shown[16] = {0, expected};
        QCOMPARE(cell("tmvbtelegram_details", 2, 1), telegramRowText(BinaryView, 2, 2, shown));
        QCOMPARE(text("mvbtele_fress_value"), freshness);
    }
    // The display's word 1 is the screen code set above, so an own port must show 32.
    if (own)
        QCOMPARE(expected, quint16(32));
    // Restores the screen code so that later cases do not send 32.
    MVB_Present_Screen = 0;
}

// Right after another port is chosen the copy still holds the previous port's words:
// they are not passed off as the new port's.
void MvbMonitorsTest::wordsOfAnotherPortAreNotShown()
{
    usePortTable(fixture("ports.xml"));
    emulator->publish(3900, words(1, {0xAAAA}), 0);
    emulator->publish(3901, words(2, {0x5555, 0x5555}), 0);
    open(Page::Telegram);
    // Before the first cycle, no words have been copied for the port, so nothing is shown as its
    // value.
    QCOMPARE(cell("tmvbtelegram_details", 1, 1), QStringLiteral("????"));
    busCycle();
    tick();
    QCOMPARE(cell("tmvbtelegram_details", 1, 1), QStringLiteral("10101010   10101010"));
    m_window->on_bmvbtele_down_clicked();
    QCOMPARE(Table_updown_Telegram.load(), 1);
    QCOMPARE(cell("tmvbtelegram_details", 1, 1), QStringLiteral("????"));
    QCOMPARE(cell("tmvbtelegram_details", 2, 1), QStringLiteral("????"));
    busCycle();
    tick();
    // After the cycle, row 2 shows 3901's second word, 0x5555.
    QCOMPARE(cell("tmvbtelegram_details", 2, 1), QStringLiteral("01010101   01010101"));
    // Off the page the bus stops copying.
    m_window->grpbox_setvisible();
    QCOMPARE(port_buffer_view.load(), 0);
}

// A port whose telegrams stop: its age grows tick by tick and the maximum follows; when
// the telegrams return the age falls back and the maximum keeps the peak until
// "Reset Max".
void MvbMonitorsTest::freshnessOfAPortThatStops()
{
    usePortTable(fixture("ports.xml"));
    open(Page::Freshness);
    QVERIFY(table("tmvbfreshness")->isVisible());
    // Row 2 of ports.xml is port 3902.
    QCOMPARE(cell("tmvbfreshness", 2, 0), QStringLiteral("3902"));
    const struct {
        quint16 age;
        const char *freshness;
        const char *maximum;
    } steps[] = {{16, "16", "16"}, {3000, "3000", "3000"}, {9500, "9500", "9500"}, {12, "12", "9500"}};
    for (const auto &step : steps) {
        emulator->publish(3902, words(4), step.age);
        busCycle();
        tick();
        QCOMPARE(cell("tmvbfreshness", 2, 1), QLatin1String(step.freshness));
        QCOMPARE(cell("tmvbfreshness", 2, 2), QLatin1String(step.maximum));
    }
    // A port nobody publishes is as old as the driver can count.
    QCOMPARE(cell("tmvbfreshness", 8, 1), QStringLiteral("65535"));

    // Reset clears the maximum column in every row and in the shared Telegram_Details, which is
    // checked under the store lock.
    m_window->on_bmvbfreh_reset_clicked();
    for (int row = 0; row < table("tmvbfreshness")->rowCount(); ++row)
        QCOMPARE(cell("tmvbfreshness", row, 2), QStringLiteral("0"));
    {
        StoreLock lock;
        QCOMPARE(Telegram_Details[2].max_freshness, 0);
    }
    busCycle();
    tick();
    // After the reset, the maximum restarts from the current age of 12. The unpublished port's
    // maximum returns at 65535 in the same cycle.
    QCOMPARE(cell("tmvbfreshness", 2, 2), QStringLiteral("12"));
    QCOMPARE(cell("tmvbfreshness", 8, 2), QStringLiteral("65535"));
    // Reopening keeps the maxima and the current row.
    Table_updown_Freshness = 3;
    open(Page::Freshness);
    // Reopening leaves a current row set beforehand untouched, and the highlight moves to it, as
    // the background colours below show.
    QCOMPARE(Table_updown_Freshness, 3);
    QCOMPARE(cell("tmvbfreshness", 2, 2), QStringLiteral("12"));
    QCOMPARE(table("tmvbfreshness")->item(3, 1)->background().color(), QColor(29, 65, 74, 135));
    QCOMPARE(table("tmvbfreshness")->item(2, 1)->background().color(), QColor(0, 0, 0));
}

void MvbMonitorsTest::emptyOrMalformedPortTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("malformed") << QStringLiteral(FIXTURES "/bus/malformed.xml");
    QTest::newRow("missing") << fixture("absent.xml");
}

// With no port every list is hidden and every arrow, scroll, touch, key and refresh
// leaves the pages as they are.
void MvbMonitorsTest::emptyOrMalformedPortTable()
{
    QFETCH(QString, file);
    // Both files yield 0 ports.
    QCOMPARE(readPortTable(file), 0);
    // The row counters and the list widgets are set to zero as well, so no row from an earlier
    // case's table remains.
    Total_Table_Row_Freshness = 0;
    Total_Table_Row_Telegram = 0;
    table("tmvbtelegram")->setRowCount(0);
    table("tmvbfreshness")->setRowCount(0);

    open(Page::Freshness);
    QVERIFY(!table("tmvbfreshness")->isVisible());
    // Each slot is called by name, and invokeMethod fails the case if one of the names does not
    // exist.
    for (const char *slot : {"on_bmvbfreh_top_clicked", "on_bmvbfreh_bottom_clicked", "on_bmvbfreh_up_clicked",
                             "on_bmvbfreh_down_clicked", "on_bmvbfreh_reset_clicked"})
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot));
    m_window->mvbfreshnesshandlerFunction(5);
    m_window->on_tmvbfreshness_cellClicked(3, 0);
    // Touches inside the freshness page's area; with no rows, they must neither select a row nor
    // move anything.
    m_window->Touch_Screen_Connect(400, 300);
    m_window->Touch_Screen_Connect(700, 400);
    busCycle();
    tick();
    QCOMPARE(Table_updown_Freshness, 0);

    open(Page::Telegram);
    QVERIFY(!table("tmvbtelegram")->isVisible());
    for (const char *slot : {"on_bmvbtele_top_clicked", "on_bmvbtele_bottm_clicked", "on_bmvbtele_up_clicked",
                             "on_bmvbtele_down_clicked", "on_bmvbtele_byte_clicked", "on_bmvbtele_word_clicked"})
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot));
    m_window->mvbtelehandlerFunction(5);
    m_window->on_tmvbtelegram_cellClicked(3, 0);
    m_window->Touch_Screen_Connect(60, 300);
    m_window->Touch_Screen_Connect(170, 400);
    // The keypad path is also exercised: moving down twice and pressing Enter must leave the row
    // at 0.
    press("Down Down Enter");
    busCycle();
    tick();
    QCOMPARE(Table_updown_Telegram.load(), 0);
    // With no port, every detail label shows "--".
    for (const char *label : {"mvbtele_portname_value", "mvbtele_status_value", "mvbtele_porttype_value",
                              "mvbtele_fress_value"})
        QCOMPARE(text(label), QStringLiteral("--"));
}

void MvbMonitorsTest::listArrows_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("to");
    for (int page : {int(Page::Freshness), int(Page::Telegram)}) {
        const bool fresh = page == int(Page::Freshness);
        const QString prefix = fresh ? "freshness " : "telegram ";
        const char *up = fresh ? "on_bmvbfreh_up_clicked" : "on_bmvbtele_up_clicked";
        const char *down = fresh ? "on_bmvbfreh_down_clicked" : "on_bmvbtele_down_clicked";
        const char *top = fresh ? "on_bmvbfreh_top_clicked" : "on_bmvbtele_top_clicked";
        const char *bottom = fresh ? "on_bmvbfreh_bottom_clicked" : "on_bmvbtele_bottm_clicked";
        QTest::newRow(qPrintable(prefix + "up at the top")) << page << 0 << up << 0;
        // The shipped table has 50 rows, so 49 is the last one and down stops there.
        QTest::newRow(qPrintable(prefix + "down at the end")) << page << 49 << down << 49;
        QTest::newRow(qPrintable(prefix + "down")) << page << 20 << down << 21;
        QTest::newRow(qPrintable(prefix + "top")) << page << 30 << top << 0;
        QTest::newRow(qPrintable(prefix + "bottom")) << page << 3 << bottom << 49;
        // Setting the scroll bar to 17 makes row 17 current, the same as a click on that row.
        QTest::newRow(qPrintable(prefix + "scroll bar")) << page << 3 << "scroll 17" << 17;
        QTest::newRow(qPrintable(prefix + "cell")) << page << 3 << "cell 8" << 8;
    }
}

// The arrows, the scroll bar and a cell move the current row and its mark; the program's
// own scrolling never moves it a second time.
void MvbMonitorsTest::listArrows()
{
    QFETCH(int, page);
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, to);
    usePortTable(QStringLiteral(SHIPPED_PORT_TABLE));
    const bool fresh = page == int(Page::Freshness);
    setCurrentRow(fresh, from);
    open(fresh ? Page::Freshness : Page::Telegram);
    QTableWidget *list = table(fresh ? "tmvbfreshness" : "tmvbtelegram");
    QCOMPARE(list->rowCount(), 50);
    const QStringList parts = action.split(' ');
    // An action is "scroll N", "cell N" or otherwise the name of a slot.
    if (parts[0] == "scroll")
        list->verticalScrollBar()->setValue(parts[1].toInt());
    else if (parts[0] == "cell")
        QMetaObject::invokeMethod(m_window.get(), fresh ? "on_tmvbfreshness_cellClicked" : "on_tmvbtelegram_cellClicked",
                                  Q_ARG(int, parts[1].toInt()), Q_ARG(int, 0));
    else
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(action)));
    QCOMPARE(currentRow(fresh), to);
    const QColor mark(29, 65, 74, 135);
    // Exactly one row carries the mark, and it is the current row.
    for (int row = 0; row < list->rowCount(); ++row)
        QCOMPARE(list->item(row, 0)->background().color() == mark, row == to);
    // On the telegram page, the port name label follows the current row.
    if (!fresh)
        QCOMPARE(text("mvbtele_portname_value"), list->item(to, 0)->text());
}

void MvbMonitorsTest::viewSurvivesANewPortNotAReopening()
{
    usePortTable(fixture("ports.xml"));
    open(Page::Telegram);
    m_window->on_bmvbtele_byte_clicked();
    // The chosen view is kept in key_press_select_key.
    QCOMPARE(key_press_select_key, int(ByteView));
    // Bottom moves to row 8, port 3999. The byte view survives this change of port.
    m_window->on_bmvbtele_bottm_clicked();
    QCOMPARE(cell("tmvbtelegram_details", 0, 1), telegramHeader(ByteView));
    QCOMPARE(text("mvbtele_portname_value"), QStringLiteral("3999"));
    // Reopening keeps row 8 but starts again in binary view.
    open(Page::Telegram);
    QCOMPARE(Table_updown_Telegram.load(), 8);
    QCOMPARE(cell("tmvbtelegram_details", 0, 1), telegramHeader(BinaryView));
}

void MvbMonitorsTest::rings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("chosenView");   // 0: the page's opening view
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("pressed");   // pressed by Enter after the keys, "" for none
    const int f = int(Page::Freshness), t = int(Page::Telegram);
    // The style names are looked up in rings. With no key pressed, the freshness page has the
    // focus on its top button.
    QTest::newRow("freshness opens on top") << f << 0 << "" << "bmvbfreh_top" << "submenu border" << "bmvbfreh_top";
    QTest::newRow("freshness reset") << f << 0 << "Up" << "bmvbfreh_reset" << "tab chosen border" << "bmvbfreh_reset";
    QTest::newRow("freshness esc") << f << 0 << "Esc" << "mvbfreshness" << "submenu chosen border" << "mvbfreshness";
    QTest::newRow("freshness esc esc") << f << 0 << "Esc Esc" << "home" << "menu border" << "home";
    QTest::newRow("freshness side menu wraps") << f << 0 << "Esc Up Down" << "mvbfreshness" << "submenu chosen border"
                                               << "";
    QTest::newRow("freshness last side entry") << f << 0 << "Esc Up" << "mvbtelegram" << "submenu border" << "";
    QTest::newRow("freshness header wraps") << f << 0 << "Esc Esc Up" << "maintenance" << "menu chosen border" << "";
    QTest::newRow("freshness system") << f << 0 << "Esc Down Down" << "system" << "submenu chosen border" << "";
    QTest::newRow("telegram at ddulogging") << t << 0 << "Esc Down Down Down Down Down" << "ddulogging"
                                            << "submenu border" << "ddulogging";
    QTest::newRow("telegram at ddudisplay") << t << 0 << "Esc Up" << "ddudisplay" << "submenu border" << "ddudisplay";
    QTest::newRow("telegram word chosen") << t << 3 << "Up" << "bmvbtele_word" << "tab chosen border" << "";
    QTest::newRow("telegram binary not chosen") << t << 3 << "Up Up Up" << "bmvbtele_bin"
                                                << "tab border" << "";
    QTest::newRow("telegram esc from ring 1") << t << 0 << "Down Esc" << "mvbtelegram" << "submenu chosen border"
                                              << "";
}

void MvbMonitorsTest::rings()
{
    QFETCH(int, page);
    QFETCH(int, chosenView);
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QString, style);
    QFETCH(QString, pressed);
    // Maps the data's style names to the style sheets. The QVERIFY2 below reports an unknown name
    // instead of comparing against an empty sheet.
    const QHash<QString, QString> styles = {
        {"submenu border", Key_submenu_border_Style},
        {"submenu chosen border", Key_submenu_select_border_Style},
        {"tab border", Key_menutab_border_Style},
        {"tab chosen border", Key_menutab_select_border_Style},
        {"menu border", Key_menu_border_Style},
        {"menu chosen border", key_menu_border_select_Style},
    };
    usePortTable(fixture("ports.xml"));
    open(Page(page));
    if (chosenView == WordView)
        m_window->on_bmvbtele_word_clicked();
    // The keys of each case count from the state these two calls leave.
    m_window->Keyboard_Key_Global_Reset();
    m_window->Key_Pressed_Function();
    press(keys);
    QVERIFY2(styles.contains(style), qPrintable(style));
    QCOMPARE(widget(qPrintable(focused))->styleSheet(), styles.value(style));
    // Outside the focus the page's own entries keep their chosen look.
    const QString own = page == int(Page::Freshness) ? "mvbfreshness" : "mvbtelegram";
    // The page's own entry and "System" must keep the chosen look whenever the focus is elsewhere.
    for (const QString &entry : {own, QStringLiteral("system")}) {
        if (entry != focused)
            QCOMPARE(widget(qPrintable(entry))->styleSheet(), Key_submenu_select_Style);
    }
    // The maintenance header keeps its chosen look unless the focus is on it.
    if (focused != "maintenance")
        QCOMPARE(widget("maintenance")->styleSheet(), key_menu_select_Style);
    if (pressed.isEmpty())
        return;
    // Enter presses the focused widget, and only that one may be drawn pressed.
    press("Enter");
    QCOMPARE(buttonsDown(), QStringList{pressed});
}

void MvbMonitorsTest::touchRows_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("touch");
    QTest::addColumn<QString>("pressed");   // button drawn pressed, or "" for none
    QTest::addColumn<int>("row");           // current row after the touch (from row 20)
    const int f = int(Page::Freshness), t = int(Page::Telegram);
    // The coordinates are window coordinates in the 1024 by 768 window from createWindow.
    QTest::newRow("telegram top") << t << QPoint(170, 140) << "bmvbtele_top" << 20;
    QTest::newRow("telegram up") << t << QPoint(170, 220) << "bmvbtele_up" << 20;
    QTest::newRow("telegram down") << t << QPoint(170, 550) << "bmvbtele_down" << 20;
    QTest::newRow("telegram bottom") << t << QPoint(170, 630) << "bmvbtele_bottm" << 20;
    QTest::newRow("telegram binary") << t << QPoint(300, 230) << "bmvbtele_bin" << 20;
    QTest::newRow("telegram byte") << t << QPoint(300, 300) << "bmvbtele_byte" << 20;
    QTest::newRow("telegram word") << t << QPoint(300, 400) << "bmvbtele_word" << 20;
    // 50 rows, 13 a page: 3 pages; row 20 is on page 1, thumb at 255 + 1 * 222 / 3 = 329.
    QTest::newRow("telegram page down") << t << QPoint(170, 400) << "" << 33;
    QTest::newRow("telegram page up") << t << QPoint(170, 300) << "" << 7;
    QTest::newRow("telegram on the thumb") << t << QPoint(170, 340) << "" << 20;
    QTest::newRow("freshness reset") << f << QPoint(700, 140) << "bmvbfreh_reset" << 20;
    QTest::newRow("freshness top") << f << QPoint(700, 200) << "bmvbfreh_top" << 20;
    QTest::newRow("freshness up") << f << QPoint(700, 270) << "bmvbfreh_up" << 20;
    QTest::newRow("freshness down") << f << QPoint(700, 560) << "bmvbfreh_down" << 20;
    QTest::newRow("freshness bottom") << f << QPoint(700, 620) << "bmvbfreh_bottom" << 20;
    // 15 a page: 3 pages; row 20 on page 1, thumb at 300 + 1 * 202 / 3 = 367.
    QTest::newRow("freshness page down") << f << QPoint(700, 450) << "" << 35;
    QTest::newRow("freshness page up") << f << QPoint(700, 330) << "" << 5;
    QTest::newRow("freshness on the thumb") << f << QPoint(700, 380) << "" << 20;
    // An x of 766 lies beside the freshness list but outside its rows and its strip, so nothing
    // happens.
    QTest::newRow("freshness off every row") << f << QPoint(766, 400) << "" << 20;
}

// Buttons are pressed as a driver's finger presses them; the strip beside a list pages
// it; a touch on the list selects the row under the finger.
void MvbMonitorsTest::touchRows()
{
    QFETCH(int, page);
    QFETCH(QPoint, touch);
    QFETCH(QString, pressed);
    QFETCH(int, row);
    usePortTable(QStringLiteral(SHIPPED_PORT_TABLE));
    const bool fresh = page == int(Page::Freshness);
    // Row 20 is in the middle of the list, so a move either way would show.
    setCurrentRow(fresh, 20);
    open(Page(page));
    m_window->Touch_Screen_Connect(touch.x(), touch.y());
    QCOMPARE(buttonsDown(), pressed.isEmpty() ? QStringList{} : QStringList{pressed});
    // A touched button is only drawn pressed at this point, and its slot waits for the event loop,
    // so every button case still reads row 20 here.
    QCOMPARE(currentRow(fresh), row);
    // Lets the pressed button's slot run, then reopens the page for the list touch.
    finishClicks();
    open(Page(page));

    // The list under the finger: the row shown at that height becomes the current row.
    QTableWidget *list = table(fresh ? "tmvbfreshness" : "tmvbtelegram");
    const int y = 400;
    // rowAt takes the list's own coordinates. The test takes the rows of both lists to start 152
    // pixels below the window's top.
    const int under = list->rowAt(y - 152);
    QVERIFY(under >= 0);
    // The x is inside the list on each page: 300 for freshness and 60 for telegram.
    m_window->Touch_Screen_Connect(fresh ? 300 : 60, y);
    QCOMPARE(currentRow(fresh), under);
}

void MvbMonitorsTest::screenshots_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("hindi");
    // Eight images: the freshness page and the three telegram views, each in both languages.
    for (bool hindi : {false, true}) {
        const QString language = hindi ? "hindi" : "english";
        QTest::newRow(qPrintable("freshness_" + language)) << int(Page::Freshness) << 0 << hindi;
        QTest::newRow(qPrintable("telegram_binary_" + language)) << int(Page::Telegram) << int(BinaryView) << hindi;
        QTest::newRow(qPrintable("telegram_byte_" + language)) << int(Page::Telegram) << int(ByteView) << hindi;
        QTest::newRow(qPrintable("telegram_word_" + language)) << int(Page::Telegram) << int(WordView) << hindi;
    }
}

// Both monitors with live values, saved for a person to look at.
void MvbMonitorsTest::screenshots()
{
    QFETCH(int, page);
    QFETCH(int, view);
    QFETCH(bool, hindi);
    // The language is chosen before the port table is read and the page opens.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), hindi ? "on_hin_lang_clicked" : "on_eng_lang_clicked"));
    usePortTable(QStringLiteral(SHIPPED_PORT_TABLE));
    // Cab 1 fixes which ports are the display's own in the images.
    Selected_CAB_Type = 1;
    emulator->publish(3100, words(16, {0x8001, 0x1234, 0xABCD, 0x00FF, 0xF00F, 0x0102, 0x0304, 0x0506}), 32);
    // A second port with a large age, so the freshness column shows more than one kind of value.
    emulator->publish(3110, words(16), 9800);
    Table_updown_Telegram = 2;
    Table_updown_Freshness = 2;
    open(Page(page));
    if (view == ByteView)
        m_window->on_bmvbtele_byte_clicked();
    else if (view == WordView)
        m_window->on_bmvbtele_word_clicked();
    busCycle();
    tick();
    // Each image is named after its data row, for example "telegram_word_hindi.png".
    const QString file = QStringLiteral(MVBVIEWS_ARTEFACTS "/") + QTest::currentDataTag() + ".png";
    QVERIFY2(m_window->grab().save(file), qPrintable(file));
    // Switches back to English, so that later cases and runs see English texts.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_eng_lang_clicked"));
}

DDU_EMULATOR_TEST_MAIN(MvbMonitorsTest)
#include "tst_mvb_monitors.moc"
