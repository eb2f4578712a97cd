// The way into the maintenance menu as the maintainer takes it: keypad and touch-panel
// frames on the display's lines, the security-code pad, its guard and the automatic lock.
#include "maintenance_fixture.h"

#include "ddu_test_main.h"
#include "inputline_test_main.h"
#include "screen_id.h"
#include "settings.h"

#include <QLineEdit>

namespace {

InputLineSimulator *lines = nullptr;

// Centre of a pad key in screen pixels, by its place in the pad's grid.
QPoint padKey(QChar key)
{
    const QString grid = QStringLiteral("123456789C0K");
    const int i = grid.indexOf(key);
    return {398 + 117 * (i % 3), 315 + 87 * (i / 3)};
}

} // namespace

class MaintenanceAccessTest : public QObject, public MaintenanceFixture
{
    Q_OBJECT

private slots:
    void init() { createWindow(); }
    void cleanup() { destroyWindow(); }
    void codes_data();
    void codes();
    void hiddenTargetsWhileLocked();
    void locksAfterIdleTicks();

private:
    void tick() const { m_window->guiupdate_fun(); }
    void settle() const;
    void touch(QPoint at) const;
    void key(const QByteArray &code) const;
    void enterByTouch(const QString &entry) const;
    void enterByKeypad(const QString &entry) const;
};

// Waits for the button pressed by the last input to act, then lets the touch lock-out
// run out.
void MaintenanceAccessTest::settle() const
{
    const QList<QAbstractButton *> buttons = m_window->findChildren<QAbstractButton *>();
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(buttons.cbegin(), buttons.cend(),
                             [](const QAbstractButton *b) { return b->isDown(); }), kHangMs);
    while (key_pressure != 0)
        tick();
}

void MaintenanceAccessTest::touch(QPoint at) const
{
    const QByteArray frame = InputLineSimulator::touchFrame(at.x(), at.y());
    const int head = (RX_COM5_HR_Count + int(frame.size())) % kTouchRingSize;
    QVERIFY(lines->writeTouch(frame));
    QTRY_VERIFY2_WITH_TIMEOUT(RX_COM5_HR_Count == head,
                              qPrintable(undelivered(m_window.get(), DduSettings::touchDevice(), RX_COM5_HR_Count, head)),
                              kHangMs);
    tick();
    settle();
}

void MaintenanceAccessTest::key(const QByteArray &code) const
{
    const QByteArray frame = InputLineSimulator::keyFrame(code);
    const int head = (RX_COM4_HR_Count + int(frame.size())) % kKeypadRingSize;
    QVERIFY(lines->writeKeypad(frame));
    QTRY_VERIFY2_WITH_TIMEOUT(RX_COM4_HR_Count == head,
                              qPrintable(undelivered(m_window.get(), DduSettings::keypadDevice(), RX_COM4_HR_Count, head)),
                              kHangMs);
    tick();
    settle();
}

void MaintenanceAccessTest::enterByTouch(const QString &entry) const
{
    touch({900, 30});
    QVERIFY(shown("Gpassword"));
    for (const QChar digit : entry)
        touch(padKey(digit));
    touch(padKey(QLatin1Char('K')));
}

// Down walks the ring 1 to 9, 0, C, OK from no focus; a digit leaves no focus behind.
void MaintenanceAccessTest::enterByKeypad(const QString &entry) const
{
    for (int i = 0; i < 4; ++i)
        key("09");
    key("10");
    QVERIFY(shown("Gpassword"));
    for (const QChar digit : entry) {
        const int position = digit == QLatin1Char('0') ? 10 : digit.digitValue();
        for (int i = 0; i < position; ++i)
            key("09");
        key("10");
    }
    key("08");
    key("10");
}

void MaintenanceAccessTest::codes_data()
{
    QTest::addColumn<bool>("byTouch");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("opens");
    QTest::newRow("touch, maintenance code") << true << "2736" << true;
    QTest::newRow("touch, settings code") << true << "5082" << false;
    QTest::newRow("touch, one digit more") << true << "27361" << false;
    QTest::newRow("touch, empty") << true << "" << false;
    QTest::newRow("keypad, maintenance code") << false << "2736" << true;
    QTest::newRow("keypad, one digit short") << false << "273" << false;
}

void MaintenanceAccessTest::codes()
{
    QFETCH(bool, byTouch);
    QFETCH(QString, entry);
    QFETCH(bool, opens);
    if (byTouch)
        enterByTouch(entry);
    else
        enterByKeypad(entry);

    auto *field = widget<QLineEdit>(QStringLiteral("pwd_text_maint"));
    QCOMPARE(!DDU_Maintenance_Password_lock, opens);
    QCOMPARE(shown("Gpassword"), !opens);
    QCOMPARE(shown("Gmaint_ddudisp") && shown("Gmaint_menu") && shown("Gmaint_footer"), opens);
    if (opens) {
        QCOMPARE(screen_id, int(ddudisplay_enum));
        QCOMPARE(PasswordPad_Stage, int(PasswordPad_enum_Rest));
        return;
    }
    QCOMPARE(PasswordPad_Stage, int(PasswordPad_enum_Maintenance));
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QCOMPARE(field->text(), QStringLiteral("INVALID PASSWORD"));
    // The next digit starts a new masked entry; the right code then opens the menu.
    if (byTouch) {
        touch(padKey(QLatin1Char('2')));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(field->text(), QStringLiteral("2"));
        for (const QChar digit : QStringLiteral("736K"))
            touch(padKey(digit));
        QVERIFY(shown("Gmaint_ddudisp"));
    }
}

// While the pad stands over the home screen, the side menu's places and buttons open no
// page; "X" returns to the home screen, whose touches work again.
void MaintenanceAccessTest::hiddenTargetsWhileLocked()
{
    touch({900, 30});
    QCOMPARE(screen_id, int(maint_enum));
    const QPoint sideMenu[] = {{900, 85}, {900, 140}, {900, 200}, {900, 260}, {900, 320},
                               {900, 590}, {900, 650}};
    for (const QPoint at : sideMenu)
        touch(at);
    for (const char *name : {"ddulogging", "ddudisplay", "system", "mvbtelegram", "mvbfreshness",
                             "mvbvariables", "loco", "software_updateBtn", "on_button",
                             "restart_button"})
        click(name);
    for (const char *page : {"Gmaint_ddudisp", "Gmaint_ddulogin", "Gmaint_menu", "Gmaint_footer"})
        QVERIFY2(!shown(page), page);
    QVERIFY(shown("Gpassword"));
    QCOMPARE(screen_id, int(maint_enum));

    touch({688, 128});
    QVERIFY(!shown("Gpassword"));
    QCOMPARE(screen_id, int(home_enum));
    touch({500, 650});
    QVERIFY(shown("Gsub_system"));
}

// Open access falls after more than 2000 ticks away from the maintenance pages.
void MaintenanceAccessTest::locksAfterIdleTicks()
{
    unlock();
    click("home");
    timer_increment = 1999;
    tick();
    QVERIFY(!DDU_Maintenance_Password_lock);
    click("maintenance");
    QVERIFY(shown("Gmaint_ddudisp"));
    QVERIFY(!shown("Gpassword"));
    QCOMPARE(timer_increment, 0);
    tick();
    QCOMPARE(timer_increment, 0);   // time on the pages does not count

    click("home");
    timer_increment = 2000;
    tick();
    QVERIFY(DDU_Maintenance_Password_lock);
    click("maintenance");
    QVERIFY(shown("Gpassword"));
    QVERIFY(!shown("Gmaint_ddudisp"));
}

DDU_INPUTLINE_TEST_MAIN(MaintenanceAccessTest, lines)

#include "tst_maintenance_access.moc"
