// What a GUI tick repaints on the running screens: with nothing changed but the time only
// the clocks, and with one value changed only that value besides; and a changed value is
// always repainted.
#include "running_fixture.h"

#include "ddu_test_main.h"
#include "demonstration_data.h"
#include "mvbvar_ext.h"
#include "shell_globals.h"

#include <QLabel>
#include <QPaintEvent>
#include <QTableWidget>

namespace {

// A recorder installed on the application collects the paint events of the window and everything
// inside it while one tick runs, each shifted into window coordinates so the areas can be added
// and subtracted. Every row first settles a home layout, so painting caused by switching layouts
// is never recorded. One test subtracts the allowed areas (the clocks, plus at most one changed
// grid cell) from what was painted and requires nothing left over. The other changes one value
// after settling and requires its widget to be painted.
const char *const kClocks[] = {"datetime", "lddu_date", "lddu_time", "maint_date", "maint_time"};

// Every paint event of the window's widgets, as the area of the window it covers.
class PaintRecorder : public QObject
{
public:
    // Installed on qApp rather than on the window, so paint events of every descendant pass
    // through it; the destructor removes it, so only paints made while the recorder exists are
    // counted.
    explicit PaintRecorder(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    QRegion painted;
    int events = 0;
    QStringList widgets;   // class and name of each widget painted, in order
    QList<const QWidget *> paintedWidgets;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // Paints of other top-level windows are ignored; the window itself and its descendants
            // count.
            if (widget == m_window || m_window->isAncestorOf(widget)) {
                ++events;
                paintedWidgets << widget;
                // The event's region is in the widget's own coordinates; translating it by the
                // widget's offset puts every event in the window's frame, e.g. a widget at (100,
                // 40) painting (0, 0, 50×20) adds (100, 40, 50×20).
                const QRegion area = static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_window, QPoint()));
                painted += area;
                widgets << QStringLiteral("%1 %2 (%3, %4)")
                               .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                               .arg(area.boundingRect().x())
                               .arg(area.boundingRect().y());
            }
        }
        // Returning false leaves every paint to happen as usual; the filter only observes.
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

class TickPaintTest : public QObject, public RunningFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void onlyChangesRepaint_data();
    void onlyChangesRepaint();
    void changedValueRepainted_data();
    void changedValueRepainted();

private:
    // The window's area of a widget of the form.
    QRegion areaOf(const QString &name) const
    {
        QWidget *w = widget(name);
        return QRegion(QRect(w->mapTo(m_window.get(), QPoint()), w->size()));
    }
    QRegion areaOfCell(const QString &table, int row, int column) const
    {
        auto *t = widget<QTableWidget>(table);
        // visualRect is in viewport coordinates, so the mapping starts from the viewport, not from
        // the table, and so allows for the headers.
        const QRect cell = t->visualRect(t->model()->index(row, column));
        return QRegion(QRect(t->viewport()->mapTo(m_window.get(), cell.topLeft()), cell.size()));
    }
    // A tick one second after the last, and the painting it causes.
    void tickAndPaint()
    {
        // Advancing the injected clock a second each tick changes the clocks' text, so every tick
        // has something that must be repainted.
        m_now = m_now.addSecs(1);
        tick();
        // Paint events are queued by the tick; processing them here lets the recorder see them
        // before the checks.
        QCoreApplication::processEvents();
    }
    // The home layout `layout` on show, with what its opening left drawn.
    void showLayoutSettled(int layout)
    {
        if (screen_toggle != layout)
            QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked");
        // Several ticks let repaints left over from opening the layout finish before any recorder
        // is created.
        for (int i = 0; i < 3; ++i)
            tickAndPaint();
    }

    QDateTime m_now = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0));
};

void TickPaintTest::initTestCase()
{
    createWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The window reads the time through this function, so m_now alone decides what the clocks
    // show.
    m_window->setClock([this] { return m_now; });
    // A fresh store: the second demonstration set.
    DemonstrationData demo;
    demo.step();
    demo.step();
}

void TickPaintTest::onlyChangesRepaint_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("subSystem");   // -1: nothing changes
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("classic, nothing changed") << 0 << -1 << QString() << 0 << 0;
    QTest::newRow("full-screen, nothing changed") << 1 << -1 << QString() << 0 << 0;
    QTest::newRow("classic, sub-system 7 faulty") << 0 << 6 << "homesub_table" << 1 << 1;
    QTest::newRow("full-screen, sub-system 13 faulty") << 1 << 12 << "ddu_subsys_table" << 1 << 2;
}

void TickPaintTest::onlyChangesRepaint()
{
    QFETCH(int, layout);
    QFETCH(int, subSystem);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    // The sub-system starts at 0 and is settled first, so setting it to 2 below is a real change
    // against what is already drawn.
    if (subSystem >= 0)
        store([&] { MVB_DDU_LOCO_SUB_System[subSystem] = 0; });
    showLayoutSettled(layout);

    QRegion allowed;
    for (const char *clock : kClocks)
        allowed += areaOf(QLatin1String(clock));
    QRegion changed;
    if (subSystem >= 0) {
        store([&] { MVB_DDU_LOCO_SUB_System[subSystem] = 2; });
        changed = areaOfCell(table, row, column);
        allowed += changed;
    }
    PaintRecorder recorder(m_window.get());
    tickAndPaint();

    QVERIFY2(recorder.events > 0, "the clocks were not repainted");
    // Whatever painted area is left after removing the allowed areas is a repaint of something
    // unchanged; the message lists every painted widget with its position.
    const QRegion beyond = recorder.painted - allowed;
    QVERIFY2(beyond.isEmpty(), qPrintable(QStringLiteral("repainted beyond the changes: %1 paint events: %2")
                                              .arg(recorder.events)
                                              .arg(recorder.widgets.join(QStringLiteral(", ")))));
    // Nothing beneath the full-screen home is painted while it is on show, nor a grid
    // whose cells stayed as they were.
    const QWidget *fullScreenHome = widget("Gmainwindow_ddu");
    const QWidget *grids[] = {widget("homesub_table"), widget("ddu_subsys_table")};
    for (const QWidget *painted : recorder.paintedWidgets) {
        const QString name = painted->objectName();
        // Only for the full-screen layout, where every painted widget must lie in that home
        // screen.
        if (layout == 1)
            QVERIFY2(painted == fullScreenHome || fullScreenHome->isAncestorOf(painted), qPrintable(name));
        for (const QWidget *grid : grids) {
            // Only rows with nothing changed forbid painting a grid at all.
            if (subSystem < 0)
                QVERIFY2(painted != grid && !grid->isAncestorOf(painted), qPrintable(name));
        }
    }
    if (subSystem < 0)
        return;
    auto *grid = widget<QTableWidget>(table);
    // The cell takes this colour for the value 2, checked even when the cell is hidden.
    QCOMPARE(grid->item(row, column)->background().color(), QColor(QStringLiteral("#540404")));
    // The classic grid lies under the Pixy mirror while that is shown.
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    // When the cell is covered it cannot be repainted, so only a visible cell is required to be.
    if (grid->viewport()->visibleRegion().intersects(cell))
        QVERIFY2(recorder.painted.intersects(changed), "the changed cell was not repainted");
}

void TickPaintTest::changedValueRepainted_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("battery");   // else the line voltage
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shownIn");
    QTest::newRow("classic, line voltage") << 0 << false << "25.41" << "26.10" << "uprim_val";
    QTest::newRow("full-screen, line voltage") << 1 << false << "25.41" << "25.62" << "lddu_vcat_val";
    QTest::newRow("full-screen, line voltage too wide for its room") << 1 << false << "25.41" << "888888.88"
                                                                     << "lddu_vcat_val";
    QTest::newRow("full-screen, line voltage back from too wide") << 1 << false << "888888.88" << "25.41"
                                                                  << "lddu_vcat_val";
    QTest::newRow("classic, battery") << 0 << true << "110.4" << "98.5" << "vbat";
    QTest::newRow("full-screen, battery") << 1 << true << "110.4" << "110.6" << "lddu_battery_val";
}

void TickPaintTest::changedValueRepainted()
{
    QFETCH(int, layout);
    QFETCH(bool, battery);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, shownIn);
    // Both the text and the number are set; the number is the text truncated, e.g. "25.41" gives
    // 25 and "888888.88" gives 888888.
    const auto publish = [battery](const QString &text) {
        store([&] {
            (battery ? MVB_DDU_Battery_String : MVB_DDU_UPRIM_String) = text;
            (battery ? MVB_DDU_Battery : MVB_DDU_UPRIM) = int(text.toDouble());
        });
    };
    // The old value is published and drawn before recording, so only the change to the new value
    // falls in the recorded tick.
    publish(before);
    showLayoutSettled(layout);

    publish(after);
    PaintRecorder recorder(m_window.get());
    tickAndPaint();
    QVERIFY2(recorder.painted.intersects(areaOf(shownIn)), qPrintable(recorder.widgets.join(QStringLiteral(", "))));
    // Only a label's text can be compared; for other widgets the check is just that they were
    // painted.
    if (auto *label = qobject_cast<QLabel *>(widget(shownIn)))
        QCOMPARE(label->text(), after);
}

DDU_TEST_MAIN(TickPaintTest)
#include "tst_tick_paint.moc"
