// Draws the two home screens as the window shows them after start-up, saves the
// pictures under the build tree and checks a few pixels that only a rendered form
// can have: scale marks, the locomotive underline and the frames of the DDU home screen.
#include "ddu_test_main.h"
#include "mainwindow.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QStyleFactory>

// initTestCase grabs both home screens once and keeps them as images. The data-driven slots only
// read pixels from those images, so they rely on initTestCase having run first.
class FormScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rmsHome_data();
    void rmsHome();
    void dduHome_data();
    void dduHome();
    void sheetFontsResolve_data();
    void sheetFontsResolve();

private:
    static void addPixelColumns();
    QImage shot(const QString &fileName) const;

    MainWindow *m_window = nullptr;
    QImage m_rms;
    QImage m_ddu;
};

void FormScreenshotTest::initTestCase()
{
    // Fusion draws the same on every platform, so the expected pixel colours do not depend on the
    // desktop style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // mkpath also succeeds when the folder already exists.
    QVERIFY(QDir().mkpath(QStringLiteral(FORM_ARTEFACTS)));
    m_window = new MainWindow;
    // 1024 by 768 is the size rmsHome and dduHome expect the grabbed images to have.
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
    m_rms = shot(QStringLiteral("rms_home.png"));
    // The header's layout switch, as the keypad presses it.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_screen_toggle_clicked"));
    // Taken after the toggle, so this picture shows the DDU layout, while the first one shows the
    // layout at start-up.
    m_ddu = shot(QStringLiteral("ddu_home.png"));
}

void FormScreenshotTest::cleanupTestCase()
{
    // The window was created without a parent, so the test must delete it.
    delete m_window;
}

QImage FormScreenshotTest::shot(const QString &fileName) const
{
    const QImage image = m_window->grab().toImage();
    const QString path = QStringLiteral(FORM_ARTEFACTS "/") + fileName;
    // A failed save only warns; the image is still returned and the pixel checks still run on it.
    if (!image.save(path))
        qWarning("could not save %s", qPrintable(path));
    return image;
}

// Shared column layout for rmsHome_data and dduHome_data: a point in window coordinates and the
// exact colour expected there.
void FormScreenshotTest::addPixelColumns()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
}

void FormScreenshotTest::rmsHome_data()
{
    addPixelColumns();
    QTest::newRow("scale mark 600 background") << QPoint(704, 178) << QColor(9, 10, 10);
    QTest::newRow("braking mark 400 background") << QPoint(710, 428) << QColor(9, 10, 10);
    QTest::newRow("underline of the locomotive") << QPoint(80, 682) << QColor(89, 89, 89);
}

void FormScreenshotTest::rmsHome()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // The size is checked first, so pixelColor is never asked for a point outside the image.
    QCOMPARE(m_rms.size(), QSize(1024, 768));
    QCOMPARE(m_rms.pixelColor(at), colour);
}

void FormScreenshotTest::dduHome_data()
{
    addPixelColumns();
    QTest::newRow("frame of the over-current lamp") << QPoint(2, 52) << QColor(23, 23, 23);
    QTest::newRow("inside the node frame") << QPoint(487, 107) << QColor(0, 0, 0);
    QTest::newRow("frame of the battery box") << QPoint(482, 600) << QColor(23, 23, 23);
    QTest::newRow("frame of the speedometer") << QPoint(600, 229) << QColor(23, 23, 23);
}

void FormScreenshotTest::dduHome()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QCOMPARE(m_ddu.size(), QSize(1024, 768));
    QCOMPARE(m_ddu.pixelColor(at), colour);
}

// Pairs a sheet's font declaration with the family the installed fonts must resolve it to. Ubuntu,
// Sans and Tahoma all fall back to DejaVu Sans, and Serif falls back to DejaVu Serif.
void FormScreenshotTest::sheetFontsResolve_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("family");
    QTest::newRow("Ubuntu") << QStringLiteral("font: 18pt \"Ubuntu\";") << QStringLiteral("DejaVu Sans");
    QTest::newRow("Sans, weight 75") << QStringLiteral("font: 75 22pt \"Sans\";") << QStringLiteral("DejaVu Sans");
    QTest::newRow("DejaVu Sans, weight 90") << QStringLiteral("font: 90 16pt \"DejaVu Sans\";")
                                            << QStringLiteral("DejaVu Sans");
    QTest::newRow("DejaVu Sans unquoted") << QStringLiteral("font: 75 20pt DejaVu Sans;") << QStringLiteral("DejaVu Sans");
    QTest::newRow("Serif") << QStringLiteral("font: 75 30pt \"Serif\";") << QStringLiteral("DejaVu Serif");
    QTest::newRow("Tahoma") << QStringLiteral("font: 16pt \"Tahoma\";") << QStringLiteral("DejaVu Sans");
    QTest::newRow("Lohit-Devanagari") << QStringLiteral("font: 18pt \"Lohit-Devanagari\";")
                                      << QStringLiteral("Lohit Devanagari");
}

// The sheets name the board's families and Qt 4's weight numbers; the display's font
// configuration must give installed faces of normal thickness, at 1 pt = 1 px.
void FormScreenshotTest::sheetFontsResolve()
{
    QFETCH(QString, sheet);
    QFETCH(QString, family);
    QLabel label(QStringLiteral("MENU"));
    label.setStyleSheet(sheet);
    // Applies the sheet now, so label.font() already carries the sheet's font.
    label.ensurePolished();
    const QFontInfo info(label.font());
    QCOMPARE(info.family(), family);
    // Rejects any face whose style name contains "Light"; on failure the style name is printed.
    QVERIFY2(!info.styleName().contains(QLatin1String("Light")), qPrintable(info.styleName()));
    // Pixel size equal to point size checks the 1 pt = 1 px rule; for example, an 18pt sheet must
    // give an 18 px font.
    QCOMPARE(info.pixelSize(), label.font().pointSize());
}

DDU_TEST_MAIN(FormScreenshotTest)
#include "tst_form_screenshot.moc"
