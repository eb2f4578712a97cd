// The pages of the process-information frame and the driver menu that the display shows
// besides the data pages, and the diagnostic event page, in English and Hindi, saved under
// the build tree for a person to look at. Every caption is checked to fit its cell or
// label.
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyleFactory>
#include <QTableWidget>

#include <algorithm>

class MenuScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void screens_data();
    void screens();

private:
    void checkTablesFit();
    MainWindow *m_window = nullptr;
};

void MenuScreenshotsTest::initTestCase()
{
    // The Fusion style fixes widget drawing and metrics, so the width checks and saved images do
    // not depend on the platform's native style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // mkpath creates any missing parents and also succeeds if the directory already exists, so
    // every image can be saved there.
    QVERIFY(QDir().mkpath(QStringLiteral(MENU_ARTEFACTS)));
}

void MenuScreenshotsTest::init()
{
    m_window = newMenuWindow();
    // A fixed clock makes the date and time on every screenshot identical from run to run.
    m_window->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); });
    // Waits until the window is on screen, so isVisible checks and grab see a shown, laid-out
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void MenuScreenshotsTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // Restores, under the store lock, the bus globals that screens() sets, so the next row starts
    // with four motors, no partner and all states zero.
    StoreLock lock;
    CoCo_bogie_chasis = 0;
    multiOpMode_slave1_active = 0;
    std::fill(MVB_DDU_MotorMaster_Status, MVB_DDU_MotorMaster_Status + 6, 0);
    std::fill(MVB_DDU_MotorSlave_Status, MVB_DDU_MotorSlave_Status + 6, 0);
}

void MenuScreenshotsTest::screens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("hindi");
    for (const char *screen : {"motor_status_four", "motor_status_four_partner", "motor_status_six",
                               "motor_status_six_partner", "date_time", "keyboard", "driver_details",
                               "future", "diagnostic_events"}) {
        for (bool hindi : {false, true}) {
            // The tag, for example "motor_status_six_hindi", becomes the image's file name when it
            // is saved.
            const QString file = QLatin1String(screen) + (hindi ? "_hindi" : "_english");
            QTest::newRow(qPrintable(file)) << QString::fromLatin1(screen) << hindi;
        }
    }
}

void MenuScreenshotsTest::screens()
{
    QFETCH(QString, screen);
    QFETCH(bool, hindi);
    if (hindi)
        formWidget<QAbstractButton>(m_window, "hin_lang")->click();
    {
        StoreLock lock;
        // A screen name containing "six" selects six motors, and one ending in "partner" turns on
        // the partner's columns.
        CoCo_bogie_chasis = screen.contains(QLatin1String("six")) ? 1 : 0;
        multiOpMode_slave1_active = screen.endsWith(QLatin1String("partner")) ? 1 : 0;
        // The master has motor 3 off and the slave has motor 2 off, so ON and OFF cells both
        // appear in the screenshot.
        const int master[6] = {1, 1, 0, 1, 1, 1};
        const int slave[6] = {1, 0, 1, 1, 1, 1};
        std::copy(master, master + 6, MVB_DDU_MotorMaster_Status);
        std::copy(slave, slave + 6, MVB_DDU_MotorSlave_Status);
        // Zero marks the port's data as fresh, so motor states show as ON or OFF rather than "--".
        freshness_3100 = 0;
    }
    if (screen.startsWith(QLatin1String("motor_status"))) {
        m_window->on_process_clicked();
        m_window->on_motor_status_clicked();
        m_window->guiupdate_fun();
    } else if (screen == QLatin1String("date_time")) {
        m_window->on_process_clicked();
        m_window->on_setdatetime_clicked();
    } else if (screen == QLatin1String("diagnostic_events")) {
        m_window->on_diagnostic_process_clicked();
        m_window->guiupdate_fun();
    } else if (screen == QLatin1String("future")) {
        m_window->on_menu_clicked();
        m_window->future();
    } else {
        m_window->on_menu_clicked();
        m_window->dr_details();
        if (screen == QLatin1String("keyboard")) {
            // A click on cell (1,1) of the driver details table brings up the keyboard; the four
            // key presses then type characters, so the image shows entered text.
            Q_EMIT formWidget<QTableWidget>(m_window, "t_mdrdetails")->cellClicked(1, 1);
            for (const char *key : {"keybutton_R", "keybutton_A", "keybutton_J", "keybutton_1"})
                formWidget<QAbstractButton>(m_window, QLatin1String(key))->click();
        }
    }
    checkTablesFit();
    // Each title label is checked only on the screens where it is visible.
    for (const char *title : {"l_futnotimplement", "l_diagnosis"}) {
        const auto *label = formWidget<QLabel>(m_window, QLatin1String(title));
        if (!label->isVisible())
            continue;
        label->ensurePolished();
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
    const QString path = QStringLiteral(MENU_ARTEFACTS "/") + QLatin1String(QTest::currentDataTag())
                         + QStringLiteral(".png");
    // grab renders the whole window; if saving fails, the path is printed.
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

// Every text of a shown table fits the width of its column.
void MenuScreenshotsTest::checkTablesFit()
{
    for (const QTableWidget *table : m_window->findChildren<QTableWidget *>()) {
        if (!table->isVisible())
            continue;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                // Empty cells and hidden rows or columns are skipped, since their text is never
                // shown.
                if (!item || table->isRowHidden(r) || table->isColumnHidden(c))
                    continue;
                const int width = QFontMetrics(item->font()).horizontalAdvance(item->text());
                // Requires a margin of more than 4 pixels; in a 194-pixel column, the text must
                // measure at most 189 pixels.
                QVERIFY2(width < table->columnWidth(c) - 4,
                         qPrintable(table->objectName() + QLatin1Char(' ') + item->text()));
            }
        }
    }
}

DDU_TEST_MAIN(MenuScreenshotsTest)
#include "tst_menu_screenshots.moc"
