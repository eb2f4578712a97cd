// The configuration panels and the software update box in English and Hindi, saved
// under the build tree for a person to look at, with every caption checked to fit.
#include "equipment_fixture.h"

#include "ddu_test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyleFactory>
#include <QTextDocumentFragment>

class MaintenanceScreenshotsTest : public QObject, public EquipmentFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void pages_data();
    void pages();
};

void MaintenanceScreenshotsTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(MAINTENANCE_ARTEFACTS)));
    createWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MaintenanceScreenshotsTest::pages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("file");
    for (const char *language : {"eng_lang", "hin_lang"}) {
        const QString suffix = QString(language) == "eng_lang" ? "english" : "hindi";
        for (const char *panel : {"G_cab", "G_vcu", "G_sr", "G_bur", "G_softupdate"}) {
            const QString file = QString(panel).mid(2) + "_" + suffix + ".png";
            QTest::newRow(qPrintable(file)) << language << panel << file;
        }
    }
}

namespace {

// Whether `label`'s text, as it is now, is drawn whole inside the label's border.
bool fits(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const QString text = Qt::mightBeRichText(label->text())
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    return room.contains(label->fontMetrics().boundingRect(room, int(label->alignment()), text));
}

// The messages of the software update box that take most room.
const char *const kLongMessages[] = {
    "Please make sure that \npendrive contains 'ZEL_DDU_LU' file\nNote :- Do not rename if not found",
    "File 'ZEL_DDU_LU' Transferred to DDU, \nPLEASE RESTART",
    "File 'ZEL_DDU_LU' NOT Transferred, \nold program kept",
    "'ZEL_DDU_LU' file not found... \nPlease verify",
    "Files NOT Transferred to DDU !!!",
    "Files Not Found on Pendrive !!!",
    "MICRO SD CARD NOT DETECTED!",
};

} // namespace

void MaintenanceScreenshotsTest::pages()
{
    QFETCH(QString, language);
    QFETCH(QString, panel);
    QFETCH(QString, file);
    click(qPrintable(language));
    openConfigurePage();
    if (panel == "G_cab")
        m_window->DDU_Maintenance_CABDDU();
    else if (panel == "G_vcu")
        m_window->DDU_Maintenance_VCU();
    else if (panel == "G_sr")
        m_window->DDU_Maintenance_SR();
    else if (panel == "G_bur")
        m_window->DDU_Maintenance_BUR();
    else
        m_window->DDU_Maintenance_softupdate();
    QWidget *box = widget(panel);
    QVERIFY(box->isVisible());
    const QString path = QStringLiteral(MAINTENANCE_ARTEFACTS "/") + file;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));

    for (QWidget *child : box->findChildren<QWidget *>()) {
        if (!child->isVisible())
            continue;
        child->ensurePolished();
        const QRect inBox(child->mapTo(box, QPoint(0, 0)), child->size());
        QVERIFY2(box->rect().contains(inBox), qPrintable(child->objectName()));
        // Labels are measured by their lines (a heading's rich text would count paragraph
        // margins that draw nothing), buttons and check boxes by their size hint.
        if (auto *label = qobject_cast<QLabel *>(child)) {
            QVERIFY2(fits(label), qPrintable(child->objectName()));
        } else {
            QVERIFY2(child->sizeHint().width() <= child->width(), qPrintable(child->objectName()));
        }
    }
    if (panel != "G_softupdate")
        return;
    auto *message = widget<QLabel>("header_error");
    for (const char *text : kLongMessages) {
        message->setText(QCoreApplication::translate("MainWindow", text));
        QVERIFY2(fits(message), text);
    }
}

DDU_TEST_MAIN(MaintenanceScreenshotsTest)
#include "tst_maintenance_screenshots.moc"
