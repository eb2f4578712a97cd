// The software update box against a stick folder, stand-in device files and the
// recording fakes of mount, umount and reboot: the commands run, the messages shown and
// what ends up installed under the test's own data root.
#include "equipment_fixture.h"

#include "input_globals.h"
#include "inputline_test_main.h"
#include "usb_transfer.h"

#include "ddu_test_main.h"
#include "stick_program.h"
#include "../files/write_block.h"

#include <QLabel>
#include <QPushButton>

#include <optional>

#include <sys/stat.h>

namespace {

// Installed as the current program before each test, so a comparison with it proves an update left
// the program untouched.
const QByteArray kOldProgram = "old program";
// Set by DDU_INPUTLINE_TEST_MAIN; pressesDuringACopyAreDropped uses it to send a touch while a
// copy is running.
InputLineSimulator *lines = nullptr;

// qEnvironmentVariable gives an empty string for an unset variable, so home and stick would then
// build paths starting with "/".
QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

QString home(const QString &relative) { return env("DDU_HOME") + "/" + relative; }
QString stick(const QString &relative) { return env("DDU_MOUNT_POINT") + "/" + relative; }

// The display program as built, which passes the update's checks.
QByteArray newProgram()
{
    // Read once and shared by every row, so all comparisons use the same bytes.
    static const QByteArray bytes = fileContents(QStringLiteral(DDU_PROGRAM));
    return bytes;
}

// A well-formed port table of about `bytes` bytes.
QByteArray portTable(int bytes)
{
    // "<Ports>" and "</Ports>" take 15 bytes and each "<Port/>" takes 7. For 7000 that gives (7000
    // - 15) / 7 = 997 entries and 15 + 6979 = 6994 bytes. For 20480 it gives 2923 entries and
    // 20476 bytes.
    return "<Ports>" + QByteArray("<Port/>").repeated((bytes - 15) / 7) + "</Ports>";
}

// A port table larger than a full partition still takes, yet held whole in the file's
// write buffer until it is flushed.
const QByteArray kNewPortTable = portTable(7000);
// Below the 6994-byte port table, so a file of that size cannot be written whole under this limit.
constexpr qint64 kFullPartitionBytes = 4096;
// Qt writes a file larger than its write buffer (16 KB) straight to the disk, where the
// first write on a full partition is a short one.
constexpr int kBeyondWriteBufferBytes = 20 * 1024;
// Paired with the 20476-byte table in the "file beyond the write buffer" row: larger than the
// 6994-byte table, yet still below the file being copied.
constexpr qint64 kFullerPartitionBytes = 10 * 1024;

// The exact line the recording mount must log: the stick device mounted read-only, without setuid,
// device files or execution, on the mount point.
QString mountLine()
{
    return "mount -o ro,nosuid,nodev,noexec " + env("DDU_USB_DEVICE") + " " + env("DDU_MOUNT_POINT");
}

QString umountLine()
{
    return "umount " + env("DDU_MOUNT_POINT");
}

// The recording stand-ins named in `failing` end with status 1, those in `hanging` hang.
void setStandIns(const QString &failing, const QString &hanging)
{
    // The recording commands read these variables; an empty string names none, and several names
    // are separated by spaces, as in "mount umount".
    qputenv("DDU_FAKE_FAIL", failing.toLocal8Bit());
    qputenv("DDU_FAKE_HANG", hanging.toLocal8Bit());
}

// A device counts as present while its file exists; an empty file is enough.
void setPresent(const QString &device, bool present)
{
    if (present)
        writeTestFile(device, QByteArray());
    else
        QFile::remove(device);
}

// The columns of a copy from the stick: the stand-ins that fail or hang, whether the stick
// holds what is copied (`source`), a device that fails after some bytes, a partition
// full after some bytes (0: not full), and the outcome.
void addCopyColumns(const char *source)
{
    QTest::addColumn<bool>("stickPresent");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("hanging");
    QTest::addColumn<bool>(source);
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<qint64>("partitionBytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("installed");
}

} // namespace

class SoftwareUpdateTest : public QObject, public EquipmentFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { destroyWindow(); }
    void opensOverTheConfigurePage();
    void softwareUpdate_data();
    void softwareUpdate();
    void onlyTheDisplayProgramIsInstalled_data();
    void onlyTheDisplayProgramIsInstalled();
    void fileTransfer_data();
    void fileTransfer();
    void linkOnTheWayIsNotFollowed_data();
    void linkOnTheWayIsNotFollowed();
    void presenceChecks_data();
    void presenceChecks();
    void keysAndTouches();
    void pressesDuringACopyAreDropped();
    void cancelReturnsToTheConfigurePage();

private:
    void openBox();
    void pressOnPartition(const char *button, qint64 partitionBytes);
    QStringList commands() const;
    QLabel *message() const { return widget<QLabel>("header_error"); }
    // Path of the command log under DDU_HOME; commands() reads it back.
    QString m_log;
    // Filled by the init chunk writer with the update button's enabled state at every chunk; it
    // stays empty when a row replaces that writer.
    QList<bool> m_enabledWhileCopying;
};

void SoftwareUpdateTest::initTestCase()
{
    // DDU_HOME is emptied once per test case, and file/master is created so fileTransfer has a
    // folder to install into.
    freshFolder(env("DDU_HOME"));
    QDir().mkpath(home("file/master"));
    m_log = home("fake.log");
    qputenv("DDU_FAKE_LOG", QFile::encodeName(m_log));
    // One window serves every test; cleanupTestCase destroys it, and init reopens the box on it
    // each time.
    createWindow();
}

void SoftwareUpdateTest::init()
{
    // Every test starts from an empty mount point, no log, no failing or hanging commands, the
    // stick present, the card absent and the old program installed.
    freshFolder(env("DDU_MOUNT_POINT"));
    QFile::remove(m_log);
    setStandIns({}, {});
    setPresent(env("DDU_USB_DEVICE"), true);
    setPresent(env("DDU_SD_DEVICE"), false);
    writeTestFile(home("ZEL_DDU_LU"), kOldProgram);
    m_enabledWhileCopying.clear();
    QPushButton *update = widget<QPushButton>("s_update");
    // Records whether the update button is enabled when each chunk is written, then writes the
    // whole chunk. Rows that need failures replace this writer after init.
    UsbTransfer::setChunkWriter([this, update](QIODevice &out, const char *data, qint64 size) {
        m_enabledWhileCopying.append(update->isEnabled());
        return out.write(data, size);
    });
    // A successful install sets this to 2, so each test starts from 0.
    masterslave_flag = 0;
    openBox();
}

void SoftwareUpdateTest::cleanup()
{
    // Drops the writer that captures this test's members before the next test installs its own.
    UsbTransfer::setChunkWriter({});
}

void SoftwareUpdateTest::openBox()
{
    openConfigurePage();
    openWithSettingsCode("software_updateBtn");
}

// Presses `button` while the data partition takes no file larger than `partitionBytes`
// (0: any file).
void SoftwareUpdateTest::pressOnPartition(const char *button, qint64 partitionBytes)
{
    // The block exists only when a limit is given and stays in force until this function returns,
    // so it covers the click and none of the checks after it.
    std::optional<WriteBlock> block;
    if (partitionBytes > 0) {
        // The log names the system's reason.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(": File too large$"));
        block.emplace(WriteBlock::FileSizeLimit, env("DDU_HOME"), rlim_t(partitionBytes));
        QVERIFY(block->isActive());
    }
    click(button);
}

QStringList SoftwareUpdateTest::commands() const
{
    // fileContents gives "<missing>" for an absent file, which maps to no commands at all; empty
    // lines are dropped.
    const QString log = QString::fromLocal8Bit(fileContents(m_log));
    return log == "<missing>" ? QStringList() : log.split('\n', Qt::SkipEmptyParts);
}

void SoftwareUpdateTest::opensOverTheConfigurePage()
{
    // 30 is the value the box sets; cancelReturnsToTheConfigurePage expects 25 once it closes.
    QCOMPARE(screen_id, 30);
    QVERIFY(widget("G_softupdate")->isVisible());
    QVERIFY(widget("Gpassword_blur_soft")->isVisible());
    QVERIFY(!widget("Gmaint_menu")->isVisible());
    QCOMPARE(widget("G_softupdate")->geometry(), QRect(150, 90, 600, 500));
    QCOMPARE(message()->text(), QString("Please make sure that \npendrive contains 'ZEL_DDU_LU' file\n"
                                        "Note :- Do not rename if not found"));
    QVERIFY(message()->styleSheet().contains("Orange"));
    const struct {
        const char *name;
        QRect rect;
    } buttons[] = {{"pendrive1", {50, 100, 200, 50}}, {"s_update", {350, 100, 200, 50}},
                   {"file_trans", {50, 200, 200, 50}}, {"sd_card_check", {350, 200, 200, 50}},
                   {"softw_cancel", {200, 300, 200, 50}}};
    for (const auto &b : buttons) {
        QVERIFY(widget(b.name)->isVisible());
        QCOMPARE(widget(b.name)->geometry(), b.rect);
    }
}

void SoftwareUpdateTest::softwareUpdate_data()
{
    addCopyColumns("programOnStick");

    // Whenever mount is run and not refused, umount follows it, even after the mount hangs or the
    // copy fails.
    const QStringList mounted{mountLine(), umountLine()};
    const QString notRead = "Pendrive could not be read";
    const QString kept = "File 'ZEL_DDU_LU' NOT Transferred, \nold program kept";
    QTest::newRow("no stick") << false << "" << "" << true << qint64(-1) << qint64(0)
                              << "'No Pendrive Found" << "Red" << QStringList() << false;
    // A mount that fails is not undone, so only the mount line is logged.
    QTest::newRow("mount fails") << true << "mount" << "" << true << qint64(-1) << qint64(0)
                                 << notRead << "Red" << QStringList{mountLine()} << false;
    // A mount stopped at its limit may still be completed by the kernel: it is undone.
    QTest::newRow("mount hangs") << true << "" << "mount" << true << qint64(-1) << qint64(0)
                                 << notRead << "Red" << mounted << false;
    QTest::newRow("mount and umount hang") << true << "" << "mount umount" << true << qint64(-1) << qint64(0)
                                           << notRead << "Red" << mounted << false;
    QTest::newRow("no program on the stick") << true << "" << "" << false << qint64(-1) << qint64(0)
                                             << "'ZEL_DDU_LU' file not found... \nPlease verify"
                                             << "Orange" << mounted << false;
    // The writer stops once 70000 bytes in total are written.
    QTest::newRow("copy fails half-way") << true << "" << "" << true << qint64(70000) << qint64(0)
                                         << kept << "Red" << mounted << false;
    QTest::newRow("partition full") << true << "" << "" << true << qint64(-1) << kFullPartitionBytes
                                    << kept << "Red" << mounted << false;
    QTest::newRow("installed") << true << "" << "" << true << qint64(-1) << qint64(0)
                               << "File 'ZEL_DDU_LU' Transferred to DDU, \nPLEASE RESTART"
                               << "Orange" << mounted << true;
}

void SoftwareUpdateTest::softwareUpdate()
{
    QFETCH(bool, stickPresent);
    QFETCH(QString, failing);
    QFETCH(QString, hanging);
    QFETCH(bool, programOnStick);
    QFETCH(qint64, failAfter);
    QFETCH(qint64, partitionBytes);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QStringList, commands);
    QFETCH(bool, installed);
    setPresent(env("DDU_USB_DEVICE"), stickPresent);
    setStandIns(failing, hanging);
    if (programOnStick)
        writeTestFile(stick("ZEL_DDU_LU"), newProgram());
    if (failAfter >= 0) {
        // Shared so the running total survives across calls of the copied lambda. Each call writes
        // at most what is left of failAfter and returns -1 as soon as a chunk goes short. For
        // example, with 69990 bytes written, a 100-byte chunk writes 10 and fails.
        auto written = std::make_shared<qint64>(0);
        UsbTransfer::setChunkWriter([failAfter, written](QIODevice &out, const char *data, qint64 size) {
            const qint64 taken = out.write(data, std::min(size, failAfter - *written));
            *written += taken;
            return taken < size ? qint64(-1) : taken;
        });
    }

    // Runs with the partition limit only when the row gives one.
    pressOnPartition("s_update", partitionBytes);

    QCOMPARE(message()->text(), text);
    QVERIFY(message()->styleSheet().contains("color: " + colour + ";"));
    QCOMPARE(this->commands(), commands);
    QCOMPARE(fileContents(home("ZEL_DDU_LU")), installed ? newProgram() : kOldProgram);
    // The button must be disabled at every chunk; when a row replaces the writer, the list is
    // empty and only the installed row's non-empty check below applies.
    QVERIFY(!m_enabledWhileCopying.contains(true));
    QVERIFY(widget("s_update")->isEnabled() && widget("file_trans")->isEnabled());
    // One file matching the name, hidden ones included, in every outcome: no partial or temporary
    // copy is left beside the program.
    QCOMPARE(QDir(env("DDU_HOME")).entryList({"*ZEL_DDU_LU*"}, QDir::Files | QDir::Hidden),
             QStringList{"ZEL_DDU_LU"});
    QCOMPARE(widget("Gmessage")->isVisible(), installed);
    if (!installed)
        return;
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(home("ZEL_DDU_LU")).constData(), &st), 0);
    // The installed program must carry exactly mode 0755.
    QCOMPARE(st.st_mode & 07777, mode_t(0755));
    QVERIFY(!m_enabledWhileCopying.isEmpty());
    QCOMPARE(widget<QLabel>("err_txt")->text(), QString("DDU will restart now!"));
    QCOMPARE(masterslave_flag, 2);
    // The OK of the restart box runs reboot, which must be the last command logged.
    click("ok");
    QCOMPARE(this->commands().last(), QString("reboot"));
}

// The program on the stick is run once before it is installed, and must answer as the
// display program does: one line of its name and any version.
void SoftwareUpdateTest::onlyTheDisplayProgramIsInstalled_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("refusal"); // why it is not installed; empty: installed
    // Several rows share this reason, since each fails the same answer check.
    const QString noAnswer = "it did not answer with one line \"ZEL_DDU_LU <version>\"";
    QTest::newRow("display program as built") << newProgram() << "";
    QTest::newRow("any version text") << stickProgram("ZEL_DDU_LU test build 7\n") << "";
    QTest::newRow("copy of true") << fileContents("/bin/true") << noAnswer;
    QTest::newRow("another name") << stickProgram("ZEL_DDU_XY 1.0\n") << noAnswer;
    QTest::newRow("name run on") << stickProgram("ZEL_DDU_LUX 1.0\n") << noAnswer;
    QTest::newRow("name without version") << stickProgram("ZEL_DDU_LU\n") << noAnswer;
    QTest::newRow("two lines") << stickProgram("ZEL_DDU_LU 1.0\nZEL_DDU_LU 1.1\n") << noAnswer;
    QTest::newRow("line not ended") << stickProgram("ZEL_DDU_LU 1.0") << noAnswer;
    // A 300-digit version makes the line longer than the 256 bytes allowed.
    QTest::newRow("line longer than an answer") << stickProgram("ZEL_DDU_LU " + QByteArray(300, '9') + "\n")
                                                << "printed more than 256 bytes";
    // Its answer would come long after the trial's limit.
    QTest::newRow("hangs on its check") << stickProgram("ZEL_DDU_LU 1.0\n", 100) << "did not finish in time";
}

void SoftwareUpdateTest::onlyTheDisplayProgramIsInstalled()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, refusal);
    writeTestFile(stick("ZEL_DDU_LU"), program);
    const bool installed = refusal.isEmpty();
    // The row fails unless the refusal is logged with its reason.
    if (!installed)
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Software update failed: trial run failed: " + refusal));

    click("s_update");

    QCOMPARE(message()->text(), installed ? QString("File 'ZEL_DDU_LU' Transferred to DDU, \nPLEASE RESTART")
                                          : QString("File 'ZEL_DDU_LU' NOT Transferred, \nold program kept"));
    QCOMPARE(fileContents(home("ZEL_DDU_LU")), installed ? program : kOldProgram);
    QCOMPARE(QDir(env("DDU_HOME")).entryList({"*ZEL_DDU_LU*"}, QDir::Files | QDir::Hidden),
             QStringList{"ZEL_DDU_LU"});
    // Stick reading is the same in every row: mount, then umount.
    QCOMPARE(commands(), (QStringList{mountLine(), umountLine()}));
    // Set to 2 only when the program is installed.
    QCOMPARE(masterslave_flag, installed ? 2 : 0);
}

void SoftwareUpdateTest::fileTransfer_data()
{
    addCopyColumns("dataOnStick");
    QTest::addColumn<QByteArray>("portTable");

    const QStringList mounted{mountLine(), umountLine()};
    const QString notRead = "Pendrive could not be read";
    const QString notTransferred = "Files NOT Transferred to DDU !!!";
    QTest::newRow("no stick") << false << "" << "" << true << qint64(-1) << qint64(0)
                              << "NO Pendrive Found" << "Red" << QStringList() << false << kNewPortTable;
    QTest::newRow("mount fails") << true << "mount" << "" << true << qint64(-1) << qint64(0)
                                 << notRead << "Red" << QStringList{mountLine()} << false << kNewPortTable;
    QTest::newRow("mount hangs") << true << "" << "mount" << true << qint64(-1) << qint64(0)
                                 << notRead << "Red" << mounted << false << kNewPortTable;
    QTest::newRow("no data folder") << true << "" << "" << false << qint64(-1) << qint64(0)
                                    << "Files Not Found on Pendrive !!!" << "Orange" << mounted << false
                                    << kNewPortTable;
    // Only the sign of failAfter matters here: the writer installed below fails every chunk from
    // the first.
    QTest::newRow("write fails") << true << "" << "" << true << qint64(3) << qint64(0)
                                 << notTransferred << "Red" << mounted << false << kNewPortTable;
    QTest::newRow("partition full") << true << "" << "" << true << qint64(-1) << kFullPartitionBytes
                                    << notTransferred << "Red" << mounted << false << kNewPortTable;
    QTest::newRow("partition full, file beyond the write buffer")
        << true << "" << "" << true << qint64(-1) << kFullerPartitionBytes
        << notTransferred << "Red" << mounted << false << portTable(kBeyondWriteBufferBytes);
    QTest::newRow("master and img") << true << "" << "" << true << qint64(-1) << qint64(0)
                                    << "'Files Transferred to DDU" << "Orange" << mounted << true << kNewPortTable;
}

// The stick holds master and img only, with a link, a FIFO and a broken XML file among
// them; none of those three may arrive.
void SoftwareUpdateTest::fileTransfer()
{
    QFETCH(bool, stickPresent);
    QFETCH(QString, failing);
    QFETCH(QString, hanging);
    QFETCH(bool, dataOnStick);
    QFETCH(qint64, failAfter);
    QFETCH(qint64, partitionBytes);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QStringList, commands);
    QFETCH(bool, installed);
    QFETCH(QByteArray, portTable);
    setPresent(env("DDU_USB_DEVICE"), stickPresent);
    setStandIns(failing, hanging);
    const QString data = stick("mox_new/zel_new");
    // The installed port table must be replaced only on success. extra.xml has no counterpart on
    // the stick and must survive every row.
    writeTestFile(home("file/master/zel_port.xml"), "<old/>");
    writeTestFile(home("file/master/extra.xml"), "<stays/>");
    // Besides a good port table and an image, the stick holds a broken XML file, a link to
    // /etc/hostname and a FIFO. The else branch leaves only the program on the stick, with no data
    // folder.
    if (dataOnStick) {
        writeTestFile(data + "/master/zel_port.xml", portTable);
        writeTestFile(data + "/master/zel_descriptor.xml", "<Signals><Signal>");
        writeTestFile(data + "/img/rms/tick.png", "picture");
        QVERIFY(QFile::link("/etc/hostname", data + "/master/hostname"));
        QCOMPARE(::mkfifo(QFile::encodeName(data + "/img/pipe").constData(), 0600), 0);
    } else {
        writeTestFile(stick("ZEL_DDU_LU"), newProgram());
    }
    if (failAfter >= 0)
        UsbTransfer::setChunkWriter([](QIODevice &, const char *, qint64) { return qint64(-1); });
    // On success each rejected file is logged with its reason: XML that is not well formed for the
    // .xml name, and "not a regular file" for the link and the FIFO.
    if (installed) {
        for (const char *name : {"master/hostname", "master/zel_descriptor.xml", "img/pipe"})
            QTest::ignoreMessage(QtDebugMsg, qPrintable("File not installed: " + data + "/" + name
                                                        + (QString(name).endsWith(".xml") ? " - not well-formed XML"
                                                                                          : " - not a regular file")));
    }

    pressOnPartition("file_trans", partitionBytes);

    QCOMPARE(message()->text(), text);
    QVERIFY(message()->styleSheet().contains("color: " + colour + ";"));
    QCOMPARE(this->commands(), commands);
    QCOMPARE(fileContents(home("file/master/zel_port.xml")),
             installed ? portTable : QByteArray("<old/>"));
    QCOMPARE(fileContents(home("file/master/extra.xml")), QByteArray("<stays/>"));
    QCOMPARE(fileContents(home("img/rms/tick.png")), QByteArray(installed ? "picture" : "<missing>"));
    // exists() follows links and is false for a dangling one, so isSymLink is checked too: no
    // link, FIFO or broken XML may appear, nor file/micview.
    for (const char *name : {"file/master/hostname", "file/master/zel_descriptor.xml", "img/pipe", "file/micview"})
        QVERIFY2(!QFileInfo(home(name)).exists() && !QFileInfo(home(name)).isSymLink(), name);
    QVERIFY(widget("file_trans")->isEnabled());
    // Removes the installed image so that the next row starts without it.
    QDir(home("img")).removeRecursively();
}

// A link anywhere from the mount point down to the data folder would install another
// folder's files.
void SoftwareUpdateTest::linkOnTheWayIsNotFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkTarget");
    // Both links resolve to the stick's elsewhere/zel_new, which holds a new port table. The
    // transfer must still report nothing found and keep the old table.
    QTest::newRow("mox_new a link") << "mox_new" << "elsewhere";
    QTest::newRow("zel_new a link") << "mox_new/zel_new" << "../elsewhere/zel_new";
}

void SoftwareUpdateTest::linkOnTheWayIsNotFollowed()
{
    QFETCH(QString, link);
    QFETCH(QString, linkTarget);
    writeTestFile(home("file/master/zel_port.xml"), "<old/>");
    writeTestFile(stick("elsewhere/zel_new/master/zel_port.xml"), kNewPortTable);
    // Creates the link's parent folder so a link two levels down can be made.
    QDir().mkpath(QFileInfo(stick(link)).absolutePath());
    QVERIFY(QFile::link(linkTarget, stick(link)));

    click("file_trans");

    QCOMPARE(message()->text(), QString("Files Not Found on Pendrive !!!"));
    QCOMPARE(fileContents(home("file/master/zel_port.xml")), QByteArray("<old/>"));
    QCOMPARE(commands(), (QStringList{mountLine(), umountLine()}));
}

void SoftwareUpdateTest::presenceChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("stickPresent");
    QTest::addColumn<bool>("cardPresent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    // Presence is judged from the device files alone: no command is logged in any row.
    QTest::newRow("stick") << "" << "pendrive1" << true << false << "Pendrive Found" << "Orange";
    QTest::newRow("no stick") << "" << "pendrive1" << false << false << "NO Pendrive Found" << "Red";
    QTest::newRow("card") << "" << "sd_card_check" << false << true << "MICRO SD CARD DETECTED!" << "Orange";
    QTest::newRow("no card after no stick") << "pendrive1" << "sd_card_check" << false << false
                                            << "MICRO SD CARD NOT DETECTED!" << "Red";
}

void SoftwareUpdateTest::presenceChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(bool, stickPresent);
    QFETCH(bool, cardPresent);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    setPresent(env("DDU_USB_DEVICE"), stickPresent);
    setPresent(env("DDU_SD_DEVICE"), cardPresent);
    if (!first.isEmpty())
        click(qPrintable(first));
    click(qPrintable(then));
    QCOMPARE(message()->text(), text);
    QVERIFY(message()->styleSheet().contains("color: " + colour + ";"));
    QVERIFY(commands().isEmpty());
}

// Up from the first button wraps to Cancel; a touch on the Pendrive rectangle presses it.
void SoftwareUpdateTest::keysAndTouches()
{
    // Up from the first of the five buttons moves the count to 4, the Cancel button, which gains
    // the border while Pendrive loses it.
    key_press_count = 0;
    Keyboard_UP_Pressed = true;
    m_window->Key_Pressed_Function();
    QCOMPARE(key_press_count, 4);
    QVERIFY(widget("softw_cancel")->styleSheet().contains("border"));
    QVERIFY(!widget("pendrive1")->styleSheet().contains("border"));

    // The box records the Configure page's id as the screen under it. The press acts later, hence
    // the retrying compare.
    m_window->Touch_Screen_Connect(300, 275);
    QCOMPARE(screen_id_old, 25);
    QTRY_COMPARE_WITH_TIMEOUT(message()->text(), QString("Pendrive Found"), kHangMs);
}

// The copy holds the display: a touch of the update button meanwhile is dropped, not taken
// as a second update once the first has failed and the buttons are enabled again.
void SoftwareUpdateTest::pressesDuringACopyAreDropped()
{
    while (key_pressure != 0) // the lockout of an earlier touch
        m_window->guiupdate_fun();
    writeTestFile(stick("ZEL_DDU_LU"), newProgram());
    // Sends a touch on the input line in the middle of the copy, then makes the copy fail, so the
    // touch arrives while the buttons are disabled.
    UsbTransfer::setChunkWriter([](QIODevice &, const char *, qint64) {
        lines->touch(600, 275);
        return qint64(-1);
    });
    click("s_update");
    QCOMPARE(message()->text(), QString("File 'ZEL_DDU_LU' NOT Transferred, \nold program kept"));
    m_window->guiupdate_fun();
    QCOMPARE(commands(), (QStringList{mountLine(), umountLine()}));
    // The line still takes the touches that come after; a touch left in the line would
    // reach the display before them, so the first bytes stored are the next touch's.
    const int head = RX_COM5_HR_Count;
    const QByteArray next = InputLineSimulator::touchFrame(300, 275);
    QVERIFY(lines->writeTouch(next));
    // Collects the bytes stored from the saved head up to the current head, wrapping at the ring's
    // size.
    const auto storedSinceHead = [head] {
        QByteArray bytes;
        for (int i = head; i != RX_COM5_HR_Count; i = (i + 1) % kTouchRingSize)
            bytes.append(char(RX_COM5_Data[i]));
        return bytes;
    };
    QTRY_COMPARE_WITH_TIMEOUT(storedSinceHead(), next, kHangMs);
    // Processes the new touch, which presses Pendrive and shows its message.
    m_window->guiupdate_fun();
    QTRY_COMPARE_WITH_TIMEOUT(message()->text(), QString("Pendrive Found"), kHangMs);
}

void SoftwareUpdateTest::cancelReturnsToTheConfigurePage()
{
    // Cancel returns to the Configure page (screen 25) with its menu, and hides the box and its
    // blur.
    click("softw_cancel");
    QCOMPARE(screen_id, 25);
    QVERIFY(widget("Gmaint_menu")->isVisible());
    QVERIFY(widget("Gmaint_ddulogin")->isVisible());
    QVERIFY(!widget("G_softupdate")->isVisible());
    QVERIFY(!widget("Gpassword_blur_soft")->isVisible());
}

DDU_INPUTLINE_TEST_MAIN(SoftwareUpdateTest, lines)
#include "tst_software_update.moc"
