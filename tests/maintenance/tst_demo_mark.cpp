// While the demonstration data sets stand in for the bus, every screen carries the "DEMO"
// mark, on empty background, in both layouts and both languages; "Off" takes it away.
#include "ddu_test_main.h"
#include "mainwindow.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QTimer>

class DemoMarkTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markOnEveryScreen_data();
    void markOnEveryScreen();

private:
    QStringList underTheMark(const QLabel *mark) const;
    MainWindow *m_window = nullptr;
};

void DemoMarkTest::init()
{
    m_window = new MainWindow;
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
    timer1->stop();
    DDU_Maintenance_Password_lock = false;
}

void DemoMarkTest::cleanup()
{
    MVB_DDU_Internal_Simulation = false;
    delete m_window;
    m_window = nullptr;
    screen_toggle = 0;
    DDU_Language_Select = 0;
    DDU_Maintenance_Password_lock = true;
}

void DemoMarkTest::markOnEveryScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QStringList>("screen");
    QTest::addColumn<QString>("mark");
    const QList<QPair<const char *, QStringList>> screens = {
        {"home", {"on_home_clicked"}},
        {"menu", {"on_menu_clicked"}},
        {"process info", {"on_process_clicked"}},
        {"maintenance", {"on_maintenance_clicked"}},
    };
    for (int layout = 0; layout < 2; ++layout) {
        for (const char *language : {"eng_lang", "hin_lang"}) {
            for (const auto &[name, steps] : screens) {
                QTest::addRow("%s, layout %d, %s", name, layout, language)
                    << language << layout << steps
                    << (QLatin1String(language) == QLatin1String("eng_lang") ? "DEMO" : "डेमो");
            }
        }
    }
}

void DemoMarkTest::markOnEveryScreen()
{
    QFETCH(QString, language);
    QFETCH(int, layout);
    QFETCH(QStringList, screen);
    QFETCH(QString, mark);
    formWidget<QAbstractButton>(m_window, language)->click();
    if (layout == 1)
        QMetaObject::invokeMethod(m_window, "on_screen_toggle_clicked");
    QMetaObject::invokeMethod(m_window, "maintenance");
    formWidget<QAbstractButton>(m_window, "on_button")->click();
    for (const QString &slot : screen)
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
    m_window->guiupdate_fun();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    auto *shown = formWidget<QLabel>(m_window, "demo_mark");
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), mark);
    QVERIFY(shown->fontMetrics().horizontalAdvance(mark) < shown->contentsRect().width());
    // Read from the driver's seat: the classic screens have room for a full-size mark.
    if (layout == 0)
        QVERIFY2(QFontInfo(shown->font()).pixelSize() >= 18, qPrintable(QString::number(QFontInfo(shown->font()).pixelSize())));
    QCOMPARE(m_window->childAt(shown->geometry().center()), shown);
    const QStringList covered = underTheMark(shown);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(' ')));
    QDir().mkpath(QStringLiteral(MAINTENANCE_ARTEFACTS));
    const QString file = QStringLiteral(MAINTENANCE_ARTEFACTS "/demo_mark_%1_%2_%3.png")
                             .arg(screen.last(), language).arg(layout);
    QVERIFY(m_window->grab().save(file));

    // Off on the DDU display page: the mark goes, there and on every later screen.
    QMetaObject::invokeMethod(m_window, "maintenance");
    formWidget<QAbstractButton>(m_window, "off_button")->click();
    QVERIFY(!shown->isVisible());
    for (const QString &slot : screen)
        QMetaObject::invokeMethod(m_window, qPrintable(slot));
    m_window->guiupdate_fun();
    QVERIFY(!shown->isVisible());
}

// What the mark lies on: anything but empty frames and captionless labels.
QStringList DemoMarkTest::underTheMark(const QLabel *mark) const
{
    QStringList found;
    const QRect area = mark->geometry();
    const_cast<QLabel *>(mark)->hide();
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            QWidget *w = m_window->childAt(x, y);
            const auto *label = qobject_cast<QLabel *>(w);
            const bool empty = !w || w == m_window->centralWidget()
                               || (label && label->text().isEmpty() && label->pixmap().isNull())
                               || (!label && qobject_cast<QFrame *>(w) && !w->inherits("QAbstractScrollArea")
                                   && !w->inherits("QLCDNumber"))
                               || w->metaObject()->className() == QByteArray("QWidget")
                               || w->inherits("QGroupBox");
            if (!empty && !found.contains(w->objectName()))
                found << w->objectName();
        }
    }
    const_cast<QLabel *>(mark)->show();
    return found;
}

DDU_TEST_MAIN(DemoMarkTest)
#include "tst_demo_mark.moc"
