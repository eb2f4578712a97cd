/*
 * Tests readEquipmentSettings and saveEquipmentSettings, which work on six global Selected_*_Type
 * values read here in the order VCU, SR, BUR, CAB, DDU, MVB. Before each test all six are set to
 * kUntouched, so a value the reader did not set stays visible. A message handler collects the
 * reader's lines that begin with the file name. Read rows use fixture files; the save tests write
 * to a temporary directory and compare bytes with the fixture holding the saved form.
 */
#include "equipment_settings.h"

#include "ddu_test_main.h"

#include <QFile>
#include <QTemporaryDir>

using Settings = QList<int>;   // VCU, SR, BUR, CAB, DDU, MVB

namespace {

// Lies outside every range the reader accepts, 0 to 6 at most in the lines below, so no value read
// can equal it.
constexpr int kUntouched = -7;

void setAll(int value)
{
    Selected_VCU_Type = value;
    Selected_SR_Type = value;
    Selected_BUR_Type = value;
    Selected_CAB_Type = value;
    Selected_DDU_Type = value;
    Selected_MVB_Type = value;
}

Settings current()
{
    return {Selected_VCU_Type, Selected_SR_Type, Selected_BUR_Type, Selected_CAB_Type,
            Selected_DDU_Type, Selected_MVB_Type};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines the reader gives about the values it read.
QStringList settingLines;
// Kept so every message still reaches the handler that was there before, and restored in
// cleanupTestCase.
QtMessageHandler previousHandler = nullptr;

void recordLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("DDU.xml: ")))
        settingLines.append(message);
    previousHandler(type, context, message);
}

} // namespace

class EquipmentSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(recordLine); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init();
    void reads_data();
    void reads();
    void missingFileIsNotCreated();
    void savePinsAllButTheCab();
    void saveReplacesALongerFile();
};

void EquipmentSettingsTest::init()
{
    setAll(kUntouched);
    // Cleared so each row's expected lines are compared with that row's reads only.
    settingLines.clear();
}

// A value that is no number, or none of its setting's, is told in one line each and the
// value of a display without settings, 0, is taken.
void EquipmentSettingsTest::reads_data()
{
    const int u = kUntouched;
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("read");
    QTest::addColumn<Settings>("expected");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("as written") << "ddu_written_cab2.xml" << true << Settings{3, 3, 3, 2, 3, 0} << QStringList();
    // The root element's name does not stop VCU and CAB being read; the other four keep
    // kUntouched.
    QTest::newRow("root of another name") << "ddu_other_root.xml" << true << Settings{2, u, u, 1, u, u}
                                          << QStringList();
    // Settings nested deeper are not taken, yet the read still succeeds.
    QTest::newRow("nested deeper") << "ddu_nested.xml" << true << Settings{u, u, u, u, u, u} << QStringList();
    QTest::newRow("later record overrides")
        << "ddu_overrides.xml" << true << Settings{u, u, 1, 2, 0, 0}
        << QStringList{"DDU.xml: DDU one is not a number, 0 taken", "DDU.xml: MVB -1 is outside 0 to 1, 0 taken"};
    // A file that is not well-formed makes the read fail and leaves every value as it was.
    QTest::newRow("not well-formed") << "ddu_unclosed.xml" << false << Settings{u, u, u, u, u, u} << QStringList();
    QTest::newRow("no setting a number")
        << "ddu_not_numbers.xml" << true << Settings{0, 0, 0, 0, 0, 0}
        << QStringList{"DDU.xml: VCU abc is not a number, 0 taken", "DDU.xml: SR (empty) is not a number, 0 taken",
                       "DDU.xml: BUR 2.0 is not a number, 0 taken", "DDU.xml: CAB 0x1 is not a number, 0 taken",
                       "DDU.xml: DDU three is not a number, 0 taken", "DDU.xml: MVB on off is not a number, 0 taken"};
    // Spaces and a sign around a number are no fault; a number past any int is still a number.
    QTest::newRow("numbers written loosely")
        << "ddu_number_texts.xml" << true << Settings{0, u, u, 2, 1, u}
        << QStringList{"DDU.xml: VCU 99999999999 is outside 0 to 6, 0 taken"};
}

void EquipmentSettingsTest::reads()
{
    QFETCH(QString, fixture);
    QFETCH(bool, read);
    QFETCH(Settings, expected);
    if (!read)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^unable to read xml file"));
    QCOMPARE(readEquipmentSettings(QStringLiteral(FIXTURES "/") + fixture), read);
    QCOMPARE(current(), expected);
    // QTEST compares with the row's lines column, so both the count and the order of the lines
    // matter.
    QTEST(settingLines, "lines");
}

void EquipmentSettingsTest::missingFileIsNotCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DDU.xml");
    QTest::ignoreMessage(QtDebugMsg, "unable to open xml file");
    QVERIFY(!readEquipmentSettings(path));
    // A failed read never creates the file it looked for.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(current(), (Settings{kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}));
}

void EquipmentSettingsTest::savePinsAllButTheCab()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DDU.xml");
    // Only CAB is set; the other five still hold kUntouched, and saving replaces them with the
    // fixed values 3, 3, 3, 3 and 0.
    Selected_CAB_Type = 2;
    QVERIFY(saveEquipmentSettings(path));
    QCOMPARE(current(), (Settings{3, 3, 3, 2, 3, 0}));
    QCOMPARE(contents(path), contents(QStringLiteral(FIXTURES "/ddu_written_cab2.xml")));

    // Reset and read back, so the file written must give the same six values.
    setAll(kUntouched);
    QVERIFY(readEquipmentSettings(path));
    QCOMPARE(current(), (Settings{3, 3, 3, 2, 3, 0}));
}

void EquipmentSettingsTest::saveReplacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DDU.xml");
    // Starting from an existing file with other content, the save must leave exactly the saved
    // form, with nothing of the old file after it.
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/ddu_overrides.xml"), path));
    Selected_CAB_Type = 2;
    QVERIFY(saveEquipmentSettings(path));
    QCOMPARE(contents(path), contents(QStringLiteral(FIXTURES "/ddu_written_cab2.xml")));
}

DDU_TEST_MAIN(EquipmentSettingsTest)
#include "tst_equipment_settings.moc"
