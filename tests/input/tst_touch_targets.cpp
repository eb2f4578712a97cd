// Touches act on what the screen shows. Every touch row in force on a screen against what
// that screen draws: a row covers all of the widget it acts on, reaches at most 10 px
// beyond it, and covers no part of another widget that acts and can be seen there; checked
// on every screen that has rows of its own, in both home layouts and both languages. And
// the page under the fault pop-up answers its own touches again once the pop-up has gone.
#include "screen_walk.h"

#include "input_tables.h"
#include "onscreen_keyboard.h"
#include "screen_id.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QTableWidget>

#include <algorithm>

namespace {

using screenwalk::kBrowser;
using screenwalk::kDiagnosisList;
using screenwalk::setFaultNumber;

constexpr int kReach = 10;

// The pixels a row hits: x1 < x < x2 and y1 < y < y2.
QRect hitPixels(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 1, y2 - 1));
}

// The part of `widget` that its parents let be drawn, in window pixels.
QRect drawnRect(const QWidget *widget, const QWidget *window)
{
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        rect &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return rect & window->rect();
}

// A table is drawn where its columns are, within its viewport.
QRect tableRect(const QTableWidget *table)
{
    const QWidget *window = table->window();
    const int columns = table->columnCount();
    if (columns == 0)
        return QRect();
    const int left = table->columnViewportPosition(0);
    const int right = table->columnViewportPosition(columns - 1) + table->columnWidth(columns - 1);
    const QRect viewport = drawnRect(table->viewport(), window);
    const QPoint origin = table->viewport()->mapTo(window, QPoint(0, 0));
    return viewport & QRect(origin.x() + left, viewport.top(), right - left, viewport.height());
}

bool isWithin(const QWidget *widget, const QWidget *ancestor)
{
    return widget && (widget == ancestor || ancestor->isAncestorOf(widget));
}

QString text(const QRect &r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// One thing a row acts on: its hit pixels, the widget, and the widget's drawn part.
struct Target {
    QRect hit;
    QWidget *widget;
    QRect drawn;
    QString name;
    bool part = false; // acts on a part of the widget only, the tick column of a table
    QRect taken;       // taken by a row searched before: the keyboard's panel
};

// Translucent backdrops of the pad and of "Loading...": what lies under them shows.
const QStringList kTranslucent = {QStringLiteral("Gpassword_blur"), QStringLiteral("Gpassword_blur_soft")};

} // namespace

class TouchTargetsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsMatchTheDrawnWidgets_data();
    void rowsMatchTheDrawnWidgets();
    void tableTouchPicksDrawnRow_data();
    void tableTouchPicksDrawnRow();
    void pageUnderPopupAnswers_data();
    void pageUnderPopupAnswers();
    void fullScreenHomeTouches_data();
    void fullScreenHomeTouches();

private:
    void run(const QString &step);
    QList<Target> targetsInForce() const;
    QList<Target> targetsOf(const TouchRow &row) const;
    QList<QWidget *> actingWidgets(const QList<Target> &targets) const;
    QStringList faults(const Target &target, const QList<QWidget *> &acting) const;
    MainWindow *m_window = nullptr;
};

void TouchTargetsTest::init()
{
    // Each window loads the variable browser's rows afresh.
    Total_Table_Row_Variables = 0;
    Table_updown_Variables = 0;
    m_window = newInputWindow();
    DDU_Maintenance_Password_lock = true;
    MVB_DDU_Fault_No_old = 0;
    setFaultNumber(0);
}

void TouchTargetsTest::cleanup()
{
    deleteInputWindow(m_window);
    DDU_Language_Select = 0;
    DDU_Maintenance_Password_lock = true;
}

void TouchTargetsTest::run(const QString &step)
{
    screenwalk::runStep(m_window, step);
}

void TouchTargetsTest::rowsMatchTheDrawnWidgets_data()
{
    screenwalk::addScreenRows();
}

void TouchTargetsTest::rowsMatchTheDrawnWidgets()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps)
        run(step);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QList<Target> targets = targetsInForce();
    QVERIFY(!targets.isEmpty());
    const QList<QWidget *> acting = actingWidgets(targets);
    QStringList all;
    for (const Target &target : targets)
        all << faults(target, acting);
    QVERIFY2(all.isEmpty(), qPrintable(QStringLiteral("screen %1\n").arg(screen_id) + all.join('\n')));
}

QList<Target> TouchTargetsTest::targetsInForce() const
{
    QList<Target> targets;
    QRect taken;
    for (const TouchRows &table : m_window->touchTablesInForce()) {
        for (int i = 0; i < table.count; ++i) {
            const TouchRow &row = table.rows[i];
            if (!m_window->touchRowApplies(row))
                continue;
            for (Target target : targetsOf(row)) {
                target.taken = taken;
                targets << target;
            }
            if (row.action == TouchAction::Keyboard)
                taken = formWidget(m_window, "keypad_groupbox")->geometry();
        }
    }
    return targets;
}

QList<Target> TouchTargetsTest::targetsOf(const TouchRow &row) const
{
    const auto widget = [this](const char *name) { return formWidget(m_window, QLatin1String(name)); };
    const auto target = [&](const QRect &hit, QWidget *w, const QRect &drawn, const QString &name) {
        return Target{hit, w, drawn, name, false, {}};
    };
    switch (row.action) {
    case TouchAction::Grid: {
        auto *table = formWidget<QTableWidget>(m_window, QLatin1String(row.target));
        const TouchGrid &grid = touchGrids[row.arg];
        const QRect shown = drawnRect(table->viewport(), m_window);
        QList<Target> cells;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 5; ++c) {
                const QRect cell(table->viewport()->mapTo(m_window, table->visualRect(table->model()->index(r, c)).topLeft()),
                                 table->visualRect(table->model()->index(r, c)).size());
                cells << target(hitPixels(grid.columnEdges[c], grid.rowEdges[r], grid.columnEdges[c + 1],
                                          grid.rowEdges[r + 1]),
                                table, cell & shown,
                                QStringLiteral("%1 cell %2,%3").arg(QLatin1String(row.target)).arg(r).arg(c));
            }
        }
        return cells;
    }
    case TouchAction::ScrollColumn: {
        // The strip stands for the list's scroll bar, a part of the list's frame.
        const ScrollList &list = scrollLists[row.arg - 1];
        QWidget *table = widget(list.table);
        Target strip = target(hitPixels(list.x1, list.dy1, list.x2, list.dy2), table,
                              drawnRect(table, m_window),
                              QStringLiteral("%1 scroll column").arg(QLatin1String(list.table)));
        strip.part = true;
        return {strip};
    }
    case TouchAction::Keyboard: {
        QList<Target> keys;
        for (const TouchRow &key : keypadTouchRows(widget("keypad_groupbox")->pos()))
            keys << targetsOf(key);
        return keys;
    }
    case TouchAction::TableRow:
    case TouchAction::SelectRow: {
        auto *table = formWidget<QTableWidget>(m_window, QLatin1String(row.target));
        Target t = target(hitPixels(row.x1, row.y1, row.x2, row.y2), table, tableRect(table),
                          QLatin1String(row.target));
        t.part = t.hit.width() < t.drawn.width() / 2;
        return {t};
    }
    default: {
        QWidget *w = widget(row.target);
        return {target(hitPixels(row.x1, row.y1, row.x2, row.y2), w, drawnRect(w, m_window),
                       QLatin1String(row.target))};
    }
    }
}

// The buttons that can be pressed and the tables that rows act on.
QList<QWidget *> TouchTargetsTest::actingWidgets(const QList<Target> &targets) const
{
    QList<QWidget *> acting;
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled() && !button->objectName().isEmpty())
            acting << button;
    }
    for (const Target &target : targets) {
        if (!acting.contains(target.widget))
            acting << target.widget;
    }
    return acting;
}

QStringList TouchTargetsTest::faults(const Target &target, const QList<QWidget *> &acting) const
{
    QStringList out;
    const QString row = target.name + QStringLiteral(" row ") + text(target.hit);
    if (target.drawn.isEmpty())
        return {row + QStringLiteral(": acts on nothing drawn")};
    if (!target.part && !target.hit.contains(target.drawn))
        out << row + QStringLiteral(" misses part of ") + text(target.drawn);
    if (!target.drawn.adjusted(-kReach, -kReach, kReach, kReach).contains(target.hit))
        out << row + QStringLiteral(" reaches more than 10 px beyond ") + text(target.drawn);
    // No screen box or other acting widget lies over the middle of the widget; captions
    // may.
    const QPoint middle = (target.drawn & target.hit).center();
    if (target.part)
        return out;
    for (QWidget *w = m_window->childAt(middle); w && !isWithin(target.widget, w); w = w->parentWidget()) {
        if (isWithin(w, target.widget))
            break;
        if ((qobject_cast<QGroupBox *>(w) && !kTranslucent.contains(w->objectName())) || acting.contains(w)) {
            out << row + QStringLiteral(" acts on a widget covered by ") + w->objectName();
            break;
        }
    }
    for (QWidget *other : acting) {
        if (isWithin(other, target.widget) || isWithin(target.widget, other))
            continue;
        const QRect overlap = target.hit & drawnRect(other, m_window);
        // A touch there goes to the row that takes it first.
        if (target.taken.contains(overlap))
            continue;
        if (overlap.isEmpty())
            continue;
        const int step = std::max(1, std::max(overlap.width(), overlap.height()) / 40);
        for (int y = overlap.top(); y <= overlap.bottom(); y += step) {
            for (int x = overlap.left(); x <= overlap.right(); x += step) {
                if (isWithin(m_window->childAt(x, y), other)) {
                    out << row + QStringLiteral(" covers %1 at %2,%3").arg(other->objectName()).arg(x).arg(y);
                    x = overlap.right() + 1;
                    y = overlap.bottom() + 1;
                }
            }
        }
    }
    return out;
}

// A touch on a table picks the row drawn under the finger, up to the first and the last
// pixel line of each row wholly shown, in each column the table's rows answer in.
void TouchTargetsTest::tableTouchPicksDrawnRow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("column");
    const QStringList telegrams{"=unlock", "on_maintenance_clicked", "on_mvbtelegram_clicked"};
    const QStringList freshness{"=unlock", "on_maintenance_clicked", "on_mvbfreshness_clicked"};
    const QStringList filter = kBrowser + QStringList{"on_mvbvar_filter_clicked", "on_tele_filter_clicked"};
    QTest::newRow("diagnosis records") << kDiagnosisList << "t_diagnosis" << 400 << 0;
    QTest::newRow("telegram monitor") << telegrams << "tmvbtelegram" << 70 << 0;
    QTest::newRow("freshness monitor") << freshness << "tmvbfreshness" << 300 << 0;
    QTest::newRow("browser tick") << kBrowser << "t_mvbvar" << 40 << 0;
    QTest::newRow("browser signal") << kBrowser << "t_mvbvar" << 400 << 1;
    QTest::newRow("telegram filter tick") << filter << "t_MVBfiltertelegram" << 130 << 0;
    QTest::newRow("telegram filter name") << filter << "t_MVBfiltertelegram" << 300 << 1;
}

void TouchTargetsTest::tableTouchPicksDrawnRow()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, table);
    QFETCH(int, x);
    QFETCH(int, column);
    for (const QString &step : steps)
        run(step);
    auto *shown = formWidget<QTableWidget>(m_window, table);
    QVERIFY(shown->isVisible());
    QSignalSpy clicks(shown, &QTableWidget::cellClicked);
    const QWidget *viewport = shown->viewport();
    int rowsTouched = 0;
    for (int row = 0; row < shown->rowCount(); ++row) {
        // The row's edges are read anew before each touch: a touch may scroll the table.
        const auto edges = [&] {
            const int top = shown->rowViewportPosition(row);
            return std::pair(top, top + shown->rowHeight(row) - 1);
        };
        if (shown->isRowHidden(row) || edges().first < 0 || edges().second >= viewport->height())
            continue;
        for (const bool lower : {false, true}) {
            const auto [top, bottom] = edges();
            const QPoint at = viewport->mapTo(m_window, QPoint(0, lower ? bottom : top));
            clicks.clear();
            key_pressure = 0;
            m_window->Touch_Screen_Connect(x, at.y());
            QVERIFY2(clicks.size() == 1 && clicks[0][0].toInt() == row && clicks[0][1].toInt() == column,
                     qPrintable(QStringLiteral("row %1, y %2: %3 clicks, first on row %4")
                                    .arg(row).arg(at.y()).arg(clicks.size())
                                    .arg(clicks.isEmpty() ? -1 : clicks[0][0].toInt())));
        }
        ++rowsTouched;
    }
    QVERIFY2(rowsTouched >= 2, qPrintable(QString::number(rowsTouched)));
}

// A message comes over a page and goes; then a touch on that page's own target acts. A
// target is a button whose click is awaited, or "+box" for a box the touch opens.
void TouchTargetsTest::pageUnderPopupAnswers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("target");
    const QString enter = QStringLiteral("on_enterfault_btn_clicked");
    const QString cleared = QStringLiteral("=number 0");
    const QString fault = QStringLiteral("=number 10101");
    const QString information = QStringLiteral("=number 95");
    const QStringList grid{"on_loco_diag_clicked"};
    const QStringList display{"=unlock", "on_maintenance_clicked"};
    const QStringList browser{"=unlock", "on_maintenance_clicked", "on_mvbvariables_clicked", "=loaded"};
    const QStringList search = browser + QStringList{"on_mvbvar_filter_clicked", "on_signalname_filter_clicked"};
    const QStringList date{"on_process_clicked", "on_setdatetime_clicked"};
    QTest::newRow("grid, Enter") << grid + QStringList{fault, enter} << QPoint(170, 170) << "+t_browseloco";
    // A cell leads to the browser while its sub-system has a fault: the fault's own cell.
    QTest::newRow("grid, number back to 0") << grid + QStringList{fault, cleared} << QPoint(170, 170)
                                            << "+t_browseloco";
    QTest::newRow("DDU display, Enter") << display + QStringList{fault, enter} << QPoint(576, 323) << "off_button";
    QTest::newRow("DDU display, number back to 0") << display + QStringList{information, cleared}
                                                   << QPoint(576, 323) << "off_button";
    QTest::newRow("side menu") << display + QStringList{fault, enter} << QPoint(900, 200) << "mvbtelegram";
    QTest::newRow("diagnosis details") << kDiagnosisList + QStringList{"on_diag_details_clicked", fault, enter}
                                       << QPoint(170, 390) << "diag_detailcause";
    QTest::newRow("browser's Load File") << browser + QStringList{information, cleared} << QPoint(396, 645)
                                         << "mvbvar_loadfile";
    QTest::newRow("search keyboard") << search + QStringList{information, cleared} << QPoint(100, 530)
                                     << "keybutton_A";
    QTest::newRow("a new number while shown") << display + QStringList{information, fault, enter}
                                              << QPoint(576, 323) << "off_button";
    QTest::newRow("fault button reopens") << display + QStringList{fault, enter, "on_fault_button_clicked", enter}
                                          << QPoint(576, 323) << "off_button";
    QTest::newRow("advice page, number back to 0")
        << display + QStringList{fault, "on_driveradvice_clicked", cleared} << QPoint(576, 323) << "off_button";
    QTest::newRow("message box under it") << date + QStringList{"=ok", fault, enter} << QPoint(509, 463) << "ok";
    QTest::newRow("pad under it") << QStringList{"on_maintenance_clicked", fault, enter} << QPoint(397, 308)
                                  << "b_key1";
    // Home shows the full-screen layout over the pop-up: nothing is given back after it.
    QTest::newRow("full-screen home over it")
        << QStringList{"on_screen_toggle_clicked", "on_process_clicked", fault, "=touch 100,30", cleared}
        << QPoint(700, 170) << "+Gsub_system";
}

void TouchTargetsTest::pageUnderPopupAnswers()
{
    QFETCH(QStringList, steps);
    QFETCH(QPoint, at);
    QFETCH(QString, target);
    for (const QString &step : steps)
        run(step);
    QVERIFY(!formWidget(m_window, "Gfault")->isVisible());
    QVERIFY(!formWidget(m_window, "Gfaultdriveradvice")->isVisible());
    ClickRecorder recorder(m_window);
    key_pressure = 0;
    m_window->Touch_Screen_Connect(at.x(), at.y());
    if (target.startsWith('+'))
        QTRY_VERIFY_WITH_TIMEOUT(formWidget(m_window, target.mid(1))->isVisible(), kHangMs);
    else
        QTRY_COMPARE_WITH_TIMEOUT(recorder.clicks, QStringList{target}, kHangMs);
}

// The full-screen home answers on its own sub-system table, which opens the status grid
// over that home; the classic home's areas under it are empty space there.
void TouchTargetsTest::fullScreenHomeTouches_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opensGrid");
    QTest::newRow("sub-system table") << QPoint(700, 170) << true;
    QTest::newRow("its last cell") << QPoint(1015, 220) << true;
    QTest::newRow("lower right panel") << QPoint(500, 650) << false;
    QTest::newRow("classic loco picture's place") << QPoint(80, 645) << false;
}

void TouchTargetsTest::fullScreenHomeTouches()
{
    QFETCH(QPoint, at);
    QFETCH(bool, opensGrid);
    run(QStringLiteral("on_screen_toggle_clicked"));
    screen_id = home_enum;
    m_window->Touch_Screen_Connect(at.x(), at.y());
    QTRY_VERIFY_WITH_TIMEOUT(buttonsDown(m_window).isEmpty(), kHangMs);
    QCOMPARE(key_pressure, opensGrid ? key_pressure_max : 0);
    QCOMPARE(formWidget(m_window, "Gsub_system")->isVisible(), opensGrid);
    // The status grid lies over the full-screen home, not over the classic one.
    QVERIFY(formWidget(m_window, "Gmainwindow_ddu")->isVisible());
    QCOMPARE(m_window->childAt(80, 700), formWidget(m_window, "Gmainwindow_ddu")->childAt(
                                             formWidget(m_window, "Gmainwindow_ddu")->mapFrom(m_window, QPoint(80, 700))));
}

DDU_TEST_MAIN(TouchTargetsTest)
#include "tst_touch_targets.moc"
