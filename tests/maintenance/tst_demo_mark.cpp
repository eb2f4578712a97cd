// While the demonstration data sets stand in for the bus, every screen carries the "DEMO"
// mark, drawn on top and over nothing the screen shows: no value (empty or not), caption,
// picture or widget that acts. Checked on every screen that has touch rows of its own, in
// both layouts and both languages, with the demonstration's values and a second
// locomotive on show; "Off" takes the mark away. And no screen on the way gives Qt a style
// sheet that it drops.
#include "screen_walk.h"

#include "bus_shared.h"
#include "demonstration_data.h"
#include "lmvf_ext.h"

#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>

#include <memory>

namespace {

// Frames and the plain widgets that hold others draw nothing of their own: what lies under
// them shows. A plain widget that draws the rows of a list is the list; a label counts
// even while it is empty.
bool isSeeThrough(const QWidget *w)
{
    if (w->metaObject()->className() == QByteArray("QWidget"))
        return !w->parentWidget()->inherits("QAbstractScrollArea");
    return qobject_cast<const QFrame *>(w) && !qobject_cast<const QLabel *>(w)
           && !w->inherits("QAbstractScrollArea") && !w->inherits("QLCDNumber");
}

// The widget drawn at `at` that shows something, looking through see-through widgets
// (made transparent for childAt and added to `lookedThrough`); nullptr when a screen box
// or the window's own background is all there is.
QWidget *drawnAt(const MainWindow *window, QPoint at, QList<QWidget *> &lookedThrough)
{
    for (;;) {
        QWidget *w = window->childAt(at);
        if (!w || w == window->centralWidget() || w->inherits("QGroupBox"))
            return nullptr;
        if (!isSeeThrough(w))
            return w;
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        lookedThrough << w;
    }
}

QString describe(const QWidget *w, const QWidget *window)
{
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(w->objectName())
        .arg(w->mapTo(window, QPoint(0, 0)).x())
        .arg(w->mapTo(window, QPoint(0, 0)).y())
        .arg(w->width())
        .arg(w->height());
}

} // namespace

class DemoMarkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_sheets.reset(); }
    void init();
    void cleanup();
    void markOnEveryScreen_data();
    void markOnEveryScreen();

private:
    void run(const QString &step);
    void switchOn();
    QStringList underTheMark(const QLabel *mark) const;
    QStringList drawnOverTheMark(const QLabel *mark) const;
    MainWindow *m_window = nullptr;
    std::unique_ptr<screenwalk::SheetComplaints> m_sheets;
};

void DemoMarkTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(MAINTENANCE_ARTEFACTS "/demo_mark")));
    m_sheets = std::make_unique<screenwalk::SheetComplaints>();
}

void DemoMarkTest::init()
{
    Total_Table_Row_Variables = 0;
    Table_updown_Variables = 0;
    DDU_MVB_Thread_Life = 0;
    m_window = newInputWindow();
    m_window->setGeometry(0, 0, 1024, 768);
    DDU_Maintenance_Password_lock = true;
    MVB_DDU_Fault_No_old = 0;
    screenwalk::setFaultNumber(0);
}

void DemoMarkTest::cleanup()
{
    MVB_DDU_Internal_Simulation = false;
    deleteInputWindow(m_window);
    DDU_Language_Select = 0;
    DDU_Maintenance_Password_lock = true;
    StoreLock lock;
    multiOpMode_slave1_active = 0;
    MVB_DDU_Loco2_NO_String.clear();
}

void DemoMarkTest::run(const QString &step)
{
    if (step == QLatin1String("=demo"))
        switchOn();
    else
        screenwalk::runStep(m_window, step);
}

// "On" on the DDU display page, as a maintainer turns it on, then a demonstration set in
// the store as the bus thread writes them. A second locomotive runs beside the first, so
// that its widgets are on show too.
void DemoMarkTest::switchOn()
{
    // The bus thread turns the demonstration off as it starts.
    QTRY_VERIFY_WITH_TIMEOUT(DDU_MVB_Thread_Life != 0, 60000);
    {
        StoreLock lock;
        multiOpMode_slave1_active = 1;
        MVB_DDU_Loco2_NO_String = QStringLiteral("31029");
        MVB_DDU_Direction_2 = 1;
        MVB_DDU_Loco_ISO2_Status = 0;
    }
    const bool locked = DDU_Maintenance_Password_lock;
    DDU_Maintenance_Password_lock = false;
    m_window->on_maintenance_clicked();
    formWidget<QAbstractButton>(m_window, "on_button")->click();
    DDU_Maintenance_Password_lock = locked;
    // Set 3: a WAP7 running forward.
    DemonstrationData sets;
    for (int set = 0; set <= 3; ++set)
        sets.step();
    // The own number first, the second locomotive on the tick after.
    m_window->guiupdate_fun();
    m_window->guiupdate_fun();
}

void DemoMarkTest::markOnEveryScreen_data()
{
    screenwalk::addScreenRows({"=demo"});
}

void DemoMarkTest::markOnEveryScreen()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps)
        run(step);
    m_window->guiupdate_fun();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    auto *shown = formWidget<QLabel>(m_window, "demo_mark");
    const QString file = QStringLiteral(MAINTENANCE_ARTEFACTS "/demo_mark/%1.png")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("_")).replace('/', '-'));
    QVERIFY(m_window->grab().save(file));
    const QStringList dropped = m_sheets->take();
    QVERIFY2(dropped.isEmpty(), qPrintable(dropped.join('\n')));
    const QString mark = DDU_Language_Select == 0 ? QStringLiteral("DEMO") : QStringLiteral("डेमो");
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), mark);
    QVERIFY(shown->fontMetrics().horizontalAdvance(mark) < shown->contentsRect().width());
    QVERIFY(shown->fontMetrics().tightBoundingRect(mark).height() < shown->contentsRect().height());
    // Read from the driver's seat: a full-size mark.
    QVERIFY2(QFontInfo(shown->font()).pixelSize() >= 18, qPrintable(QString::number(QFontInfo(shown->font()).pixelSize())));
    const QStringList over = drawnOverTheMark(shown);
    QVERIFY2(over.isEmpty(), qPrintable(over.join(' ')));
    const QStringList covered = underTheMark(shown);
    QVERIFY2(covered.isEmpty(), qPrintable(QStringLiteral("%1 covers %2").arg(describe(shown, m_window), covered.join(", "))));

    // Off on the DDU display page: the mark goes, there and on every later screen.
    DDU_Maintenance_Password_lock = false;
    m_window->on_maintenance_clicked();
    formWidget<QAbstractButton>(m_window, "off_button")->click();
    QVERIFY(!shown->isVisible());
    DDU_Maintenance_Password_lock = true;
    for (const QString &step : steps.mid(steps.indexOf(QStringLiteral("=demo")) + 1))
        run(step);
    m_window->guiupdate_fun();
    QVERIFY(!shown->isVisible());
}

// What the mark lies on, sampled every 3 px over its rectangle: every widget that shows
// something.
QStringList DemoMarkTest::underTheMark(const QLabel *mark) const
{
    QStringList found;
    const QRect area = mark->geometry();
    const_cast<QLabel *>(mark)->hide();
    QList<QWidget *> lookedThrough;
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            const QWidget *w = drawnAt(m_window, QPoint(x, y), lookedThrough);
            if (w && !found.contains(describe(w, m_window)))
                found << describe(w, m_window);
        }
    }
    for (QWidget *w : lookedThrough)
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const_cast<QLabel *>(mark)->show();
    return found;
}

// Widgets stacked above the mark that reach into it.
QStringList DemoMarkTest::drawnOverTheMark(const QLabel *mark) const
{
    QStringList found;
    const QObjectList siblings = mark->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(mark) + 1; i < siblings.size(); ++i) {
        const auto *w = qobject_cast<const QWidget *>(siblings[i]);
        if (w && w->isVisible() && w->geometry().intersects(mark->geometry()))
            found << describe(w, m_window);
    }
    return found;
}

DDU_TEST_MAIN(DemoMarkTest)
#include "tst_demo_mark.moc"
