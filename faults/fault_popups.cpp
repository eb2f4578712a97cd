/*
 * Shows the fault, isolation and information pop-ups for this locomotive and the second one, and
 * lets the driver acknowledge a message and page through its driver advice. Each tick,
 * updateFaultMessages compares the bus message numbers with their copies from the last tick. A
 * changed non-zero fault number fills the message, lays out the pop-up and, above 99, appends the
 * message to the fault log; a number of 0 closes the pop-up. The pop-up and advice page take over
 * screen_id. The page beneath is remembered when they open and given back when they close, unless
 * another screen was opened in the meantime.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "fault.h"
#include "fault_globals.h"
#include "home_globals.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"

namespace {

// The English sheets scope their rules to QListWidget and space the items with a 16 px bottom
// border. The Hindi sheets set the same colours on the widget itself, with no item rule.
const QString kPopupListEnglish = QStringLiteral(
    "QListWidget{background-color: rgb(204, 112, 0);border-color: rgb(204, 112, 0);color: rgb(0, 0, 0);"
    "font: 75 35pt DejaVu Sans;padding-top:10px;}QListWidget::item{border-bottom: 16px solid rgb(204, 112, 0);}");
const QString kPopupListHindi = QStringLiteral(
    "background-color: rgb(204, 112, 0);border-color: rgb(204, 112, 0);color: rgb(0, 0, 0);"
    "font: 75 35pt DejaVu Sans;padding-top:10px;");
const QString kAdviceListEnglish = QStringLiteral(
    "QListWidget{background-color: rgb(204, 112, 0);border-color: rgb(204, 112, 0);color: rgb(0, 0, 0);"
    "font: 75 20pt DejaVu Sans;padding-top:5px;}");
const QString kAdviceListHindi = QStringLiteral(
    "background-color: rgb(204, 112, 0);border-color: rgb(204, 112, 0);color: rgb(0, 0, 0);"
    "font: 75 19pt DejaVu Sans;");

// When screen_toggle is 1 the pop-up is 583 px high instead of 527, at the same (2, 52) origin and
// 1020 px width; fault_screen_design moves its buttons to match.
QRect popupRect() { return screen_toggle == 1 ? QRect(2, 52, 1020, 583) : QRect(2, 52, 1020, 527); }

// The screen numbers of the page the fault pop-up and its advice page lie over, given
// back when they go away before any other screen has been opened: the page shown then
// answers its own touches again. GUI thread only.
int screenUnderPopup = home_enum;
int screenOldUnderPopup = home_enum;

// True while the fault pop-up or its advice page is the current screen.
bool popupHasTheScreen()
{
    return screen_id == gfault_enum || screen_id == driverAdvice_enum;
}

void rememberScreenUnderPopup()
{
    // Opening the advice page from the pop-up, or raising the pop-up again, must not overwrite the
    // remembered page with a pop-up screen number, or closing would leave screen_id on the pop-up.
    if (popupHasTheScreen())
        return;
    screenUnderPopup = screen_id;
    screenOldUnderPopup = screen_id_old;
}

void restoreScreenUnderPopup()
{
    // If the driver opened another screen while the pop-up was up, that screen is kept and the
    // remembered one is dropped.
    if (!popupHasTheScreen())
        return;
    screen_id = screenUnderPopup;
    screen_id_old = screenOldUnderPopup;
}

} // namespace

// GUI thread, inside the tick (store lock held). A new number of this locomotive is
// handled before the second one's; at most one locomotive per tick.
void MainWindow::updateFaultMessages()
{
    // The information number is checked every tick, apart from the fault numbers below: 0 hides
    // the information pop-up and its button, and any other value shows it.
    if (MVB_DDU_Info_No != MVB_DDU_Info_No_old) {
        if (MVB_DDU_Info_No == 0) {
            DDU_Loco_Info_Present = false;
            ui->info_button->hide();
            ui->Ginfo->hide();
        } else {
            info_update();
        }
        MVB_DDU_Info_No_old = MVB_DDU_Info_No;
    }

    // The receive time is taken once per new message and reused by the header, the advice page and
    // the log entry.
    const auto stamp = [this] {
        fault_datetime = wallClock().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    };
    // The else-if lets this locomotive win. When both numbers change in one tick, the second
    // locomotive's copy stays old, so its change is seen on the next tick.
    if (MVB_DDU_Fault_No != MVB_DDU_Fault_No_old) {
        if (MVB_DDU_Fault_No == 0) {
            closeFaultPopup();
        } else {
            fault_choice = 1;
            stamp();
            fault_update();
            // For example, number 57 shows the pop-up but leaves the log alone, while 150 shows it
            // and appends one Message entry.
            if (MVB_DDU_Fault_No > 99)
                write_fault_xml();
        }
        MVB_DDU_Fault_No_old = MVB_DDU_Fault_No;
    } else if (MVB_DDU_Fault2_No != MVB_DDU_Fault2_No_old && multiOpMode_slave1_active == 1) {
        if (MVB_DDU_Fault2_No == 0) {
            closeFaultPopup();
        } else {
            fault_choice = 2;
            stamp();
            fault_update();
            if (MVB_DDU_Fault2_No > 99)
                write_fault_xml();
        }
        MVB_DDU_Fault2_No_old = MVB_DDU_Fault2_No;
    }
}

// The advice page of the message goes with it.
void MainWindow::closeFaultPopup()
{
    ui->fault_button->hide();
    ui->Gfault->hide();
    ui->Gfaultdriveradvice->hide();
    restoreScreenUnderPopup();
    DDU_Loco_Fault_Present = false;
    // The screen toggle, disabled by toggle_disable when the pop-up was laid out, is enabled
    // again. A fault_choice of 0 then marks that no message is on show.
    ui->screen_toggle->setEnabled(true);
    fault_choice = 0;
}

void MainWindow::fault_update()
{
    // The store lock keeps the bus numbers steady while the message is fetched.
    // DDU_Loco_Fault_Message takes the lock again from inside this one.
    StoreLock lock;
    if (fault_choice == 1) {
        fault_fun->Get_Fault(static_cast<unsigned int>(MVB_DDU_Fault_No), 1);
        DDU_Loco_Fault_Message(fault_datetime, MVB_DDU_Loco_NO_String);
    } else if (fault_choice == 2) {
        fault_fun->Get_Fault(static_cast<unsigned int>(MVB_DDU_Fault2_No), 2);
        DDU_Loco_Fault_Message(fault_datetime, MVB_DDU_Loco2_NO_String);
    }
    DDU_Loco_Fault_Present = true;
    fault_screen_design();
}

void MainWindow::DDU_Loco_Fault_Message(QString temp_datetime, QString temp_Fault_Loco_no)
{
    // Both lists are cleared first, so a new message replaces the old lines instead of adding to
    // them.
    ui->faultmsg_listwidget->clear();
    ui->driveradv_listwidget->clear();

    int number = 0;
    {
        StoreLock lock;
        number = fault_choice == 2 ? MVB_DDU_Fault2_No : MVB_DDU_Fault_No;
    }
    // Information numbers keep the header of the message before them.
    if (number >= 100) {
        // Numbers from 100 to 10000 are isolation messages and numbers above 10000 are faults. For
        // example, 5000 gives the isolation header and icon, and 12000 gives the fault ones.
        const bool isolation = number <= 10000;
        ui->fault_header->setText(
            (isolation ? tr("Isolation Message                      Received ")
                       : tr("Fault Message                            Received "))
            + temp_datetime);
        ui->driveradv_faulttype->setText(isolation ? tr("Isolation Message") : tr("Fault Message"));
        ui->fault_button->setIcon(QIcon(dduPixmap(isolation ? Dir_rms_img_LocoIso : Dir_rms_img_LocoFault)));
        ui->fault_button->setIconSize(QSize(140, 31));
    }

    // Only the first line carries the locomotive number passed in. Each line is indented by one
    // space, and the pop-up and the advice page get the same four lines.
    const QStringList lines = {
        tr(" Loco ") + temp_Fault_Loco_no + QStringLiteral(";   ") + DDU_Fault_Line1,
        QStringLiteral(" ") + DDU_Fault_Line2,
        QStringLiteral(" ") + DDU_Fault_Line3,
        QStringLiteral(" ") + DDU_Fault_Line4,
    };
    ui->faultmsg_listwidget->addItems(lines);
    ui->driveradv_listwidget->addItems(lines);
    ui->driveradv_datetime->setText(tr("Received ") + temp_datetime);
}

void MainWindow::fault_screen_design()
{
    rememberScreenUnderPopup();
    // Both screen numbers point at the pop-up, so only the remembered values recall the page
    // beneath.
    screen_id = screen_id_old = gfault_enum;
    toggle_disable();
    ui->fault_button->hide();
    ui->Gfault->show();
    ui->Gfault->raise();

    ui->Gfault->setGeometry(popupRect());
    // The advice page takes the same rectangle as the pop-up it replaces.
    ui->Gfaultdriveradvice->setGeometry(popupRect());
    if (screen_toggle == 1) {
        // The touch panel presses Enter on the right and Driver Advice on its left in both
        // layouts: the buttons sit where a touch presses them, lower in the taller pop-up.
        ui->driveradvice->setGeometry(650, 480, 160, 70);
        ui->enterfault_btn->setGeometry(837, 480, 160, 70);
    } else {
        ui->driveradvice->setGeometry(650, 445, 160, 70);
        ui->enterfault_btn->setGeometry(837, 445, 160, 70);
    }
    ui->faultimg->setGeometry(22, 15, 100, 90);
    ui->fault_header->setGeometry(24, 114, 972, 50);
    ui->faultmsg_listwidget->setGeometry(25, 175, 970, 250);
    ui->faultimg->setPixmap(dduPixmap(Dir_rms_img_LocoFaultSymbol));

    // A DDU_Language_Select of 0 picks the English sheets; any other value picks the Hindi ones.
    const bool english = DDU_Language_Select == 0;
    ui->faultmsg_listwidget->setStyleSheet(english ? kPopupListEnglish : kPopupListHindi);
    ui->driveradv_listwidget->setStyleSheet(english ? kAdviceListEnglish : kAdviceListHindi);
}

void MainWindow::on_fault_button_clicked()
{
    // Reopening from the button shows the stored message as it was, without refilling its text or
    // laying it out again.
    rememberScreenUnderPopup();
    screen_id = screen_id_old = gfault_enum;
    ui->fault_button->hide();
    ui->Gfault->show();
    ui->Gfault->raise();
}

void MainWindow::on_fault_button_pressed()
{
    Main_Menu_Button_Color_Reset();
    ui->fault_button->setStyleSheet(QStringLiteral(
        "background-color: rgb(0, 0, 0);color: rgb(115, 115, 115);font: 75 19pt Sans;border:1px solid black;"));
}

// The bus thread sends the acknowledge as a pulse and clears the flag itself; the message
// stays active.
void MainWindow::on_enterfault_btn_clicked()
{
    ui->Gfault->hide();
    restoreScreenUnderPopup();
    MVB_Fault_ACK = true;
}

void MainWindow::on_driveradvice_clicked()
{
    driver_advice();
}

void MainWindow::driver_advice()
{
    rememberScreenUnderPopup();
    screen_id = screen_id_old = driverAdvice_enum;
    // Advice always opens on page 1, whatever page was last shown.
    global_faultlabel = 1;
    ui->fault_button->hide();
    ui->Gfaultdriveradvice->show();
    ui->Gfaultdriveradvice->raise();

    ui->Gdriveradv_faultheader->setGeometry(22, 5, 826, 36);
    ui->driveradv_faulttype->setGeometry(1, 3, 230, 30);
    ui->driveradv_datetime->setGeometry(425, 2, 400, 33);
    ui->driveradv_listwidget->setGeometry(22, 44, 826, 118);
    ui->driveradv_header->setGeometry(23, 166, 826, 35);
    // The four pages share one rectangle, stacked; showAdvicePage decides which one is visible.
    QLabel *const pages[] = {ui->page1, ui->page2, ui->page3, ui->page4};
    for (QLabel *page : pages)
        page->setGeometry(23, 204, 826, 315);
    ui->Gdriveradv_right->setGeometry(870, 13, 130, 505);
    ui->image->setGeometry(15, 3, 100, 90);
    ui->driveradv_back->setGeometry(3, 105, 124, 90);
    ui->up_button->setGeometry(3, 207, 124, 90);
    ui->page_no->setGeometry(3, 309, 124, 90);
    ui->down_button->setGeometry(3, 411, 124, 90);

    ui->image->setPixmap(dduPixmap(Dir_rms_img_LocoFaultSymbol));
    ui->up_button->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowUp)));
    ui->up_button->setIconSize(QSize(37, 37));
    ui->down_button->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowDown)));
    ui->down_button->setIconSize(QSize(37, 37));
    ui->driveradv_header->setText(tr("Driver Advice"));
    ui->page1->setText(DDU_Fault_Page1);
    ui->page2->setText(DDU_Fault_Page2);
    ui->page3->setText(DDU_Fault_Page3);
    ui->page4->setText(DDU_Fault_Page4);
    showAdvicePage();
}

// Page global_faultlabel is the only one shown; empty pages are stepped onto as well.
void MainWindow::showAdvicePage()
{
    // For example, a global_faultlabel of 3 shows page3 and hides the other three.
    ui->page_no->setText(QString::number(global_faultlabel));
    QLabel *const pages[] = {ui->page1, ui->page2, ui->page3, ui->page4};
    for (int i = 0; i < 4; ++i)
        pages[i]->setVisible(i + 1 == global_faultlabel);
}

void MainWindow::on_up_button_clicked()
{
    // Clamped to 1..4: up on page 1 stays on page 1, and down on page 4 stays on page 4.
    global_faultlabel = std::max(global_faultlabel - 1, 1);
    showAdvicePage();
}

void MainWindow::on_down_button_clicked()
{
    global_faultlabel = std::min(global_faultlabel + 1, 4);
    showAdvicePage();
}

void MainWindow::on_driveradv_back_clicked()
{
    // Going back does not restore the page beneath, because screen_id returns to the pop-up, which
    // still covers it.
    ui->Gfaultdriveradvice->hide();
    ui->page_no->setText(QString::number(global_faultlabel));
    ui->Gfault->show();
    ui->driveradv_back->setFocusPolicy(Qt::NoFocus);
    screen_id = screen_id_old = gfault_enum;
}

void MainWindow::info_update()
{
    {
        StoreLock lock;
        fault_fun->Get_Fault(static_cast<unsigned int>(MVB_DDU_Fault_No), fault_choice);
    }
    DDU_Loco_Info_Present = true;
    info_screen_design();
}

void MainWindow::info_screen_design()
{
    grpbox_setvisible();
    ui->info_button->hide();
    ui->Ginfo->show();
    ui->Ginfo->raise();
    ui->Ginfo->setGeometry(popupRect());
    ui->info_img->setGeometry(22, 15, 100, 90);
    ui->info_img->setPixmap(dduPixmap(Dir_rms_img_LocoInfoSymbol));
    ui->info_header->setGeometry(24, 114, 972, 50);
    ui->infomsg_listwidget->setGeometry(25, 175, 970, 250);
    ui->infomsg_listwidget->setStyleSheet(DDU_Language_Select == 0 ? kPopupListEnglish : kPopupListHindi);
    // Cleared first so the new lines replace the old ones.
    ui->infomsg_listwidget->clear();
    ui->info_header->setText(tr("Information Message"));
    // Each line is indented by one space like the fault list, but unlike the fault pop-up no
    // locomotive number is added.
    for (const QString &line : {DDU_Fault_Line1, DDU_Fault_Line2, DDU_Fault_Line3, DDU_Fault_Line4})
        ui->infomsg_listwidget->addItem(QStringLiteral(" ") + line);
}

void MainWindow::on_info_button_clicked()
{
    // Laid out and filled again from the current DDU_Fault_ lines, which a later fault message may
    // have refilled since the information pop-up first showed.
    info_screen_design();
}
