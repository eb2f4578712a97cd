#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "derive_rules.h"
#include "home_globals.h"
#include "home_style.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "shell_globals.h"

#include <QHash>

namespace {

const QSize kLocoIconSize(145, 50);
constexpr int kNoBusData = -1; // a converter state while its port is stale

struct BrakeLook {
    const QString *rmsPicture;
    const QString *dduPicture;
    QRect cylinderRect;     // the text's place from the left, made for the English words
    bool word;              // a word of the language, not the stale marker
    const char *cylinderText;
    const char *cylinderStyle;
};

// By state: released, applied, no bus data.
const BrakeLook kBrakeLooks[] = {
    {&Dir_rms_img_BrakeRelease, &Dir_ddu_img_BrakeRelease, QRect(1, 42, 171, 31), true,
     QT_TRANSLATE_NOOP("MainWindow", "RELEASED"), "color:rgb(0, 120, 8);font: 75 25pt Sans;background-color: rgba(0,0,0,0);"},
    {&Dir_rms_img_BrakeApplied, &Dir_ddu_img_BrakeApplied, QRect(20, 42, 171, 31), true,
     QT_TRANSLATE_NOOP("MainWindow", "APPLIED"), "color:rgb(135, 5, 5);font: 75 25pt Sans;background-color: rgba(0,0,0,0);"},
    {&Dir_rms_img_BrakeNoMVB, &Dir_ddu_img_BrakeNoMVB, QRect(53, 42, 171, 31), false, "--",
     "color: #595959;font: 75 40pt Sans;background-color: rgba(0,0,0,0);"},
};

// The inside of the full-screen brake cylinder's box, on the line of its text. The Hindi
// words are far shorter than the English ones the places above are made for: they are
// centred across the box instead.
const QRect kCylinderLine(1, 42, 131, 31);

bool isState(int value)
{
    return value >= 0 && value <= 2;
}

struct LineConverter {
    const int *value;
    int *copy;
    QLabel *Ui_MainWindow::*widget;
};

const LineConverter kLineConverters[] = {
    {&LineConverter1_status_SLG1, &LineConverter1_status_SLG1_old, &Ui_MainWindow::loco_inverter1},
    {&LineConverter2_status_SLG1, &LineConverter2_status_SLG1_old, &Ui_MainWindow::loco_inverter2},
    {&LineConverter1_status_SLG2, &LineConverter1_status_SLG2_old, &Ui_MainWindow::loco_inverter3},
    {&LineConverter2_status_SLG2, &LineConverter2_status_SLG2_old, &Ui_MainWindow::loco_inverter4},
};

QLabel *Ui_MainWindow::*const kMotorCircles[] = {
    &Ui_MainWindow::loco_inverter_circle1, &Ui_MainWindow::loco_inverter_circle2,
    &Ui_MainWindow::loco_inverter_circle3, &Ui_MainWindow::loco_inverter_circle4,
    &Ui_MainWindow::loco_inverter_circle5, &Ui_MainWindow::loco_inverter_circle6,
};
const QString *const kMotorGreen[] = {&Dir_ddu_img_invCircleGrn1, &Dir_ddu_img_invCircleGrn2,
                                      &Dir_ddu_img_invCircleGrn3, &Dir_ddu_img_invCircleGrn4,
                                      &Dir_ddu_img_invCircleGrn5, &Dir_ddu_img_invCircleGrn6};
const QString *const kMotorRed[] = {&Dir_ddu_img_invCircleRed1, &Dir_ddu_img_invCircleRed2,
                                    &Dir_ddu_img_invCircleRed3, &Dir_ddu_img_invCircleRed4,
                                    &Dir_ddu_img_invCircleRed5, &Dir_ddu_img_invCircleRed6};

// Motor n (0 to 5) from its entry of the motor states: 1 in service, anything else red;
// grey without bus data, since the store gives a stale motor as out of service.
void drawMotor(Ui_MainWindow *ui, int n, bool fresh)
{
    const QString &path = MVB_DDU_MotorMaster_Status[n] == 1 ? *kMotorGreen[n] : *kMotorRed[n];
    home::showPicture(ui->*kMotorCircles[n], fresh ? home::scaledPicture(path, 42, 42)
                                                   : home::greyedPicture(*kMotorGreen[n], 42, 42));
}

struct LocoPicture {
    const QString *rms;
    const QString *ddu;
    int numberX;
};

// The locomotive picture for a sub-system summary (0 normal, 1 something off or faulty,
// 2 no bus data) and class; false for any other summary.
bool locoPicture(int status, const QString &type, LocoPicture &picture)
{
    const bool wag9 = type.contains(QLatin1String("WAG9"));
    const bool threeWheels = wag9 || type.contains(QLatin1String("WAP7"));
    switch (status) {
    case 0:
        picture = wag9 ? LocoPicture{&Dir_rms_img_LOCORMSGreenYellow3W, &Dir_ddu_img_LOCORMSGreenYellow3W, 55}
                  : threeWheels ? LocoPicture{&Dir_rms_img_LOCORMSWhiteRed3W, &Dir_ddu_img_LOCORMSWhiteRed3W, 55}
                                : LocoPicture{&Dir_rms_img_LOCORMSWhiteRed2W, &Dir_ddu_img_LOCORMSWhiteRed2W, 55};
        return true;
    case 1:
        picture = threeWheels ? LocoPicture{&Dir_rms_img_LOCORMSRedRed3W, &Dir_ddu_img_LOCORMSRedRed3W, 55}
                              : LocoPicture{&Dir_rms_img_LOCORMSRedRed2W, &Dir_ddu_img_LOCORMSRedRed2W, 55};
        return true;
    case 2:
        picture = {&Dir_rms_img_LOCOGray, &Dir_ddu_img_LOCOGray, 65};
        return true;
    default:
        return false;
    }
}

// Speed limit of the locomotive class, from the locomotive number.
int speedThreshold(int number)
{
    if (number >= 31001 && number <= 33999)
        return 100;
    if (number >= 30201 && number <= 30999)
        return 130;
    return 140;
}

} // namespace

namespace {

QPixmap greyed(const QPixmap &picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}

struct PictureKey {
    QString path;
    int width;
    int height;
    bool grey;

    bool operator==(const PictureKey &other) const
    {
        return path == other.path && width == other.width && height == other.height && grey == other.grey;
    }
};

size_t qHash(const PictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.width, key.height, key.grey);
}

// The picture at `path` scaled (and greyed) once, then kept. The motors ask for theirs on
// every tick: the key is looked up without building a text of it.
QPixmap keptPicture(const QString &path, int width, int height, bool grey)
{
    static QHash<PictureKey, QPixmap> cache;
    const PictureKey key{path, width, height, grey};
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QPixmap scaled = dduPixmap(path).scaled(width, height, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
    return *cache.insert(key, grey ? greyed(scaled) : scaled);
}

} // namespace

QPixmap home::greyedPicture(const QString &path, int width, int height)
{
    return keptPicture(path, width, height, true);
}

QPixmap home::scaledPicture(const QString &path, int width, int height)
{
    return keptPicture(path, width, height, false);
}

// GUI thread, inside the tick: speed, loco and train brake.
void MainWindow::updateSpeedAndBrakes()
{
    // Without bus data the store gives speed 0: the gauges show the stale marker instead
    // of a confident 0 km/h, and take the speed up again as soon as its port is fresh.
    const bool stale = home::isStale(MVB_DDU_Speed_String);
    const int speed = MVB_DDU_Speed;
    if (!stale && speed != MVB_DDU_Speed_old) {
        ui->gaugeWidget_4->setValue(speed);
        ui->gaugeddu_speedo->setValue(speed);
        MVB_DDU_Speed_old = speed;
    }
    ui->gaugeWidget_4->setStale(stale);
    ui->gaugeddu_speedo->setStale(stale);

    const int loco = MVB_DDU_Loco_Break;
    if (loco != MVB_DDU_Loco_Break_old) {
        MVB_DDU_Loco_Break_old = loco;
        if (isState(loco)) {
            const BrakeLook &look = kBrakeLooks[loco];
            ui->loco_brake->setPixmap(dduPixmap(*look.rmsPicture));
            ui->lddu_locobrk_img->setPixmap(dduPixmap(*look.dduPicture));
            const bool centred = look.word && DDU_Language_Select == 1;
            ui->lddu_bc_val->setGeometry(centred ? kCylinderLine : look.cylinderRect);
            ui->lddu_bc_val->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            ui->lddu_bc_val->setText(tr(look.cylinderText));
            home::setSheet(ui->lddu_bc_val, QLatin1String(look.cylinderStyle));
        }
    }

    const int train = MVB_DDU_Auto_Break;
    if (train != MVB_DDU_Auto_Break_old) {
        MVB_DDU_Auto_Break_old = train;
        if (isState(train)) {
            ui->auto_brake->setPixmap(dduPixmap(*kBrakeLooks[train].rmsPicture));
            ui->lddu_autobrk_img->setPixmap(dduPixmap(*kBrakeLooks[train].dduPicture));
        }
    }
}

// GUI thread, inside the tick: line converters on change, traction motors on every tick.
void MainWindow::updateConverters()
{
    const bool fresh = derive::tractionStatesFresh();
    for (const LineConverter &converter : kLineConverters) {
        const int state = fresh ? *converter.value : kNoBusData;
        if (state == *converter.copy)
            continue;
        *converter.copy = state;
        const QString &path = state == 1 ? Dir_ddu_img_invGrn : Dir_ddu_img_invRed;
        (ui->*converter.widget)->setPixmap(state == kNoBusData ? home::greyedPicture(Dir_ddu_img_invGrn, 68, 35)
                                                               : home::scaledPicture(path, 68, 35));
    }

    // Six motors only while both bogie detections report Co-Co; otherwise the four-motor
    // view, drawn last, is what remains.
    if (CoCo_bogie_chasis == 1 || CoCo_bogie_chasisR == 1) {
        ui->loco_inverter_circle3->show();
        ui->loco_inverter_circle6->show();
        for (int n = 0; n < 6; ++n)
            drawMotor(ui, n, fresh);
    }
    if (CoCo_bogie_chasis == 0 || CoCo_bogie_chasisR == 0) {
        ui->loco_inverter_circle3->hide();
        ui->loco_inverter_circle6->hide();
        for (int n : {0, 1, 3, 4})
            drawMotor(ui, n, fresh);
    }
}

// GUI thread, inside the tick. The second locomotive's arrow follows only while it is
// coupled, and keeps its last arrow when it is uncoupled.
void MainWindow::updateDirections()
{
    const int direction = MVB_DDU_Direction;
    if (direction != MVB_DDU_Direction_old) {
        MVB_DDU_Direction_old = direction;
        if (direction == 0) {
            ui->direction->hide();
            ui->lddu_loco_dir_img->hide();
        } else if (direction == 1 || direction == 2) {
            const bool forward = direction == 1;
            ui->direction->setPixmap(dduPixmap(forward ? Dir_rms_img_Forward : Dir_rms_img_Reverse));
            ui->lddu_loco_dir_img->setPixmap(dduPixmap(forward ? Dir_ddu_img_Forward : Dir_ddu_img_Reverse));
            ui->direction->show();
            ui->lddu_loco_dir_img->show();
        }
    }

    const int second = MVB_DDU_Direction_2;
    if (multiOpMode_slave1_active == 1 && second != MVB_DDU_Direction_2_old) {
        MVB_DDU_Direction_2_old = second;
        if (second == 0) {
            ui->direction_2->hide();
        } else if (second == 1 || second == 2) {
            ui->direction_2->setPixmap(dduPixmap(second == 1 ? Dir_rms_img_Forward : Dir_rms_img_Reverse));
            ui->direction_2->show();
        }
    }
}

// GUI thread, inside the tick. Compares the number texts with their copies before
// updateIdentity takes them over, so that a new number redraws its picture at once.
void MainWindow::updateLocomotivePictures()
{
    const int status = MVB_DDU_Loco_ISO_Status;
    if (status != MVB_DDU_Loco_ISO_Status_old || MVB_DDU_Loco_NO_String != MVB_DDU_Loco_NO_String_old) {
        LocoPicture picture;
        if (locoPicture(status, MVB_DDU_Loco_Type_String, picture)) {
            ui->loco_diag->setIcon(QIcon(dduPixmap(*picture.rms)));
            ui->loco_diag->setIconSize(kLocoIconSize);
            ui->lddu_loco_img->setPixmap(dduPixmap(*picture.ddu));
            ui->maint_loco_img1->setPixmap(dduPixmap(*picture.rms));
            ui->loco_numb->setGeometry(picture.numberX, 635, 71, 21);
            ui->maint_locono1->setGeometry(60, 38, 75, 20);
        }
        MVB_DDU_Loco_ISO_Status_old = status;
    }

    // The store keeps no class for the second locomotive: it is drawn as the own one's.
    const int status2 = MVB_DDU_Loco_ISO2_Status;
    if ((status2 != MVB_DDU_Loco_ISO2_Status_old || MVB_DDU_Loco2_NO_String != MVB_DDU_Loco2_NO_String_old)
        && multiOpMode_slave1_active == 1) {
        LocoPicture picture;
        if (locoPicture(status2, MVB_DDU_Loco_Type_String, picture)) {
            ui->loco_diag_2->setIcon(QIcon(dduPixmap(*picture.rms)));
            ui->loco_diag_2->setIconSize(kLocoIconSize);
            ui->maint_loco_img2->setPixmap(dduPixmap(*picture.rms));
            ui->loco_numb_2->setGeometry(picture.numberX, 720, 71, 21);
            ui->maint_locono2->setGeometry(215, 38, 75, 20);
        }
        MVB_DDU_Loco_ISO2_Status_old = status2;
    }
}

void MainWindow::updateCab()
{
    const int cab = MVB_DDU_Cab_Active;
    if (cab == MVB_DDU_Cab_Active_old)
        return;
    MVB_DDU_Cab_Active_old = cab;
    // 3: neither cab's port is fresh.
    static const char *const kCabTexts[] = {"", "1", "2", "?"};
    if (cab < 0 || cab > 3)
        return;
    const QString text = QLatin1String(kCabTexts[cab]);
    ui->loco_cabval->setText(text);
    ui->maint_cab1->setText(text);
    ui->lddu_loco_cabval->setText(text);
}

// GUI thread, inside the tick: numbers, class and speed limit, and the second locomotive
// coming and going. One branch per tick: a new own number leaves the second locomotive's
// visibility to the next tick.
void MainWindow::updateIdentity()
{
    QWidget *const secondLoco[] = {ui->loco_diag_2, ui->loco_numb_2, ui->maint_loco_img2,
                                   ui->maint_locono2, ui->slvnodeval, ui->nodeslv};
    if (MVB_DDU_Loco_NO_String != MVB_DDU_Loco_NO_String_old) {
        ui->loco_numb->setText(MVB_DDU_Loco_NO_String);
        ui->maint_locono1->setText(MVB_DDU_Loco_NO_String);
        ui->loco_numb_2->setText(MVB_DDU_Loco2_NO_String);
        ui->maint_locono2->setText(MVB_DDU_Loco2_NO_String);
        MVB_DDU_Loco_NO_String_old = MVB_DDU_Loco_NO_String;
        ui->loco_type->setText(MVB_DDU_Loco_Type_String);
        ui->lddu_loco_type->setText(MVB_DDU_Loco_Type_String);
        // A number that is not one ("????") counts as 0 and gives the general limit.
        const int threshold = speedThreshold(MVB_DDU_Loco_NO_String.toInt());
        ui->gaugeWidget_4->setThreshold(threshold);
        ui->gaugeddu_speedo->setThreshold(threshold);
    } else if (MVB_DDU_Loco2_NO_String != MVB_DDU_Loco2_NO_String_old && multiOpMode_slave1_active == 1) {
        ui->loco_numb_2->setText(MVB_DDU_Loco2_NO_String);
        ui->maint_locono2->setText(MVB_DDU_Loco2_NO_String);
        for (QWidget *widget : secondLoco)
            widget->show();
        MVB_DDU_Loco2_NO_String_old = MVB_DDU_Loco2_NO_String;
        multiOpMode_slave1_active_old = multiOpMode_slave1_active;
    } else if (multiOpMode_slave1_active != multiOpMode_slave1_active_old && multiOpMode_slave1_active == 0) {
        // Emptied so that the next coupling shows the second locomotive even with the
        // same number.
        MVB_DDU_Loco2_NO_String_old.clear();
        multiOpMode_slave1_active_old = 0;
        for (QWidget *widget : secondLoco)
            widget->hide();
    }
}
