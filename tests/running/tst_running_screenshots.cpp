// Both home layouts drawn from each of the five demonstration sets, saved under the build
// tree for a person to look at, with the figures a driver reads first checked; then both
// with the "DEMO" mark that demonstration mode adds, in both languages.
#include "running_fixture.h"

#include "bus_shared.h"
#include "ddu_test_main.h"
#include "demonstration_data.h"
#include "mvbvar_ext.h"
#include "qgauge.h"
#include "shell_globals.h"

#include <QDir>
#include <QStyleFactory>

class RunningScreenshotsTest : public QObject, public RunningFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void demonstrationSets_data();
    void demonstrationSets();
    void demonstrationMark_data();
    void demonstrationMark();

private:
    void save(const QString &name) const;
    DemonstrationData m_demo;
};

void RunningScreenshotsTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(RUNNING_ARTEFACTS)));
    createWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void RunningScreenshotsTest::cleanupTestCase()
{
    MVB_DDU_Internal_Simulation = false;
    destroyWindow();
    DDU_Language_Select = 0;
}

void RunningScreenshotsTest::save(const QString &name) const
{
    const QString path = QStringLiteral(RUNNING_ARTEFACTS "/") + name;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

void RunningScreenshotsTest::demonstrationSets_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("brakeCylinder");
    QTest::addColumn<QString>("number");
    // The sets follow each other as in demonstration mode.
    QTest::newRow("set 0") << 0 << 60.0 << 100.0 << "APPLIED" << "32022";
    QTest::newRow("set 1") << 1 << 60.0 << 100.0 << "APPLIED" << "31028";
    QTest::newRow("set 2") << 2 << 70.0 << 140.0 << "RELEASED" << "30150";
    QTest::newRow("set 3") << 3 << 130.0 << 130.0 << "APPLIED" << "30280";
    QTest::newRow("set 4") << 4 << 30.0 << 140.0 << "APPLIED" << "34123";
}

void RunningScreenshotsTest::demonstrationSets()
{
    QFETCH(int, set);
    QFETCH(double, speed);
    QFETCH(double, limit);
    QFETCH(QString, brakeCylinder);
    QFETCH(QString, number);
    QCOMPARE(m_demo.nextSet(), set);
    m_demo.step();

    QCOMPARE(screen_toggle, 0);
    tick();
    save(QStringLiteral("rms_home_set%1.png").arg(set));
    QCOMPARE(widget<QGauge>("gaugeWidget_4")->value(), speed);
    QCOMPARE(widget<QGauge>("gaugeWidget_4")->threshold(), limit);
    QCOMPARE(widget<QLabel>("loco_numb")->text(), number);

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked"));
    tick();
    save(QStringLiteral("ddu_home_set%1.png").arg(set));
    QCOMPARE(widget<QGauge>("gaugeddu_speedo")->value(), speed);
    QCOMPARE(widget<QGauge>("gaugeddu_speedo")->threshold(), limit);
    QCOMPARE(widget<QLabel>("lddu_bc_val")->text(), brakeCylinder);
    QVERIFY(widget("Gmainwindow_ddu")->isVisible());

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked"));
    QVERIFY(!widget("Gmainwindow_ddu")->isVisible());
}

void RunningScreenshotsTest::demonstrationMark_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mark");
    QTest::newRow("english") << "eng_lang" << "DEMO";
    QTest::newRow("hindi") << "hin_lang" << "डेमो";
}

// The bus thread writes its sets from now on, as in a demonstration run.
void RunningScreenshotsTest::demonstrationMark()
{
    QFETCH(QString, language);
    QFETCH(QString, mark);
    widget<QAbstractButton>(language)->click();
    // The bus thread turns the demonstration off as it starts: it has, once it has counted
    // a pass.
    const int life = DDU_MVB_Thread_Life;
    QTRY_VERIFY_WITH_TIMEOUT(DDU_MVB_Thread_Life != life, 60000);
    MVB_DDU_Internal_Simulation = true;
    for (const char *layout : {"rms", "ddu"}) {
        if (QLatin1String(layout) == QLatin1String("ddu"))
            QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked"));
        tick();
        QCOMPARE(widget<QLabel>("demo_mark")->text(), mark);
        QVERIFY(widget("demo_mark")->isVisible());
        save(QStringLiteral("%1_home_demo_%2.png").arg(QLatin1String(layout), QLatin1String(QTest::currentDataTag())));
    }
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked"));
}

DDU_TEST_MAIN(RunningScreenshotsTest)
#include "tst_running_screenshots.moc"
