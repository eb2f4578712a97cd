// Both home layouts in Hindi, saved under the build tree for a person to look at, with
// the Devanagari captions checked to come from a font that has their letters.
#include "language_fixture.h"

#include "ddu_test_main.h"
#include "shell_globals.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QStyleFactory>

class LanguageScreenshotsTest : public QObject, public LanguageFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void hindiHomeLayouts_data();
    void hindiHomeLayouts();
};

void LanguageScreenshotsTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(LANGUAGE_ARTEFACTS)));
    createWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void LanguageScreenshotsTest::hindiHomeLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("classic") << 0 << "panto_txt" << "home_rms_hindi.png";
    QTest::newRow("full screen") << 1 << "lddu_battery_txt" << "home_ddu_hindi.png";
}

void LanguageScreenshotsTest::hindiHomeLayouts()
{
    QFETCH(int, layout);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    if (screen_toggle != layout)
        press("screen_toggle");
    QCOMPARE(screen_toggle, layout);
    press("hin_lang");
    m_window->guiupdate_fun();

    QLabel *label = widget<QLabel>(caption);
    QVERIFY(label->isVisible());
    label->ensurePolished();
    const QString text = label->text();
    QVERIFY(!text.isEmpty() && text.at(0).unicode() >= 0x0900 && text.at(0).unicode() <= 0x097F);
    const QRawFont font = QRawFont::fromFont(label->font(), QFontDatabase::Any);
    for (const QChar c : text) {
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F)
            QVERIFY2(font.supportsCharacter(c), qPrintable(font.familyName() + QLatin1Char(' ') + c));
    }

    const QString path = QStringLiteral(LANGUAGE_ARTEFACTS "/") + file;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

DDU_TEST_MAIN(LanguageScreenshotsTest)
#include "tst_language_screenshots.moc"
