// A language switch whose catalogue is missing: one warning, and the English source texts,
// whatever language was in force before.
#include "language_fixture.h"

#include "ddu_test_main.h"
#include "derive_words.h"
#include "language.h"
#include "mainwindow_globals.h"
#include "settings.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

class LanguageMissingTest : public QObject, public LanguageFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void missingHindiCatalogueLeavesEnglish();
    void missingEnglishCatalogueDropsHindi();

private:
    QString catalogue(const char *name) const
    {
        // Full path of the named catalogue under the data root's lang directory.
        return DduSettings::dataPath(QStringLiteral("lang/") + QLatin1String(name));
    }
    void expectOneWarning() const
    {
        // Registers one expected warning. QTest fails if an ignored message never arrives, so each
        // press that should warn is preceded by exactly one call.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("catalogue not loaded")));
    }
    QString battery() const { return widget<QLabel>(QStringLiteral("lddu_battery_txt"))->text(); }
    QString onWord() const
    {
        // storeWord is read with the lock held.
        StoreLock lock;
        return storeWord(StoreWord::On);
    }
};

void LanguageMissingTest::initTestCase()
{
    // The data root is this test's own; it starts without catalogues.
    QDir(DduSettings::dataPath(QStringLiteral("lang"))).removeRecursively();
    QVERIFY(QDir().mkpath(DduSettings::dataPath(QStringLiteral("lang"))));
    createWindow();
}

// English words in Hindi fonts and places would run together: the display stays wholly
// English, says why, and the flag still offers Hindi.
void LanguageMissingTest::missingHindiCatalogueLeavesEnglish()
{
    expectOneWarning();
    press("hin_lang");
    QCOMPARE(DDU_Language_Select, 0);
    QCOMPARE(lang_toggle, 0);
    QCOMPARE(battery(), QStringLiteral("BATTERY"));
    QCOMPARE(onWord(), QStringLiteral("ON"));
    QCOMPARE(widget(QStringLiteral("lddu_battery_txt"))->styleSheet(),
             QStringLiteral("background-color: rgba(0,0,0,0);font: 20pt Ubuntu;color: rgb(89,89,89);"));
    QCOMPARE(widget(QStringLiteral("power_txt"))->geometry(), QRect(185, 580, 81, 31));
    QCOMPARE(widget(QStringLiteral("home"))->styleSheet(), key_menu_border_select_Style);
    QVERIFY(!key_menu_border_select_Style.contains(QStringLiteral("Lohit")));
    QVERIFY(widget(QStringLiteral("Gmessage"))->isVisible());
    QCOMPARE(widget<QLabel>(QStringLiteral("err_header"))->text(), QStringLiteral("ERROR"));
    QCOMPARE(widget<QLabel>(QStringLiteral("err_txt"))->text(), QStringLiteral("Language file not found"));

    press("ok");
    QVERIFY(!widget(QStringLiteral("Gmessage"))->isVisible());
    // The flag reaches the same missing catalogue, so it warns again and still leaves English. The
    // popup it raises is closed at the end.
    expectOneWarning();
    press("bddu_lang_icon");
    QCOMPARE(DDU_Language_Select, 0);
    press("ok");
}

void LanguageMissingTest::missingEnglishCatalogueDropsHindi()
{
    // Only the built Hindi catalogue is copied, so Hindi now loads while English still has none.
    QVERIFY(QFile::copy(QStringLiteral(BUILT_CATALOGUES "/zel_hindi.qm"), catalogue("zel_hindi.qm")));
    press("hin_lang");
    QVERIFY(battery() != QStringLiteral("BATTERY"));
    QVERIFY(onWord() != QStringLiteral("ON"));

    expectOneWarning();
    // Switching back with no English catalogue warns once and falls back to the source texts,
    // which read as English.
    press("eng_lang");
    QCOMPARE(DDU_Language_Select, 0);
    QCOMPARE(battery(), QStringLiteral("BATTERY"));
    QCOMPARE(onWord(), QStringLiteral("ON"));
}

DDU_TEST_MAIN(LanguageMissingTest)
#include "tst_language_missing.moc"
