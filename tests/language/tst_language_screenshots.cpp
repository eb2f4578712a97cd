// Both home layouts in Hindi, saved under the build tree for a person to look at, with
// the Devanagari captions checked to come from a font that has their letters; and the
// full-screen brake cylinder's words in both languages, whole in their box.
#include "language_fixture.h"

#include "ddu_test_main.h"
#include "mvbvar_ext.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>

class LanguageScreenshotsTest : public QObject, public LanguageFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void hindiHomeLayouts_data();
    void hindiHomeLayouts();
    void brakeCylinderWords_data();
    void brakeCylinderWords();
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

void LanguageScreenshotsTest::brakeCylinderWords_data()
{
    QTest::addColumn<QString>("language");   // the language button pressed
    QTest::addColumn<int>("state");          // of the locomotive brake
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("file");
    QTest::newRow("English, released") << "eng_lang" << 0 << false << "brake_cylinder_released_english.png";
    QTest::newRow("English, applied") << "eng_lang" << 1 << false << "brake_cylinder_applied_english.png";
    QTest::newRow("Hindi, released") << "hin_lang" << 0 << true << "brake_cylinder_released_hindi.png";
    QTest::newRow("Hindi, applied") << "hin_lang" << 1 << true << "brake_cylinder_applied_hindi.png";
}

// The word's ink on the cylinder's line lies inside the box's frame; a Hindi word, much
// shorter than the English ones the layout's places are made for, sits in the middle.
void LanguageScreenshotsTest::brakeCylinderWords()
{
    QFETCH(QString, language);
    QFETCH(int, state);
    QFETCH(bool, centred);
    QFETCH(QString, file);
    if (screen_toggle != 1)
        press("screen_toggle");
    press(qPrintable(language));
    {
        StoreLock lock;
        MVB_DDU_Loco_Break = state;
    }
    m_window->guiupdate_fun();

    QWidget *box = widget("Gddu_bc");
    const QImage image = box->grab().toImage();
    const QRect line = widget("lddu_bc_val")->geometry();
    int inkLeft = image.width();
    int inkRight = -1;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        // Inside the frame: the text's colours are far brighter than the frame's grey.
        for (int x = 1; x < image.width() - 1; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::max({pixel.red(), pixel.green(), pixel.blue()}) > 60) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    const int leftMargin = inkLeft - 1;
    const int rightMargin = image.width() - 2 - inkRight;
    const QString margins = QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin);
    QVERIFY2(inkRight >= 0, "no word drawn");
    QVERIFY2(leftMargin > 0 && rightMargin > 0, qPrintable(margins));
    if (centred)
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 2, qPrintable(margins));

    const QString path = QStringLiteral(LANGUAGE_ARTEFACTS "/") + file;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

DDU_TEST_MAIN(LanguageScreenshotsTest)
#include "tst_language_screenshots.moc"
