// Checks the compiled form against the facts of the screens: objects, classes,
// parents, creation and stacking order, style sheets, captions, focus policies,
// rectangles, the caption pass and the binding of slots by name.
#include "ddu_test_main.h"
#include "form_setup.h"
#include "formfixture.h"
#include "mainwindow.h"
#include "qgauge.h"
#include "ui_mainwindow.h"

#include <QChildEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Turns every caption of the "MainWindow" context into a recognisable translation.
class MarkingTranslator : public QTranslator
{
public:
    // Reporting itself non-empty makes the application consult this translator. For any other
    // context an empty result lets the source text stand.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return {};
        // Example: "cancel " becomes "T:cancel ", so a translated caption can be told apart from
        // an untranslated one.
        return QLatin1String("T:") + QString::fromUtf8(source);
    }
};

// Records the order in which objects are attached to their parents.
class CreationRecorder : public QObject
{
public:
    // Internal helpers of the widgets come and go during the build; QPointer
    // forgets those that are gone.
    QList<QPointer<QObject>> created;
    // Installed on the application, it sees ChildAdded for every object while setUpForm runs.
    // contains keeps each object at its first attachment, so a later reparenting does not move it
    // in the list.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (!created.contains(child))
                created.append(child);
        }
        // Never swallows the event, so the form is built exactly as it would be without the
        // recorder.
        return false;
    }
};

// Text the caption pass writes into an object, or a null string for kinds without one.
QString captionOf(QObject *object)
{
    // QPushButton, QCheckBox and QRadioButton all derive from QAbstractButton, so one branch
    // covers them. For a progress bar the caption is its format string.
    if (auto *w = qobject_cast<QLabel *>(object))
        return w->text();
    if (auto *w = qobject_cast<QAbstractButton *>(object))
        return w->text();
    if (auto *w = qobject_cast<QGroupBox *>(object))
        return w->title();
    if (auto *w = qobject_cast<QProgressBar *>(object))
        return w->format();
    return QString();
}

// Mirrors captionOf, so captionOf returns whatever setCaption wrote. Objects of any other kind are
// left untouched.
void setCaption(QObject *object, const QString &text)
{
    if (auto *w = qobject_cast<QLabel *>(object))
        w->setText(text);
    else if (auto *w = qobject_cast<QAbstractButton *>(object))
        w->setText(text);
    else if (auto *w = qobject_cast<QGroupBox *>(object))
        w->setTitle(text);
    else if (auto *w = qobject_cast<QProgressBar *>(object))
        w->setFormat(text);
}

// Keeps the order of children(), which for sibling widgets is their stacking order, bottom to top.
// Layouts, unnamed objects and helper widgets whose names are not in the form are left out.
QStringList namedWidgetChildren(const QObject *parent, const QSet<QString> &formNames)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (child->isWidgetType() && formNames.contains(child->objectName()))
            names.append(child->objectName());
    }
    return names;
}

} // namespace

// A window with slots named after form widgets, to see the binding by name.
class SlotProbe : public QMainWindow
{
    Q_OBJECT
public:
    // Each bound slot appends one entry, so the list records both which slots fired and in what
    // order.
    QStringList calls;
public slots:
    void on_menu_clicked() { calls << QStringLiteral("menu"); }
    void on_vcucheck1_clicked() { calls << QStringLiteral("vcucheck1"); }
    // The widget is named on_button, so its slot name begins with "on_" twice.
    void on_on_button_clicked() { calls << QStringLiteral("on_button"); }
    // Bound to pressed, not clicked; slotsBoundByName sends a press and a release and expects
    // exactly one entry for it.
    void on_fault_button_pressed() { calls << QStringLiteral("fault_button pressed"); }
    // The recorded text shows that cellClicked's row and column reach the slot.
    void on_t_mdrdetails_cellClicked(int row, int column)
    {
        calls << QStringLiteral("t_mdrdetails %1,%2").arg(row).arg(column);
    }
    // Matches no widget: stays unbound.
    void on_subsys_up_button() { calls << QStringLiteral("subsys_up_button"); }
};

// initTestCase builds one form into m_window and indexes it by name, and most slots read that
// shared form. creationOrder, captionPassSetsTextsOnly, windowName, slotsBoundByName and
// headerButtonsStack each build a fresh form. This keeps their event filters, overwritten captions
// and hidden widgets away from the shared one.
class FormStructureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inventory_data();
    void inventory();
    void everyObjectOnceWithItsClassAndParent();
    void creationOrder();
    void stackingOrder();
    void styleSheets();
    void captions();
    void captionPassSetsTextsOnly();
    void focusPolicies();
    void designRectangles();
    void gaugesFillTheirFrames();
    void tables();
    void lcdNumbers_data();
    void lcdNumbers();
    void windowName();
    void slotsBoundByName();
    void headerButtonsStack_data();
    void headerButtonsStack();
    void scalePictureLiesBelowItsMarks();
    void mainWindowFindsPicturesUnderItsDataRoot();

private:
    // Returns one of the objects stored under the name, or null when the name is absent.
    QObject *object(const QString &name) const { return m_objects.value(name); }
    // Null both when the name is missing and when the object is not a T.
    template<class T> T *widget(const QString &name) const { return qobject_cast<T *>(object(name)); }

    FormFixture m_fixture;
    QMainWindow m_window;
    Ui_MainWindow m_ui;
    // A multi-hash, so a name used twice yields two values instead of the second replacing the
    // first.
    QMultiHash<QString, QObject *> m_objects;  // form objects by name
    // Every fixture row name plus centralWidget; objects named outside this set, such as internal
    // helpers, are ignored by every check.
    QSet<QString> m_formNames;
};

void FormStructureTest::initTestCase()
{
    QString error;
    // On failure the loader's message is shown, naming a file that could not be opened or a
    // malformed row.
    QVERIFY2(m_fixture.load(QStringLiteral(FORM_FIXTURES), &error), qPrintable(error));
    // 834 rows; with centralWidget added below this gives the 835 objects that
    // everyObjectOnceWithItsClassAndParent expects.
    QCOMPARE(m_fixture.rows.size(), 834);
    setUpForm(m_ui, &m_window);
    for (const FormRow &row : m_fixture.rows)
        m_formNames.insert(row.name);
    // centralWidget has no row of its own but is the parent of the top-level form widgets, so it
    // must be found by name.
    m_formNames.insert(QStringLiteral("centralWidget"));
    // findChildren searches recursively, so widgets and layouts at every depth are collected.
    const QList<QObject *> all = m_window.findChildren<QObject *>();
    for (QObject *o : all) {
        if (m_formNames.contains(o->objectName()))
            m_objects.insert(o->objectName(), o);
    }
}

void FormStructureTest::inventory_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");
    const QList<QPair<const char *, int>> kinds = {
        {"QLabel", 341}, {"QPushButton", 230}, {"QGroupBox", 97}, {"QCheckBox", 63},
        {"QTableWidget", 37}, {"QLCDNumber", 22}, {"QRadioButton", 21}, {"QFrame", 11},
        {"QWidget", 3}, {"QListWidget", 3}, {"QVBoxLayout", 2}, {"QGauge", 2},
        {"QScrollBar", 1}, {"QProgressBar", 1}, {"QLineEdit", 1},
    };
    // One data row per class, named after the class.
    for (const auto &[name, count] : kinds)
        QTest::newRow(name) << QString::fromLatin1(name) << count;
}

void FormStructureTest::inventory()
{
    QFETCH(QString, className);
    QFETCH(int, count);
    int found = 0;
    // className() is the most derived class, so a QCheckBox counts only as QCheckBox, never as
    // QAbstractButton. Each comparison adds 1 on a match and 0 otherwise.
    for (QObject *o : std::as_const(m_objects))
        found += className == QLatin1String(o->metaObject()->className());
    QCOMPARE(found, count);
}

void FormStructureTest::everyObjectOnceWithItsClassAndParent()
{
    // 834 rows plus centralWidget; a larger size means some name occurs twice.
    QCOMPARE(m_objects.size(), 835);
    QCOMPARE(m_ui.centralWidget, m_window.centralWidget());
    QStringList wrong;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        const QList<QObject *> found = m_objects.values(row.name);
        if (found.size() != 1) {
            wrong << QStringLiteral("%1 found %2 times").arg(row.name).arg(found.size());
            continue;
        }
        QObject *o = found.first();
        // The static_cast assumes that every non-widget form object is a layout; a layout's parent
        // widget is found through QLayout.
        const QWidget *parent = o->isWidgetType() ? static_cast<QWidget *>(o)->parentWidget()
                                                  : static_cast<QLayout *>(o)->parentWidget();
        if (row.className != QLatin1String(o->metaObject()->className()))
            wrong << row.name + QLatin1String(" is a ") + o->metaObject()->className();
        // A missing parent counts as wrong too.
        if (!parent || parent->objectName() != row.parent)
            wrong << row.name + QLatin1String(" not in ") + row.parent;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

void FormStructureTest::creationOrder()
{
    // The filter is removed right after setUpForm, so only the build's own attachments are
    // recorded.
    CreationRecorder recorder;
    QMainWindow window;
    Ui_MainWindow ui;
    qApp->installEventFilter(&recorder);
    setUpForm(ui, &window);
    qApp->removeEventFilter(&recorder);

    QStringList order;
    for (const QPointer<QObject> &o : std::as_const(recorder.created)) {
        // Skips null pointers left by helpers already destroyed, names outside the form, and
        // centralWidget, which has no row.
        if (o && m_formNames.contains(o->objectName()) && o != ui.centralWidget)
            order << o->objectName();
    }
    QStringList expected;
    for (const FormRow &row : std::as_const(m_fixture.rows))
        expected << row.name;
    // The rows of widgets.tsv are in creation order, so the two lists must match element by
    // element.
    QCOMPARE(order, expected);
}

void FormStructureTest::stackingOrder()
{
    QHash<QString, QStringList> expected;
    for (const auto &[container, children] : std::as_const(m_fixture.stacking))
        expected.insert(container, children);
    // Spot checks that stacking.txt was parsed: 166 children listed for centralWidget, with Gpixy
    // at the bottom.
    QCOMPARE(expected.value(QStringLiteral("centralWidget")).size(), 166);
    QCOMPARE(expected.value(QStringLiteral("centralWidget")).first(), QStringLiteral("Gpixy"));
    // Containers without a list keep their children in creation order.
    QHash<QString, QStringList> creation;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        // Layouts are skipped because namedWidgetChildren lists widgets only.
        if (row.className != QLatin1String("QVBoxLayout"))
            creation[row.parent].append(row.name);
    }
    QStringList wrong;
    for (auto it = creation.cbegin(); it != creation.cend(); ++it) {
        // Uses the creation order as the expectation when stacking.txt has no list for this
        // container.
        const QStringList want = expected.value(it.key(), it.value());
        const QStringList have = namedWidgetChildren(object(it.key()), m_formNames);
        if (have != want)
            wrong << it.key();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QLatin1String("stacking differs in ") + wrong.join(QLatin1String(", "))));
}

void FormStructureTest::styleSheets()
{
    // 170 distinct ids in sheets.txt.
    QCOMPARE(m_fixture.sheets.size(), 170);
    QStringList wrong;
    int styled = 0;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        // Layouts have no style sheet, and the cast leaves them null.
        auto *w = qobject_cast<QWidget *>(object(row.name));
        if (!w)
            continue;
        // Rows without an id are still compared: looking up the empty id gives an empty sheet, so
        // those widgets must carry none.
        styled += !row.styleId.isEmpty();
        const QString want = normalisedSheet(m_fixture.sheets.value(row.styleId));
        if (normalisedSheet(w->styleSheet()) != want)
            wrong << row.name + QLatin1Char('/') + row.styleId;
    }
    // 759 of the widget rows name a sheet.
    QCOMPARE(styled, 759);
    // The window and the central widget have no rows, so their empty sheets are checked
    // separately.
    QVERIFY(normalisedSheet(m_window.styleSheet()).isEmpty());
    QVERIFY(normalisedSheet(m_ui.centralWidget->styleSheet()).isEmpty());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

void FormStructureTest::captions()
{
    QStringList wrong;
    int captioned = 0;
    int empty = 0;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        if (!row.hasCaption)
            continue;
        ++captioned;
        empty += row.caption.isEmpty();
        if (captionOf(object(row.name)) != row.caption)
            wrong << row.name;
    }
    QCOMPARE(captioned, 753);
    // Of the 753 captioned rows, 308 carry an empty caption.
    QCOMPARE(empty, 83 + 128 + 96 + 1);
    QCOMPARE(m_window.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(m_ui.Gdriveradv_right->title(), QStringLiteral("GroupBox"));
    // The trailing space and the line break of the next check must survive loading and unescaping.
    QCOMPARE(m_ui.Cancel_button->text(), QStringLiteral("cancel "));
    QCOMPARE(m_ui.bmvbfreh_reset->text(), QStringLiteral("Reset\nMax"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

// The caption pass runs again at every language switch: it must set every caption
// through the catalogue and leave styles, places and visibility alone.
void FormStructureTest::captionPassSetsTextsOnly()
{
    // Builds its own form because it overwrites the style, place and visibility of every widget.
    QMainWindow window;
    Ui_MainWindow ui;
    setUpForm(ui, &window);
    const QString runTimeSheet = QStringLiteral("background-color: rgb(1, 2, 3);");
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        QObject *o = window.findChild<QObject *>(row.name);
        // setCaption ignores objects of kinds without a caption.
        setCaption(o, QStringLiteral("stale"));
        if (auto *w = qobject_cast<QWidget *>(o)) {
            w->setStyleSheet(runTimeSheet);
            w->move(3, 4);
            // These three values differ from what setUpForm sets. A pass that re-applied styles,
            // geometry or visibility would therefore change them back and be caught below.
            w->setVisible(false);
        }
    }

    MarkingTranslator translator;
    // The marking translator is installed only around this one pass.
    QCoreApplication::installTranslator(&translator);
    retranslateForm(ui, &window);
    QCoreApplication::removeTranslator(&translator);

    QStringList wrong;
    int translated = 0;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        QObject *o = window.findChild<QObject *>(row.name);
        if (row.hasCaption) {
            // Expecting no "T:" for an empty caption means the pass must not look up empty
            // sources, since the marking translator would answer "T:" for them.
            const QString want = row.caption.isEmpty() ? QString() : QLatin1String("T:") + row.caption;
            translated += !row.caption.isEmpty();
            if (captionOf(o) != want)
                wrong << row.name;
        }
        if (auto *w = qobject_cast<QWidget *>(o)) {
            // isHidden, not isVisible: the window is never shown, so isVisible would be false for
            // every widget anyway.
            if (w->styleSheet() != runTimeSheet || w->pos() != QPoint(3, 4) || !w->isHidden())
                wrong << row.name + QLatin1String(" touched");
        }
    }
    // 445 translated captions: the 753 captioned rows less the 308 empty ones.
    QCOMPARE(translated, 231 + 213 + 1);
    // The window title goes through the catalogue as well.
    QCOMPARE(window.windowTitle(), QStringLiteral("T:MainWindow"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

void FormStructureTest::focusPolicies()
{
    QStringList wrong;
    int noFocus = 0;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        auto *w = qobject_cast<QWidget *>(object(row.name));
        if (!w)
            continue;
        noFocus += row.noFocus;
        // Only buttons, item views and line edits must keep some focus when their row has no N
        // flag; labels and frames may have NoFocus either way.
        const bool interactive = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w)
                                 || qobject_cast<QLineEdit *>(w);
        if (row.noFocus ? w->focusPolicy() != Qt::NoFocus
                        : interactive && w->focusPolicy() == Qt::NoFocus)
            wrong << row.name;
    }
    // 351 widget rows carry the N flag.
    QCOMPARE(noFocus, 351);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    // The ten that keep the toolkit's policy until their screen opens.
    for (const char *name : {"bmvbtele_bottm", "b_dbtousb", "b_details", "b_ddsup", "b_ddsdown", "b_ddsup_top",
                             "b_ddsdown_btm", "t_inching", "t_MVBfiltertelegram", "t_DDStable"})
        QVERIFY2(widget<QWidget>(QLatin1String(name))->focusPolicy() != Qt::NoFocus, name);
}

void FormStructureTest::designRectangles()
{
    QStringList wrong;
    int given = 0;
    for (const FormRow &row : std::as_const(m_fixture.rows)) {
        // Rows with a rectangle are assumed to be widgets, because w is used without a null check.
        if (!row.hasRect)
            continue;
        ++given;
        auto *w = widget<QWidget>(row.name);
        if (w->geometry() != row.rect)
            wrong << row.name;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    // More than 216 rows give a rectangle of their own.
    QVERIFY(given > 114 + 102);
    // The header bar and the two home screens as the driver sees them.
    QCOMPARE(m_ui.home->geometry(), QRect(5, 7, 200, 38));
    QCOMPARE(m_ui.maintenance->geometry(), QRect(825, 7, 194, 38));
    QCOMPARE(m_ui.tebe_img->geometry(), QRect(620, 155, 200, 400));
    QCOMPARE(m_ui.menu_screen->geometry(), QRect(175, 53, 674, 525));
    QCOMPARE(m_ui.Gpixy->geometry(), QRect(420, 710, 61, 51));
    QCOMPARE(m_ui.Gddu_speedometer->geometry(), QRect(482, 177, 539, 293));
    QCOMPARE(m_ui.lddu_loco_type->geometry(), QRect(40, 115, 67, 17));
    // driveradvice keeps an all-zero rectangle.
    QCOMPARE(m_ui.driveradvice->geometry(), QRect(0, 0, 0, 0));
}

void FormStructureTest::gaugesFillTheirFrames()
{
    const QList<QPair<QGauge *, QWidget *>> gauges = {
        {m_ui.gaugeWidget_4, m_ui.layoutWidget}, {m_ui.gaugeddu_speedo, m_ui.layoutWidget_2}};
    for (const auto &[gauge, frame] : gauges) {
        // Runs the pending layout now, so the gauge's geometry reflects its frame before the
        // comparison.
        frame->layout()->activate();
        // With zero margins, checked below, the gauge covers the whole frame starting at its
        // top-left corner.
        QCOMPARE(gauge->geometry(), QRect(QPoint(0, 0), frame->size()));
        QCOMPARE(gauge->font().family(), QStringLiteral("Ubuntu"));
        QCOMPARE(gauge->font().pointSize(), 5);
        QCOMPARE(frame->layout()->spacing(), 6);
        QCOMPARE(frame->layout()->contentsMargins(), QMargins());
    }
    QCOMPARE(m_ui.layoutWidget->size(), QSize(371, 411));
    QCOMPARE(m_ui.layoutWidget_2->size(), QSize(421, 271));
}

void FormStructureTest::tables()
{
    // Found through the window itself rather than m_objects; 37 agrees with the inventory.
    const QList<QTableWidget *> all = m_window.findChildren<QTableWidget *>();
    QCOMPARE(all.size(), 37);
    for (QTableWidget *t : all) {
        // ddu_subsys_table is the only table whose rows and columns the form sets.
        if (t == m_ui.ddu_subsys_table)
            continue;
        QVERIFY2(t->rowCount() == 0 && t->columnCount() == 0, qPrintable(t->objectName()));
    }
    QTableWidget *t = m_ui.ddu_subsys_table;
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->columnCount(), 10);
    QVERIFY(t->horizontalHeader()->isHidden());
    QVERIFY(t->verticalHeader()->isHidden());
    QVERIFY(!t->isCornerButtonEnabled());
    QCOMPARE(t->selectionMode(), QAbstractItemView::NoSelection);
    // The 2 by 10 cells exist, but none holds an item.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 10; ++c)
            QVERIFY(!t->item(r, c));
    // Comparing against a fresh QTableWidget checks that the form leaves the default triggers
    // unchanged.
    QCOMPARE(m_ui.t_MVBfiltertelegram->editTriggers(), QTableWidget().editTriggers());
    QCOMPARE(m_ui.t_mvbvar->editTriggers(), QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    QCOMPARE(m_ui.faultmsg_listwidget->selectionMode(), QAbstractItemView::NoSelection);
}

void FormStructureTest::lcdNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("shown");
    // Each entry gives an object name, its digit count and the integer value the form displays.
    const QList<std::tuple<const char *, int, int>> lcds = {
        {"uprim_val", 2, 0}, {"iprim_val", 3, 8}, {"vbat", 3, 0}, {"power_val", 4, 1254},
        {"freq_val", 2, 52}, {"bp_val", 2, 5}, {"mr_val", 2, 6}, {"lcdtebe_w", 3, 200},
        {"lcdtebe_x", 3, 180}, {"lcdNumber_3", 3, 600}, {"lcdNumber_4", 3, 400},
        {"lcdNumber_6", 3, 200}, {"lcdNumber_5", 1, 0}, {"lcdNumber_8", 3, 200},
        {"lcdNumber_7", 3, 400}, {"lcdNumber_9", 3, 600}, {"lcd_year", 4, 2017},
        {"lcd_sec", 2, 42},
    };
    for (const auto &[name, digits, shown] : lcds)
        QTest::newRow(name) << QString::fromLatin1(name) << digits << shown;
}

void FormStructureTest::lcdNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, digits);
    QFETCH(int, shown);
    auto *lcd = widget<QLCDNumber>(name);
    QVERIFY(lcd);
    QCOMPARE(lcd->digitCount(), digits);
    QCOMPARE(lcd->intValue(), shown);
    QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
    QCOMPARE(lcd->frameShape(), QFrame::NoFrame);
    QVERIFY(lcd->smallDecimalPoint());
}

void FormStructureTest::windowName()
{
    // A window without a name is given "MainWindow" and the design size; the second half shows
    // that a window already named keeps its name.
    QMainWindow unnamed;
    Ui_MainWindow ui1;
    setUpForm(ui1, &unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(unnamed.size(), QSize(1024, 768));

    QMainWindow named;
    named.setObjectName(QStringLiteral("cab"));
    Ui_MainWindow ui2;
    setUpForm(ui2, &named);
    QCOMPARE(named.objectName(), QStringLiteral("cab"));
}

void FormStructureTest::slotsBoundByName()
{
    SlotProbe probe;
    Ui_MainWindow ui;
    setUpForm(ui, &probe);
    ui.menu->click();
    ui.vcucheck1->click();
    ui.on_button->click();
    // Press and release are sent separately; only pressed is bound, so exactly one entry is
    // expected.
    QTest::mousePress(ui.fault_button, Qt::LeftButton);
    QTest::mouseRelease(ui.fault_button, Qt::LeftButton);
    // Emitting the signal directly stands in for a click on a cell.
    emit ui.t_mdrdetails->cellClicked(2, 1);
    // on_subsys_up_button has no signal suffix, so this click must add no entry.
    ui.subsys_up->click();
    QCOMPARE(probe.calls, QStringList({QStringLiteral("menu"), QStringLiteral("vcucheck1"),
                                       QStringLiteral("on_button"), QStringLiteral("fault_button pressed"),
                                       QStringLiteral("t_mdrdetails 2,1")}));
}

void FormStructureTest::headerButtonsStack_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("seen");
    // Each row hides buttons in the header and names the one then found at 900,20. Hiding
    // info_button uncovers maintenance, and hiding maintenance as well uncovers fault_button.
    QTest::newRow("all four") << QStringList() << QStringLiteral("info_button");
    QTest::newRow("no information") << QStringList{QStringLiteral("info_button")} << QStringLiteral("maintenance");
    QTest::newRow("fault only") << QStringList{QStringLiteral("info_button"), QStringLiteral("maintenance")}
                                << QStringLiteral("fault_button");
}

void FormStructureTest::headerButtonsStack()
{
    QFETCH(QStringList, hidden);
    QFETCH(QString, seen);
    QMainWindow window;
    Ui_MainWindow ui;
    setUpForm(ui, &window);
    window.show();
    for (const QString &name : std::as_const(hidden))
        window.findChild<QWidget *>(name)->hide();
    // childAt passes over hidden widgets and returns the topmost visible child under the point.
    const QWidget *top = ui.centralWidget->childAt(900, 20);
    QVERIFY(top);
    QCOMPARE(top->objectName(), seen);
}

void FormStructureTest::scalePictureLiesBelowItsMarks()
{
    // The shared window is shown here and stays shown for any slot that runs later.
    m_window.show();
    for (QWidget *mark : {static_cast<QWidget *>(m_ui.lcdNumber_3), static_cast<QWidget *>(m_ui.lcdNumber_9),
                          static_cast<QWidget *>(m_ui.lcdtebe_w), static_cast<QWidget *>(m_ui.lcdtebe_x),
                          static_cast<QWidget *>(m_ui.tebe_neg1), static_cast<QWidget *>(m_ui.tebe_w_arrow),
                          static_cast<QWidget *>(m_ui.tebe_x_arrow)}) {
        // geometry() is in parent coordinates, so this assumes each mark sits directly in
        // centralWidget. The mark must then be the topmost widget at its own centre, above the
        // scale picture.
        const QPoint centre = mark->geometry().center();
        QCOMPARE(m_ui.centralWidget->childAt(centre), mark);
    }
}

void FormStructureTest::mainWindowFindsPicturesUnderItsDataRoot()
{
    // The data root comes from DDU_HOME and must be set and differ from the fixed path the test
    // rejects.
    const QString dataRoot = qEnvironmentVariable("DDU_HOME");
    QVERIFY2(!dataRoot.isEmpty() && dataRoot != QLatin1String("/home/mox"), "the test runs with its own data root");
    MainWindow window;
    const QList<QCheckBox *> boxes = window.findChildren<QCheckBox *>();
    // 63 check boxes, as in the inventory; each sheet must take its tick picture from under the
    // data root.
    QCOMPARE(boxes.size(), 63);
    for (QCheckBox *box : boxes)
        QVERIFY(box->styleSheet().contains(QStringLiteral("url(") + dataRoot + QStringLiteral("/img/rms/tick.png)")));
    // No sheet in the running window may still name the fixed path.
    for (QWidget *w : window.findChildren<QWidget *>())
        QVERIFY2(!w->styleSheet().contains(QLatin1String("/home/mox/")), qPrintable(w->objectName()));
}

DDU_TEST_MAIN(FormStructureTest)
#include "tst_form_structure.moc"
