/*
 * Checks that the English catalogue translates every caption of the main form to itself. The test
 * builds the form and gathers its captions keyed by widget name. It looks each non-empty caption
 * up in the catalogue's MainWindow context. It then installs the catalogue, retranslates the form
 * and expects the very same captions back.
 */
#include "settings.h"
#include "ui_mainwindow.h"

#include "ddu_test_main.h"
#include "form_setup.h"

#include <QMap>
#include <QTranslator>

namespace {

// Every caption of the form by widget: title, texts of labels and buttons, titles of
// group boxes, format of progress bars.
QMap<QString, QString> captionsOf(const QMainWindow &window)
{
    // Widgets are keyed by object name, so a later widget with the same name, an empty one
    // included, replaces the earlier entry.
    QMap<QString, QString> captions{{QStringLiteral("window title"), window.windowTitle()}};
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(w))
            captions.insert(w->objectName(), label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            captions.insert(w->objectName(), button->text());
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            captions.insert(w->objectName(), box->title());
        else if (auto *bar = qobject_cast<const QProgressBar *>(w))
            captions.insert(w->objectName(), bar->format());
    }
    return captions;
}

} // namespace

class CaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void englishCatalogueGivesTheSourceTexts();
};

void CaptionsTest::englishCatalogueGivesTheSourceTexts()
{
    QMainWindow window;
    Ui_MainWindow form;
    setUpForm(form, &window);
    const QMap<QString, QString> sources = captionsOf(window);
    QCOMPARE(sources.value("lddu_freq_txt"), QStringLiteral("FREQ     Hz"));

    QTranslator english;
    QVERIFY(english.load(DduSettings::dataPath(QStringLiteral("lang/zel_english.qm"))));
    // A text the catalogue lacks means it was not refreshed after the form changed.
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // A text with no entry translates to an empty string, so a missing entry fails here just
        // as a changed one does; the message names the widget and its source text.
        QVERIFY2(english.translate("MainWindow", it.value().toUtf8().constData()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value()));
    }

    QCoreApplication::installTranslator(&english);
    retranslateForm(form, &window);
    QCOMPARE(captionsOf(window), sources);
    // The translator lives on the stack, so it is removed before it goes out of scope.
    QCoreApplication::removeTranslator(&english);
}

DDU_TEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
