// The derivation in a bus thread against a GUI thread that raises sub-system faults,
// switches the catalogue of the store words and reads texts, all at the same time.

#include "derivation_fixture.h"

#include "derive_subsystems.h"
#include "derive_words.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <thread>

namespace {

constexpr int kBusPasses = 3000;

class SwitchingCatalogue : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(sourceText, "OFF") == 0)
            return QStringLiteral("बंद");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class DerivationThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void faultsAndWordsSurviveTheBusThread();
};

// Every fault state the GUI side raises must still be there after the bus thread has
// run its passes over the same entries (switch-off flags clear, FLG1 data fresh).
void DerivationThreadsTest::faultsAndWordsSurviveTheBusThread()
{
    fixture::resetStore();
    std::atomic<bool> busDone{false};
    std::atomic<bool> everyFaultRaised{false};
    // The summary is the bus side's: however the two threads are scheduled, one pass runs
    // after the GUI side has raised every sub-system once.
    std::thread bus([&busDone, &everyFaultRaised] {
        mvbvaria derivation;
        for (int i = 0; i < kBusPasses || !everyFaultRaised; ++i)
            derivation.updatemvbvariables();
        derivation.updatemvbvariables();
        busDone = true;
    });

    SwitchingCatalogue catalogue;
    int round = 0;
    QStringList seen;
    while (!busDone || round < 19) {
        const int subSystem = 1 + round % 19;
        raiseSubSystemFault(1, subSystem, 1);
        if (round % 2 == 0)
            QCoreApplication::installTranslator(&catalogue);
        else
            QCoreApplication::removeTranslator(&catalogue);
        refreshStoreWords();
        {
            StoreLock lock;
            seen << MVB_DDU_VCB_String;
        }
        ++round;
        if (round == 19)
            everyFaultRaised = true;
    }
    bus.join();
    QCoreApplication::removeTranslator(&catalogue);

    StoreLock lock;
    for (int entry = 0; entry < 19; ++entry)
        QCOMPARE(MVB_DDU_LOCO_SUB_System[entry], 2);
    QCOMPARE(MVB_DDU_Loco_ISO_Status, 1);
    seen.removeDuplicates();
    for (const QString &text : seen)
        QVERIFY2(text.isEmpty() || text == QLatin1String("OFF") || text == QStringLiteral("बंद"),
                 qPrintable(text));
}

QTEST_GUILESS_MAIN(DerivationThreadsTest)
#include "tst_derivation_threads.moc"
