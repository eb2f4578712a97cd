#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "equipment_settings.h"
#include "password_pad.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QCheckBox>

// One check box of an exclusive choice: the value it stands for and, when the page
// shows it, its place in the panel. A null rectangle: the box is kept hidden unplaced.
struct ChoiceBox {
    const char *name;
    int value;
    QRect rect;
    bool shown;
};

// A group of check boxes acting as one choice of one setting. The boxes are listed in
// the order Submit tests them: the first ticked one gives the value, and reading the
// setting back ticks the first box that carries it.
struct ChoiceGroup {
    const ChoiceBox *boxes;
    int count;
    int (*current)();
    void (*store)(int value);
};

// A configuration panel inside the DDU configure page.
struct ChoicePage {
    const char *panel;
    const char *header;
    QRect headerRect;
    const char *ok;
    QRect okRect;
    const char *cancel;
    QRect cancelRect;
    const ChoiceGroup *groups[3];
};

namespace {

template <std::size_t N>
constexpr ChoiceGroup group(const ChoiceBox (&boxes)[N], int (*current)(), void (*store)(int))
{
    return {boxes, int(N), current, store};
}

const ChoiceBox kVcuBoxes[] = {
    {"vcucheck1", VCU_enum_Default, {470, 10, 115, 35}, true},
    {"vcucheck2", VCU_enum_MOX, {100, 80, 148, 35}, true},
    {"vcucheck3", VCU_enum_ZEL, {100, 150, 148, 35}, true},
    {"vcucheck4", VCU_enum_BHEL, {250, 80, 148, 35}, true},
    {"vcucheck5", VCU_enum_CG, {250, 150, 148, 35}, true},
    {"vcucheck6", VCU_enum_BT, {400, 80, 148, 35}, true},
    {"vcucheck7", VCU_enum_CDAC, {400, 150, 148, 35}, true},
    {"vcucheck8", 7, {}, false},
    {"vcucheck9", 8, {}, false},
    {"vcucheck10", 9, {}, false},
    {"vcucheck11", 10, {}, false},
};
const ChoiceBox kSrBoxes[] = {
    {"srcheck1", SR_enum_Default, {470, 10, 115, 35}, true},
    {"srcheck2", SR_enum_MOX, {100, 80, 148, 35}, true},
    {"srcheck3", SR_enum_ZEL, {100, 150, 148, 35}, true},
    {"srcheck4", SR_enum_BHEL, {250, 80, 148, 35}, true},
    {"srcheck5", SR_enum_CG, {250, 150, 148, 35}, true},
    {"srcheck6", SR_enum_BT, {400, 80, 148, 35}, true},
    {"srcheck12", SR_enum_PR, {400, 150, 161, 35}, true},
    {"srcheck7", SR_enum_PR, {}, false},
    {"srcheck8", 7, {}, false},
    {"srcheck9", 8, {}, false},
    {"srcheck10", 9, {}, false},
    {"srcheck11", 10, {}, false},
};
const ChoiceBox kBurBoxes[] = {
    {"burcheck1", BUR_enum_Default, {470, 10, 115, 35}, true},
    {"burcheck2", BUR_enum_MOX, {100, 80, 148, 35}, true},
    {"burcheck3", BUR_enum_ZEL, {100, 150, 148, 35}, true},
    {"burcheck4", BUR_enum_BHEL, {250, 80, 148, 35}, true},
    {"burcheck5", BUR_enum_CG, {250, 150, 148, 35}, true},
    {"burcheck6", BUR_enum_BT, {400, 80, 148, 35}, true},
    {"burcheck12", BUR_enum_PR, {400, 150, 148, 35}, true},
    {"burcheck7", BUR_enum_PR, {}, false},
    {"burcheck8", 7, {}, false},
    {"burcheck9", 8, {}, false},
    {"burcheck10", 9, {}, false},
    {"burcheck11", 10, {}, false},
};
const ChoiceBox kCabBoxes[] = {
    {"cabcheck3", Cab_enum_NO, {430, 100, 148, 35}, true},
    {"cabcheck1", Cab_enum_1, {50, 100, 148, 35}, true},
    {"cabcheck2", Cab_enum_2, {250, 100, 148, 35}, true},
};
// The display layout and the bus mode share the cab panel, placed but hidden.
const ChoiceBox kScreenBoxes[] = {
    {"DDUcheck1", Screen_enum_DDU, {20, 252, 148, 35}, false},
    {"DDUcheck2", Screen_RMS_Pixy_enum_Enable, {150, 252, 180, 35}, false},
    {"DDUcheck3", Screen_RMS_Pixy_enum_Disable, {370, 252, 215, 35}, false},
};
const ChoiceBox kMvbBoxes[] = {
    {"mvb_EMD_check", MVB_EMD_enum_select, {150, 150, 148, 35}, false},
    {"mvb_ESD_check", MVB_ESD_enum_select, {350, 150, 148, 35}, false},
};

const ChoiceGroup kVcuGroup = group(kVcuBoxes, [] { return Selected_VCU_Type.load(); },
                                    [](int v) { Selected_VCU_Type = v; });
const ChoiceGroup kSrGroup = group(kSrBoxes, [] { return Selected_SR_Type.load(); },
                                   [](int v) { Selected_SR_Type = v; });
const ChoiceGroup kBurGroup = group(kBurBoxes, [] { return Selected_BUR_Type; },
                                    [](int v) { Selected_BUR_Type = v; });
const ChoiceGroup kCabGroup = group(kCabBoxes, [] { return Selected_CAB_Type.load(); },
                                    [](int v) { Selected_CAB_Type = v; });
const ChoiceGroup kScreenGroup = group(kScreenBoxes, [] { return Selected_DDU_Type; },
                                       [](int v) { Selected_DDU_Type = v; });
const ChoiceGroup kMvbGroup = group(kMvbBoxes, [] { return Selected_MVB_Type; },
                                    [](int v) { Selected_MVB_Type = v; });

const ChoiceGroup *const kGroups[] = {&kVcuGroup, &kSrGroup, &kBurGroup, &kCabGroup, &kScreenGroup, &kMvbGroup};

const QRect kPanelRect(100, 139, 600, 350);
const QRect kMakerHeaderRect(170, 5, 260, 40);
const QRect kMakerOkRect(120, 250, 130, 30);
const QRect kMakerCancelRect(320, 250, 130, 30);

const ChoicePage kVcuPage = {"G_vcu", "vcu_header", kMakerHeaderRect, "vcu_ok", kMakerOkRect,
                             "vcu_cancel", kMakerCancelRect, {&kVcuGroup}};
const ChoicePage kSrPage = {"G_sr", "sr_header", kMakerHeaderRect, "sr_ok", kMakerOkRect,
                            "sr_cancel", kMakerCancelRect, {&kSrGroup}};
const ChoicePage kBurPage = {"G_bur", "bur_header", kMakerHeaderRect, "bur_ok", kMakerOkRect,
                             "bur_cancel", kMakerCancelRect, {&kBurGroup}};
const ChoicePage kCabPage = {"G_cab", "cab_header", {170, 23, 260, 40}, "cab_ok", {150, 250, 130, 50},
                             "cab_cancel", {350, 250, 130, 50}, {&kCabGroup, &kScreenGroup, &kMvbGroup}};

// Headings of the hidden rows of the cab panel.
const struct {
    const char *name;
    QRect rect;
} kHiddenCabHeaders[] = {{"DDUcheck_header", {170, 205, 260, 40}}, {"mvb_header", {170, 100, 260, 40}}};

QCheckBox *choiceBox(const QWidget *window, const char *name)
{
    return window->findChild<QCheckBox *>(QLatin1String(name));
}

void place(QWidget *widget, const QRect &rect, bool shown)
{
    if (!rect.isNull())
        widget->setGeometry(rect);
    widget->setVisible(shown);
}

} // namespace

// GUI thread, from form_load: every box of a group acts as one exclusive choice.
void MainWindow::connectChoiceBoxes()
{
    for (const ChoiceGroup *group : kGroups) {
        for (int i = 0; i < group->count; ++i) {
            const char *name = group->boxes[i].name;
            connect(choiceBox(this, name), &QCheckBox::clicked, this,
                    [this, group, name] { pickChoice(*group, name); });
        }
    }
}

// A tick can be moved to another box of the group but not removed.
void MainWindow::pickChoice(const ChoiceGroup &group, const char *box)
{
    for (int i = 0; i < group.count; ++i)
        choiceBox(this, group.boxes[i].name)->setChecked(false);
    choiceBox(this, box)->setChecked(true);
}

// Shows the panel with only the current value ticked: ticks left from an earlier visit
// would otherwise be what Submit stores. The page's own choice is its first group; the
// others are placed, hidden and left unticked, so Submit keeps their settings.
void MainWindow::openChoicePage(const ChoicePage &page)
{
    if (!maintenanceAccessOpen())
        return;
    QWidget *panel = formWidget(page.panel);
    panel->setGeometry(kPanelRect);
    panel->show();
    panel->raise();
    place(formWidget(page.header), page.headerRect, true);
    place(formWidget(page.ok), page.okRect, true);
    place(formWidget(page.cancel), page.cancelRect, true);
    for (const ChoiceGroup *group : page.groups) {
        if (!group)
            continue;
        const bool read = group == page.groups[0];
        const int current = group->current();
        bool ticked = false;
        for (int i = 0; i < group->count; ++i) {
            const ChoiceBox &box = group->boxes[i];
            QCheckBox *check = choiceBox(this, box.name);
            place(check, box.rect, box.shown);
            const bool tick = read && !ticked && box.value == current;
            check->setChecked(tick);
            ticked = ticked || tick;
        }
    }
}

// Stores the value of the first ticked box; none ticked keeps the setting.
void MainWindow::storeChoice(const ChoiceGroup &group)
{
    for (int i = 0; i < group.count; ++i) {
        if (choiceBox(this, group.boxes[i].name)->isChecked()) {
            group.store(group.boxes[i].value);
            return;
        }
    }
}

// The equipment buttons of the DDU configure page ask for the settings code; the pad
// opens the page of its stage on the right one. `screen` 0 keeps the screen number.
void MainWindow::askSettingsCode(int stage, const char *header, int screen)
{
    if (!maintenanceAccessOpen())
        return;
    if (screen != 0) {
        screen_id_old = screen_id;
        screen_id = screen;
    }
    openPasswordPad(stage, QLatin1String(header), kPadPrompt);
}

void MainWindow::on_vcu_button_clicked() { askSettingsCode(PasswordPad_enum_VCU, "VCU", 0); }
void MainWindow::on_sr_button_clicked() { askSettingsCode(PasswordPad_enum_SR, "SR", 0); }
void MainWindow::on_bur_button_clicked() { askSettingsCode(PasswordPad_enum_BUR, "BUR", 0); }
void MainWindow::on_calibrate_button_clicked()
{
    askSettingsCode(PasswordPad_enum_CALIBRATE, "CALIBRATE", calibrate_enum);
}
void MainWindow::on_cab_button_clicked() { askSettingsCode(PasswordPad_enum_DDU, "DDU", dducab_enum); }

void MainWindow::DDU_Maintenance_VCU() { openChoicePage(kVcuPage); }
void MainWindow::DDU_Maintenance_SR() { openChoicePage(kSrPage); }
void MainWindow::DDU_Maintenance_BUR() { openChoicePage(kBurPage); }

void MainWindow::DDU_Maintenance_CABDDU()
{
    if (!maintenanceAccessOpen())
        return;
    screen_id_old = screen_id;
    screen_id = cabselection_enum;
    ui->G_softupdate->hide();
    openChoicePage(kCabPage);
    for (const auto &header : kHiddenCabHeaders)
        place(formWidget(header.name), header.rect, false);
}

// The save pins the makers to 3 again, so the maker chosen here does not outlive it.
void MainWindow::submitMakerPage(const ChoicePage &page)
{
    storeChoice(*page.groups[0]);
    DDUloggin_file();
    formWidget(page.panel)->hide();
}

void MainWindow::on_vcu_ok_clicked()
{
    submitMakerPage(kVcuPage);
    VCU_labelchange();
}

void MainWindow::on_sr_ok_clicked() { submitMakerPage(kSrPage); }
void MainWindow::on_bur_ok_clicked() { submitMakerPage(kBurPage); }
void MainWindow::on_vcu_cancel_clicked() { ui->G_vcu->hide(); }
void MainWindow::on_sr_cancel_clicked() { ui->G_sr->hide(); }
void MainWindow::on_bur_cancel_clicked() { ui->G_bur->hide(); }

// The new cab is in force at once: the bus cycle sends the display telegram on the
// cab's own port from its next cycle.
void MainWindow::on_cab_ok_clicked()
{
    for (const ChoiceGroup *group : kCabPage.groups)
        storeChoice(*group);
    // The home screen takes the touches again and the maintenance access can lock.
    screen_id_old = screen_id;
    screen_id = home_enum;
    on_home_clicked();
    DDU_Config_Setup();
    ui->G_cab->hide();
    // Last, so a failed save's ERROR box stays above the home screen.
    DDUloggin_file();
}

void MainWindow::on_cab_cancel_clicked()
{
    screen_id_old = screen_id;
    screen_id = dduconfigure_enum;
    ui->G_cab->hide();
}

void MainWindow::VCU_labelchange()
{
    const bool bhel = Selected_VCU_Type == VCU_enum_BHEL;
    ui->nodeflg1->setText(bhel ? tr("ICP1") : tr("FLG1"));
    ui->nodeflg2->setText(bhel ? tr("ICP2") : tr("FLG2"));
}
