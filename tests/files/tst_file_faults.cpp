// The files the program writes, on a full or a read-only data partition: the old file
// stays whole, the failure is told (an ERROR box where the user saved, one debug line
// otherwise), and the message browser lists this run's messages only.

#include "atomic_file.h"
#include "equipment_settings.h"
#include "fault_globals.h"
#include "mainwindow.h"
#include "mvbvar_ext.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "write_block.h"

#include "ddu_test_main.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

Q_DECLARE_METATYPE(WriteBlock::Kind)

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The debug lines of the program, counted by their start. The window's bus thread logs
// too (its tries to open the line), so the list has a lock of its own.
QStringList debugLines;
std::mutex debugLinesMutex;
QtMessageHandler previousHandler = nullptr;

void recordLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        std::lock_guard<std::mutex> lock(debugLinesMutex);
        debugLines.append(message);
    }
    previousHandler(type, context, message);
}

int linesStartingWith(const QString &start)
{
    std::lock_guard<std::mutex> lock(debugLinesMutex);
    return int(std::count_if(debugLines.begin(), debugLines.end(),
                             [&start](const QString &line) { return line.startsWith(start); }));
}

void addBlockRows()
{
    QTest::newRow("full partition") << WriteBlock::FileSizeLimit;
    QTest::newRow("read-only partition") << WriteBlock::ReadOnlyFolder;
}

} // namespace

class FileFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void atomicWrite_data();
    void atomicWrite();
    void settingsSaveKeepsTheOldFile_data();
    void settingsSaveKeepsTheOldFile();
    void faultLogKeepsThisRunsMessages_data();
    void faultLogKeepsThisRunsMessages();

private:
    QStringList browsedCodes();
    void raiseOwn(int number);

    std::unique_ptr<MainWindow> m_window;
};

void FileFaultsTest::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordLine);
}

void FileFaultsTest::init()
{
    std::lock_guard<std::mutex> lock(debugLinesMutex);
    debugLines.clear();
}

void FileFaultsTest::cleanup()
{
    m_window.reset();
}

void FileFaultsTest::atomicWrite_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<WriteBlock::Kind>("block");
    QTest::addColumn<bool>("existing");
    QTest::newRow("room") << false << WriteBlock::FileSizeLimit << true;
    QTest::newRow("full partition") << true << WriteBlock::FileSizeLimit << true;
    QTest::newRow("full partition, new file") << true << WriteBlock::FileSizeLimit << false;
    QTest::newRow("read-only partition") << true << WriteBlock::ReadOnlyFolder << true;
}

void FileFaultsTest::atomicWrite()
{
    QFETCH(bool, blocked);
    QFETCH(WriteBlock::Kind, block);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    const QByteArray old = "<Table>the old settings, whole</Table>";
    const QByteArray replacement = QByteArray(4096, 'x');
    if (existing)
        QVERIFY(putFile(path, old));

    bool written = false;
    QString error;
    {
        std::unique_ptr<WriteBlock> partition;
        if (blocked) {
            partition = std::make_unique<WriteBlock>(block, dir.path());
            if (!partition->isActive())
                QSKIP("this machine cannot block writes");
        }
        written = writeFileAtomically(path, replacement, &error);
    }
    QCOMPARE(written, !blocked);
    QCOMPARE(error.isEmpty(), !blocked);
    QCOMPARE(contents(path), blocked ? (existing ? old : QByteArray()) : replacement);
    QCOMPARE(QFileInfo::exists(path), existing || !blocked);
    // Nothing of the failed attempt is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), QFileInfo::exists(path) ? 1 : 0);
}

void FileFaultsTest::settingsSaveKeepsTheOldFile_data()
{
    QTest::addColumn<WriteBlock::Kind>("block");
    addBlockRows();
}

// Saved from a settings page: the page's choice is in force, but the ERROR box says that
// it was not kept, and the next start reads the old file whole.
void FileFaultsTest::settingsSaveKeepsTheOldFile()
{
    QFETCH(WriteBlock::Kind, block);
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    const QString path = equipmentSettingsPath();
    const QByteArray old = contents(path);
    QVERIFY(old.contains("<CAB>1</CAB>"));
    Selected_CAB_Type = 2;
    {
        WriteBlock partition(block, QFileInfo(path).absolutePath());
        if (!partition.isActive())
            QSKIP("this machine cannot block writes");
        m_window->DDUloggin_file();
    }
    QCOMPARE(contents(path), old);
    QCOMPARE(linesStartingWith(QStringLiteral("unable to write xml file")), 1);
    QVERIFY(m_window->findChild<QWidget *>("Gmessage")->isVisible());
    QCOMPARE(m_window->findChild<QLabel *>("err_header")->text(), QStringLiteral("ERROR"));
    QCOMPARE(m_window->findChild<QLabel *>("err_txt")->text(), QStringLiteral("Settings not saved"));
    Selected_CAB_Type = 1;
}

void FileFaultsTest::raiseOwn(int number)
{
    {
        StoreLock lock;
        MVB_DDU_Fault_No = number;
    }
    m_window->guiupdate_fun();
}

QStringList FileFaultsTest::browsedCodes()
{
    m_window->on_t_subsystem_cellClicked(3, 4);   // "ALL"
    QStringList codes;
    if (sub_flag)
        return codes;
    auto *table = m_window->findChild<QTableWidget *>("t_browseloco");
    for (int r = 0; r < table->rowCount(); ++r)
        codes << table->item(r, 2)->text();
    return codes;
}

void FileFaultsTest::faultLogKeepsThisRunsMessages_data()
{
    QTest::addColumn<WriteBlock::Kind>("block");
    addBlockRows();
}

// The last run's log lies on a partition that takes no writes: the start-up cannot empty
// it, yet the browser lists this run's messages only; the failure is told once; once the
// partition takes writes again, the file holds this run's messages.
void FileFaultsTest::faultLogKeepsThisRunsMessages()
{
    QFETCH(WriteBlock::Kind, block);
    const QString path = faultLogPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/three_messages.xml"), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray lastRun = contents(path);
    {
        StoreLock lock;
        MVB_DDU_Fault_No = 0;
    }
    MVB_DDU_Fault_No_old = 0;
    {
        WriteBlock partition(block, QFileInfo(path).absolutePath());
        if (!partition.isActive())
            QSKIP("this machine cannot block writes");
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QCOMPARE(contents(path), lastRun);
        QCOMPARE(browsedCodes(), QStringList());

        raiseOwn(10101);
        raiseOwn(10102);
        QCOMPARE(contents(path), lastRun);
        QCOMPARE(browsedCodes(), QStringList({"F0101P1", "F0102P1"}));
        QCOMPARE(linesStartingWith(QStringLiteral("unable to write xml file")), 1);
    }
    raiseOwn(10103);
    QCOMPARE(browsedCodes(), QStringList({"F0101P1", "F0102P1", "F0103P1"}));
    QDomDocument log;
    QVERIFY(log.setContent(contents(path)));
    QCOMPARE(log.documentElement().elementsByTagName(QStringLiteral("Message")).count(), 3);
    QCOMPARE(linesStartingWith(QStringLiteral("unable to write xml file")), 1);
}

DDU_TEST_MAIN(FileFaultsTest)
#include "tst_file_faults.moc"
