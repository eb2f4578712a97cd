// Speed, brakes, converters, motors, direction, locomotive identity, the second
// locomotive, the sub-system grids and the set-up of both home layouts.
#include "running_fixture.h"

#include "ddu_test_main.h"
#include "default_var.h"
#include "home_globals.h"
#include "home_style.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "qgauge.h"
#include "shell_globals.h"

#include <QScopeGuard>
#include <QTableWidget>

#include <array>

namespace {

const QString kUntouchedText = QStringLiteral("untouched");
const QRect kUntouched(1, 1, 1, 1);
const QSize kLocoIcon(145, 50);

// The time the window's clock reads unless a test sets another.
QDateTime fixedTime()
{
    // The clock every tick reads unless a test installs another; footerClock expects exactly this
    // moment, and clocksFollowTheTime puts it back when it is done.
    return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, against one window made in
// initTestCase and kept to the end. Bus values, loco_subsys, screen_toggle and the coupling flag
// left by one test are therefore what the next one starts from, which is why several tests set
// them back before returning.
class RunningIdentityTest : public QObject, public RunningFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Tears down the single window only after every test has run.
    void cleanupTestCase() { destroyWindow(); }

    void startCaptionsAndIcons();
    void framePaintedBehindTheScreens();
    void speedGoesToBothGaugesOnChange();
    // Each _data slot feeds rows to the slot of the same name, which runs once per row.
    void speedLimitByClass_data();
    void speedLimitByClass();
    void locoBrake_data();
    void locoBrake();
    void trainBrake_data();
    void trainBrake();
    void lineConverters_data();
    void lineConverters();
    void tractionMotors_data();
    void tractionMotors();
    void direction_data();
    void direction();
    void locomotivePicture_data();
    void locomotivePicture();
    void activeCab_data();
    void activeCab();
    void footerClock();
    void clocksFollowTheTime_data();
    void clocksFollowTheTime();
    void secondLocomotiveComesAndGoes();
    void secondLocomotiveWaitsForAStillOwnNumber();
    void subsystemGrids_data();
    void subsystemGrids();
    void fullScreenGridShowsTheChosenLocomotive();
    void gridsFollowEveryChange_data();
    void gridsFollowEveryChange();
    void openingTheFullScreenLayout_data();
    void openingTheFullScreenLayout();

private:
    // The speed gauge of the classic layout; dduGauge is the one on the full-screen layout.
    QGauge *rmsGauge() const { return widget<QGauge>("gaugeWidget_4"); }
    QGauge *dduGauge() const { return widget<QGauge>("gaugeddu_speedo"); }
    // Through a value that draws nothing, so that the next value is a change.
    template <typename T>
    void change(T &value, T through, T to)
    {
        // Two stores, each with its own tick. The first tick makes the window see `through`, so
        // `to` is always a change even when it equals what a previous row left. Callers pass 9 or
        // 7, values no row uses as a state. For example, a "released" brake row after another
        // "released" row still goes 0 → 9 → 0.
        store([&] { value = through; });
        tick();
        store([&] { value = to; });
        tick();
    }
};

// Runs once before every other slot; the clock is installed before any tick, so even the first
// clock labels come from fixedTime.
void RunningIdentityTest::initTestCase()
{
    createWindow();
    m_window->setClock(fixedTime);
    // The window starts with every port stale; the converter and motor states written
    // here come with a fresh traction controller port.
    store([] { freshness_3100 = 0; });
}

// Checks captions and pictures as the window sets them up, before any test has fed a value that
// could redraw them.
void RunningIdentityTest::startCaptionsAndIcons()
{
    const QList<QPair<const char *, const char *>> captions = {
        {"nodeslv", "SLV"}, {"nodeflg1", "FLG1"}, {"nodeflg2", "FLG2"}, {"oc_primary", "O/C P"},
        {"ef_auxiliary", "E/F A"}, {"ef_power", "E/F P"}, {"ef_control", "E/F C"},
        {"tebe_txt", "TE/BE(kN)"}, {"bp_demand_txt", "BP DEMAND"}};
    // Each pair is an object name and the caption its label must carry.
    for (const auto &[name, text] : captions)
        QCOMPARE(widget<QLabel>(name)->text(), QLatin1String(text));
    QCOMPARE(widget<QAbstractButton>("process")->text(), QStringLiteral("PROCESS INFO"));
    QCOMPARE(widget<QAbstractButton>("maintenance")->text(), QStringLiteral("MAINTENANCE"));
    // The maintenance button must show the lock picture at 13x17, and the button's own icon size
    // must match that size.
    QVERIFY(buttonShows("maintenance", Dir_rms_img_Lock, QSize(13, 17)));
    QCOMPARE(widget<QAbstractButton>("maintenance")->iconSize(), QSize(13, 17));
    // The home menu button starts hidden on the home screen.
    QVERIFY(!widget("menu_home")->isVisible());
    QVERIFY(labelShows("tebe_img", Dir_rms_img_TEBEMeter));
    QVERIFY(labelShows("tebe_x_arrow", Dir_rms_img_TEBEArrowOrage));
}

// Paints only the window's own background, so the frame drawn behind the two screens can be
// sampled without any child widget over it.
void RunningIdentityTest::framePaintedBehindTheScreens()
{
    // The white fill means a pixel the window leaves unpainted would match neither expected
    // colour. The sample at (500, 300) needs the window to be at least 501x301.
    QImage image(m_window->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The window alone, without the widgets laid over it.
    m_window->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Three points on the frame read #171717, while the point at (500, 300) reads black.
    QCOMPARE(image.pixelColor(0, 0), QColor("#171717"));
    QCOMPARE(image.pixelColor(2, 184), QColor("#171717"));
    QCOMPARE(image.pixelColor(75, 250), QColor("#171717"));
    QCOMPARE(image.pixelColor(500, 300), QColor("#000000"));
}

void RunningIdentityTest::speedGoesToBothGaugesOnChange()
{
    // A fresh speed, as the bus thread publishes it: the value and its text.
    store([] {
        MVB_DDU_Speed = 60;
        MVB_DDU_Speed_String = QStringLiteral("60");
    });
    tick();
    QCOMPARE(rmsGauge()->value(), 60.0);
    QCOMPARE(dduGauge()->value(), 60.0);
    // A value put straight on the gauge, with no new bus speed, is left alone by the next tick. So
    // the window writes the gauge only when the speed changes.
    rmsGauge()->setValue(33);
    tick();
    QCOMPARE(rmsGauge()->value(), 33.0);
    // A new speed overwrites the hand-set 33 on the classic gauge and reaches the other gauge too.
    store([] {
        MVB_DDU_Speed = 61;
        MVB_DDU_Speed_String = QStringLiteral("61");
    });
    tick();
    QCOMPARE(rmsGauge()->value(), 61.0);
    QCOMPARE(dduGauge()->value(), 61.0);
}

void RunningIdentityTest::speedLimitByClass_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<double>("threshold");
    QTest::newRow("31000") << "31000" << 140.0;
    QTest::newRow("31001") << "31001" << 100.0;
    QTest::newRow("33999") << "33999" << 100.0;
    QTest::newRow("34000") << "34000" << 140.0;
    QTest::newRow("30200") << "30200" << 140.0;
    QTest::newRow("30201") << "30201" << 130.0;
    QTest::newRow("30999") << "30999" << 130.0;
    QTest::newRow("no bus data") << "????" << 140.0;
}

void RunningIdentityTest::speedLimitByClass()
{
    QFETCH(QString, number);
    QFETCH(double, threshold);
    // 120 is a threshold no row expects, so a pass shows the tick really wrote the threshold.
    rmsGauge()->setThreshold(120);
    dduGauge()->setThreshold(120);
    store([&] { MVB_DDU_Loco_NO_String = number; MVB_DDU_Loco_Type_String = "WAG9"; });
    // Clearing the window's remembered number outside store makes the number written above count
    // as new on this tick, whatever the previous test left.
    MVB_DDU_Loco_NO_String_old.clear();
    tick();
    QCOMPARE(rmsGauge()->threshold(), threshold);
    QCOMPARE(dduGauge()->threshold(), threshold);
    QCOMPARE(widget<QLabel>("loco_numb")->text(), number);
    QCOMPARE(widget<QLabel>("maint_locono1")->text(), number);
    QCOMPARE(widget<QLabel>("lddu_loco_type")->text(), QStringLiteral("WAG9"));
}

// States 0, 1 and 2 move the cylinder label to x 1, 20 and 53 and change its colour. The no-data
// case also grows the font from 25pt to 40pt and shows "--".
void RunningIdentityTest::locoBrake_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("rms");
    QTest::addColumn<QString>("ddu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("style");
    QTest::newRow("released") << 0 << Dir_rms_img_BrakeRelease << Dir_ddu_img_BrakeRelease << "RELEASED"
                              << QRect(1, 42, 171, 31)
                              << "color:rgb(0, 120, 8);font: 75 25pt Sans;background-color: rgba(0,0,0,0);";
    QTest::newRow("applied") << 1 << Dir_rms_img_BrakeApplied << Dir_ddu_img_BrakeApplied << "APPLIED"
                             << QRect(20, 42, 171, 31)
                             << "color:rgb(135, 5, 5);font: 75 25pt Sans;background-color: rgba(0,0,0,0);";
    QTest::newRow("no bus data") << 2 << Dir_rms_img_BrakeNoMVB << Dir_ddu_img_BrakeNoMVB << "--"
                                 << QRect(53, 42, 171, 31)
                                 << "color: #595959;font: 75 40pt Sans;background-color: rgba(0,0,0,0);";
}

void RunningIdentityTest::locoBrake()
{
    QFETCH(int, state);
    QFETCH(QString, rms);
    QFETCH(QString, ddu);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(QString, style);
    // Passes through 9 so the state counts as a change even when the previous row wrote the same
    // value.
    change(MVB_DDU_Loco_Break, 9, state);
    QVERIFY(labelShows("loco_brake", rms));
    QVERIFY(labelShows("lddu_locobrk_img", ddu));
    // The full-screen brake-cylinder label takes its text, place and style from the same state as
    // the two pictures.
    auto *cylinder = widget<QLabel>("lddu_bc_val");
    QCOMPARE(cylinder->text(), text);
    QCOMPARE(cylinder->geometry(), rect);
    QCOMPARE(cylinder->styleSheet(), style);
}

void RunningIdentityTest::trainBrake_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("rms");
    QTest::addColumn<QString>("ddu");
    // The automatic brake uses the same three states and the same pictures as the locomotive
    // brake.
    QTest::newRow("released") << 0 << Dir_rms_img_BrakeRelease << Dir_ddu_img_BrakeRelease;
    QTest::newRow("applied") << 1 << Dir_rms_img_BrakeApplied << Dir_ddu_img_BrakeApplied;
    QTest::newRow("no bus data") << 2 << Dir_rms_img_BrakeNoMVB << Dir_ddu_img_BrakeNoMVB;
}

void RunningIdentityTest::trainBrake()
{
    QFETCH(int, state);
    QFETCH(QString, rms);
    QFETCH(QString, ddu);
    change(MVB_DDU_Auto_Break, 9, state);
    QVERIFY(labelShows("auto_brake", rms));
    QVERIFY(labelShows("lddu_autobrk_img", ddu));
}

void RunningIdentityTest::lineConverters_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    // Only 1 gives the green picture; 0 and any other value such as 5 give the red one.
    QTest::newRow("in service") << 1 << Dir_ddu_img_invGrn;
    QTest::newRow("off") << 0 << Dir_ddu_img_invRed;
    QTest::newRow("any other value") << 5 << Dir_ddu_img_invRed;
}

void RunningIdentityTest::lineConverters()
{
    QFETCH(int, state);
    QFETCH(QString, picture);
    // The four converter statuses, each driven through 7 so that every row's state is a change.
    // That takes two ticks per value, eight in all.
    int *values[] = {&LineConverter1_status_SLG1, &LineConverter2_status_SLG1,
                     &LineConverter1_status_SLG2, &LineConverter2_status_SLG2};
    for (int k = 0; k < 4; ++k)
        change(*values[k], 7, state);
    // QPixmap has no equality, so the expected picture and each label's pixmap are compared as
    // QImages. The expected picture is scaled to 68x35 with kept aspect and smooth scaling, the
    // same way the labels must be.
    const QPixmap expected = dduPixmap(picture).scaled(68, 35, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Every row gives all four statuses the same state, so these checks do not tell which status
    // drives which label.
    for (const char *name : {"loco_inverter1", "loco_inverter2", "loco_inverter3", "loco_inverter4"})
        QVERIFY2(widget<QLabel>(name)->pixmap().toImage() == expected.toImage(), name);
}

void RunningIdentityTest::tractionMotors_data()
{
    QTest::addColumn<int>("bogie");
    QTest::addColumn<int>("bogieR");
    QTest::addColumn<bool>("sixMotors");
    // Circles 3 and 6 appear only when both detection flags are 1; any other pair leaves four
    // motors.
    QTest::newRow("Co-Co on both") << 1 << 1 << true;
    QTest::newRow("only one detection") << 1 << 0 << false;
    QTest::newRow("only the other detection") << 0 << 1 << false;
    QTest::newRow("none") << 0 << 0 << false;
}

void RunningIdentityTest::tractionMotors()
{
    QFETCH(int, bogie);
    QFETCH(int, bogieR);
    QFETCH(bool, sixMotors);
    // Motor states mixing 1 (green) and 0 (red), so both pictures are checked in one row.
    const int states[6] = {1, 0, 1, 0, 1, 1};
    store([&] {
        CoCo_bogie_chasis = bogie;
        CoCo_bogie_chasisR = bogieR;
        // Fills the first six entries of the motor status array under the same store as the two
        // detection flags.
        std::copy(states, states + 6, MVB_DDU_MotorMaster_Status);
    });
    tick();
    QCOMPARE(widget("loco_inverter_circle3")->isVisible(), sixMotors);
    QCOMPARE(widget("loco_inverter_circle6")->isVisible(), sixMotors);
    const QString *green[] = {&Dir_ddu_img_invCircleGrn1, &Dir_ddu_img_invCircleGrn2, &Dir_ddu_img_invCircleGrn3,
                              &Dir_ddu_img_invCircleGrn4, &Dir_ddu_img_invCircleGrn5, &Dir_ddu_img_invCircleGrn6};
    const QString *red[] = {&Dir_ddu_img_invCircleRed1, &Dir_ddu_img_invCircleRed2, &Dir_ddu_img_invCircleRed3,
                            &Dir_ddu_img_invCircleRed4, &Dir_ddu_img_invCircleRed5, &Dir_ddu_img_invCircleRed6};
    for (int n = 0; n < 6; ++n) {
        // Indices 2 and 5 are circles 3 and 6, which are hidden without six motors, so their
        // pictures are not checked.
        if (!sixMotors && (n == 2 || n == 5))
            continue;
        // State 1 maps to circle n+1's green picture and anything else to its red one, scaled to
        // 42x42 as the labels are.
        const QString &path = states[n] == 1 ? *green[n] : *red[n];
        const QPixmap expected = dduPixmap(path).scaled(42, 42, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString name = QStringLiteral("loco_inverter_circle%1").arg(n + 1);
        QVERIFY2(widget<QLabel>(name)->pixmap().toImage() == expected.toImage(), qPrintable(name));
    }
    // Motors change without a copy: every tick draws them again.
    store([] { MVB_DDU_MotorMaster_Status[0] = 0; });
    tick();
    // Motor 1 turning from 1 to 0 with one tick must give its red picture at 42x42.
    QVERIFY(widget<QLabel>("loco_inverter_circle1")->pixmap().toImage()
            == home::scaledPicture(Dir_ddu_img_invCircleRed1, 42, 42).toImage());
}

void RunningIdentityTest::direction_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("rms");
    QTest::addColumn<QString>("ddu");
    // Direction 0 hides both arrows, so its row needs no picture.
    QTest::newRow("forward") << 1 << Dir_rms_img_Forward << Dir_ddu_img_Forward;
    QTest::newRow("reverse") << 2 << Dir_rms_img_Reverse << Dir_ddu_img_Reverse;
    QTest::newRow("none") << 0 << QString() << QString();
}

void RunningIdentityTest::direction()
{
    QFETCH(int, state);
    QFETCH(QString, rms);
    QFETCH(QString, ddu);
    change(MVB_DDU_Direction, 9, state);
    // isHidden, not isVisible, because isVisible is also false whenever a parent page is not on
    // show. Here only the window's own hide and show are in question.
    QCOMPARE(!widget("direction")->isHidden(), state != 0);
    QCOMPARE(!widget("lddu_loco_dir_img")->isHidden(), state != 0);
    if (state != 0) {
        QVERIFY(labelShows("direction", rms));
        QVERIFY(labelShows("lddu_loco_dir_img", ddu));
    }
}

// Status 0 picks by class: WAG9 is green-yellow 3W, WAP7 white-red 3W, WAP5 and an empty class
// white-red 2W. Status 1 is red-red 3W for WAG9 and WAP7, and 2W with no class. Status 2 is grey
// whatever the class, and moves the number label from x 55 to x 65.
void RunningIdentityTest::locomotivePicture_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("rms");
    QTest::addColumn<QString>("ddu");
    QTest::addColumn<int>("numberX");
    QTest::newRow("WAG9 normal") << 0 << "WAG9" << Dir_rms_img_LOCORMSGreenYellow3W << Dir_ddu_img_LOCORMSGreenYellow3W << 55;
    QTest::newRow("WAP7 normal") << 0 << "WAP7" << Dir_rms_img_LOCORMSWhiteRed3W << Dir_ddu_img_LOCORMSWhiteRed3W << 55;
    QTest::newRow("WAP5 normal") << 0 << "WAP5" << Dir_rms_img_LOCORMSWhiteRed2W << Dir_ddu_img_LOCORMSWhiteRed2W << 55;
    QTest::newRow("no class normal") << 0 << "" << Dir_rms_img_LOCORMSWhiteRed2W << Dir_ddu_img_LOCORMSWhiteRed2W << 55;
    QTest::newRow("WAG9 faulty") << 1 << "WAG9" << Dir_rms_img_LOCORMSRedRed3W << Dir_ddu_img_LOCORMSRedRed3W << 55;
    QTest::newRow("WAP7 faulty") << 1 << "WAP7" << Dir_rms_img_LOCORMSRedRed3W << Dir_ddu_img_LOCORMSRedRed3W << 55;
    QTest::newRow("no class faulty") << 1 << "" << Dir_rms_img_LOCORMSRedRed2W << Dir_ddu_img_LOCORMSRedRed2W << 55;
    QTest::newRow("no bus data") << 2 << "WAG9" << Dir_rms_img_LOCOGray << Dir_ddu_img_LOCOGray << 65;
}

void RunningIdentityTest::locomotivePicture()
{
    QFETCH(int, status);
    QFETCH(QString, type);
    QFETCH(QString, rms);
    QFETCH(QString, ddu);
    QFETCH(int, numberX);
    // The class is written first, then the status goes through 9, so the picture is redrawn with
    // the new class even when the status equals the last row's.
    store([&] { MVB_DDU_Loco_Type_String = type; });
    change(MVB_DDU_Loco_ISO_Status, 9, status);
    QVERIFY(buttonShows("loco_diag", rms, kLocoIcon));
    QCOMPARE(widget<QAbstractButton>("loco_diag")->iconSize(), kLocoIcon);
    QVERIFY(labelShows("lddu_loco_img", ddu));
    QVERIFY(labelShows("maint_loco_img1", rms));
    // Only the classic number label moves with the status; the maintenance number keeps its place.
    QCOMPARE(widget("loco_numb")->geometry(), QRect(numberX, 635, 71, 21));
    QCOMPARE(widget("maint_locono1")->geometry(), QRect(60, 38, 75, 20));
}

void RunningIdentityTest::activeCab_data()
{
    QTest::addColumn<int>("cab");
    QTest::addColumn<QString>("text");
    // 0 empties the labels, 1 and 2 show the cab, 3 shows "?", and an unlisted value such as 8
    // leaves whatever text the labels had.
    QTest::newRow("none") << 0 << "";
    QTest::newRow("cab 1") << 1 << "1";
    QTest::newRow("cab 2") << 2 << "2";
    QTest::newRow("no bus data") << 3 << "?";
    QTest::newRow("other value keeps the text") << 8 << kUntouchedText;
}

void RunningIdentityTest::activeCab()
{
    QFETCH(int, cab);
    QFETCH(QString, text);
    // Puts the marker text in all three labels, so a label the tick leaves alone still reads the
    // marker afterwards.
    for (const char *name : {"loco_cabval", "maint_cab1", "lddu_loco_cabval"})
        widget<QLabel>(name)->setText(kUntouchedText);
    store([&] { MVB_DDU_Cab_Active = cab; });
    // Sets the window's remembered cab to kHomeCopyStart outside store, so each row's cab is
    // weighed against that and not against the previous row's value.
    MVB_DDU_Cab_Active_old = kHomeCopyStart;
    tick();
    for (const char *name : {"loco_cabval", "maint_cab1", "lddu_loco_cabval"})
        QCOMPARE(widget<QLabel>(name)->text(), text);
}

void RunningIdentityTest::footerClock()
{
    // The footer shows the day, the short month name and the four-digit year joined by dashes, and
    // a 24-hour time with seconds, all taken from fixedTime.
    tick();
    QCOMPARE(widget<QLabel>("maint_date")->text(), QStringLiteral("07-Mar-2026"));
    QCOMPARE(widget<QLabel>("maint_time")->text(), QStringLiteral("09:05:03"));
}

// Between two ticks the clock moves a second, moves within one second, moves a whole day, or goes
// back an hour. In the last row it stays put while the labels are emptied. Milliseconds never
// show, so 09:05:03.100 and 09:05:03.900 both read 09:05:03.
void RunningIdentityTest::clocksFollowTheTime_data()
{
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<bool>("emptiedBetween");   // the labels emptied between the two ticks
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    const QDate day(2026, 3, 7);
    QTest::newRow("next second") << QDateTime(day, QTime(9, 5, 3)) << QDateTime(day, QTime(9, 5, 4)) << false
                                 << "07-Mar-2026" << "09:05:04";
    QTest::newRow("same second, later in it")
        << QDateTime(day, QTime(9, 5, 3, 100)) << QDateTime(day, QTime(9, 5, 3, 900)) << false << "07-Mar-2026"
        << "09:05:03";
    QTest::newRow("same time of day, next day") << QDateTime(day, QTime(9, 5, 3)) << QDateTime(day.addDays(1), QTime(9, 5, 3))
                                                << false << "08-Mar-2026" << "09:05:03";
    QTest::newRow("clock set back an hour") << QDateTime(day, QTime(10, 5, 3)) << QDateTime(day, QTime(9, 5, 3)) << false
                                            << "07-Mar-2026" << "09:05:03";
    QTest::newRow("same second, labels emptied meanwhile")
        << QDateTime(day, QTime(9, 5, 3)) << QDateTime(day, QTime(9, 5, 3)) << true << "07-Mar-2026" << "09:05:03";
}

void RunningIdentityTest::clocksFollowTheTime()
{
    QFETCH(QDateTime, before);
    QFETCH(QDateTime, after);
    QFETCH(bool, emptiedBetween);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const char *const clocks[] = {"datetime", "lddu_date", "lddu_time", "maint_date", "maint_time"};
    // The lambda captures `now` by reference, so every tick reads the value it holds at that
    // moment.
    QDateTime now = before;
    m_window->setClock([&now] { return now; });
    // The guard installs fixedTime again even when a QCOMPARE below returns early, so later tests
    // still see the fixed clock.
    const auto backToTheFixedClock = qScopeGuard([this] { m_window->setClock(fixedTime); });
    tick();
    // Emptied labels must be filled again on the next tick even though the second has not changed.
    if (emptiedBetween) {
        for (const char *clock : clocks)
            widget<QLabel>(QLatin1String(clock))->clear();
    }
    now = after;
    tick();
    // The classic label puts the date, then a space, two line breaks and three spaces, then the
    // time.
    QCOMPARE(widget<QLabel>("datetime")->text(), date + QStringLiteral(" \n\n   ") + time);
    // The full-screen date keeps the first seven characters (day, dash, month, dash) and then only
    // the year's last two digits.
    QCOMPARE(widget<QLabel>("lddu_date")->text(), date.left(7) + date.right(2));
    QCOMPARE(widget<QLabel>("lddu_time")->text(), time);
    QCOMPARE(widget<QLabel>("maint_date")->text(), date);
    QCOMPARE(widget<QLabel>("maint_time")->text(), time);
}

void RunningIdentityTest::secondLocomotiveComesAndGoes()
{
    // The six widgets that belong to the second locomotive and follow the coupling flag.
    const char *secondLoco[] = {"loco_diag_2", "loco_numb_2", "maint_loco_img2", "maint_locono2", "slvnodeval", "nodeslv"};
    store([] {
        MVB_DDU_Loco_Type_String = "WAG9";
        MVB_DDU_Loco2_NO_String = "31111";
        MVB_DDU_Loco_ISO2_Status = 1;
        MVB_DDU_Direction_2 = 2;
        multiOpMode_slave1_active = 1;
    });
    tick();
    for (const char *name : secondLoco)
        QVERIFY2(!widget(name)->isHidden(), name);
    QCOMPARE(widget<QLabel>("loco_numb_2")->text(), QStringLiteral("31111"));
    QCOMPARE(widget<QLabel>("maint_locono2")->text(), QStringLiteral("31111"));
    // A status of 1 with class WAG9 gives the red-red 3W picture, the same rule as for the own
    // locomotive.
    QVERIFY(buttonShows("loco_diag_2", Dir_rms_img_LOCORMSRedRed3W, kLocoIcon));
    QCOMPARE(widget("loco_numb_2")->geometry(), QRect(55, 720, 71, 21));
    QVERIFY(!widget("direction_2")->isHidden());
    QVERIFY(labelShows("direction_2", Dir_rms_img_Reverse));

    // Uncoupling hides all six widgets, and direction 0 comes with it.
    store([] { multiOpMode_slave1_active = 0; MVB_DDU_Direction_2 = 0; });
    tick();
    for (const char *name : secondLoco)
        QVERIFY2(widget(name)->isHidden(), name);
    // The arrow keeps what it showed last.
    QVERIFY(!widget("direction_2")->isHidden());

    // Coupled again with the same number: shown again.
    store([] { multiOpMode_slave1_active = 1; });
    // The number has not changed, so it is not new again, and the second locomotive shows on the
    // very next tick.
    tick();
    QVERIFY(!widget("loco_diag_2")->isHidden());
    // Leaves the second locomotive uncoupled for the following tests.
    store([] { multiOpMode_slave1_active = 0; });
    tick();
}

// A new second number keeps the second locomotive hidden on the tick that first sees it. The
// locomotive appears on the next tick, once the number has stayed the same.
void RunningIdentityTest::secondLocomotiveWaitsForAStillOwnNumber()
{
    store([] {
        MVB_DDU_Loco_NO_String = "30555";
        MVB_DDU_Loco2_NO_String = "30556";
        multiOpMode_slave1_active = 1;
    });
    // Forgets the window's remembered second number, so 30556 is new on the next tick.
    MVB_DDU_Loco2_NO_String_old.clear();
    // The own number is already shown on this first tick, while the second locomotive still waits.
    tick();
    QVERIFY(widget("loco_diag_2")->isHidden());
    QCOMPARE(widget<QLabel>("loco_numb")->text(), QStringLiteral("30555"));
    tick();
    QVERIFY(!widget("loco_diag_2")->isHidden());
    store([] { multiOpMode_slave1_active = 0; });
    tick();
}

// The same state colours both grids except priority 2, which is #666600 on the classic grid and
// #e6e600 full-screen. State 1 also greys the classic text. An unknown state such as 9 sets no
// background brush at all.
void RunningIdentityTest::subsystemGrids_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("rmsBackground");
    QTest::addColumn<QString>("rmsText");
    QTest::addColumn<QString>("dduBackground");
    QTest::newRow("in service") << 0 << "#005006" << "#000000" << "#005006";
    QTest::newRow("switched off") << 1 << "#000000" << "#595959" << "#000000";
    QTest::newRow("priority 1") << 2 << "#540404" << "#000000" << "#540404";
    QTest::newRow("priority 2") << 3 << "#666600" << "#000000" << "#e6e600";
    QTest::newRow("no bus data") << 4 << "#3f3f3f" << "#000000" << "#3f3f3f";
    QTest::newRow("unknown") << 9 << "" << "#000000" << "";
}

void RunningIdentityTest::subsystemGrids()
{
    QFETCH(int, state);
    QFETCH(QString, rmsBackground);
    QFETCH(QString, rmsText);
    QFETCH(QString, dduBackground);
    // Every sub-system of the own locomotive takes the row's state.
    store([&] { std::fill(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System), state); });
    // Chooses the own locomotive and draws both grids directly, without waiting for a tick.
    loco_subsys = 1;
    m_window->home_subsys();
    m_window->ddu_home_subsys();
    auto *rms = widget<QTableWidget>("homesub_table");
    auto *ddu = widget<QTableWidget>("ddu_subsys_table");
    QCOMPARE(rms->geometry(), QRect(335, 583, 353, 180));
    QCOMPARE(ddu->geometry(), QRect(2, 2, 540, 110));
    // Classic cells are sampled in the first, a middle and the last row. The full-screen grid is
    // sampled in row 1, whose text stays #a3a3a3 in every state.
    const QList<QPair<int, int>> cells = {{0, 0}, {1, 2}, {3, 4}};
    for (const auto &[row, column] : cells) {
        QTableWidgetItem *item = rms->item(row, column);
        QCOMPARE(item->foreground().color(), QColor(rmsText));
        if (rmsBackground.isEmpty())
            QCOMPARE(item->background().style(), Qt::NoBrush);
        else
            QCOMPARE(item->background().color(), QColor(rmsBackground));
    }
    for (int column : {0, 9}) {
        QTableWidgetItem *item = ddu->item(1, column);
        QCOMPARE(item->foreground().color(), QColor("#a3a3a3"));
        if (dduBackground.isEmpty())
            QCOMPARE(item->background().style(), Qt::NoBrush);
        else
            QCOMPARE(item->background().color(), QColor(dduBackground));
    }
    // The classic grid has five cells per row, so row 1, column 4 is number 10 and row 3, column 4
    // is the "ALL" cell. The full-screen grid has ten per row, so row 0, column 8 is SS09 and row
    // 1, column 9 is SS20.
    QCOMPARE(rms->item(0, 0)->text(), QStringLiteral("01"));
    QCOMPARE(rms->item(1, 4)->text(), QStringLiteral("10"));
    QCOMPARE(rms->item(3, 4)->text(), QStringLiteral("ALL"));
    QCOMPARE(ddu->item(0, 8)->text(), QStringLiteral("SS09"));
    QCOMPARE(ddu->item(1, 9)->text(), QStringLiteral("SS20"));
    QCOMPARE(rms->item(0, 0)->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(rms->item(0, 0)->font().pointSize(), 17);
}

void RunningIdentityTest::fullScreenGridShowsTheChosenLocomotive()
{
    store([] {
        std::fill(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System), 0);
        std::fill(std::begin(MVB_DDU_LOCO2_SUB_System), std::end(MVB_DDU_LOCO2_SUB_System), 2);
    });
    // With the second locomotive chosen and the full-screen layout flagged, the tick draws the
    // full-screen grid from the second locomotive's state 2 (#540404). A direct classic redraw
    // still shows the own locomotive's state 0 (#005006).
    loco_subsys = 2;
    screen_toggle = 1;
    tick();
    QCOMPARE(widget<QTableWidget>("ddu_subsys_table")->item(0, 0)->background().color(), QColor("#540404"));
    m_window->home_subsys();
    QCOMPARE(widget<QTableWidget>("homesub_table")->item(0, 0)->background().color(), QColor("#005006"));
    // Puts back the own locomotive and the classic layout flag for the tests after.
    loco_subsys = 1;
    screen_toggle = 0;
}

void RunningIdentityTest::gridsFollowEveryChange_data()
{
    // Every grid is drawn with the own locomotive's sub-systems in service and the second
    // one's in a priority-2 fault; then sub-system 13 of either may change, and the
    // full-screen grid's choice of locomotive. The grid on show is looked at after the
    // next tick, the other one after the layouts are switched.
    QTest::addColumn<int>("shownLayout");
    QTest::addColumn<int>("chosenBefore");
    QTest::addColumn<int>("chosenAfter");
    QTest::addColumn<int>("ownState");
    QTest::addColumn<int>("secondState");
    QTest::newRow("own fault, classic shown") << 0 << 1 << 1 << 2 << 3;
    QTest::newRow("own fault, full-screen shown") << 1 << 1 << 1 << 2 << 3;
    QTest::newRow("own switched off, full-screen shown") << 1 << 1 << 1 << 1 << 3;
    QTest::newRow("second's fault clears while shown") << 1 << 2 << 2 << 0 << 0;
    QTest::newRow("second's fault clears, classic shown") << 0 << 2 << 2 << 0 << 0;
    QTest::newRow("second changes, own chosen") << 1 << 1 << 1 << 0 << 2;
    QTest::newRow("choice turns to the second, nothing else") << 1 << 1 << 2 << 0 << 3;
    QTest::newRow("choice turns back to the own") << 1 << 2 << 1 << 0 << 3;
    QTest::newRow("choice of no locomotive") << 1 << 1 << 0 << 0 << 3;
}

void RunningIdentityTest::gridsFollowEveryChange()
{
    QFETCH(int, shownLayout);
    QFETCH(int, chosenBefore);
    QFETCH(int, chosenAfter);
    QFETCH(int, ownState);
    QFETCH(int, secondState);
    // The colour tables are indexed by state and hold states 0 to 4 only; every row keeps within
    // them.
    const auto rmsColour = [](int state) {
        return QColor(QLatin1String(std::array{"#005006", "#000000", "#540404", "#666600", "#3f3f3f"}[state]));
    };
    const auto dduColour = [](int state) {
        return QColor(QLatin1String(std::array{"#005006", "#000000", "#540404", "#e6e600", "#3f3f3f"}[state]));
    };
    // screen_toggle is read at call time, so the same check serves whichever layout is on show.
    // The classic grid always follows the own locomotive. The full-screen grid follows the chosen
    // one, and with none chosen its cell has no brush.
    const auto checkShownGrid = [&] {
        if (screen_toggle == 0)
            QCOMPARE(widget<QTableWidget>("homesub_table")->item(2, 2)->background().color(), rmsColour(ownState));
        else if (chosenAfter == 1 || chosenAfter == 2)
            QCOMPARE(widget<QTableWidget>("ddu_subsys_table")->item(1, 2)->background().color(),
                     dduColour(chosenAfter == 1 ? ownState : secondState));
        else
            QCOMPARE(widget<QTableWidget>("ddu_subsys_table")->item(1, 2)->background().style(), Qt::NoBrush);
    };
    // Goes back to the classic layout and the own locomotive even when a check fails part way.
    const auto backToClassicAndOwn = qScopeGuard([this] {
        if (screen_toggle != 0)
            QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked");
        loco_subsys = 1;
    });
    store([] {
        std::fill(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System), 0);
        std::fill(std::begin(MVB_DDU_LOCO2_SUB_System), std::end(MVB_DDU_LOCO2_SUB_System), 3);
    });
    loco_subsys = chosenBefore;
    m_window->home_subsys();
    m_window->ddu_home_subsys();
    // Toggles only when the wanted layout is not already on show, since each call switches the
    // layout.
    if (screen_toggle != shownLayout)
        QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked");
    tick();

    store([&] {
        // Index 12 is sub-system 13: cell (2, 2) on the five-wide classic grid and cell (1, 2) on
        // the ten-wide full-screen grid.
        MVB_DDU_LOCO_SUB_System[12] = ownState;
        MVB_DDU_LOCO2_SUB_System[12] = secondState;
    });
    loco_subsys = chosenAfter;
    tick();
    checkShownGrid();
    // A failing QCOMPARE returns only from the lambda, so the test itself must stop before
    // checking the other layout.
    if (QTest::currentTestFailed())
        return;
    // The hidden grid must have taken the change too; it is checked after the switch and one tick.
    QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked");
    tick();
    checkShownGrid();
}

void RunningIdentityTest::openingTheFullScreenLayout_data()
{
    QTest::addColumn<bool>("fault");
    QTest::addColumn<bool>("info");
    QTest::newRow("no message") << false << false;
    QTest::newRow("fault pending") << true << false;
    QTest::newRow("information pending") << false << true;
}

void RunningIdentityTest::openingTheFullScreenLayout()
{
    QFETCH(bool, fault);
    QFETCH(bool, info);
    // The two message flags are set outside store, before ddu_load reads them.
    DDU_Loco_Fault_Present = fault;
    DDU_Loco_Info_Present = info;
    store([] { MVB_DDU_Direction = 1; });
    tick();
    // Emptying the arrow lets the following checks show whether ddu_load and the next tick draw it
    // again.
    widget<QLabel>("lddu_loco_dir_img")->clear();
    m_window->ddu_load();
    auto *toggle = widget<QAbstractButton>("screen_toggle");
    // The toggle is enabled only while neither a fault nor an information message is pending, and
    // its picture changes to match.
    QCOMPARE(toggle->isEnabled(), !fault && !info);
    QVERIFY(buttonShows("screen_toggle", fault || info ? Dir_ddu_img_Toggle : Dir_ddu_img_ToggleDDU, QSize(190, 35)));
    QCOMPARE(!widget("fault_button")->isHidden(), fault);
    QCOMPARE(!widget("info_button")->isHidden(), info);
    QVERIFY(labelShows("lddu_vcat_arrowimg", Dir_ddu_img_TEBEArrowOrage));
    QVERIFY(labelShows("lddu_ipri_arrowimg", Dir_ddu_img_VCATArrowGreen));
    // The direction arrow is drawn again on the next tick although it did not change.
    tick();
    QVERIFY(labelShows("lddu_loco_dir_img", Dir_ddu_img_Forward));
    // Clears the message flags so later tests open the full-screen layout without pending
    // messages.
    DDU_Loco_Fault_Present = false;
    DDU_Loco_Info_Present = false;
}

DDU_TEST_MAIN(RunningIdentityTest)
#include "tst_running_identity.moc"
