// Files that Qt and fontconfig read for the display without asking what they are: the
// style sheets' check mark and the font configuration. The test's data root holds a FIFO
// in the check mark's place; the font configuration is tried at paths of every kind.

#include "debug_lines.h"
#include "font_config.h"
#include "mainwindow.h"
#include "settings.h"
#include "variable_browser.h"

#include "ddu_test_main.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

int linesNaming(const QString &path)
{
    return int(std::count_if(debugLines.begin(), debugLines.end(),
                             [&path](const QString &line) { return line.contains(path); }));
}

// The widgets whose style sheet names the check mark's picture.
QStringList sheetsNamingTheTick(const QWidget &window)
{
    QStringList names;
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget->styleSheet().contains(QLatin1String("tick.png")))
            names << widget->objectName();
    }
    return names;
}

} // namespace

class HostileDataRootTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { debugLines.clear(); }
    void tickThatIsNoFile();
    void fontConfig_data();
    void fontConfig();
};

void HostileDataRootTest::initTestCase()
{
    QVERIFY2(DduSettings::home().endsWith(QLatin1String("/hostile_data_root")), "runs on its own data root only");
    QVERIFY(QDir(DduSettings::home()).mkpath(QStringLiteral("img/rms")));
    const QString tick = DduSettings::dataPath(QStringLiteral("img/rms/tick.png"));
    QFile::remove(tick);
    QCOMPARE(::mkfifo(QFile::encodeName(tick).constData(), 0600), 0);
    recordDebugLines();
}

// Qt would open the FIFO to draw a ticked box and wait there for good: no sheet names it,
// neither the form's nor those of the pages with ticked boxes, and one line says why.
void HostileDataRootTest::tickThatIsNoFile()
{
    MainWindow window;
    QCOMPARE(sheetsNamingTheTick(window), QStringList());
    for (const char *opener : {"on_motor_status_clicked", "on_diagnostic_process_clicked"})
        QVERIFY(QMetaObject::invokeMethod(&window, opener));
    QCOMPARE(sheetsNamingTheTick(window), QStringList());
    QVERIFY(!variableTableSheet(QString()).contains(QLatin1String("tick.png")));
    QCOMPARE(linesNaming(DduSettings::dataPath(QStringLiteral("img/rms/tick.png"))), 1);
}

void HostileDataRootTest::fontConfig_data()
{
    QTest::addColumn<QString>("entry");   // what stands at the path
    QTest::addColumn<bool>("used");
    QTest::addColumn<int>("lines");
    QTest::newRow("file") << "file" << true << 0;
    QTest::newRow("link to a file") << "link to file" << true << 0;
    QTest::newRow("none") << "" << false << 0;
    QTest::newRow("FIFO") << "fifo" << false << 1;
    QTest::newRow("link to /dev/null") << "link to device" << false << 1;
    QTest::newRow("folder") << "folder" << false << 1;
}

// Fontconfig opens its file without asking what it is: only a regular file is named to
// it; in place of anything else the system's configuration serves, as without the file.
void HostileDataRootTest::fontConfig()
{
    QFETCH(QString, entry);
    QFETCH(bool, used);
    QFETCH(int, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    const QString file = dir.filePath(QStringLiteral("mine.conf"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write("<fontconfig/>\n") > 0);
    written.close();
    if (entry == "file")
        QVERIFY(QFile::copy(file, path));
    else if (entry == "link to file")
        QVERIFY(QFile::link(file, path));
    else if (entry == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (entry == "link to device")
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    else if (entry == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fonts.conf")));

    qunsetenv("FONTCONFIG_FILE");
    useFontConfig(path);
    QCOMPARE(qEnvironmentVariable("FONTCONFIG_FILE"), used ? path : QString());
    QCOMPARE(linesNaming(path), lines);

    // A configuration the user named stays in force, whatever stands at the path.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file));
    useFontConfig(path);
    QCOMPARE(qEnvironmentVariable("FONTCONFIG_FILE"), file);
    qunsetenv("FONTCONFIG_FILE");
}

DDU_TEST_MAIN(HostileDataRootTest)
#include "tst_hostile_data_root.moc"
