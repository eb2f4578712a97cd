// The display under the settings that ./run.sh gives it, from the one script both use: a
// maintainer's "Set Date/Time" and "Restart" reach only the recording stand-ins, each
// command is printed as it happens, and the restart ends the display as the board's
// would. A first entry on PATH that records and fails shows that nothing else runs. A
// set-up that fails, or a display program that cannot run, is said and ends the script
// with a failure before the display starts.

#include "access_codes.h"
#include "ddu_test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The board's programs the display runs (the settings script itself copies with this
// machine's cp).
const QStringList kBoardPrograms = {"reboot", "date", "hwclock", "mount", "umount"};

// Stand-ins of `programs` in `folder` that note their name in `log` and fail.
bool writeFailingStandIns(const QString &folder, const QStringList &programs, const QString &log)
{
    for (const QString &program : programs) {
        QFile file(QDir(folder).filePath(program));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("#!/bin/sh\necho \"$0 $*\" >> '%1'\nexit 1\n").arg(log).toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    return true;
}

} // namespace

class RunSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void pressesReachOnlyTheStandIns_data();
    void pressesReachOnlyTheStandIns();
};

void RunSettingsTest::pressesReachOnlyTheStandIns_data()
{
    QTest::addColumn<bool>("ownBinFolder");
    QTest::addColumn<QString>("failingHere");   // a program of this machine that fails
    QTest::addColumn<QString>("program");       // empty: the pressing display
    QTest::addColumn<QString>("failure");       // what the script says, empty: nothing fails
    QTest::newRow("the run's stand-ins") << false << "" << "" << "";
    QTest::newRow("a bin folder of the user's") << true << "" << "" << "";
    QTest::newRow("the copy of the data tree fails")
        << false << "cp" << ""
        << "run_settings.sh: the set-up of the run failed at: cp .*\\(status 1\\); the display was not started\\.";
    QTest::newRow("no display program")
        << false << "" << "no_such_display"
        << "run_settings.sh: no_such_display cannot be run; the display was not started\\.";
}

void RunSettingsTest::pressesReachOnlyTheStandIns()
{
    QFETCH(bool, ownBinFolder);
    QFETCH(QString, failingHere);
    QFETCH(QString, program);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString run = dir.filePath(QStringLiteral("run"));
    const QString trap = dir.filePath(QStringLiteral("trap"));
    const QString trapLog = dir.filePath(QStringLiteral("trap.log"));
    const QString failing = dir.filePath(QStringLiteral("failing"));
    const QString failingLog = dir.filePath(QStringLiteral("failing.log"));
    const QString userLog = dir.filePath(QStringLiteral("user.log"));
    QVERIFY(QDir().mkpath(run) && QDir().mkpath(trap) && QDir().mkpath(failing));
    QVERIFY(writeFailingStandIns(trap, kBoardPrograms, trapLog));
    if (!failingHere.isEmpty())
        QVERIFY(writeFailingStandIns(failing, {failingHere}, failingLog));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), failing + QLatin1Char(':') + trap + QLatin1Char(':')
                                                   + environment.value(QStringLiteral("PATH")));
    // A failing stand-in would turn the presses into failures: the script clears this.
    environment.insert(QStringLiteral("DDU_FAKE_FAIL"), kBoardPrograms.join(QLatin1Char(' ')));
    environment.remove(QStringLiteral("DDU_BIN_DIR"));
    environment.remove(QStringLiteral("DDU_FAKE_LOG"));
    if (ownBinFolder) {
        // The user's folder here is the tests' recorder, which only records.
        environment.insert(QStringLiteral("DDU_BIN_DIR"), QStringLiteral(BUILD_FOLDER "/fakebin"));
        environment.insert(QStringLiteral("DDU_FAKE_LOG"), userLog);
    }
    QProcess display;
    display.setProcessEnvironment(environment);
    display.setProcessChannelMode(QProcess::MergedChannels);
    display.start(QStringLiteral("bash"), {QStringLiteral(RUN_SETTINGS_SCRIPT), QStringLiteral(BUILD_FOLDER), run,
                                            program.isEmpty() ? QStringLiteral(RUN_PRESSES) : program});
    QVERIFY(display.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(display.readAll());
    const auto said = [&](const QString &pattern) {
        return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                  QRegularExpression::MultilineOption).match(output).hasMatch();
    };

    QVERIFY2(!QFile::exists(trapLog), qPrintable(output));
    if (!failure.isEmpty()) {
        QVERIFY2(said(failure), qPrintable(output));
        QCOMPARE(display.exitStatus(), QProcess::NormalExit);
        QVERIFY(display.exitCode() != 0);
        QCOMPARE(QFile::exists(failingLog), !failingHere.isEmpty());
        // Nothing of the display: no codes, no command, no press.
        QVERIFY2(!output.contains(QStringLiteral("Access codes")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("recorded")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("run_presses")), qPrintable(output));
        return;
    }
    const QString rtc = QRegularExpression::escape(run + QStringLiteral("/devices/rtc0"));
    const AccessCodes codes = readAccessCodes(run + QStringLiteral("/data/file/access/access.ini"));
    QVERIFY2(said(QStringLiteral("Access codes of this run \\(.*\\): maintenance menu %1, settings and software update %2")
                          .arg(codes.maintenance, codes.settings)),
             qPrintable(output));
    const QString binNote = QStringLiteral("DDU_BIN_DIR is set: .*");
    if (ownBinFolder) {
        // Their commands run (here: recorded by them), the display lives on after Restart.
        QCOMPARE(output.count(QStringLiteral("DDU_BIN_DIR is set")), 1);
        QVERIFY2(!output.contains(QStringLiteral("recorded, not run")), qPrintable(output));
        QCOMPARE(display.exitStatus(), QProcess::NormalExit);
        QCOMPARE(display.exitCode(), 0);
        QVERIFY(said(QStringLiteral("display still running after Restart")));
        QFile log(userLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(QRegularExpression(QStringLiteral("^date \\d{12}\\.\\d{2}$")).match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral("hwclock -w -f ") + run + QStringLiteral("/devices/rtc0"));
        QCOMPARE(lines[2], QStringLiteral("reboot"));
        return;
    }
    QVERIFY2(!said(binNote), qPrintable(output));
    // The restart ended the display by SIGTERM, as the board's restart ends every program.
    QCOMPARE(display.exitStatus(), QProcess::CrashExit);
    QCOMPARE(display.exitCode(), int(SIGTERM));
    QVERIFY2(!said(QStringLiteral("display still running after Restart")), qPrintable(output));
    const QStringList recorded = output.split(QLatin1Char('\n')).filter(QStringLiteral("recorded, not run: "));
    QCOMPARE(recorded.size(), 3);
    QVERIFY2(said(QStringLiteral("recorded, not run: date \\d{12}\\.\\d{2}")), qPrintable(output));
    QVERIFY2(said(QStringLiteral("recorded, not run: hwclock -w -f ") + rtc), qPrintable(output));
    QVERIFY2(said(QStringLiteral("recorded, not run: reboot")), qPrintable(output));
    QVERIFY(output.indexOf(QStringLiteral("not run: hwclock")) < output.indexOf(QStringLiteral("not run: reboot")));
    // The stick of the run holds the built program for the software update.
    QVERIFY(QFileInfo(run + QStringLiteral("/stick/ZEL_DDU_LU")).isExecutable());
    for (const char *device : {"sda1", "mmcblk0p1", "rtc0"})
        QVERIFY(QFileInfo::exists(run + QStringLiteral("/devices/") + QLatin1String(device)));
}

DDU_TEST_MAIN(RunSettingsTest)

#include "tst_run_settings.moc"
