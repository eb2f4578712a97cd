#include "mainwindow.h"

#include "bus_shared.h"
#include "equipment_settings.h"
#include "shell_globals.h"

#include "ddu_test_main.h"

// Runs on a data root of its own whose settings name another VCU and SR maker, cab 2
// and the full-screen home layout.
class StartupSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void overridesMakersAndStartsClassic();
};

void StartupSettingsTest::overridesMakersAndStartsClassic()
{
    MainWindow window;
    window.show();
    QCOMPARE(int(Selected_VCU_Type), 3);
    QCOMPARE(int(Selected_SR_Type), 3);
    QCOMPARE(int(Selected_CAB_Type), 2);
    QCOMPARE(Selected_DDU_Type, 1);
    QCOMPARE(screen_toggle, 0);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Gmainwindow_ddu"))->isVisible());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("screen_toggle"))->isVisible());
}

DDU_TEST_MAIN(StartupSettingsTest)
#include "tst_startup_settings.moc"
