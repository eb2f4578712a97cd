#include "equipment_settings.h"

#include "ddu_test_main.h"

#include <QFile>
#include <QTemporaryDir>

using Settings = QList<int>;   // VCU, SR, BUR, CAB, DDU, MVB

namespace {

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

} // namespace

class EquipmentSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { setAll(kUntouched); }
    void reads_data();
    void reads();
    void missingFileIsNotCreated();
    void savePinsAllButTheCab();
    void saveReplacesALongerFile();
};

void EquipmentSettingsTest::reads_data()
{
    const int u = kUntouched;
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("read");
    QTest::addColumn<Settings>("expected");
    QTest::newRow("as written") << "ddu_written_cab2.xml" << true << Settings{3, 3, 3, 2, 3, 0};
    QTest::newRow("root of another name") << "ddu_other_root.xml" << true << Settings{2, u, u, 1, u, u};
    QTest::newRow("nested deeper") << "ddu_nested.xml" << true << Settings{u, u, u, u, u, u};
    // MVB -1 is no MVB_Type_enum value: the default 0 is taken.
    QTest::newRow("later record overrides") << "ddu_overrides.xml" << true << Settings{u, u, 1, 2, 0, 0};
    QTest::newRow("not well-formed") << "ddu_unclosed.xml" << false << Settings{u, u, u, u, u, u};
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
}

void EquipmentSettingsTest::missingFileIsNotCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DDU.xml");
    QTest::ignoreMessage(QtDebugMsg, "unable to open xml file");
    QVERIFY(!readEquipmentSettings(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(current(), (Settings{kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}));
}

void EquipmentSettingsTest::savePinsAllButTheCab()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DDU.xml");
    Selected_CAB_Type = 2;
    QVERIFY(saveEquipmentSettings(path));
    QCOMPARE(current(), (Settings{3, 3, 3, 2, 3, 0}));
    QCOMPARE(contents(path), contents(QStringLiteral(FIXTURES "/ddu_written_cab2.xml")));

    setAll(kUntouched);
    QVERIFY(readEquipmentSettings(path));
    QCOMPARE(current(), (Settings{3, 3, 3, 2, 3, 0}));
}

void EquipmentSettingsTest::saveReplacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DDU.xml");
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/ddu_overrides.xml"), path));
    Selected_CAB_Type = 2;
    QVERIFY(saveEquipmentSettings(path));
    QCOMPARE(contents(path), contents(QStringLiteral(FIXTURES "/ddu_written_cab2.xml")));
}

DDU_TEST_MAIN(EquipmentSettingsTest)
#include "tst_equipment_settings.moc"
