/*
 * Checks that constructing the main window builds the form, reads the cab setting, starts the tick
 * timer and starts the bus thread before the controller set-up begins, and that the bus then
 * reaches full operation on the emulator. A message handler is installed only while the window is
 * constructed. It records each GUI-thread log line and, on the first "SIU:Initializing" line,
 * copies the window's state into a shared snapshot. The test then checks that snapshot and the
 * order of three start-up lines in the recorded list.
 */
#include "mainwindow.h"

#include "bus_shared.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc_emulator.h"
#include "shell_globals.h"

#include "emulator_test_main.h"

#include <QTimer>

namespace {

// What the program had built when the controller set-up began.
struct StateAtBringUp {
    // Stays false until the first matching line, so later "SIU:Initializing" lines cannot
    // overwrite the snapshot.
    bool seen = false;
    bool formBuilt = false;
    int cab = -1;
    bool tickRunning = false;
    bool busThreadRunning = false;
};

StateAtBringUp atBringUp;
QStringList startLines;
QtMessageHandler previousHandler = nullptr;

// Lines from other threads are passed on but are neither recorded nor used for the snapshot; every
// line still reaches the previous handler, so the log output is unchanged.
void recordStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QThread::currentThread() == qApp->thread()) {
        startLines.append(message);
        if (message.startsWith(QLatin1String("SIU:Initializing")) && !atBringUp.seen) {
            atBringUp.seen = true;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!qobject_cast<MainWindow *>(top))
                    continue;
                atBringUp.formBuilt = top->findChild<QWidget *>(QStringLiteral("Gmessage")) != nullptr;
                auto *bus = top->findChild<Mvb_Thread *>();
                atBringUp.busThreadRunning = bus && bus->isRunning();
            }
            atBringUp.cab = Selected_CAB_Type;
            atBringUp.tickRunning = timer1 && timer1->isActive();
        }
    }
    previousHandler(type, context, message);
}

// A missing line gives -1, which fails the order check: with siu = 0 and mvb = -1, siu < mvb is
// false.
int indexOf(const QString &prefix)
{
    for (int i = 0; i < startLines.size(); ++i)
        if (startLines.at(i).startsWith(prefix))
            return i;
    return -1;
}

} // namespace

class StartupOrderTest : public QObject
{
    Q_OBJECT

public:
    explicit StartupOrderTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void bringsTheControllerUpAfterTheFormAndThreads();

private:
    MvbcEmulator &m_emulator;
};

void StartupOrderTest::bringsTheControllerUpAfterTheFormAndThreads()
{
    QCOMPARE(m_emulator.counters().exchanges, quint64(0));
    // Restored right after the constructor, so the snapshot and the list describe construction
    // alone.
    previousHandler = qInstallMessageHandler(recordStart);
    MainWindow window;
    qInstallMessageHandler(previousHandler);

    QVERIFY(atBringUp.seen);
    QVERIFY(atBringUp.formBuilt);
    QCOMPARE(atBringUp.cab, 1);            // settings read before the bus starts
    QVERIFY(atBringUp.tickRunning);
    QVERIFY(atBringUp.busThreadRunning);   // it waits for the controller

    const int siu = indexOf(QStringLiteral("SIU:Initializing"));
    const int mvb = indexOf(QStringLiteral("MVB: Initializing MVB_v2.1.1..."));
    const int formatting = indexOf(QStringLiteral("MVB: Formatting"));
    QVERIFY(siu >= 0 && siu < mvb && mvb < formatting);

    QVERIFY(busComesUp(m_emulator));
    QVERIFY(m_emulator.isFullOperation());
    QVERIFY(m_emulator.counters().writes > 0);
}

DDU_EMULATOR_TEST_MAIN(StartupOrderTest)

#include "tst_startup_order.moc"
