// The Pixy page's keys on the Pixy line. One program, run three ways by CTest
// (PIXY_TEST_LINE): "pty" with a pseudo-terminal at DDU_PIXY_DEVICE that the test reads,
// "missing" with DDU_PIXY_DEVICE naming no device, "unset" without the setting.
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "pty_line.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

PtyLine *pixyLine = nullptr;

bool lineIs(const char *kind)
{
    return qEnvironmentVariable("PIXY_TEST_LINE") == QLatin1String(kind);
}

const char *const kKeys[] = {"pixy_home", "pixy_clr", "pixy_entr", "pixy_up", "pixy_dwn"};

} // namespace

class PixyKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachKeySendsItsCode_data();
    void eachKeySendsItsCode();
    void everyClickSendsOneByte();
    void missingDeviceReportedOnce();
    void noLineNothingSent();

private:
    void click(const char *button) { formWidget<QAbstractButton>(m_window, QLatin1String(button))->click(); }
    MainWindow *m_window = nullptr;
};

void PixyKeysTest::init()
{
    m_window = newMenuWindow();
    if (pixyLine)
        pixyLine->read(0);
}

void PixyKeysTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void PixyKeysTest::eachKeySendsItsCode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("HOME") << "pixy_home" << QByteArray("\x22");
    QTest::newRow("CLR") << "pixy_clr" << QByteArray("\x21");
    QTest::newRow("ENTER") << "pixy_entr" << QByteArray("\x23");
    QTest::newRow("up") << "pixy_up" << QByteArray("\x32");
    QTest::newRow("down") << "pixy_dwn" << QByteArray("\x12");
}

void PixyKeysTest::eachKeySendsItsCode()
{
    if (!lineIs("pty"))
        QSKIP("needs the Pixy line on a pseudo-terminal");
    QFETCH(QString, button);
    QFETCH(QByteArray, code);
    click(qPrintable(button));
    QCOMPARE(pixyLine->read(5000), code);
}

void PixyKeysTest::everyClickSendsOneByte()
{
    if (!lineIs("pty"))
        QSKIP("needs the Pixy line on a pseudo-terminal");
    for (int i = 0; i < 3; ++i)
        click("pixy_entr");
    click("pixy_up");
    click("pixy_dwn");
    QByteArray sent;
    while (sent.size() < 5) {
        const QByteArray more = pixyLine->read(5000);
        if (more.isEmpty())
            break;
        sent += more;
    }
    QCOMPARE(sent, QByteArray("\x23\x23\x23\x32\x12"));
}

// The keys go on working, reported the first time only.
void PixyKeysTest::missingDeviceReportedOnce()
{
    if (!lineIs("missing"))
        QSKIP("needs a Pixy line setting that names no device");
    const QRegularExpression report(QStringLiteral("^Pixy line .* not available"));
    QTest::ignoreMessage(QtWarningMsg, report);
    QTest::failOnWarning(report);
    for (const char *key : kKeys)
        click(key);
    click("pixy_home");
}

void PixyKeysTest::noLineNothingSent()
{
    if (!lineIs("unset"))
        QSKIP("needs the Pixy line setting empty");
    QVERIFY(qEnvironmentVariableIsEmpty("DDU_PIXY_DEVICE"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    for (const char *key : kKeys)
        click(key);
}

// The pseudo-terminal must be in place before the display reads its settings, which may
// happen before main: the environment names a fixed path, linked to it here.
int main(int argc, char *argv[])
{
    PtyLine line;
    if (lineIs("pty")) {
        const QString device = qEnvironmentVariable("DDU_PIXY_DEVICE");
        QDir().mkpath(QFileInfo(device).absolutePath());
        if (!line.open(device))
            return 2;
        pixyLine = &line;
    }
    if (!dduTestEnvironmentReady())
        return 2;
    QApplication app(argc, argv);
    PixyKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixy_keys.moc"
