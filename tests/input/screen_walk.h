#ifndef SCREEN_WALK_H
#define SCREEN_WALK_H

// Every screen that has touch rows of its own, each reached from a fresh window in both
// home layouts and both languages, by the steps that open it. Shared by the tests that
// check what each screen draws.
#include "input_fixture.h"

#include "fault_globals.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QMutex>
#include <QTableWidget>

#include <utility>

namespace screenwalk {

inline void setFaultNumber(int number)
{
    StoreLock lock;
    MVB_DDU_Fault_No = number;
}

// The records of one processor from the shipped record file, and the variable browser.
inline const QStringList kDiagnosisList = {"on_menu_clicked", "on_diagnosis_clicked", "=check r_flg1",
                                           "on_b_menudiag_ok_clicked"};
inline const QStringList kBrowser = {"=unlock", "on_maintenance_clicked", "on_mvbvariables_clicked",
                                     "=loaded"};

inline const QList<QPair<const char *, QStringList>> kScreens = {
    {"home", {"on_home_clicked"}},
    {"sub-system grid", {"on_loco_diag_clicked"}},
    {"menu", {"on_menu_clicked"}},
    {"menu grid", {"on_menu_clicked", "on_sub_sys_clicked"}},
    {"diagnosis processors", {"on_menu_clicked", "on_diagnosis_clicked"}},
    {"language", {"on_menu_clicked", "on_lang_clicked"}},
    {"process info", {"on_process_clicked"}},
    {"inching", {"on_process_clicked", "on_inching_clicked"}},
    {"date and time", {"on_process_clicked", "on_setdatetime_clicked"}},
    {"message box", {"on_process_clicked", "on_setdatetime_clicked", "=ok"}},
    {"question", {"on_process_clicked", "=yesno"}},
    {"event list", {"on_diagnostic_process_clicked"}},
    {"fault pop-up", {"on_home_clicked", "=fault"}},
    {"driver advice", {"on_home_clicked", "=fault", "on_driveradvice_clicked"}},
    {"security-code pad", {"on_maintenance_clicked"}},
    {"DDU display", {"=unlock", "on_maintenance_clicked"}},
    {"DDU configure", {"=unlock", "on_maintenance_clicked", "on_ddulogging_clicked"}},
    {"settings pad", {"=unlock", "on_maintenance_clicked", "on_ddulogging_clicked", "on_cab_button_clicked"}},
    {"telegram monitor", {"=unlock", "on_maintenance_clicked", "on_mvbtelegram_clicked"}},
    {"freshness monitor", {"=unlock", "on_maintenance_clicked", "on_mvbfreshness_clicked"}},
    {"variable browser", kBrowser},
    {"filter choice", kBrowser + QStringList{"on_mvbvar_filter_clicked"}},
    {"processor filter", kBrowser + QStringList{"on_mvbvar_filter_clicked", "on_proc_filter_clicked"}},
    {"telegram filter", kBrowser + QStringList{"on_mvbvar_filter_clicked", "on_tele_filter_clicked"}},
    {"signal search", kBrowser + QStringList{"on_mvbvar_filter_clicked", "on_signalname_filter_clicked"}},
    {"load file", kBrowser + QStringList{"on_mvbvar_loadfile_clicked"}},
    {"loco I/O", {"=unlock", "on_maintenance_clicked", "on_loco_clicked"}},
    {"diagnosis records", kDiagnosisList},
    {"diagnosis details", kDiagnosisList + QStringList{"on_diag_details_clicked"}},
    {"cab selection", {"=unlock", "on_maintenance_clicked", "on_ddulogging_clicked", "=cab"}},
    {"software update", {"=unlock", "on_maintenance_clicked", "on_ddulogging_clicked", "=update"}},
    {"selected signals", kBrowser + QStringList{"=tick", "on_mvbvar_display_clicked"}},
    {"keyboard at the top", kBrowser + QStringList{"on_mvbvar_filter_clicked", "on_signalname_filter_clicked",
                                                   "keypad_position_clicked"}},
};

// One data row per screen, layout and language, named "<screen>, <layout>, <language>",
// in the column "steps": the language, the layout, then `between` and the screen's steps.
inline void addScreenRows(const QStringList &between = {})
{
    QTest::addColumn<QStringList>("steps");
    const char *const layouts[] = {"classic", "full-screen"};
    const char *const languages[] = {"on_eng_lang_clicked", "on_hin_lang_clicked"};
    for (int layout = 0; layout < 2; ++layout) {
        for (int language = 0; language < 2; ++language) {
            for (const auto &[name, steps] : kScreens) {
                QStringList all{languages[language]};
                if (layout == 1)
                    all << QStringLiteral("on_screen_toggle_clicked");
                QTest::addRow("%s, %s, %s", name, layouts[layout], language ? "Hindi" : "English")
                    << all + between + steps;
            }
        }
    }
}

// Runs one step: a slot of the window by name, or one of the few set-ups starting with
// "=".
inline void runStep(MainWindow *window, const QString &step)
{
    if (step.startsWith(QLatin1String("=number "))) {
        setFaultNumber(step.mid(8).toInt());
        window->guiupdate_fun();
    } else if (step.startsWith(QLatin1String("=touch "))) {
        const QStringList xy = step.mid(7).split(',');
        key_pressure = 0;
        window->Touch_Screen_Connect(xy[0].toInt(), xy[1].toInt());
        QTRY_VERIFY_WITH_TIMEOUT(buttonsDown(window).isEmpty(), kHangMs); // the click has landed
    } else if (step == QLatin1String("=unlock")) {
        DDU_Maintenance_Password_lock = false;
    } else if (step == QLatin1String("=fault")) {
        fault_choice = 1;
        window->fault_update();
    } else if (step == QLatin1String("=yesno")) {
        window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    } else if (step == QLatin1String("=loaded")) {
        QTRY_VERIFY_WITH_TIMEOUT(!formWidget(window, "Gpassword_blur")->isVisible(), kHangMs);
    } else if (step.startsWith(QLatin1String("=check "))) {
        formWidget<QAbstractButton>(window, step.mid(7))->setChecked(true);
    } else if (step == QLatin1String("=tick")) {
        // The first three signals ticked, as the tick column takes a touch.
        auto *table = formWidget<QTableWidget>(window, "t_mvbvar");
        for (int row = 0; row < 3; ++row) {
            table->item(row, 0)->setCheckState(Qt::Checked);
            Q_EMIT table->cellClicked(row, 0);
        }
    } else if (step == QLatin1String("=cab")) {
        window->DDU_Maintenance_CABDDU();
    } else if (step == QLatin1String("=update")) {
        window->DDU_Maintenance_softupdate();
    } else if (step == QLatin1String("=ok")) {
        window->Dialog_Box(QStringLiteral("Invalid Date"), 1);
    } else {
        QVERIFY2(QMetaObject::invokeMethod(window, qPrintable(step)), qPrintable(step));
    }
}

// What Qt's style-sheet parser complains of while the catcher lives: a sheet it complains
// of is dropped, wholly or in part, and the screen shows some other look. Other messages
// go on to the handler before it. Make it once the test runner has set its own handler.
class SheetComplaints
{
public:
    SheetComplaints() { s_previous = qInstallMessageHandler(&SheetComplaints::handle); }
    ~SheetComplaints() { qInstallMessageHandler(s_previous); }
    SheetComplaints(const SheetComplaints &) = delete;
    SheetComplaints &operator=(const SheetComplaints &) = delete;

    // The complaints since the last call.
    QStringList take()
    {
        QMutexLocker lock(&s_mutex);
        return std::exchange(s_found, {});
    }

private:
    // Any thread.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("QCssParser"))) {
            QMutexLocker lock(&s_mutex);
            s_found << message;
        }
        s_previous(type, context, message);
    }
    inline static QtMessageHandler s_previous = nullptr;
    inline static QMutex s_mutex;
    inline static QStringList s_found;
};

} // namespace screenwalk

#endif // SCREEN_WALK_H
