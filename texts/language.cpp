// Switching the display between English and Hindi: the catalogue, the captions of the
// form, the fonts and rectangles of both home screens' captions, and the redraw of the
// running screen in the new language. GUI thread only.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "data_file.h"
#include "default_var.h"
#include "derive_words.h"
#include "form_setup.h"
#include "fault_globals.h"
#include "home_globals.h"
#include "language.h"
#include "loco_io.h"
#include "mainwindow_globals.h"
#include "picture.h"
#include "pixy.h"
#include "qgauge.h"
#include "settings.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>

int lang_toggle = 0;

namespace {

enum Language { English = 0, Hindi = 1 };

constexpr int kNoStyle = -1;

// Caption styles of the classic home screen, English then Hindi.
enum RmsStyle { RmsCaption, RmsLampCaption, RmsNodeLabel, RmsW, RmsX, RmsStyleCount };
const std::array<std::array<const char *, RmsStyleCount>, 2> kRmsStyles = {{
    {"background-color: rgba(0,0,0,0);font: 19pt Ubuntu;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 18pt Ubuntu;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 19pt Ubuntu;color: rgb(232, 238, 126);",
     "color: rgb(0, 120, 8);font: 18pt Ubuntu;font-weight: bold;",
     "color: rgb(170, 79, 6);font: 18pt Ubuntu;font-weight: bold;"},
    {"background-color: rgba(0,0,0,0);font: 21pt Lohit-Devanagari;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 19pt Lohit-Devanagari;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 21pt Lohit-Devanagari;color: rgb(232, 238, 126);",
     "color: rgb(0, 120, 8);font: 19pt Lohit-Devanagari;font-weight: bold;",
     "color: rgb(170, 79, 6);font: 19pt Lohit-Devanagari;font-weight: bold;"},
}};

// Caption styles of the full-screen home screen, English then Hindi. The emergency
// caption takes the plain caption style in Hindi.
enum DduStyle { DduCaption, DduGaugeCaption, DduNodeLabel, DduW, DduX, DduEmergency, DduStyleCount };
const std::array<std::array<const char *, DduStyleCount>, 2> kDduStyles = {{
    {"background-color: rgba(0,0,0,0);font: 19pt Ubuntu;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 20pt Ubuntu;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 17pt Ubuntu;color: #6666e0;",
     "color: rgb(0, 120, 8);font: 22pt Ubuntu;background-color: rgba(0,0,0,0);",
     "color: rgb(170, 79, 6);font: 22pt Ubuntu;background-color: rgba(0,0,0,0);",
     "background-color: rgba(0,0,0,0);font: 18pt Ubuntu;color: rgb(89,89,89);"},
    {"background-color: rgba(0,0,0,0);font: 21pt Lohit-Devanagari;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 24pt Lohit-Devanagari;color: rgb(89,89,89);",
     "background-color: rgba(0,0,0,0);font: 19pt Lohit-Devanagari;color: #6666e0;",
     "color: rgb(0, 120, 8);font: 22pt Lohit-Devanagari;background-color: rgba(0,0,0,0);",
     "color: rgb(170, 79, 6);font: 22pt Lohit-Devanagari;background-color: rgba(0,0,0,0);",
     "background-color: rgba(0,0,0,0);font: 21pt Lohit-Devanagari;color: rgb(89,89,89);"},
}};

const HeaderStyles kHindiHeaderStyles = {
    QStringLiteral("font: 75 24pt Lohit-Devanagari; background-color: rgb(41, 36, 36); color: rgb(102, 102, 102);border: 2 px groove rgb(102, 102, 102);"),
    QStringLiteral("background-color: rgb(65, 60, 60);color: rgb(122, 122, 122);font: 75 24pt Lohit-Devanagari; border:2px solid rgb(122, 122, 122);"),
    QStringLiteral("border-style:none;background-color: rgb(65, 60, 60);color: rgb(230,172,0);font: 75 24pt Lohit-Devanagari;"),
    QStringLiteral("border-style:none;background-color: rgb(65, 60, 60);color: rgb(230,172,0);font: 75 24pt Lohit-Devanagari; border:2px solid rgb(122, 122, 122);"),
};

// Rectangles in window coordinates: every caption lies on the central widget. The motor
// panel and the earth-fault captions keep the form's places in both languages: they lie
// inside their boxes, where the lower motors would otherwise run off the bottom of the
// screen and "O/C P" would touch its box's border. The Hindi brake
// captions are a few pixels taller than their word's line, so that the vowel signs above
// the headline are not cut.
const CaptionPlace kRmsPlaces[] = {
    {"panto_txt", RmsCaption, {34, 63, 71, 16}, RmsCaption, {43, 58, 71, 30}},
    {"vcb_txt", RmsCaption, {116, 63, 41, 16}, RmsCaption, {112, 58, 61, 30}},
    {"uprim_txt", RmsCaption, {10, 187, 71, 31}, RmsCaption, {20, 190, 71, 30}},
    {"iprim_txt", RmsCaption, {100, 187, 61, 31}, RmsCaption, {100, 190, 71, 30}},
    {"vbat_txt", RmsCaption, {60, 318, 71, 31}, RmsCaption, {65, 322, 71, 30}},
    {"nodeflg1", RmsNodeLabel, {20, 451, 71, 31}, RmsNodeLabel, {10, 451, 81, 31}},
    {"flg1val", kNoStyle, {100, 451, 51, 31}, kNoStyle, {100, 451, 51, 30}},
    {"nodeflg2", RmsNodeLabel, {20, 482, 71, 31}, RmsNodeLabel, {10, 482, 83, 31}},
    {"nodeslg1", RmsNodeLabel, {20, 513, 71, 31}, RmsNodeLabel, {10, 513, 81, 31}},
    {"nodeslg2", RmsNodeLabel, {20, 544, 71, 31}, RmsNodeLabel, {10, 544, 83, 31}},
    {"nodeslv", RmsNodeLabel, {188, 544, 35, 31}, RmsNodeLabel, {188, 544, 35, 31}},
    {"mr_txt", RmsCaption, {925, 53, 41, 31}, RmsCaption, {915, 58, 61, 31}},
    {"bp_demand_txt", RmsCaption, {882, 185, 132, 31}, RmsCaption, {900, 190, 142, 31}},
    {"locobrk_txt", RmsCaption, {883, 370, 110, 20}, RmsCaption, {883, 367, 110, 30}},
    {"autobrk_txt", RmsCaption, {883, 500, 110, 20}, RmsCaption, {883, 495, 110, 31}},
    {"power_txt", RmsCaption, {185, 580, 81, 31}, RmsCaption, {200, 582, 81, 31}},
    {"freq_txt", RmsCaption, {276, 580, 61, 31}, RmsCaption, {262, 582, 71, 31}},
    {"lsdj_txt", RmsLampCaption, {193, 120, 51, 20}, RmsLampCaption, {177, 120, 80, 31}},
    {"lsvw_txt", RmsLampCaption, {274, 120, 71, 20}, RmsLampCaption, {259, 120, 95, 31}},
    {"bpcs_txt", RmsLampCaption, {361, 120, 61, 21}, RmsLampCaption, {360, 120, 73, 31}},
    {"lsp_txt", RmsLampCaption, {453, 120, 51, 20}, RmsLampCaption, {443, 120, 63, 31}},
    {"bppb_txt", RmsLampCaption, {532, 120, 61, 20}, RmsLampCaption, {525, 120, 61, 31}},
    {"lsfi_txt", RmsLampCaption, {622, 120, 61, 20}, RmsLampCaption, {595, 120, 95, 31}},
    {"bpfa_txt", RmsLampCaption, {706, 120, 61, 20}, RmsLampCaption, {700, 120, 71, 31}},
    {"emg_txt", RmsLampCaption, {792, 120, 61, 20}, RmsLampCaption, {788, 120, 61, 31}},
    {"tebe_W", RmsW, {670, 165, 31, 31}, RmsW, {660, 164, 71, 31}},
    {"tebe_X", RmsX, {760, 165, 21, 31}, RmsX, {745, 164, 61, 31}},
    {"tebe_txt", RmsCaption, {680, 552, 111, 21}, RmsCaption, {678, 548, 111, 31}},
    {"flg2val", kNoStyle, {100, 482, 51, 31}, kNoStyle, {100, 482, 51, 31}},
    {"slg1val", kNoStyle, {100, 513, 51, 31}, kNoStyle, {100, 513, 51, 31}},
    {"slg2val", kNoStyle, {100, 544, 51, 31}, kNoStyle, {100, 544, 51, 31}},
    {"slvnodeval", kNoStyle, {250, 544, 51, 31}, kNoStyle, {250, 544, 51, 31}},
    {"oc_primary", kNoStyle, {862, 610, 70, 30}, kNoStyle, {862, 610, 70, 30}},
    {"ef_auxiliary", kNoStyle, {950, 610, 70, 30}, kNoStyle, {950, 610, 70, 30}},
    {"ef_power", kNoStyle, {865, 705, 70, 30}, kNoStyle, {865, 705, 70, 30}},
    {"ef_control", kNoStyle, {950, 705, 70, 30}, kNoStyle, {950, 705, 70, 30}},
    {"loco_inverter1", kNoStyle, {700, 585, 68, 35}, kNoStyle, {700, 585, 68, 35}},
    {"loco_inverter2", kNoStyle, {775, 585, 68, 35}, kNoStyle, {775, 585, 68, 35}},
    {"loco_inverter3", kNoStyle, {700, 678, 68, 35}, kNoStyle, {700, 678, 68, 35}},
    {"loco_inverter4", kNoStyle, {775, 678, 68, 35}, kNoStyle, {775, 678, 68, 35}},
    {"loco_inverter_circle1", kNoStyle, {704, 625, 44, 43}, kNoStyle, {704, 625, 44, 43}},
    {"loco_inverter_circle2", kNoStyle, {751, 625, 44, 43}, kNoStyle, {751, 625, 44, 43}},
    {"loco_inverter_circle3", kNoStyle, {798, 625, 44, 43}, kNoStyle, {798, 625, 44, 43}},
    {"loco_inverter_circle4", kNoStyle, {704, 719, 44, 43}, kNoStyle, {704, 719, 44, 43}},
    {"loco_inverter_circle5", kNoStyle, {751, 719, 44, 43}, kNoStyle, {751, 719, 44, 43}},
    {"loco_inverter_circle6", kNoStyle, {798, 719, 44, 43}, kNoStyle, {798, 719, 44, 43}},
};

// Rectangles in the coordinates of the panel each caption lies in; the Hindi frequency
// caption is taller than its line for the same reason as the brake captions.
const CaptionPlace kDduPlaces[] = {
    {"lddu_ocpri1", kNoStyle, {35, 2, 61, 41}, kNoStyle, {25, 4, 81, 41}},
    {"lddu_ocpri2", kNoStyle, {25, 26, 91, 41}, kNoStyle, {38, 28, 91, 41}},
    {"lddu_efpow1", kNoStyle, {40, 2, 61, 41}, kNoStyle, {32, 4, 81, 41}},
    {"lddu_efpow2", kNoStyle, {30, 26, 81, 41}, kNoStyle, {48, 28, 81, 41}},
    {"lddu_efaux1", kNoStyle, {38, 2, 61, 41}, kNoStyle, {32, 4, 81, 41}},
    {"lddu_efaux2", kNoStyle, {18, 26, 111, 41}, kNoStyle, {30, 28, 111, 41}},
    {"lddu_efcontrl1", kNoStyle, {38, 2, 61, 41}, kNoStyle, {32, 4, 81, 41}},
    {"lddu_efcontrl2", kNoStyle, {20, 26, 101, 41}, kNoStyle, {42, 28, 101, 41}},
    {"lddu_flg1_txt", DduNodeLabel, {15, 4, 71, 31}, DduNodeLabel, {15, 4, 81, 31}},
    {"lddu_flg1_val", kNoStyle, {75, 4, 51, 31}, kNoStyle, {100, 4, 51, 31}},
    {"lddu_flg2_txt", DduNodeLabel, {15, 30, 71, 31}, DduNodeLabel, {15, 30, 81, 31}},
    {"lddu_flg2_val", kNoStyle, {75, 30, 51, 31}, kNoStyle, {100, 30, 51, 31}},
    {"lddu_slg1_txt", DduNodeLabel, {145, 4, 71, 31}, DduNodeLabel, {150, 4, 81, 31}},
    {"lddu_slg1_val", kNoStyle, {205, 4, 71, 31}, kNoStyle, {233, 4, 71, 31}},
    {"lddu_slg2_txt", DduNodeLabel, {145, 30, 71, 31}, DduNodeLabel, {150, 30, 81, 31}},
    {"lddu_slg2_val", kNoStyle, {205, 30, 71, 31}, kNoStyle, {233, 30, 71, 31}},
    {"lddu_alg1_txt", DduNodeLabel, {290, 4, 71, 31}, DduNodeLabel, {290, 4, 81, 31}},
    {"lddu_alg1_val", kNoStyle, {350, 4, 71, 31}, kNoStyle, {360, 4, 71, 31}},
    {"lddu_alg2_txt", DduNodeLabel, {290, 30, 71, 31}, DduNodeLabel, {290, 30, 81, 31}},
    {"lddu_alg2_val", kNoStyle, {350, 30, 71, 31}, kNoStyle, {360, 30, 71, 31}},
    {"lddu_panto_txt", DduCaption, {150, 144, 81, 31}, DduCaption, {168, 144, 81, 31}},
    {"lddu_vcb_txt", DduCaption, {282, 144, 51, 31}, DduCaption, {273, 144, 51, 31}},
    {"lddu_input_txt", DduCaption, {7, 4, 131, 21}, DduCaption, {7, 4, 131, 21}},
    {"lddu_freq_txt", DduCaption, {7, 59, 121, 21}, DduCaption, {7, 56, 121, 27}},
    {"lddu_tebe_txt", DduCaption, {67, 181, 81, 31}, DduCaption, {67, 183, 81, 31}},
    {"lddu_tebeW_txt", DduW, {28, 180, 31, 31}, DduW, {15, 183, 45, 31}},
    {"lddu_tebeX_txt", DduX, {143, 180, 31, 31}, DduX, {141, 183, 41, 31}},
    {"lddu_battery_txt", DduGaugeCaption, {22, 3, 131, 31}, DduGaugeCaption, {47, 6, 131, 31}},
    {"lddu_bc_txt", DduGaugeCaption, {52, 3, 41, 31}, DduGaugeCaption, {46, 6, 41, 31}},
    {"lddu_mr_txt", DduGaugeCaption, {52, 3, 41, 31}, DduGaugeCaption, {40, 3, 65, 31}},
    {"lddu_bp_txt", DduGaugeCaption, {52, 3, 41, 31}, DduGaugeCaption, {48, 6, 41, 31}},
    {"lddu_locobrk_txt", DduCaption, {33, 681, 71, 31}, DduCaption, {40, 682, 71, 31}},
    {"lddu_autobrk_txt", DduCaption, {154, 681, 71, 31}, DduCaption, {160, 682, 71, 31}},
    {"lddu_parkbrk_txt", DduCaption, {259, 681, 111, 31}, DduCaption, {278, 682, 111, 31}},
    {"lddu_emgbrk_txt", DduEmergency, {365, 681, 151, 31}, DduEmergency, {389, 682, 71, 31}},
    {"lddu_antispin_txt", kNoStyle, {22, 585, 111, 31}, kNoStyle, {33, 587, 111, 31}},
    {"lddu_vigilance_txt", kNoStyle, {374, 585, 111, 31}, kNoStyle, {388, 587, 111, 31}},
};

void setHeaderStyles(const HeaderStyles &styles)
{
    Key_menu_Style = styles.menu;
    Key_menu_border_Style = styles.menuBorder;
    key_menu_select_Style = styles.menuSelect;
    key_menu_border_select_Style = styles.menuBorderSelect;
}

} // namespace

CaptionPlaces rmsCaptionPlaces()
{
    return {kRmsPlaces, int(std::size(kRmsPlaces))};
}

CaptionPlaces dduCaptionPlaces()
{
    return {kDduPlaces, int(std::size(kDduPlaces))};
}

void MainWindow::on_eng_lang_clicked()
{
    switchLanguage(English);
}

void MainWindow::on_hin_lang_clicked()
{
    pixy_menu_id_old = 0;
    switchLanguage(Hindi);
}

// A press on a flag selects the language its icon shows; the switch gives both flags the
// icon of the language then offered.
void MainWindow::on_lang_icon_clicked()
{
    if (lang_toggle == 0)
        on_hin_lang_clicked();
    else if (lang_toggle == 1)
        on_eng_lang_clicked();
}

void MainWindow::on_bddu_lang_icon_clicked()
{
    on_lang_icon_clicked();
}

void MainWindow::setLanguageFlags(const QString &picture)
{
    for (QPushButton *flag : {ui->lang_icon, ui->bddu_lang_icon}) {
        flag->setIcon(QIcon(dduPixmap(picture)));
        flag->setIconSize(QSize(58, 53));
    }
}

// Loads the catalogue of `language` into the one translator. A failed load must not
// leave the previous language's texts in force: the translator is taken away and the
// English source texts serve.
bool MainWindow::loadCatalogue(int language)
{
    const QString catalogue = DduSettings::dataPath(
        language == English ? QStringLiteral("lang/zel_english.qm") : QStringLiteral("lang/zel_hindi.qm"));
    if (!DataFile::isReadable(catalogue) || !translator->load(catalogue)) {
        qWarning().noquote() << "Language catalogue not loaded, showing English:" << catalogue;
        QCoreApplication::removeTranslator(translator);
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void MainWindow::switchLanguage(int language)
{
    // The home screens read the store while they are drawn again.
    StoreLock lock;
    // Without its catalogue Hindi would be English words in Hindi fonts and places: the
    // display stays wholly English, captions, looks and places alike, and says why.
    const bool catalogueMissing = !loadCatalogue(language) && language == Hindi;
    if (catalogueMissing)
        language = English;
    DDU_Language_Select = language;
    lang_toggle = language;
    grpbox_setvisible();
    on_home_clicked();
    QCoreApplication::processEvents();
    retranslateForm(*ui, this);
    // The gauges take their caption only when built; the form's text pass does not reach it.
    for (QGauge *gauge : {ui->gaugeWidget_4, ui->gaugeddu_speedo})
        gauge->setLabel(QGauge::tr("SPEED"));
    // The retranslation gives the classic home screen's node and earth-fault labels their
    // form captions ("SLG2" where SLV belongs, none for FLG1 and FLG2); they take their
    // start-up captions again, now in the new language.
    home_label_settext();
    refreshStoreWords();

    Language_Parameter_Reset();
    redrawClearedHomeItems();
    img_load();
    setLanguageFlags(language == English ? Dir_rms_img_HindiIcon : Dir_rms_img_EngIcon);
    ui->menuscreen_header->setStyleSheet(menuTitleStyle(language == English));
    setFreshnessResetStyles(language == English);
    // lbl_style_ddu writes the English header styles and lbl_style_rms those of the
    // language in force, so the one that runs last decides the header buttons' looks.
    if (language == English) {
        lbl_style_rms();
        lbl_style_ddu();
    } else {
        lbl_style_ddu();
        lbl_style_rms();
    }
    if (DDU_Loco_Fault_Present)
        fault_update();
    for (QLabel *line : {ui->line1, ui->line2, ui->line3, ui->line4})
        line->setVisible(language == English);
    // The English lines have no background: Hindi lines left beneath them would show
    // through.
    for (QLabel *line : {ui->line1_hindi, ui->line2_hindi, ui->line3_hindi, ui->line4_hindi})
        line->setVisible(language == Hindi);
    VCU_labelchange();
    if (catalogueMissing)
        Dialog_Box(tr("Language file not found"), 1);
}

void MainWindow::Language_Parameter_Reset()
{
    for (int *copy : {&MVB_DDU_Panto_old, &MVB_DDU_VCB_old, &MVB_DDU_EMG_old, &MVB_DDU_LSDJ_old,
                      &MVB_DDU_LSFI_old, &MVB_DDU_LSP_old, &MVB_DDU_LSVW_old, &MVB_DDU_BPPB_old,
                      &MVB_DDU_BPCS_old, &MVB_DDU_BPFA_old, &MVB_DDU_Loco_Break_old,
                      &MVB_DDU_Auto_Break_old})
        *copy = kHomeCopyStart;
    MVB_DDU_Loco_NO_String_old.clear();
    MVB_DDU_Loco2_NO_String_old.clear();
    MVB_DDU_Loco_ISO_Status_old = kHomeCopyStart;
    MVB_DDU_Cab_Active_old = kHomeCopyStart;
    // The fault number's copy is left alone: the message in force is shown again by the
    // switch itself with its own time, and must not be raised anew, stamped with a new
    // time and logged a second time.
    MVB_DDU_MR_old = kHomeCopyStart;
    // The loco I/O page is drawn afresh at its next opening.
    DDU_Maintenace_Selected_Processor_old = 0;
    DDU_Maintenace_Processor_Slot_old = 0;
}

// The form's retranslation also empties the value and picture labels that carry no
// caption: the brake pipe and effort values, the direction arrows and the line converters.
// Their copies go back to their start values so that the next tick draws them again, and
// the full-screen layout's fixed pictures are loaded again while it is on show.
void MainWindow::redrawClearedHomeItems()
{
    MVB_DDU_BP_Demand_old = 10.0;
    MVB_DDU_BE_Demand_old = -1;
    MVB_DDU_BE_Actual_old = -1;
    for (int *copy : {&MVB_DDU_Direction_old, &MVB_DDU_Direction_2_old,
                      &LineConverter1_status_SLG1_old, &LineConverter2_status_SLG1_old,
                      &LineConverter1_status_SLG2_old, &LineConverter2_status_SLG2_old})
        *copy = kHomeCopyStart;
    if (screen_toggle == 1)
        ddu_load();
}

void MainWindow::applyCaptionPlaces(const CaptionPlace *places, int count, const char *const *styles)
{
    const bool english = DDU_Language_Select == English;
    for (int i = 0; i < count; ++i) {
        const CaptionPlace &place = places[i];
        QWidget *widget = findChild<QWidget *>(QLatin1String(place.widget));
        if (!widget) {
            qWarning("language switch: the form has no widget %s", place.widget);
            continue;
        }
        const int style = english ? place.englishStyle : place.hindiStyle;
        if (style != kNoStyle)
            widget->setStyleSheet(QLatin1String(styles[style]));
        widget->setGeometry(english ? place.english : place.hindi);
    }
}

void MainWindow::lbl_style_rms()
{
    const bool english = DDU_Language_Select == English;
    setHeaderStyles(english ? englishHeaderStyles : kHindiHeaderStyles);
    applyCaptionPlaces(kRmsPlaces, int(std::size(kRmsPlaces)), kRmsStyles[english ? English : Hindi].data());
    Key_Pressed_Function();
}

void MainWindow::lbl_style_ddu()
{
    const bool english = DDU_Language_Select == English;
    setHeaderStyles(englishHeaderStyles);
    applyCaptionPlaces(kDduPlaces, int(std::size(kDduPlaces)), kDduStyles[english ? English : Hindi].data());
}

QString menuTitleStyle(bool english)
{
    return english ? QStringLiteral("font: 75 30pt Serif;color: rgb(170, 79, 6);")
                   : QStringLiteral("font: 36pt Lohit-Devanagari;color: rgb(170, 79, 6);");
}

// "Reset Max" stands on two lines, and two lines of Devanagari stand taller than two of
// Latin letters: in Hindi the caption is set smaller to stay inside its button.
void setFreshnessResetStyles(bool english)
{
    const auto hindi = [](const QString &style) {
        return QString(style).replace(QStringLiteral(" 22pt "), QStringLiteral(" 15pt "));
    };
    Freshness_Reset_Style = english ? Key_menutab_select_Style : hindi(Key_menutab_select_Style);
    Freshness_Reset_Focus_Style = english ? Key_menutab_select_border_Style : hindi(Key_menutab_select_border_Style);
}
