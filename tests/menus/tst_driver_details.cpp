// The driver-details page as a unit: the menu keeps its button hidden, so the driver
// never reaches it; it is opened here by its builder.
#include "menu_fixture.h"

#include "../files/write_block.h"

#include "ddu_test_main.h"
#include "driver_details_file.h"
#include "onscreen_keyboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>

#include <optional>

using KeypadUser = MainWindow::KeypadUser;

// Tests the driver-details file format and the page that shows, edits and saves it; each test
// starts from no file and a record whose eight fields all hold "old".
class DriverDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void line_data();
    void line();
    void readsTheFile_data();
    void readsTheFile();
    void typeSaveAndReadBack();
    void signInCellTakesTheTime();
    void textForALeftPageGoesNowhere();
    void failedSaveIsReported_data();
    void failedSaveIsReported();

private:
    QStringList shownValues() const;
    void typeInto(int row, const QString &keys);
    QString messageShown() const;
    MainWindow *m_window = nullptr;
};

void DriverDetailsTest::initTestCase()
{
    // The file's folder is made once, so every test can copy a fixture there or save to it.
    QVERIFY(QDir().mkpath(QFileInfo(DriverDetailsFile::path()).absolutePath()));
}

void DriverDetailsTest::init()
{
    // Each test starts with no details file, so a read sees only what the test puts there.
    QFile::remove(DriverDetailsFile::path());
    m_window = newMenuWindow();
    // The sign-in cell copies this instant, formatted as 12-Mar-2024 10:05:09.
    m_window->setClock([] { return QDateTime(QDate(2024, 3, 12), QTime(10, 5, 9)); });
    // Every field is set to "old", so a read that leaves the record alone can be told from one
    // that empties it.
    for (QString *field : {&Driver_id, &Train_Name, &Train_Loco_Tons, &Origin_Code,
                           &Destination_code, &Datetime, &Division, &Railway_Zone})
        *field = QStringLiteral("old");
}

void DriverDetailsTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // failedSaveIsReported may leave a folder in the file's place; removeRecursively clears that
    // and QFile::remove clears an ordinary file, so either case is cleaned up.
    QDir(DriverDetailsFile::path()).removeRecursively();
    QFile::remove(DriverDetailsFile::path());
}

QStringList DriverDetailsTest::shownValues() const
{
    const auto *table = formWidget<QTableWidget>(m_window, "t_mdrdetails");
    QStringList values;
    for (int r = 0; r < table->rowCount(); ++r)
        values << table->item(r, 1)->text();
    return values;
}

// Taps the value cell of `row` and types on the on-screen keyboard: keys by caption,
// blank-separated, "Submit" at the end.
void DriverDetailsTest::typeInto(int row, const QString &keys)
{
    // Emitting the signal calls the cell handler directly, with no mouse event.
    Q_EMIT formWidget<QTableWidget>(m_window, "t_mdrdetails")->cellClicked(row, 1);
    QCOMPARE(m_window->keypadUser(), KeypadUser::DriverDetails);
    // The keypad stage is the row plus one, so row 6 types on stage 7.
    QCOMPARE(Keypad_Stage, row + 1);
    QCOMPARE(formWidget(m_window, "keypad_groupbox")->geometry(), keypadPanelBottom);
    for (const QString &caption : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = caption == QLatin1String("Submit") ? QStringLiteral("keybutton_submit")
                                                                : QStringLiteral("keybutton_") + caption;
        formWidget<QAbstractButton>(m_window, name)->click();
    }
}

QString DriverDetailsTest::messageShown() const
{
    if (!formWidget(m_window, "Gmessage")->isVisible())
        return QString();
    // Header and text are joined by one blank, giving for example "INFORMATION File Saved".
    return formWidget<QLabel>(m_window, "err_header")->text() + QLatin1Char(' ')
           + formWidget<QLabel>(m_window, "err_txt")->text();
}

void DriverDetailsTest::line_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    // A record is "$," followed by each field and a comma, then "#" and a line feed; eight empty
    // fields give "$," then eight commas. A field holding a comma is put in quotes. A field that
    // starts with a quote is quoted with its quotes doubled, so "Q" becomes """Q""", while A"B,
    // with its quote inside, is left as it is.
    QTest::newRow("empty record") << QStringList(8, QString()) << "$,,,,,,,,,#\n";
    QTest::newRow("plain fields as they stand")
        << QStringList{"D42", "SHATABDI", "900", "MAS", "SBC", "01-Jan-2025 06:30:00", "CHENNAI", "SR"}
        << "$,D42,SHATABDI,900,MAS,SBC,01-Jan-2025 06:30:00,CHENNAI,SR,#\n";
    QTest::newRow("a comma is quoted")
        << QStringList{"A", "B, C", "", "", "", "", "", "Z"} << "$,A,\"B, C\",,,,,,Z,#\n";
    QTest::newRow("a leading quote is quoted, a quote inside is not")
        << QStringList{"\"Q\"", "A\"B", "", "", "", "", "", ""} << "$,\"\"\"Q\"\"\",A\"B,,,,,,,#\n";
}

// What is written reads back field for field.
void DriverDetailsTest::line()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(DriverDetailsFile::line(fields), line);
    // A failed parse turns into the one-item list {"none"}, so it cannot match any expected
    // record.
    QCOMPARE(DriverDetailsFile::parse(line).value_or(QStringList{"none"}), fields);
}

void DriverDetailsTest::readsTheFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("quoted commas stay in their fields") << "driver_details_quoted_commas.txt"
        << QStringList{"R. SINGH", "RAJDHANI, EXP", "1200", "NDLS", "BCT", "12-Mar-2024 10:00:00",
                       "DELHI, NORTH", "NR"};
    QTest::newRow("no line feed") << "driver_details_no_line_feed.txt"
        << QStringList{"D42", "SHATABDI", "900", "MAS", "SBC", "01-Jan-2025 06:30:00", "CHENNAI", "SR"};
    // A line that does not parse, whether from a bare comma or too few fields, leaves all eight
    // fields at "old" rather than filling some of them; a missing file empties every field.
    QTest::newRow("bare comma: not taken, nothing shifted") << "driver_details_bare_comma.txt"
        << QStringList(8, QStringLiteral("old"));
    QTest::newRow("short line keeps the record") << "driver_details_short.txt"
        << QStringList(8, QStringLiteral("old"));
    QTest::newRow("missing file empties the record") << "" << QStringList(8, QString());
}

void DriverDetailsTest::readsTheFile()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, shown);
    if (fixture.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "Unable to open DDS Fault file");
    else
        QVERIFY(QFile::copy(QStringLiteral(MENU_FIXTURES "/") + fixture, DriverDetailsFile::path()));
    m_window->dr_details();
    QVERIFY(formWidget(m_window, "Gmenu_drdetails")->isVisible());
    QCOMPARE(formWidget<QLabel>(m_window, "menuscreen_header")->text(), QStringLiteral("DRIVER DETAILS"));
    QCOMPARE(shownValues(), shown);
    // Reading the page also fills the global record, not only the table.
    QCOMPARE(Division, shown.at(6));
    // The label column carries a leading blank before each name.
    QCOMPARE(formWidget<QTableWidget>(m_window, "t_mdrdetails")->item(6, 0)->text(),
             QStringLiteral(" Division"));
}

// Division types on stage 7, the stage the signal-name search also uses.
void DriverDetailsTest::typeSaveAndReadBack()
{
    // No file exists yet, so this first read logs the missing file.
    QTest::ignoreMessage(QtDebugMsg, "Unable to open DDS Fault file");
    m_window->dr_details();
    typeInto(0, QStringLiteral("R 4 2 Submit"));
    // "clear" removes the last character, so N R clear E leaves "NE".
    typeInto(6, QStringLiteral("N R clear E Submit"));
    QVERIFY(!formWidget(m_window, "keypad_groupbox")->isVisible());
    // A tap on the label column, column 0, must not open the keypad.
    Q_EMIT formWidget<QTableWidget>(m_window, "t_mdrdetails")->cellClicked(3, 0);
    QVERIFY(!formWidget(m_window, "keypad_groupbox")->isVisible());
    QCOMPARE(shownValues(), (QStringList{"R42", "", "", "", "", "", "NE", ""}));

    formWidget<QAbstractButton>(m_window, "save_btn")->click();
    QCOMPARE(messageShown(), QStringLiteral("INFORMATION File Saved"));
    QFile file(DriverDetailsFile::path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("$,R42,,,,,,NE,,#\n"));
    // Saving also writes the typed value into the global record.
    QCOMPARE(Driver_id, QStringLiteral("R42"));

    // Reopening reads the file again, so the value changed only in memory must not show.
    Driver_id = QStringLiteral("changed in memory");
    m_window->dr_details();
    QCOMPARE(shownValues(), (QStringList{"R42", "", "", "", "", "", "NE", ""}));
}

// The cell shows the time at once; the record takes it only on Save.
void DriverDetailsTest::signInCellTakesTheTime()
{
    QVERIFY(QFile::copy(QStringLiteral(MENU_FIXTURES "/driver_details_no_line_feed.txt"),
                        DriverDetailsFile::path()));
    m_window->dr_details();
    // Tapping the sign-in value cell fills it at once without the keypad, though the stage still
    // becomes the row plus one, 6.
    Q_EMIT formWidget<QTableWidget>(m_window, "t_mdrdetails")->cellClicked(5, 1);
    QVERIFY(!formWidget(m_window, "keypad_groupbox")->isVisible());
    QCOMPARE(Keypad_Stage, 6);
    QCOMPARE(shownValues().at(5), QStringLiteral("12-Mar-2024 10:05:09"));
    // The global keeps the file's time until a save.
    QCOMPARE(Datetime, QStringLiteral("01-Jan-2025 06:30:00"));
    m_window->dr_details();
    QCOMPARE(shownValues().at(5), QStringLiteral("01-Jan-2025 06:30:00"));
}

void DriverDetailsTest::textForALeftPageGoesNowhere()
{
    QTest::ignoreMessage(QtDebugMsg, "Unable to open DDS Fault file");
    m_window->dr_details();
    // "A" is typed into row 1 without Submit, then the page is left with back.
    typeInto(1, QStringLiteral("A"));
    formWidget<QAbstractButton>(m_window, "menuscreen_back")->click();
    QVERIFY(!formWidget(m_window, "keypad_groupbox")->isVisible());
    // The late Submit must write nothing, so the record reread from no file shows row 1 empty.
    formWidget<QAbstractButton>(m_window, "keybutton_submit")->click();
    QTest::ignoreMessage(QtDebugMsg, "Unable to open DDS Fault file");
    m_window->dr_details();
    QCOMPARE(shownValues().at(1), QString());
}

void DriverDetailsTest::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("fileSizeLimit");
    QTest::newRow("the file's place is taken by a folder") << false;
    QTest::newRow("the disk takes no more bytes") << true;
}

// "File Saved" only for a record on disk; a failed save keeps the old file whole.
void DriverDetailsTest::failedSaveIsReported()
{
    QFETCH(bool, fileSizeLimit);
    const QString path = DriverDetailsFile::path();
    QVERIFY(QFile::copy(QStringLiteral(MENU_FIXTURES "/driver_details_short.txt"), path));
    m_window->dr_details();
    typeInto(0, QStringLiteral("A B C D E F G H I J K L M N O P Submit"));
    // The optional is filled only in the size-limit row, so the block stays in force until lift()
    // is called.
    std::optional<WriteBlock> full;
    if (fileSizeLimit) {
        full.emplace(WriteBlock::FileSizeLimit, QFileInfo(path).absolutePath());
        QVERIFY(full->isActive());
    } else {
        // A folder in the file's place makes the save fail whatever is written.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }
    // Driver_Details_File gives the result of the save; the button's slot is run as well, so the
    // message it shows can be checked.
    const bool saved_ok = m_window->Driver_Details_File();
    m_window->on_save_btn_clicked();
    if (fileSizeLimit)
        QVERIFY(full->lift());
    QVERIFY(!saved_ok);
    QCOMPARE(messageShown(), QStringLiteral("ERROR File Not Saved"));
    if (fileSizeLimit) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old record must read back whole, untouched by the failed write.
        QCOMPARE(file.readAll(), QByteArray("$,D42,SHATABDI,900,#\n"));
    }
}

DDU_TEST_MAIN(DriverDetailsTest)
#include "tst_driver_details.moc"
