// Draws the two home screens as the window shows them after start-up, saves the
// pictures under the build tree and checks a few pixels that only a rendered form
// can have: scale marks, the locomotive underline, the Pixy mirror box and the frames of
// the DDU home screen.
#include "ddu_test_main.h"
#include "mainwindow.h"

#include <QDir>
#include <QStyleFactory>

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

private:
    static void addPixelColumns();
    QImage shot(const QString &fileName) const;

    MainWindow *m_window = nullptr;
    QImage m_rms;
    QImage m_ddu;
};

void FormScreenshotTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(FORM_ARTEFACTS)));
    m_window = new MainWindow;
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
    m_rms = shot(QStringLiteral("rms_home.png"));
    // The header's layout switch, as the keypad presses it.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_screen_toggle_clicked"));
    m_ddu = shot(QStringLiteral("ddu_home.png"));
}

void FormScreenshotTest::cleanupTestCase()
{
    delete m_window;
}

QImage FormScreenshotTest::shot(const QString &fileName) const
{
    const QImage image = m_window->grab().toImage();
    const QString path = QStringLiteral(FORM_ARTEFACTS "/") + fileName;
    if (!image.save(path))
        qWarning("could not save %s", qPrintable(path));
    return image;
}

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
    QTest::newRow("Pixy mirror box") << QPoint(478, 712) << QColor(0, 0, 0);
}

void FormScreenshotTest::rmsHome()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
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

DDU_TEST_MAIN(FormScreenshotTest)
#include "tst_form_screenshot.moc"
