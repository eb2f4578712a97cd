/*
 * Drives the date-and-time page of the main window through its own buttons and the keypad, with
 * the window's clock replaced by a fixed instant so every field starts from a known value.
 * Commands the page runs are read back from a log file whose path reaches the process through
 * DDU_FAKE_LOG, and DDU_FAKE_FAIL names the command a row wants to fail. Messages are read from
 * the message box only while it is shown. Every test opens the page through openAt, which first
 * opens the process-info menu, so the page records that screen as the one it came from.
 */
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "lmvf_ext.h"
#include "screen_id.h"
#include "settings.h"

#include <QFile>
#include <QLCDNumber>
#include <QLabel>
#include <QTemporaryDir>

class DateTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensWithTheClockAndTheDaySelected();
    void stepping_data();
    void stepping();
    void selectionWrapsAndOnlyOneFieldIsRed();
    void getReloadsAndKeepsTheSelection();
    void set_data();
    void set();
    void hiddenPageButtonsDoNothing();
    void ring_data();
    void ring();

private:
    void openAt(const QDateTime &clock);
    void press(const QString &buttons);
    QString field(const char *name) const;
    QStringList commandsRun() const;
    QString messageShown() const;
    // Created afresh by init and deleted by cleanup, so no page state carries from one test to the
    // next.
    MainWindow *m_window = nullptr;
    // Lives for the whole run and holds the command log; m_log is the log's path inside it.
    QTemporaryDir m_dir;
    QString m_log;
};

void DateTimeTest::initTestCase()
{
    // The directory must exist before its path goes into the environment; the log path is set
    // once, before any window runs a command.
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("commands.log"));
    qputenv("DDU_FAKE_LOG", QFile::encodeName(m_log));
}

void DateTimeTest::init()
{
    // Removing the log makes commandsRun report only this test's commands, since a missing file
    // reads back as an empty list.
    QFile::remove(m_log);
    m_window = newMenuWindow();
    // screen_id is a global that outlives the window, so each test resets it rather than
    // inheriting the last test's screen.
    screen_id = home_enum;
}

void DateTimeTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // Only set() assigns DDU_FAKE_FAIL; clearing it here keeps one row's failing command out of
    // the next test.
    qunsetenv("DDU_FAKE_FAIL");
}

void DateTimeTest::openAt(const QDateTime &clock)
{
    // The lambda holds its own copy of the time, so every read of the clock, including the reload
    // by get_datetime, sees the same instant.
    m_window->setClock([clock] { return clock; });
    // The process-info menu must be opened before the page, because the page takes that menu as
    // its previous screen.
    m_window->on_process_clicked();
    m_window->on_setdatetime_clicked();
}

// Buttons of the page by name without "datetime_": "up", "left", "set_datetime" ...
void DateTimeTest::press(const QString &buttons)
{
    for (const QString &b : buttons.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A name holding an underscore, such as "set_datetime", is used as it stands; a bare one
        // such as "up" becomes "datetime_up".
        const QString name = b.contains(QLatin1Char('_')) ? b : QStringLiteral("datetime_") + b;
        // click() emits clicked() at once, so the page has reacted by the time the next name is
        // pressed.
        formWidget<QAbstractButton>(m_window, name)->click();
    }
}

QString DateTimeTest::field(const char *name) const
{
    const auto *lcd = formWidget<QLCDNumber>(m_window, QLatin1String(name));
    // The field is compared as a plain decimal number, so 5 March reads as "5" for the day and "3"
    // for the month.
    return QString::number(lcd->intValue());
}

QStringList DateTimeTest::commandsRun() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each logged command is one line; empty lines are dropped, so a trailing line feed adds no
    // entry.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString DateTimeTest::messageShown() const
{
    // A hidden box counts as no message, even if err_txt still holds the text of an earlier one.
    if (!formWidget(m_window, "Gmessage")->isVisible())
        return QString();
    return formWidget<QLabel>(m_window, "err_txt")->text();
}

void DateTimeTest::opensWithTheClockAndTheDaySelected()
{
    openAt(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    // The page must become the current screen with process-info as the previous one, and its side
    // menu must stay visible beside it.
    QCOMPARE(screen_id, int(datetime_sett_enum));
    QCOMPARE(screen_id_old, int(processinfo_enum));
    QVERIFY(formWidget(m_window, "Gdatetime")->isVisible());
    QVERIFY(formWidget(m_window, "Gproinfo_menu")->isVisible());
    QCOMPARE(formWidget(m_window, "Gdatetime")->geometry(), QRect(2, 52, 1020, 527));
    QCOMPARE(formWidget(m_window, "lcd_year")->geometry(), QRect(189, 5, 128, 80));
    QCOMPARE(formWidget(m_window, "set_datetime")->geometry(), QRect(305, 410, 160, 60));
    QCOMPARE(formWidget<QLabel>(m_window, "datetime_header")->text(), QStringLiteral("Date and Time"));
    QCOMPARE(formWidget<QAbstractButton>(m_window, "get_datetime")->text(), QStringLiteral("Get Date/Time"));
    const QStringList shown{field("lcd_day"), field("lcd_mnth"), field("lcd_year"),
                            field("lcd_hour"), field("lcd_min"), field("lcd_sec")};
    // The fields are listed day, month, year, hour, minute, second, each holding the clock's
    // value.
    QCOMPARE(shown, (QStringList{"5", "3", "2024", "9", "7", "3"}));
    // The red colour marks the selected field, and the day is selected on opening.
    QVERIFY(formWidget(m_window, "lcd_day")->styleSheet().contains(QLatin1String("#ff0000")));
    // The page's first button carries the keypad focus border on opening.
    QCOMPARE(formWidget(m_window, "datetime_up")->styleSheet(), Key_submenu_border_Style);
    QCOMPARE(int(MVB_Present_Screen), 0);
}

void DateTimeTest::stepping_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("lcd");
    QTest::addColumn<int>("value");
    const QTime noon(12, 30, 30);
    // Stepping wraps within each field's range but never checks the month: 1 April stepped down
    // gives day 31, and 2099 stepped up gives 2100. Such values are rejected only by set. "right"
    // moves the selection from day to month to year; "left" from the day wraps to seconds, two
    // lefts reach minutes and three reach hours.
    QTest::newRow("day up from 31") << QDateTime(QDate(2024, 3, 31), noon) << "up" << "lcd_day" << 1;
    QTest::newRow("day down from 01, in April") << QDateTime(QDate(2024, 4, 1), noon) << "down" << "lcd_day" << 31;
    QTest::newRow("month up from 12") << QDateTime(QDate(2024, 12, 5), noon) << "right up" << "lcd_mnth" << 1;
    QTest::newRow("year up without wrap") << QDateTime(QDate(2099, 1, 5), noon) << "right right up" << "lcd_year" << 2100;
    QTest::newRow("hour up from 23") << QDateTime(QDate(2024, 1, 5), QTime(23, 0)) << "left left left up" << "lcd_hour" << 0;
    QTest::newRow("minute down from 00") << QDateTime(QDate(2024, 1, 5), QTime(8, 0)) << "left left down" << "lcd_min" << 59;
    QTest::newRow("second up twice") << QDateTime(QDate(2024, 1, 5), QTime(8, 0, 58)) << "left up up" << "lcd_sec" << 0;
}

void DateTimeTest::stepping()
{
    QFETCH(QDateTime, clock);
    QFETCH(QString, buttons);
    QFETCH(QString, lcd);
    QFETCH(int, value);
    openAt(clock);
    press(buttons);
    QCOMPARE(field(qPrintable(lcd)), QString::number(value));
    // Stepping alone runs no command; only set_datetime does.
    QVERIFY(commandsRun().isEmpty());
}

void DateTimeTest::selectionWrapsAndOnlyOneFieldIsRed()
{
    openAt(QDateTime(QDate(2024, 1, 5), QTime(8, 0)));
    const char *const fields[] = {"lcd_day", "lcd_mnth", "lcd_year", "lcd_hour", "lcd_min", "lcd_sec"};
    // Gathers every red field, so a field left red from the old selection would show up as a
    // second name.
    auto red = [&] {
        QStringList names;
        for (const char *f : fields) {
            if (formWidget(m_window, QLatin1String(f))->styleSheet().contains(QLatin1String("#ff0000")))
                names << QLatin1String(f);
        }
        return names;
    };
    // From the day, left wraps to seconds, right wraps seconds back to the day, and three rights
    // go day, month, year, hour.
    press(QStringLiteral("left"));
    QCOMPARE(red(), QStringList{"lcd_sec"});
    press(QStringLiteral("right"));
    QCOMPARE(red(), QStringList{"lcd_day"});
    press(QStringLiteral("right right right"));
    QCOMPARE(red(), QStringList{"lcd_hour"});
}

void DateTimeTest::getReloadsAndKeepsTheSelection()
{
    openAt(QDateTime(QDate(2024, 1, 5), QTime(8, 0)));
    // Month 1 is stepped up twice to 3; get_datetime reads the frozen clock again, bringing it
    // back to 1 while the month stays selected.
    press(QStringLiteral("right up up"));
    QCOMPARE(field("lcd_mnth"), QStringLiteral("3"));
    press(QStringLiteral("get_datetime"));
    QCOMPARE(field("lcd_mnth"), QStringLiteral("1"));
    QVERIFY(formWidget(m_window, "lcd_mnth")->styleSheet().contains(QLatin1String("#ff0000")));
    // Opening again always selects the day.
    m_window->on_setdatetime_clicked();
    press(QStringLiteral("up"));
    QCOMPARE(field("lcd_day"), QStringLiteral("6"));
}

void DateTimeTest::set_data()
{
    // The expected clock command follows the configured device, so these rows hold for any device
    // setting.
    const QString rtc = QStringLiteral("hwclock -w -f ") + DduSettings::rtcDevice();
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("message");
    // The date command packs month, day, hour, minute and year, then seconds after a dot: 5 March
    // 2024 09:07:03 gives 030509072024.03. The clock write follows only when the date command
    // succeeds. A stepped year is written as a plain number, so 2031 down gives 2030. Dates the
    // calendar lacks, or years outside 1970 to 2099 such as 2100 or 1969, run nothing and show
    // "Invalid Date". A failing date command skips the clock write and shows "Date Not Set"; a
    // failing clock write shows "RTC Not Set".
    QTest::newRow("5 March 09:07:03") << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)) << "" << ""
        << QStringList{"date 030509072024.03", rtc} << "";
    QTest::newRow("29 February of a leap year") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)) << "" << ""
        << QStringList{"date 022923592024.59", rtc} << "";
    QTest::newRow("stepped year is a plain number") << QDateTime(QDate(2031, 12, 31), QTime(0, 0)) << "right right down" << ""
        << QStringList{"date 123100002030.00", rtc} << "";
    QTest::newRow("29 February of a common year") << QDateTime(QDate(2024, 2, 29), QTime(10, 0)) << "right right down" << ""
        << QStringList() << "Invalid Date";
    QTest::newRow("31 April") << QDateTime(QDate(2024, 4, 30), QTime(10, 0)) << "up" << ""
        << QStringList() << "Invalid Date";
    QTest::newRow("year after 2099") << QDateTime(QDate(2099, 6, 1), QTime(10, 0)) << "right right up" << ""
        << QStringList() << "Invalid Date";
    QTest::newRow("year before 1970") << QDateTime(QDate(1970, 6, 1), QTime(10, 0)) << "right right down" << ""
        << QStringList() << "Invalid Date";
    QTest::newRow("date fails: the real-time clock is left alone") << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)) << "" << "date"
        << QStringList{"date 030509072024.03"} << "Date Not Set";
    QTest::newRow("hwclock fails") << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)) << "" << "hwclock"
        << QStringList{"date 030509072024.03", rtc} << "RTC Not Set";
}

void DateTimeTest::set()
{
    QFETCH(QDateTime, clock);
    QFETCH(QString, buttons);
    QFETCH(QString, failing);
    QFETCH(QStringList, commands);
    QFETCH(QString, message);
    // Rows that should not fail pass an empty name.
    qputenv("DDU_FAKE_FAIL", failing.toUtf8());
    openAt(clock);
    press(buttons);
    press(QStringLiteral("set_datetime"));
    QCOMPARE(commandsRun(), commands);
    QCOMPARE(messageShown(), message);
    // Whenever a message was raised, screen_id_old must be left at the date-time page.
    if (!message.isEmpty())
        QCOMPARE(screen_id_old, int(datetime_sett_enum));
}

// A screen change leaves the page's buttons where touches and code can still reach them.
void DateTimeTest::hiddenPageButtonsDoNothing()
{
    openAt(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    // Another screen is opened, then screen_id is put back to the date page, so these checks pass
    // only if the hidden page ignores its buttons by more than screen_id.
    m_window->on_node_clicked();
    screen_id = datetime_sett_enum;
    press(QStringLiteral("up right set_datetime get_datetime"));
    m_window->Touch_Screen_Connect(400, 480);
    // Neither the touch nor the clicks may press a button, run a command, change the day or raise
    // a message.
    QVERIFY(buttonsDown(m_window).isEmpty());
    QVERIFY(commandsRun().isEmpty());
    QCOMPARE(field("lcd_day"), QStringLiteral("5"));
    QCOMPARE(messageShown(), QString());
}

void DateTimeTest::ring_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    // On opening the page's own buttons form the first ring: Down moves from datetime_up to
    // datetime_down, and Up wraps to set_datetime, the last. Esc goes to the side-menu entry
    // setdatetime and Up from there reaches motor_status. A second Esc reaches the header row,
    // where a further Esc changes nothing; Down twice from home lands on process, this page's own
    // header button, with its select border.
    QTest::newRow("down") << "Down" << "datetime_down" << Key_submenu_border_Style;
    QTest::newRow("up wraps in ring 1") << "Up" << "set_datetime" << Key_submenu_border_Style;
    QTest::newRow("escape to the side menu") << "Down Esc" << "setdatetime" << Key_submenu_select_border_Style;
    QTest::newRow("motor status in ring 2") << "Esc Up" << "motor_status" << Key_menu_border_Style;
    QTest::newRow("escape twice") << "Esc Esc" << "home" << Key_menu_border_Style;
    QTest::newRow("third escape changes nothing") << "Esc Esc Down Esc" << "menu" << Key_menu_border_Style;
    QTest::newRow("own header button") << "Esc Esc Down Down" << "process" << key_menu_border_select_Style;
}

void DateTimeTest::ring()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QString, style);
    openAt(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    pressKeys(m_window, keys);
    QCOMPARE(formWidget(m_window, focused)->styleSheet(), style);
    // Whenever focus is elsewhere, the side-menu entry keeps its plain selected style.
    if (focused != QLatin1String("setdatetime"))
        QCOMPARE(formWidget(m_window, "setdatetime")->styleSheet(), Key_submenu_select_Style);
    // ENTER presses the focused button, except the page's own entry.
    pressKeys(m_window, QStringLiteral("Enter"));
    // Enter on setdatetime leaves every button up; on any other focus only that button is drawn
    // down.
    QCOMPARE(buttonsDown(m_window),
             focused == QLatin1String("setdatetime") ? QStringList() : QStringList{focused});
}

DDU_TEST_MAIN(DateTimeTest)
#include "tst_date_time.moc"
