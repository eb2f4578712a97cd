// The access codes come from the maintainer's file under the data root, each falling
// back to its factory value; this program's data root names other codes.
#include "maintenance_fixture.h"

#include "access_codes.h"
#include "ddu_test_main.h"
#include "screen_id.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <sys/stat.h>

class AccessCodesTest : public QObject, public MaintenanceFixture
{
    Q_OBJECT

private slots:
    void readsTheFile_data();
    void readsTheFile();
    void changedCodesOpenThePages();
};

void AccessCodesTest::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("file");   // empty: no file at all
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("entry");     // what stands at the file's path
    QTest::newRow("no file") << QByteArray() << "2736" << "5082" << QString();
    // A FIFO would hold the start-up for good if it were opened like a file.
    QTest::newRow("FIFO") << QByteArray() << "2736" << "5082" << "fifo";
    QTest::newRow("link to a file") << QByteArray("maintenance=0417\nsettings=9921\n") << "0417" << "9921"
                                    << "link";
    QTest::newRow("both codes") << QByteArray("maintenance=0417\nsettings=9921\n") << "0417" << "9921" << QString();
    QTest::newRow("one key missing") << QByteArray("[General]\nsettings=1111\n") << "2736" << "1111" << QString();
    QTest::newRow("three digits") << QByteArray("maintenance=123\n") << "2736" << "5082" << QString();
    QTest::newRow("five digits") << QByteArray("maintenance=12345\n") << "2736" << "5082" << QString();
    QTest::newRow("not digits") << QByteArray("maintenance=12a4\nsettings=\n") << "2736" << "5082" << QString();
    QTest::newRow("other section") << QByteArray("[codes]\nmaintenance=4444\n") << "2736" << "5082" << QString();
}

void AccessCodesTest::readsTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, maintenance);
    QFETCH(QString, settings);
    QFETCH(QString, entry);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("access.ini"));
    const QString written = entry == "link" ? dir.filePath(QStringLiteral("codes.ini")) : path;
    if (!file.isEmpty()) {
        QFile out(written);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), file.size());
    }
    if (entry == "link")
        QVERIFY(QFile::link(written, path));
    if (entry == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const AccessCodes codes = readAccessCodes(path);
    QCOMPARE(codes.maintenance, maintenance);
    QCOMPARE(codes.settings, settings);
    QVERIFY(file.isEmpty() || QFile(path).size() == file.size());   // only read
    QVERIFY(!file.isEmpty() || !entry.isEmpty() || !QFile::exists(path));
}

// The file's codes replace the factory ones: these open the pages, the old ones not.
void AccessCodesTest::changedCodesOpenThePages()
{
    QVERIFY(accessCodesPath().endsWith(QLatin1String("home_changed_codes/file/access/access.ini")));
    createWindow();
    auto *field = widget<QLineEdit>(QStringLiteral("pwd_text_maint"));
    click("maintenance");
    typeCode(QStringLiteral("2736"));
    QCOMPARE(field->text(), QStringLiteral("INVALID PASSWORD"));
    typeCode(QStringLiteral("4190"));
    QVERIFY(shown("Gmaint_ddudisp"));

    click("ddulogging");
    click("software_updateBtn");
    QCOMPARE(PasswordPad_Stage, int(PasswordPad_enum_softupdate));
    typeCode(QStringLiteral("5082"));
    QCOMPARE(field->text(), QStringLiteral("INVALID PASSWORD"));
    typeCode(QStringLiteral("7305"));
    QVERIFY(!shown("Gpassword"));
    QCOMPARE(PasswordPad_Stage, int(PasswordPad_enum_Rest));
    destroyWindow();
}

DDU_TEST_MAIN(AccessCodesTest)
#include "tst_access_codes.moc"
