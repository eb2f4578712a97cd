/*
 * Runs CommandRunner against fake programs that, as these tests expect, append their command line
 * to the log named by DDU_FAKE_LOG and exit with status 1 when DDU_FAKE_FAIL names them. The log
 * is deleted and the failure variable cleared before every test, so recorded() shows only that
 * test's calls. Further rows check the time limit, the empty input and the two environments a
 * program can be given. Each of those rows compares the error text the runner returns.
 */
#include "command_runner.h"
#include "settings.h"

#include "ddu_test_main.h"

#include <QFile>
#include <QTemporaryDir>

class CommandRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void runsTheFakeWithItsArguments_data();
    void runsTheFakeWithItsArguments();
    void reportsFailures_data();
    void reportsFailures();
    void limitInputAndEnvironment_data();
    void limitInputAndEnvironment();

private:
    QString recorded() const;
    QTemporaryDir m_dir;
};

void CommandRunnerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set once for the run in the process environment, which programs given the inherited
    // environment see; the plain-environment row expects it to be absent there.
    qputenv("DDU_FAKE_LOG", m_dir.filePath("calls.log").toLocal8Bit());
}

void CommandRunnerTest::init()
{
    QFile::remove(m_dir.filePath("calls.log"));
    qunsetenv("DDU_FAKE_FAIL");
}

QString CommandRunnerTest::recorded() const
{
    QFile log(m_dir.filePath("calls.log"));
    // An absent log gives an empty string, which is what a test that ran nothing expects.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

void CommandRunnerTest::runsTheFakeWithItsArguments_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // The logged line is the program name and its arguments joined by single spaces, ending in a
    // newline.
    QTest::addColumn<QString>("line");
    QTest::newRow("reboot") << "reboot" << QStringList() << "reboot\n";
    QTest::newRow("hwclock") << "hwclock" << QStringList{"-w", "-f", "/dev/rtc0"}
                             << "hwclock -w -f /dev/rtc0\n";
    // An argument is one word for the program, never shell syntax.
    QTest::newRow("no shell") << "date" << QStringList{"; reboot"} << "date ; reboot\n";
}

void CommandRunnerTest::runsTheFakeWithItsArguments()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    // A bare name resolves inside the settings' bin directory, so the fake runs instead of any
    // system program of the same name.
    QVERIFY(CommandRunner::programPath(program).startsWith(DduSettings::binDir()));
    const CommandRunner::Result result = CommandRunner::run(program, arguments);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(recorded(), line);
}

void CommandRunnerTest::reportsFailures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<int>("exitCode");
    // The variable may hold several names; reboot is among them, so the fake exits 1 and that
    // status is returned.
    QTest::newRow("exit status 1") << "reboot" << QByteArray("date reboot") << 1;
    // An empty variable fails no fake; a program that cannot be started reports exit code -1.
    QTest::newRow("not there") << "no-such-program" << QByteArray() << -1;
}

void CommandRunnerTest::reportsFailures()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, failing);
    QFETCH(int, exitCode);
    qputenv("DDU_FAKE_FAIL", failing);
    // Each failure writes a debug line beginning with this text; QTest fails the test if an
    // expected message never comes.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^command failed: " + program));
    const CommandRunner::Result result = CommandRunner::run(program, {});
    QVERIFY(!result.ok);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(!result.error.isEmpty());
}

// A program past its limit is stopped; every program reads an empty input; a program on
// trial sees none of the display's environment but a search path. printenv ends with
// status 1 when the variable is not in the environment it was given (a shell would make
// up a PATH of its own).
void CommandRunnerTest::limitInputAndEnvironment_data()
{
    using Env = CommandRunner::Environment;
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<Env>("environment");
    QTest::addColumn<QString>("error");
    const QString printenv = QStringLiteral("/usr/bin/printenv");
    QTest::newRow("over its limit") << "/bin/sleep" << QStringList{"30"} << 200 << Env::Inherited
                                    << "did not finish in time";
    // cat ends only at the end of its input, so finishing well within 20 seconds with no error
    // shows the input is empty.
    QTest::newRow("empty input") << "/bin/cat" << QStringList() << 20000 << Env::Inherited << "";
    QTest::newRow("plain environment") << printenv << QStringList{"DDU_FAKE_LOG"} << 20000 << Env::Plain
                                       << "exit status 1";
    QTest::newRow("plain environment, search path") << printenv << QStringList{"PATH"} << 20000 << Env::Plain << "";
    QTest::newRow("display's environment") << printenv << QStringList{"DDU_FAKE_LOG"} << 20000 << Env::Inherited
                                           << "";
}

void CommandRunnerTest::limitInputAndEnvironment()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, limitMs);
    QFETCH(CommandRunner::Environment, environment);
    QFETCH(QString, error);
    if (!error.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^command failed: " + program));
    const CommandRunner::Result result = CommandRunner::run(program, arguments, limitMs, environment);
    QCOMPARE(result.error, error);
    // ok holds exactly when the error text is empty.
    QCOMPARE(result.ok, error.isEmpty());
}

DDU_TEST_MAIN(CommandRunnerTest)
#include "tst_command_runner.moc"
