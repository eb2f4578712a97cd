// Every screen that exists, in both languages and both home layouts, with each value of
// the running screens at the widest text its signal can take: nothing drawn is cut,
// clipped, run under a button laid over it or into the text beside it. Screens are
// opened by their openers' names, so a screen whose opener is not there yet is skipped
// and covered once it is. Both home screens and every page of live values that the
// program lists are shown again with every bus word at its ends, so a page added to
// those lists is checked with the widest texts its values can take.
// Each screen is saved under the build tree for a person to look at.
#include "running_fixture.h"
#include "text_fit.h"

#include "bus_shared.h"
#include "ddu_test_main.h"
#include "demonstration_data.h"
#include "fault_globals.h"
#include "lmvf.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "menu_pages.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"
#include "process_info_pages.h"
#include "shell_globals.h"

#include <QDir>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>

namespace {

// One screen: the slots that open it from the home screen, in order. "fault <n>" raises
// message number n on the next tick; "unlock" opens maintenance access.
struct Screen {
    const char *name;
    QStringList steps;
};

const Screen kScreens[] = {
    {"home", {}},
    {"menu", {"on_menu_clicked"}},
    {"sub-system status from the menu", {"on_menu_clicked", "on_sub_sys_clicked"}},
    {"high-voltage circuit", {"on_menu_clicked", "on_hv_circ_clicked"}},
    {"traction converter", {"on_menu_clicked", "on_trac_conv_clicked"}},
    {"auxiliary converter", {"on_menu_clicked", "on_aux_conv_clicked"}},
    {"traction motor", {"on_menu_clicked", "on_trac_moto_clicked"}},
    {"auxiliary system", {"on_menu_clicked", "on_aux_sys_clicked"}},
    {"braking system", {"on_menu_clicked", "on_brak_sys_clicked"}},
    {"energy monitoring", {"on_menu_clicked", "on_ener_moni_clicked"}},
    {"temperatures", {"on_menu_clicked", "on_temp_clicked"}},
    {"pressures", {"on_menu_clicked", "on_pressure_clicked"}},
    {"language", {"on_menu_clicked", "on_lang_clicked"}},
    {"diagnosis records", {"on_menu_clicked", "on_diagnosis_clicked"}},
    {"driver details", {"on_menu_clicked", "on_dr_details_clicked"}},
    {"process information", {"on_process_clicked"}},
    {"nodes", {"on_process_clicked", "on_node_clicked"}},
    {"energy", {"on_process_clicked", "on_energy_clicked"}},
    {"simulation", {"on_process_clicked", "on_simulation_clicked"}},
    {"motor temperatures", {"on_process_clicked", "on_motortemp_clicked"}},
    {"software versions", {"on_process_clicked", "on_software_clicked"}},
    {"inching", {"on_process_clicked", "on_inching_clicked"}},
    {"date and time", {"on_process_clicked", "on_setdatetime_clicked"}},
    {"motor status", {"on_process_clicked", "on_motor_status_clicked"}},
    {"diagnostic events", {"on_diagnostic_process_clicked"}},
    {"sub-system status of the locomotive", {"on_loco_diag_clicked"}},
    {"password pad", {"on_maintenance_clicked"}},
    {"maintenance menu", {"unlock", "on_maintenance_clicked"}},
    {"DDU configure", {"unlock", "on_maintenance_clicked", "on_ddulogging_clicked"}},
    {"DDU display", {"unlock", "on_maintenance_clicked", "on_ddudisplay_clicked"}},
    {"MVB telegrams", {"unlock", "on_maintenance_clicked", "on_mvbtelegram_clicked"}},
    {"MVB freshness", {"unlock", "on_maintenance_clicked", "on_mvbfreshness_clicked"}},
    {"MVB variables", {"unlock", "on_maintenance_clicked", "on_mvbvariables_clicked"}},
    {"loco I/O", {"unlock", "on_maintenance_clicked", "on_loco_clicked"}},
    {"fault pop-up", {"fault 10105"}},
    {"driver advice", {"fault 10105", "on_driveradvice_clicked"}},
    {"information pop-up", {"fault 92"}},
};

enum class Values { Widest, Stale };

// A screen of live values: its group box (none for a home screen: the whole window), the
// home layout it is opened from and the slots that open it there.
struct ValuePage {
    QString name;
    QString groupBox;
    int layout;
    QStringList steps;
};

// Both home screens, the nine data pages of the driver menu and the process-information
// tables, as the program lists them.
QList<ValuePage> valuePages()
{
    QList<ValuePage> pages = {{QStringLiteral("classic home"), {}, 0, {}},
                              {QStringLiteral("full-screen home"), {}, 1, {}}};
    for (const MenuPage &page : menuPages) {
        pages.append({QLatin1String(page.groupBox), QLatin1String(page.groupBox), 0,
                      {QStringLiteral("on_menu_clicked"),
                       QStringLiteral("on_%1_clicked").arg(QLatin1String(driverMenuEntryButtons[page.menuId]))}});
    }
    for (const InfoPage &page : infoPages) {
        for (const ProcessRing &ring : processRings) {
            if (qstrcmp(ring.groupBox, page.groupBox) == 0)
                pages.append({QLatin1String(page.groupBox), QLatin1String(page.groupBox), 0,
                              {QStringLiteral("on_process_clicked"),
                               QStringLiteral("on_%1_clicked").arg(QLatin1String(ring.entries[0]))}});
        }
    }
    return pages;
}

// What the classic home screen's LCD numbers are given at the widest values.
struct LcdText {
    const char *lcd;
    const char *widest;
};
const LcdText kHomeLcds[] = {
    {"uprim_val", "159"}, {"iprim_val", "1999"}, {"vbat", "1600.0"}, {"bp_val", "16.0"},
    {"freq_val", "1600"}, {"power_val", "-160000"}, {"lcdtebe_w", "-800"}, {"lcdtebe_x", "-800"},
};

} // namespace

class ScreenFitTest : public QObject, public RunningFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyScreenFits_data();
    void everyScreenFits();
    void valuePagesFit_data();
    void valuePagesFit();
    void messageBoxesFit_data();
    void messageBoxesFit();

private:
    void setUp(const QString &language, int layout, Values values);
    bool open(const QStringList &steps);
    void goHome();

    QStringList misfits() const;
    void saveScreenshot() const;
    QStringList homeLcdMisfits(Values values) const;

    DemonstrationData m_demo;
};

// The widest text each running-screen value can take: the ends of its bus word's range.
static void publishWidest()
{
    RunningFixture::store([] {
        MVB_DDU_UPRIM = 159;
        MVB_DDU_UPRIM_String = QStringLiteral("159.99");
        MVB_DDU_IPRIM = 1999;
        MVB_DDU_IPRIM_String = QStringLiteral("1999.76");
        MVB_DDU_Battery = 1599;
        MVB_DDU_Battery_String = QStringLiteral("1600.0");
        MVB_DDU_BP_Demand = 16.0;
        MVB_DDU_BP_Pressure_String = QStringLiteral("16.0");
        MVB_DDU_Line_Frequency_INT_String = QStringLiteral("1600");
        MVB_DDU_Input_Power = -160000;
        MVB_DDU_Input_Power_String = QStringLiteral("-160000.00");
        MVB_DDU_BE_Demand = -800;
        MVB_DDU_BE_Demand_String = QStringLiteral("-800");
        MVB_DDU_BE_Actual = -800;
        MVB_DDU_BE_Actual_String = QStringLiteral("-800");
        MVB_DDU_Speed = 180;
        MVB_DDU_Speed_String = QStringLiteral("180");
        for (QString *node : {&MVB_DDU_FLG1_Node_String, &MVB_DDU_FLG2_Node_String, &MVB_DDU_SLG1_Node_String,
                              &MVB_DDU_SLG2_Node_String, &MVB_DDU_ALG1_Node_String, &MVB_DDU_ALG2_Node_String,
                              &MVB_DDU_SLV_Node_String})
            *node = QStringLiteral("????");
        MVB_DDU_Loco_NO_String = QStringLiteral("34123");
        MVB_DDU_Loco_Type_String = QStringLiteral("WAG9");
        MVB_DDU_TM_Speed1_String = QStringLiteral("1599.98");
        multiOpMode_slave1_active = 1;
        CoCo_bogie_chasis = 1;
        CoCo_bogie_chasisR = 1;
    });
}

static void publishStale()
{
    RunningFixture::store([] {
        for (QString *text : {&MVB_DDU_UPRIM_String, &MVB_DDU_IPRIM_String, &MVB_DDU_Battery_String,
                              &MVB_DDU_BP_Pressure_String, &MVB_DDU_Line_Frequency_INT_String,
                              &MVB_DDU_Input_Power_String, &MVB_DDU_BE_Demand_String,
                              &MVB_DDU_BE_Actual_String, &MVB_DDU_Speed_String})
            *text = QStringLiteral("????");
        MVB_DDU_Speed = 0;
        MVB_DDU_MR = 2;
    });
}

// Every port fresh with every word at `word`, decoded and derived as the bus thread
// does: 0xFFFF gives each value its largest text, 0x8000 the most negative one.
static void publishBusWords(UNSIGNED16 word)
{
    lmvf::PortCycle cycle;
    std::fill(&cycle.words[0][0], &cycle.words[0][0] + lmvf::kReads * lmvf::kWords, word);
    std::fill(cycle.age, cycle.age + lmvf::kReads, UNSIGNED16(0));
    cycle.complete = true;
    RunningFixture::store([&cycle] { lmvf().decode(cycle); });
    mvbvaria().updatemvbvariables();
    // The words name no message of either locomotive to pop up over the page.
    RunningFixture::store([] {
        MVB_DDU_Fault_No = 0;
        MVB_DDU_Fault2_No = 0;
    });
}

void ScreenFitTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(SCREEN_FIT_ARTEFACTS)));
    createWindow();
    timer1->stop();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Every other value as the demonstration data has it.
    m_demo.step();
}

void ScreenFitTest::cleanupTestCase()
{
    destroyWindow();
}

QStringList ScreenFitTest::misfits() const
{
    return textfit::misfitsIn(m_window.get(), m_window->centralWidget());
}

// The window as the current row shows it, named after the row.
void ScreenFitTest::saveScreenshot() const
{
    static const QRegularExpression notInName(QStringLiteral("[^A-Za-z0-9]+"));
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(notInName, QStringLiteral("_"));
    const QString path = QStringLiteral(SCREEN_FIT_ARTEFACTS "/") + name + QStringLiteral(".png");
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

// The LCD numbers show what they are given, cut to their digit count; the power value
// must also stay out of the frequency's place beside it.
QStringList ScreenFitTest::homeLcdMisfits(Values values) const
{
    QStringList misfits;
    const bool classic = screen_toggle == 0;
    for (const LcdText &shown : kHomeLcds) {
        if (!classic)
            break;
        const auto *lcd = widget<QLCDNumber>(QLatin1String(shown.lcd));
        const QString text = values == Values::Widest ? QLatin1String(shown.widest) : QStringLiteral("--");
        if (!textfit::lcdHolds(lcd, text))
            misfits << QStringLiteral("%1: \"%2\" on %3 digits").arg(shown.lcd, text).arg(lcd->digitCount());
    }
    for (const char *gauge : {classic ? "gaugeWidget_4" : "gaugeddu_speedo"}) {
        const auto *lcd = widget(QLatin1String(gauge))->findChild<QLCDNumber *>();
        const QString text = values == Values::Widest ? QStringLiteral("180") : QStringLiteral("--");
        if (!textfit::lcdHolds(lcd, text))
            misfits << QStringLiteral("%1: \"%2\" on %3 digits").arg(gauge, text).arg(lcd->digitCount());
    }
    if (classic && widget("power_val")->geometry().intersects(widget("freq_val")->geometry()))
        misfits << QStringLiteral("power_val runs into freq_val");
    return misfits;
}

void ScreenFitTest::goHome()
{
    store([] { MVB_DDU_Fault_No = 0; });
    tick();
    if (widget("Gmessage")->isVisible())
        QMetaObject::invokeMethod(m_window.get(), "on_ok_clicked");
    QMetaObject::invokeMethod(m_window.get(), "on_home_clicked");
}

void ScreenFitTest::setUp(const QString &language, int layout, Values values)
{
    const int wanted = language == QLatin1String("hindi") ? 1 : 0;
    if (DDU_Language_Select != wanted)
        widget<QAbstractButton>(wanted ? QStringLiteral("hin_lang") : QStringLiteral("eng_lang"))->click();
    goHome();
    if (screen_toggle != layout)
        QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked");
    if (values == Values::Widest)
        publishWidest();
    else
        publishStale();
}

bool ScreenFitTest::open(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("fault "))) {
            const int number = step.mid(6).toInt();
            store([number] { MVB_DDU_Fault_No = number; });
            tick();
        } else if (step == QLatin1String("unlock")) {
            DDU_Maintenance_Password_lock = false;
        } else if (!QMetaObject::invokeMethod(m_window.get(), qPrintable(step))) {
            return false;
        }
    }
    return true;
}

void ScreenFitTest::everyScreenFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("values");
    for (const char *language : {"english", "hindi"}) {
        for (int layout : {0, 1}) {
            const char *layoutName = layout == 0 ? "classic" : "full-screen";
            for (const Screen &screen : kScreens) {
                QTest::addRow("%s, %s, %s", language, layoutName, screen.name)
                    << QString::fromLatin1(language) << layout << screen.steps << int(Values::Widest);
            }
            QTest::addRow("%s, %s, home without bus data", language, layoutName)
                << QString::fromLatin1(language) << layout << QStringList() << int(Values::Stale);
        }
    }
}

void ScreenFitTest::everyScreenFits()
{
    QFETCH(QString, language);
    QFETCH(int, layout);
    QFETCH(QStringList, steps);
    QFETCH(int, values);
    setUp(language, layout, Values(values));
    if (!open(steps))
        QSKIP("this screen has no opener yet");
    if (steps.contains(QStringLiteral("on_mvbvariables_clicked")))   // the table shows once loaded
        QTRY_VERIFY_WITH_TIMEOUT(widget("t_mvbvar")->isVisible(), kHangMs);
    tick();
    tick();
    saveScreenshot();
    QStringList found = misfits();
    if (steps.isEmpty())
        found += homeLcdMisfits(Values(values));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n   "))));
}

void ScreenFitTest::valuePagesFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QStringList>("steps");
    const QList<ValuePage> pages = valuePages();
    QVERIFY(pages.size() >= 17);
    for (const char *language : {"english", "hindi"}) {
        for (int word : {0xFFFF, 0x8000}) {
            for (const ValuePage &page : pages) {
                QTest::addRow("%s, words %04x, %s", language, word, qPrintable(page.name))
                    << QString::fromLatin1(language) << word << page.groupBox << page.layout << page.steps;
            }
        }
    }
}

// The arrows of the inching page, and any button a page offers only on the display of
// the active cab, are on show: the display is the active cab's.
void ScreenFitTest::valuePagesFit()
{
    QFETCH(QString, language);
    QFETCH(int, word);
    QFETCH(QString, groupBox);
    QFETCH(int, layout);
    QFETCH(QStringList, steps);
    setUp(language, layout, Values::Widest);
    publishBusWords(UNSIGNED16(word));
    store([] { Selected_CAB_Type = MVB_DDU_Cab_Active; });
    QVERIFY(open(steps));
    tick();
    tick();
    saveScreenshot();
    QVERIFY(!widget("Gmessage")->isVisible() && !widget("Gfault")->isVisible() && !widget("Ginfo")->isVisible());
    QStringList found;
    if (groupBox.isEmpty()) {
        QCOMPARE(screen_toggle, layout);
        found = misfits();
    } else {
        QVERIFY(widget(groupBox)->isVisible());
        found = textfit::misfitsIn(m_window.get(), m_window->centralWidget(), widget(groupBox));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n   "))));
}

void ScreenFitTest::messageBoxesFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("longest error") << "Select ALL/atleast one processor" << 2;
    QTest::newRow("question") << "Do you really want to replace the \n existing signals?" << 3;
    QTest::newRow("language") << "Language file not found" << 1;
}

void ScreenFitTest::messageBoxesFit()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    setUp(QStringLiteral("english"), 0, Values::Widest);
    m_window->Dialog_Box(text, kind);
    const QStringList found = misfits();
    QMetaObject::invokeMethod(m_window.get(), "on_ok_clicked");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n   "))));
}

DDU_TEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
