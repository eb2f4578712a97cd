// The process-variable browser in a shown window on a data root of its own: the first
// load and a load that finds no signal, ticks, arrows over filtered rows, the three
// filters, the search typed on the on-screen keyboard through the touch line, saved sets
// written, replaced and shown live from bus cycles run against the controller emulator,
// the focus rings and the touch rows, and screenshots in English and Hindi.

#include "mainwindow.h"

#include "atomic_file.h"
#include "bus_shared.h"
#include "emulator_test_main.h"
#include "input_globals.h"
#include "inputline_test_main.h"
#include "load_thread.h"
#include "mainwindow_globals.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc_emulator.h"
#include "mvbviews_fixture.h"
#include "screen_id.h"
#include "settings.h"
#include "shell_globals.h"
#include "signal_set_file.h"
#include "store_lock.h"
#include "variable_browser.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

MvbcEmulator *emulator = nullptr;
InputLineSimulator *lines = nullptr;

QString descriptorPath()
{
    return DduSettings::dataPath(QStringLiteral("file/master/zel_descriptor.xml"));
}

const QColor kMark(29, 65, 74, 135);

} // namespace

class VariableBrowserTest : public QObject, public MvbViewsFixture
{
    Q_OBJECT

private:
    QTableWidget *table() const { return widget<QTableWidget>("t_mvbvar"); }
    bool shown(const char *name) const { return widget(QLatin1String(name))->isVisible(); }
    void click(const char *name) const { widget<QAbstractButton>(QLatin1String(name))->click(); }
    QLabel *loadingLabel() const
    {
        for (QLabel *label : m_window->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text() == QLatin1String("Loading..."))
                return label;
        }
        return nullptr;
    }

    void openBrowser()
    {
        DDU_Maintenance_Password_lock = false;
        m_window->on_mvbvariables_clicked();
    }
    // The browser with every signal loaded, no row hidden and nothing ticked.
    void openLoadedBrowser()
    {
        openBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(table()->isVisible(), kHangMs);
        QCOMPARE(table()->rowCount(), 529);
        for (int r = 0; r < table()->rowCount(); ++r)
            table()->setRowHidden(r, false);
        m_window->on_mvbvar_clearsel_clicked();
    }
    int rowOf(const QString &name) const
    {
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (table()->item(r, 2)->text() == name)
                return r;
        }
        qFatal("no signal %s", qPrintable(name));
    }
    // A tick as the table view gives it: the box changes, then the cell-click rule runs.
    void clickBox(int row, Qt::CheckState state)
    {
        table()->item(row, 0)->setCheckState(state);
        m_window->on_t_mvbvar_cellClicked(row, 0);
    }
    QList<int> shownRows() const
    {
        QList<int> rows;
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (!table()->isRowHidden(r))
                rows << r;
        }
        return rows;
    }
    QList<int> rowsWhere(int column, const std::function<bool(const QString &)> &test) const
    {
        QList<int> rows;
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (test(table()->item(r, column)->text()))
                rows << r;
        }
        return rows;
    }
    int tickedRows() const { return rowsWhere(0, [](const QString &) { return true; }).size() - uncheckedRows(); }
    int uncheckedRows() const
    {
        int n = 0;
        for (int r = 0; r < table()->rowCount(); ++r)
            n += table()->item(r, 0)->checkState() == Qt::Unchecked ? 1 : 0;
        return n;
    }
    bool marked(int row) const { return table()->item(row, 1)->background().color() == kMark; }

    // A pressed button's slot follows from the event loop a moment later; let it run.
    void finishClicks() { QTRY_VERIFY_WITH_TIMEOUT(buttonsDown().isEmpty(), kHangMs); }
    // A touch written into the touch line as the panel sends it, taken by the tick's
    // reading of the line.
    void touchLine(QPoint at)
    {
        key_pressure = 0;
        const int head = (RX_COM5_HR_Count + int(InputLineSimulator::touchFrame(at.x(), at.y()).size())) % kTouchRingSize;
        QVERIFY(lines->touch(at.x(), at.y()));
        QTRY_COMPARE_WITH_TIMEOUT(RX_COM5_HR_Count, head, kHangMs);
        m_window->touchscreen_check();
        finishClicks();
    }
    void touch(QPoint at)
    {
        key_pressure = 0;
        m_window->Touch_Screen_Connect(at.x(), at.y());
    }
    void screenshot(const QString &name)
    {
        // As the event loop would before the screen shows: the views' delayed layouts run.
        QCoreApplication::processEvents();
        const QString file = QStringLiteral(MVBVIEWS_ARTEFACTS "/") + name + ".png";
        QVERIFY2(m_window->grab().save(file), qPrintable(file));
    }
    QString setFile(const QString &name) const { return signalSetPath(name); }
    QByteArray fileBytes(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void saveToSlot(int slot)
    {
        m_window->on_mvbvar_savefile_clicked();
        QVERIFY(shown("Gmvbvar_loadsave"));
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(QStringLiteral("on_mvbvar_loadsave%1_clicked").arg(slot))));
    }
    void loadSlot(const QString &slot)
    {
        m_window->on_mvbvar_loadfile_clicked();
        loadsave_filename = slot;
        m_window->DDU_Micview_Load();
    }
    void closeMessage() { click("ok"); }

public:
    VariableBrowserTest() = default;

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(QDir().mkpath(QStringLiteral(MVBVIEWS_ARTEFACTS)));
        QVERIFY(QDir().mkpath(DduSettings::dataPath(QStringLiteral("file/micview"))));
        createWindow();
        readPortTable(portTablePath());
    }
    void init() { resetKeys(); }
    void cleanup()
    {
        finishClicks();
        if (shown("Gmessage"))
            closeMessage();
        m_window->grpbox_setvisible();
    }
    void cleanupTestCase() { destroyWindow(); }

    void noSignalsEndsTheLoad();
    void firstEntryLoadsOnce();
    void ticks();
    void touchOnTheTable();
    void arrows_data();
    void arrows();
    void processorFilter();
    void telegramFilter();
    void searchTypedByTouch();
    void searchIsLiteralAndReplacesOtherFilters();
    void displayShowsLiveValues();
    void saveAskesBeforeReplacing();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void loadedSets_data();
    void loadedSets();
    void rings_data();
    void rings();
    void popupTouches_data();
    void popupTouches();
    void screenshots_data();
    void screenshots();
};

// Without a descriptor the load ends all the same: no table, the ERROR box, and the next
// entry loads again. The file is never created.
void VariableBrowserTest::noSignalsEndsTheLoad()
{
    const QString aside = descriptorPath() + ".aside";
    QVERIFY(QFile::rename(descriptorPath(), aside));
    openBrowser();
    QVERIFY(loadingLabel() && loadingLabel()->isVisible());
    QVERIFY(shown("Gpassword_blur"));
    QTRY_VERIFY_WITH_TIMEOUT(shown("Gmessage"), kHangMs);
    QCOMPARE(text("err_txt"), QStringLiteral("No Signals Found"));
    QCOMPARE(text("err_header"), QStringLiteral("ERROR"));
    QVERIFY(!loadingLabel()->isVisible());
    QVERIFY(shown("t_mvbvar"));
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(Total_Table_Row_Variables, 0);
    QVERIFY(!QFileInfo::exists(descriptorPath()));
    closeMessage();
    QCOMPARE(screen_id, int(mvbvariable_enum));
    // An empty table takes arrows, scroll and clearing without effect.
    for (const char *slot : {"on_mvbvar_top_clicked", "on_mvbvar_bottom_clicked", "on_mvbvar_up_clicked",
                             "on_mvbvar_down_clicked", "on_mvbvar_clearsel_clicked"})
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot));
    m_window->mvbvarhandlerFunction(4);
    QCOMPARE(Table_updown_Variables, 0);
    QVERIFY(QFile::rename(aside, descriptorPath()));
}

// The first entry shows "Loading..." over a hidden table; leaving the page takes the
// label with it; entering again while the load runs starts no second load.
void VariableBrowserTest::firstEntryLoadsOnce()
{
    auto *loader = m_window->findChild<Load_Thread *>();
    QVERIFY(loader);
    QSignalSpy starts(loader, &QThread::started);
    openBrowser();
    QVERIFY(loadingLabel()->isVisible());
    QVERIFY(!shown("t_mvbvar"));
    QVERIFY(!shown("mvbvar_top"));
    QCOMPARE(text("mvbvar_selvar"), QStringLiteral("0"));
    screenshot("browser_loading");
    m_window->grpbox_setvisible();
    QVERIFY(!loadingLabel()->isVisible());
    openBrowser();
    QVERIFY(loadingLabel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(shown("t_mvbvar"), kHangMs);
    QVERIFY(!loadingLabel()->isVisible());
    QVERIFY(!shown("Gpassword_blur"));
    QVERIFY(!shown("Gmessage"));
    QCOMPARE(starts.size(), 1);
    QCOMPARE(Total_Table_Row_Variables, 529);
    QCOMPARE(cell("t_mvbvar", 0, 1), QStringLiteral("FLG1_Tx-3100"));
    QCOMPARE(cell("t_mvbvar", 0, 2), QStringLiteral("FLG1_D23_MCab1Active"));
    QCOMPARE(cell("t_mvbvar", 0, 5), QStringLiteral("3100"));
    QVERIFY(marked(0));
    // A later entry keeps the table, its ticks and its current row.
    clickBox(3, Qt::Checked);
    m_window->on_mvbvar_down_clicked();
    m_window->grpbox_setvisible();
    openBrowser();
    QCOMPARE(starts.size(), 1);
    QCOMPARE(Table_updown_Variables, 4);
    QVERIFY(marked(4));
    QCOMPARE(table()->item(3, 0)->checkState(), Qt::Checked);
    QCOMPARE(text("mvbvar_selvar"), QStringLiteral("1"));
}

// At most 20 ticks; the count always equals the ticked boxes; a click elsewhere on a row
// only moves the mark; clearing unticks hidden rows too.
void VariableBrowserTest::ticks()
{
    openLoadedBrowser();
    for (int r = 0; r < 20; ++r)
        clickBox(r, Qt::Checked);
    QCOMPARE(checked_count, 20);
    clickBox(25, Qt::Checked);
    QCOMPARE(table()->item(25, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(checked_count, 20);
    QCOMPARE(text("mvbvar_selvar"), QStringLiteral("20"));
    clickBox(4, Qt::Unchecked);
    clickBox(25, Qt::Checked);
    QCOMPARE(checked_count, 20);
    QCOMPARE(table()->item(25, 0)->checkState(), Qt::Checked);
    QCOMPARE(std::count(std::begin(checked_items), std::end(checked_items), 5), 0);
    QCOMPARE(std::count(std::begin(checked_items), std::end(checked_items), 26), 1);
    QCOMPARE(tickedRows(), checked_count);
    // With all 20 taken, a click on a ticked row's tick cell beside its box keeps the tick.
    m_window->on_t_mvbvar_cellClicked(7, 0);
    QCOMPARE(table()->item(7, 0)->checkState(), Qt::Checked);
    QCOMPARE(checked_count, 20);
    QCOMPARE(tickedRows(), checked_count);

    m_window->on_t_mvbvar_cellClicked(40, 2);
    QCOMPARE(Table_updown_Variables, 40);
    QVERIFY(marked(40) && !marked(25));
    QCOMPARE(table()->item(40, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(checked_count, 20);

    table()->setRowHidden(25, true);
    m_window->on_mvbvar_clearsel_clicked();
    QCOMPARE(checked_count, 0);
    QCOMPARE(text("mvbvar_selvar"), QStringLiteral("0"));
    QCOMPARE(tickedRows(), 0);
    QCOMPARE(Table_updown_Variables, 40);
}

// On the tick column a touch flips the touched row's box by its own state and counts it;
// on the rest of the table it makes the row current and leaves its box alone.
void VariableBrowserTest::touchOnTheTable()
{
    openLoadedBrowser();
    const int row = table()->rowAt(300 - 150);
    QVERIFY(row >= 0);
    touch({40, 300});
    QCOMPARE(table()->item(row, 0)->checkState(), Qt::Checked);
    QCOMPARE(checked_count, 1);
    QCOMPARE(Table_updown_Variables, row);
    touch({300, 300});
    QCOMPARE(table()->item(row, 0)->checkState(), Qt::Checked);
    QCOMPARE(checked_count, 1);
    const int other = table()->rowAt(400 - 150);
    touch({40, 400});
    touch({40, 300});
    QCOMPARE(table()->item(other, 0)->checkState(), Qt::Checked);
    QCOMPARE(table()->item(row, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(checked_count, 1);
    // The strip beside the table pages it by nine rows.
    Table_updown_Variables = 0;
    touch({750, 450});
    QCOMPARE(Table_updown_Variables, 9);
    QCOMPARE(table()->verticalScrollBar()->value(), 9);
    QVERIFY(marked(9));
}

void VariableBrowserTest::arrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("to");
    QTest::newRow("down") << 5 << QList<int>{} << "on_mvbvar_down_clicked" << 6;
    QTest::newRow("down on the last row") << 528 << QList<int>{} << "on_mvbvar_down_clicked" << 528;
    QTest::newRow("down over hidden rows") << 5 << QList<int>{6, 7} << "on_mvbvar_down_clicked" << 8;
    QTest::newRow("down before hidden rows to the end") << 525 << QList<int>{526, 527, 528}
                                                        << "on_mvbvar_down_clicked" << 525;
    QTest::newRow("up over hidden rows") << 8 << QList<int>{6, 7} << "on_mvbvar_up_clicked" << 5;
    QTest::newRow("up at the top") << 0 << QList<int>{} << "on_mvbvar_up_clicked" << 0;
    QTest::newRow("up below hidden first rows") << 2 << QList<int>{0, 1} << "on_mvbvar_up_clicked" << 2;
    QTest::newRow("top with row 0 hidden") << 50 << QList<int>{0, 1} << "on_mvbvar_top_clicked" << 2;
    QTest::newRow("bottom with the last row hidden") << 3 << QList<int>{528} << "on_mvbvar_bottom_clicked" << 527;
}

// The arrows never leave the shown rows, and each move marks one row.
void VariableBrowserTest::arrows()
{
    QFETCH(int, from);
    QFETCH(QList<int>, hidden);
    QFETCH(QString, slot);
    QFETCH(int, to);
    openLoadedBrowser();
    for (int r : hidden)
        table()->setRowHidden(r, true);
    Table_updown_Variables = from;
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(slot)));
    QCOMPARE(Table_updown_Variables, to);
    QCOMPARE(Table_updown_old_Variables, to);
    int marks = 0;
    for (int r = 0; r < table()->rowCount(); ++r)
        marks += marked(r) ? 1 : 0;
    QCOMPARE(marks, 1);
    QVERIFY(marked(to));
}

// "ALL" and the processors exclude each other; the rows whose telegram holds a ticked
// processor (case counts) stay; the choice comes back at the next opening until the
// browser is entered again.
void VariableBrowserTest::processorFilter()
{
    openLoadedBrowser();
    table()->item(7, 1)->setText(QStringLiteral("flg1_Tx-3100"));
    m_window->on_mvbvar_filter_clicked();
    QCOMPARE(screen_id, int(filterbutton_enum));
    click("proc_filter");
    QCOMPARE(screen_id, int(processfilter_enum));
    QVERIFY(shown("Gmvbvar_filter") && !shown("Gfilter_selection"));
    QVERIFY(widget<QCheckBox>("fcheck1")->isChecked());
    click("fcheck1");   // unticked: nothing ticked now
    click("filter_ok");
    QVERIFY(shown("Gmessage"));
    QCOMPARE(text("err_txt"), QStringLiteral("Select ALL/atleast one processor"));
    closeMessage();
    QCOMPARE(screen_id, int(processfilter_enum));
    QVERIFY(shown("Gmvbvar_filter"));
    click("fcheck1");
    click("fcheck2");   // FLG1
    QVERIFY(!widget<QCheckBox>("fcheck1")->isChecked());
    click("fcheck18");  // BUR2
    Table_updown_Variables = 200;
    click("filter_ok");
    QCOMPARE(screen_id, int(mvbvariable_enum));
    QVERIFY(!shown("Gmvbvar_filter"));
    const QList<int> expected = rowsWhere(1, [](const QString &t) {
        return t.contains(QLatin1String("FLG1")) || t.contains(QLatin1String("BUR2"));
    });
    QCOMPARE(shownRows(), expected);
    QVERIFY(!expected.contains(7));
    QCOMPARE(Table_updown_Variables, expected.first());
    QCOMPARE(table()->verticalScrollBar()->value(), 0);

    // Changed and cancelled: the rows stay, the next opening shows the last "Ok".
    m_window->on_mvbvar_filter_clicked();
    click("proc_filter");
    QVERIFY(widget<QCheckBox>("fcheck2")->isChecked() && widget<QCheckBox>("fcheck18")->isChecked());
    click("fcheck1");
    QVERIFY(!widget<QCheckBox>("fcheck2")->isChecked());
    click("filter_cancel");
    QCOMPARE(screen_id, int(filterbutton_enum));
    QVERIFY(shown("Gfilter_selection"));
    QCOMPARE(shownRows(), expected);
    click("proc_filter");
    QVERIFY(widget<QCheckBox>("fcheck2")->isChecked() && !widget<QCheckBox>("fcheck1")->isChecked());
    // A new entry into the browser starts from "ALL"; "ALL" shows every row again.
    m_window->grpbox_setvisible();
    openBrowser();
    m_window->on_mvbvar_filter_clicked();
    click("proc_filter");
    QVERIFY(widget<QCheckBox>("fcheck1")->isChecked() && !widget<QCheckBox>("fcheck2")->isChecked());
    click("filter_ok");
    QCOMPARE(shownRows().size(), 529);
    table()->item(7, 1)->setText(QStringLiteral("FLG1_Tx-3100"));
}

// Rows stay whose telegram ends with "-" and a ticked port; at most 20 ports; the ticks
// last for the run.
void VariableBrowserTest::telegramFilter()
{
    openLoadedBrowser();
    telegram_filter_checked_count = 0;
    std::fill(std::begin(telegram_filter_checked_items), std::end(telegram_filter_checked_items), 0);
    table()->item(9, 1)->setText(QStringLiteral("FLG1_Tx-31000"));
    table()->item(10, 1)->setText(QStringLiteral("FLG1_Tx-3100 spare"));
    m_window->on_mvbvar_filter_clicked();
    click("tele_filter");
    QCOMPARE(screen_id, int(telefilter_enum));
    auto *list = widget<QTableWidget>("t_MVBfiltertelegram");
    QVERIFY(list->isVisible());
    QVERIFY(widget<QCheckBox>("filtertelegram_all")->isChecked());
    const std::vector<int> ports = [] {
        std::vector<int> out;
        StoreLock lock;
        for (int i = 0; i < port_buffer_count; ++i)
            out.push_back(Telegram_Details[i].telegram);
        return out;
    }();
    QCOMPARE(list->rowCount(), int(ports.size()));
    auto tickPort = [&](int row, Qt::CheckState state) {
        list->item(row, 0)->setCheckState(state);
        m_window->on_t_MVBfiltertelegram_cellClicked(row, 0);
    };
    const int row3100 = int(std::find(ports.begin(), ports.end(), 3100) - ports.begin());
    const int row3950 = int(std::find(ports.begin(), ports.end(), 3950) - ports.begin());
    const int row3600 = int(std::find(ports.begin(), ports.end(), 3600) - ports.begin());
    // A touch on the tick column flips the box of the row under it and records it.
    const int touched = list->rowAt(300 - 200);
    touch({130, 300});
    QCOMPARE(list->item(touched, 0)->checkState(), Qt::Checked);
    QCOMPARE(telegram_filter_checked_count, 1);
    QCOMPARE(Table_updown_filtertelegram, touched);
    touch({130, 300});
    QCOMPARE(telegram_filter_checked_count, 0);
    tickPort(row3600, Qt::Checked);
    QVERIFY(!widget<QCheckBox>("filtertelegram_all")->isChecked());
    tickPort(row3100, Qt::Checked);
    tickPort(row3950, Qt::Checked);
    tickPort(row3600, Qt::Unchecked);
    QCOMPARE(telegram_filter_checked_count, 2);
    QCOMPARE(Table_updown_filtertelegram, row3600);
    click("ok_btn");
    QVERIFY(!shown("Gtelegram"));
    const QList<int> expected = rowsWhere(1, [](const QString &t) {
        return t.endsWith(QLatin1String("-3100")) || t.endsWith(QLatin1String("-3950"));
    });
    QCOMPARE(shownRows(), expected);
    QVERIFY(!expected.contains(9) && !expected.contains(10));

    // Reopened: the same two ticked; a 21st tick is refused.
    m_window->on_mvbvar_filter_clicked();
    click("tele_filter");
    QCOMPARE(list->item(row3100, 0)->checkState(), Qt::Checked);
    QCOMPARE(list->item(row3950, 0)->checkState(), Qt::Checked);
    QCOMPARE(list->item(row3600, 0)->checkState(), Qt::Unchecked);
    for (int r = 0, ticked = 2; ticked < 20; ++r) {
        if (r != row3100 && r != row3950) {
            tickPort(r, Qt::Checked);
            ++ticked;
        }
    }
    const int spare = list->rowCount() - 1;
    tickPort(spare, Qt::Checked);
    QCOMPARE(list->item(spare, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(telegram_filter_checked_count, 20);
    click("cancel_btn");
    QCOMPARE(shownRows(), expected);
    // "ALL" clears every tick and shows every row, also after another filter.
    click("tele_filter");
    click("filtertelegram_all");
    QCOMPARE(telegram_filter_checked_count, 0);
    click("ok_btn");
    QCOMPARE(shownRows().size(), 529);
    // With no port ticked and "ALL" off, nothing is shown.
    m_window->on_mvbvar_filter_clicked();
    click("tele_filter");
    click("filtertelegram_all");
    click("ok_btn");
    QCOMPARE(shownRows().size(), 0);
    table()->item(9, 1)->setText(QStringLiteral("FLG1_Tx-3100"));
    table()->item(10, 1)->setText(QStringLiteral("FLG1_Tx-3100"));
}

// The search text is typed on the on-screen keyboard by touches on the touch line; only
// Submit hands it over; the search shows the names that hold it in any letter case.
void VariableBrowserTest::searchTypedByTouch()
{
    openLoadedBrowser();
    widget<QLabel>("signal_textlabel")->clear();
    const QString driverId = Driver_id;
    m_window->on_mvbvar_filter_clicked();
    touchLine({560, 390});   // "Signal Search"
    QCOMPARE(screen_id, int(signalsearch_enum));
    QVERIFY(shown("Gsignal_name") && shown("keypad_groupbox"));
    QCOMPARE(m_window->keypadUser(), MainWindow::KeypadUser::SignalSearch);
    // Letter keys: column c from x 65 + 70 c, row r from y 500 + 65 r, seven to a row.
    const QPoint T(447, 660), E(377, 530), M(447, 595), P(167, 660);
    for (const QPoint key : {T, E, T})
        touchLine(key);
    QCOMPARE(Keypad_Text, QStringLiteral("TET"));
    touchLine({480, 725});   // Clear
    touchLine(M);
    touchLine(P);
    QCOMPARE(Keypad_Text, QStringLiteral("TEMP"));
    QCOMPARE(text("signal_textlabel"), QString());
    touchLine({710, 725});   // Submit
    QVERIFY(!shown("keypad_groupbox"));
    QCOMPARE(text("signal_textlabel"), QStringLiteral("TEMP"));
    touchLine({370, 325});   // Search
    QCOMPARE(screen_id, int(mvbvariable_enum));
    QVERIFY(!shown("Gsignal_name"));
    const QList<int> expected =
        rowsWhere(2, [](const QString &name) { return name.contains(QLatin1String("temp"), Qt::CaseInsensitive); });
    QCOMPARE(expected.size(), 12);
    QCOMPARE(shownRows(), expected);
    QCOMPARE(Driver_id, driverId);

    // The next opening starts from the last text; Search without Submit keeps it.
    m_window->on_mvbvar_filter_clicked();
    m_window->on_signalname_filter_clicked();
    QCOMPARE(Keypad_Text, QStringLiteral("TEMP"));
    touchLine({100, 530});   // A, not submitted
    touchLine({370, 325});
    QVERIFY(!shown("keypad_groupbox"));
    QCOMPARE(text("signal_textlabel"), QStringLiteral("TEMP"));
    QCOMPARE(shownRows(), expected);
}

// A search text is never a pattern; a search decides the rows alone, whatever an earlier
// filter hid, and an empty text shows every row.
void VariableBrowserTest::searchIsLiteralAndReplacesOtherFilters()
{
    openLoadedBrowser();
    for (int r = 0; r < 100; ++r)
        table()->setRowHidden(r, true);
    Table_updown_Variables = 300;
    const struct {
        const char *text;
        int rows;
    } searches[] = {{"S*", 0}, {".*", 0}, {"?", 0}, {"FLG1_D23", 2}, {"", 529}};
    for (const auto &s : searches) {
        m_window->on_mvbvar_filter_clicked();
        m_window->on_signalname_filter_clicked();
        widget<QLabel>("signal_textlabel")->setText(QLatin1String(s.text));
        click("Search_button");
        QCOMPARE(shownRows().size(), s.rows);
    }
    // Shown again, the current row is in view, though no row was shown a moment before.
    QCOMPARE(Table_updown_Variables, 300);
    QCoreApplication::processEvents();
    QVERIFY(table()->viewport()->rect().contains(table()->visualItemRect(table()->item(300, 1)).center()));
    // Cancel goes back to the choice and keeps the text.
    m_window->on_mvbvar_filter_clicked();
    m_window->on_signalname_filter_clicked();
    widget<QLabel>("signal_textlabel")->setText(QStringLiteral("kept"));
    click("Cancel_button");
    QCOMPARE(screen_id, int(filterbutton_enum));
    QVERIFY(shown("Gfilter_selection") && !shown("keypad_groupbox") && !shown("Gsignal_name"));
    QCOMPARE(shownRows().size(), 529);
    QCOMPARE(text("signal_textlabel"), QStringLiteral("kept"));
}

// "Display" writes the scratch set without asking and shows it; the bus samples it from
// its next cycle, a stale port reads "????" until it is fresh again.
void VariableBrowserTest::displayShowsLiveValues()
{
    openLoadedBrowser();
    const QStringList names = {"FLG1_D23_MCab2Active", "FLG1_D21_XU_Battery", "FLG1_D07_XNodeMSC"};
    for (const QString &name : names)
        clickBox(rowOf(name), Qt::Checked);
    m_window->on_mvbvar_display_clicked();
    QVERIFY(!shown("Gmessage"));
    QVERIFY(shown("Gmaint_mvbvarsel"));
    QCOMPARE(screen_id, int(loadsaveselect_enum));
    QCOMPARE(readSignalSet(setFile("temp")).signalList.size(), 3);
    QCOMPARE(cell("t_mvbvarsel1", 0, 0), QStringLiteral("  FLG1_D23_MCab2Active"));
    QCOMPARE(cell("t_mvbvarsel1", 2, 0), QStringLiteral("  FLG1_D07_XNodeMSC"));
    QCOMPARE(cell("t_mvbvarsel1", 3, 0), QStringLiteral("<none>"));
    QCOMPARE(cell("t_mvbvarsel1", 0, 1), QStringLiteral("????"));
    QCOMPARE(DDU_Micview_Start.load(), 1);
    QCOMPARE(DDU_Micview_Data_Count.load(), 3);

    // Bus bit 1 of word 0 is value bit 9; word 6 2048 of 4096 is 50 %; word 7 decimal 21.
    emulator->publish(3100, words(16, {0x0200, 0, 0, 0, 0, 0, 2048, 21}), 40);
    busCycle();
    tick();
    QCOMPARE(cell("t_mvbvarsel1", 0, 1), QStringLiteral("1"));
    QCOMPARE(cell("t_mvbvarsel1", 1, 1), QStringLiteral("50 %"));
    QCOMPARE(cell("t_mvbvarsel1", 2, 1), QStringLiteral("0015"));
    emulator->publish(3100, words(16, {0x0200, 0, 0, 0, 0, 0, 2048, 21}), 12000);
    busCycle();
    tick();
    QCOMPARE(cell("t_mvbvarsel1", 1, 1), QStringLiteral("????"));
    emulator->publish(3100, words(16, {0, 0, 0, 0, 0, 0, 0xF800, 21}), 10);
    busCycle();
    tick();
    QCOMPARE(cell("t_mvbvarsel1", 0, 1), QStringLiteral("0"));
    QCOMPARE(cell("t_mvbvarsel1", 1, 1), QStringLiteral("-50 %"));
    screenshot("signal_set_live_english");

    // "<<" back to the browser, ticks kept; "Display" again replaces temp.xml.
    click("back");
    QCOMPARE(screen_id, int(mvbvariable_enum));
    QVERIFY(!shown("Gmaint_mvbvarsel"));
    QCOMPARE(checked_count, 3);
    clickBox(rowOf(names[0]), Qt::Unchecked);
    m_window->on_mvbvar_display_clicked();
    QCOMPARE(readSignalSet(setFile("temp")).signalList.size(), 2);
    QCOMPARE(cell("t_mvbvarsel1", 2, 0), QStringLiteral("<none>"));
    click("back");
    m_window->on_mvbvar_clearsel_clicked();
    m_window->on_mvbvar_display_clicked();
    QCOMPARE(text("err_txt"), QStringLiteral("No Signals Selected"));
}

// A slot that holds a set is replaced only after YES; NO leaves the file as it was; a
// smaller set over a larger leaves exactly the smaller.
void VariableBrowserTest::saveAskesBeforeReplacing()
{
    QFile::remove(setFile("1"));
    openLoadedBrowser();
    for (int r = 0; r < 12; ++r)
        clickBox(r, Qt::Checked);
    saveToSlot(1);
    QCOMPARE(text("err_txt"), QStringLiteral("File Saved"));
    QCOMPARE(text("err_header"), QStringLiteral("INFORMATION"));
    QVERIFY(!shown("Gmvbvar_loadsave"));
    closeMessage();
    QCOMPARE(screen_id, int(mvbvariable_enum));
    const QByteArray twelve = fileBytes(setFile("1"));
    QCOMPARE(readSignalSet(setFile("1")).signalList.size(), 12);

    m_window->on_mvbvar_clearsel_clicked();
    for (int r = 100; r < 103; ++r)
        clickBox(r, Qt::Checked);
    saveToSlot(1);
    QCOMPARE(text("err_header"), QStringLiteral("CONFIRMATION"));
    QCOMPARE(text("err_txt"), QStringLiteral("Do you really want to replace the \n existing signals?"));
    QCOMPARE(confirm_flag, 1);
    click("no");
    QCOMPARE(confirm_flag, 0);
    QVERIFY(!shown("Gmessage"));
    QCOMPARE(fileBytes(setFile("1")), twelve);
    // A later YES to another question saves nothing.
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    click("no");
    QCOMPARE(fileBytes(setFile("1")), twelve);

    saveToSlot(1);
    click("ok");   // YES
    QCOMPARE(confirm_flag, 0);
    QCOMPARE(text("err_txt"), QStringLiteral("File Saved"));
    const SignalSetRead three = readSignalSet(setFile("1"));
    QCOMPARE(three.signalList.size(), 3);
    QCOMPARE(three.signalList[0].name, cell("t_mvbvar", 100, 2));
    closeMessage();
    QVERIFY(!shown("Gmessage"));
    QCOMPARE(screen_id, int(mvbvariable_enum));
    QCOMPARE(readSignalSet(setFile("1")).signalList.size(), 3);
    // Nothing ticked: nothing written.
    m_window->on_mvbvar_clearsel_clicked();
    saveToSlot(2);
    QCOMPARE(text("err_txt"), QStringLiteral("No Signals Selected"));
    QVERIFY(!QFileInfo::exists(setFile("2")));
}

void VariableBrowserTest::saveFailureIsReported_data()
{
    QTest::addColumn<bool>("display");
    QTest::newRow("slot") << false;
    QTest::newRow("display") << true;
}

// A set that cannot be written says so and leaves the old file whole; "Display" then
// shows no older scratch set as the one just ticked.
void VariableBrowserTest::saveFailureIsReported()
{
    QFETCH(bool, display);
    openLoadedBrowser();
    clickBox(0, Qt::Checked);
    const QString folder = DduSettings::dataPath(QStringLiteral("file/micview"));
    const QString aside = folder + ".aside";
    QVERIFY(QDir().rename(folder, aside));
    if (display)
        m_window->on_mvbvar_display_clicked();
    else
        saveToSlot(3);
    QCOMPARE(text("err_header"), QStringLiteral("ERROR"));
    QCOMPARE(text("err_txt"), QStringLiteral("File Not Saved"));
    QVERIFY(!shown("Gmaint_mvbvarsel"));
    QVERIFY(QDir().rename(aside, folder));
}

void VariableBrowserTest::loadedSets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("values");   // after one cycle with port 3600 fresh
    // Signal i reads bit i % 16 of word i % 16: set in word 0 (bit 8) and word 3 (bit 11).
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << ((i % 16 == 0 || i % 16 == 3) ? "1" : "0");
    QTest::newRow("35 signals, 20 taken") << "set_35_signals.xml" << 20 << twenty;
    QTest::newRow("offsets outside the port")
        << "set_bad_offsets.xml" << 5 << QStringList{"1", "????", "????", "????", "FF"};
}

// A hand-made set is bounded to the 20 display rows; offsets outside a port's data show
// "????"; a smaller set after a larger empties the rows past it at once.
void VariableBrowserTest::loadedSets()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(QStringList, values);
    QFile::remove(setFile("5"));
    QVERIFY(QFile::copy(fixture(file), setFile("5")));
    openLoadedBrowser();
    loadSlot("5");
    QVERIFY(shown("Gmaint_mvbvarsel"));
    QVERIFY(!shown("Gmvbvar_loadsave"));
    QCOMPARE(DDU_Micview_Data_Count.load(), count);
    // Word 3 = 0x0812 has value bit 11 set; a byte at offset 0 is the high byte of word 0.
    emulator->publish(3600, words(16, {0xFF00, 0, 0, 0x0812}), 20);
    busCycle();
    tick();
    for (int k = 0; k < count; ++k)
        QCOMPARE(cell(k < 10 ? "t_mvbvarsel1" : "t_mvbvarsel2", k % 10, 1), values[k]);
    if (count == 20)
        QCOMPARE(cell("t_mvbvarsel2", 9, 0), QStringLiteral("  S19"));
    // Back, then a set of one: the rows past it are empty at once.
    click("back");
    QFile::remove(setFile("6"));
    QVERIFY(writeFileAtomically(setFile("6"), signalSetDocument({{"T-3600", "One", "WORD", "m", "3600", "0", "0"}})));
    loadSlot("6");
    QCOMPARE(DDU_Micview_Data_Count.load(), 1);
    QCOMPARE(cell("t_mvbvarsel1", 0, 0), QStringLiteral("  One"));
    QCOMPARE(cell("t_mvbvarsel1", 0, 1), QStringLiteral("????"));
    QCOMPARE(cell("t_mvbvarsel1", 1, 0), QStringLiteral("<none>"));
    QCOMPARE(cell("t_mvbvarsel2", 0, 0), QString());
    // A slot without a file: the ERROR box, the display not opened.
    click("back");
    QFile::remove(setFile("4"));
    loadSlot("4");
    QCOMPARE(text("err_txt"), QStringLiteral("No signals found in selected file"));
    QVERIFY(!shown("Gmaint_mvbvarsel"));
}

void VariableBrowserTest::rings_data()
{
    QTest::addColumn<QString>("popup");   // opened over the browser first, "" none
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("pressed");   // by Enter after the keys, "" none
    QTest::addColumn<QString>("open");      // box shown at the end, "" none
    QTest::newRow("browser opens on top") << "" << "" << "mvbvar_top" << "border" << "mvbvar_top" << "";
    QTest::newRow("browser display") << "" << "Up" << "mvbvar_display" << "border" << "mvbvar_display" << "";
    QTest::newRow("browser esc to own entry") << "" << "Esc" << "mvbvariables" << "chosen border" << "" << "";
    QTest::newRow("browser side menu") << "" << "Esc Down" << "system" << "chosen border" << "" << "";
    QTest::newRow("browser esc esc") << "" << "Esc Esc" << "home" << "menu border" << "" << "";
    QTest::newRow("load/save ring") << "on_mvbvar_loadfile_clicked" << "Up" << "mvbvar_cancel" << "border"
                                    << "mvbvar_cancel" << "Gmvbvar_loadsave";
    QTest::newRow("load/save esc") << "on_mvbvar_loadfile_clicked" << "Esc" << "mvbvar_top" << "border" << ""
                                   << "";
    QTest::newRow("filter choice") << "on_mvbvar_filter_clicked" << "Down" << "tele_filter" << "border"
                                   << "tele_filter" << "Gfilter_selection";
    QTest::newRow("filter choice esc") << "on_mvbvar_filter_clicked" << "Esc" << "mvbvar_top" << "border" << ""
                                       << "";
    QTest::newRow("signal set display esc") << "on_mvbvar_display_clicked" << "Esc" << "mvbvar_top" << "border"
                                            << "" << "";
}

// The browser's three rings, and each pop-up's one: ESC closes a pop-up and the browser
// takes the keys again at its first button.
void VariableBrowserTest::rings()
{
    QFETCH(QString, popup);
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QString, style);
    QFETCH(QString, pressed);
    QFETCH(QString, open);
    const QHash<QString, QString> styles = {
        {"border", Key_submenu_border_Style},
        {"chosen border", Key_submenu_select_border_Style},
        {"menu border", Key_menu_border_Style},
    };
    openLoadedBrowser();
    clickBox(0, Qt::Checked);
    if (!popup.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(popup)));
    press(keys);
    QVERIFY2(styles.contains(style), qPrintable(style));
    QCOMPARE(widget(focused)->styleSheet(), styles.value(style));
    if (!open.isEmpty())
        QVERIFY(shown(qPrintable(open)));
    for (const char *box : {"Gmvbvar_loadsave", "Gfilter_selection", "Gmaint_mvbvarsel"}) {
        if (open != QLatin1String(box))
            QVERIFY2(!shown(box), box);
    }
    if (pressed.isEmpty())
        return;
    press("Enter");
    QCOMPARE(buttonsDown(), QStringList{pressed});
}

void VariableBrowserTest::popupTouches_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QPoint>("touch");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("browser clear selection") << "" << QPoint(80, 640) << "mvbvar_clearsel";
    QTest::newRow("browser down arrow") << "" << QPoint(730, 500) << "mvbvar_down";
    QTest::newRow("filter choice close") << "on_mvbvar_filter_clicked" << QPoint(635, 270) << "filterclose_button";
    QTest::newRow("filter choice telegram") << "on_mvbvar_filter_clicked" << QPoint(380, 390) << "tele_filter";
    QTest::newRow("save slot 4") << "on_mvbvar_savefile_clicked" << QPoint(370, 390) << "mvbvar_loadsave4";
    QTest::newRow("load cancel") << "on_mvbvar_loadfile_clicked" << QPoint(650, 390) << "mvbvar_cancel";
    QTest::newRow("processor box 15") << "on_proc_filter_clicked" << QPoint(650, 400) << "fcheck15";
    QTest::newRow("processor below the grid") << "on_proc_filter_clicked" << QPoint(650, 450) << "";
    QTest::newRow("processor ok") << "on_proc_filter_clicked" << QPoint(300, 510) << "filter_ok";
    QTest::newRow("telegram filter all") << "on_tele_filter_clicked" << QPoint(160, 130) << "filtertelegram_all";
    QTest::newRow("telegram filter up") << "on_tele_filter_clicked" << QPoint(550, 230) << "tele_up";
    QTest::newRow("search rewrite") << "on_signalname_filter_clicked" << QPoint(190, 325) << "rewrite_button";
    QTest::newRow("search keyboard A") << "on_signalname_filter_clicked" << QPoint(100, 530) << "keybutton_A";
    QTest::newRow("display back") << "on_mvbvar_display_clicked" << QPoint(740, 90) << "back";
}

// A pop-up's buttons answer the touch panel where they are drawn.
void VariableBrowserTest::popupTouches()
{
    QFETCH(QString, popup);
    QFETCH(QPoint, touch);
    QFETCH(QString, pressed);
    openLoadedBrowser();
    clickBox(0, Qt::Checked);
    if (popup == QLatin1String("on_proc_filter_clicked") || popup == QLatin1String("on_tele_filter_clicked")
        || popup == QLatin1String("on_signalname_filter_clicked"))
        m_window->on_mvbvar_filter_clicked();
    if (!popup.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(popup)));
    this->touch(touch);
    QCOMPARE(buttonsDown(), pressed.isEmpty() ? QStringList{} : QStringList{pressed});
}

void VariableBrowserTest::screenshots_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("hindi");
    for (bool hindi : {false, true}) {
        const QString language = hindi ? "_hindi" : "_english";
        for (const char *view : {"browser_loaded", "browser_filtered", "filter_choice", "processor_filter",
                                 "telegram_filter", "signal_search", "signal_set_live", "save_question"})
            QTest::newRow(qPrintable(view + language)) << QString::fromLatin1(view) << hindi;
    }
}

// Every screen of the browser with real data, saved for a person to look at.
void VariableBrowserTest::screenshots()
{
    QFETCH(QString, view);
    QFETCH(bool, hindi);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), hindi ? "on_hin_lang_clicked" : "on_eng_lang_clicked"));
    openLoadedBrowser();
    for (const char *name : {"FLG1_D23_MCab2Active", "FLG1_D21_XU_Battery", "FLG1_D07_XNodeMSC",
                             "SLG1_D88_XTempMotor1", "BUR2_D01_XUIB"})
        clickBox(rowOf(QLatin1String(name)), Qt::Checked);
    QCOMPARE(checked_count, 5);
    m_window->on_mvbvar_down_clicked();
    if (view == "browser_filtered") {
        m_window->on_mvbvar_filter_clicked();
        m_window->on_signalname_filter_clicked();
        widget<QLabel>("signal_textlabel")->setText(QStringLiteral("TEMP"));
        click("Search_button");
    } else if (view == "filter_choice") {
        m_window->on_mvbvar_filter_clicked();
    } else if (view == "processor_filter") {
        m_window->on_mvbvar_filter_clicked();
        m_window->on_proc_filter_clicked();
        click("fcheck2");
    } else if (view == "telegram_filter") {
        m_window->on_mvbvar_filter_clicked();
        m_window->on_tele_filter_clicked();
        m_window->on_tele_down_clicked();
    } else if (view == "signal_search") {
        m_window->on_mvbvar_filter_clicked();
        m_window->on_signalname_filter_clicked();
        for (const char *key : {"keybutton_T", "keybutton_E", "keybutton_M", "keybutton_P"})
            click(key);
    } else if (view == "signal_set_live") {
        emulator->publish(3100, words(16, {0x0200, 0, 0, 0, 0, 0, 2048, 21}), 40);
        m_window->on_mvbvar_display_clicked();
        busCycle();
        tick();
    } else if (view == "save_question") {
        QVERIFY(writeFileAtomically(setFile("2"), signalSetDocument({{"T-1", "S", "BIT", "m", "1", "0", "0"}})));
        saveToSlot(2);
    }
    tick();
    screenshot(view + (hindi ? "_hindi" : "_english"));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_eng_lang_clicked"));
}

namespace {

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

// A data root of its own, copied fresh from the built data tree; the bus controller
// emulator and the touch line linked where the environment names them, before the
// display reads its settings.
int main(int argc, char *argv[])
{
    if (!dduTestEnvironmentReady())
        return 2;
    const QString home = qEnvironmentVariable("DDU_HOME");
    QDir(home).removeRecursively();
    if (!copyTree(QStringLiteral(DATA_TREE), home))
        return 2;
    MvbcEmulator bus;
    if (!bus.start() || !linkEmulatorLine(bus))
        return 2;
    InputLineSimulator simulator;
    if (!startInputLines(simulator))
        return 2;
    emulator = &bus;
    lines = &simulator;
    QApplication app(argc, argv);
    VariableBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_variable_browser.moc"
