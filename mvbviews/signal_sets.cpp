/*
 * Drives the load/save pop-up of the process-variable browser and the live display of a saved
 * signal set. The Load and Save buttons record a mode in loadsave_selct and open the pop-up; a
 * slot button then names the set in loadsave_filename, and loadsave_switch sends it to
 * DDU_Micview_Load or DDU_Micview_Save by that mode. Loading reads the file, hands its entries to
 * the bus thread through the shared DDU_Micview_* globals, and builds the two display tables.
 * Display saves the ticked rows as the scratch set and loads it straight back. Each step sets
 * screen_id, which tells the keyboard handlers which page is in front.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "atomic_file.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "maint_page_layout.h"
#include "monitor_pages.h"
#include "mvb_monitor.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "signal_set_file.h"
#include "store_lock.h"
#include "table_cells.h"
#include "variable_browser.h"
#include "xml_guard.h"

#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

// 1 for load, 2 for save, set by openLoadSave; loadsave_switch does nothing for any other value.
int loadsave_selct = 0;
// Set to 1 while a save waits for the maintainer's answer to the replace dialog.
int confirm_flag = 0;

namespace {

// Set name used by Display; saving it successfully shows no "File Saved" dialog.
const QString kScratchSet = QStringLiteral("temp");

// Inside Gmvbvar_loadsave: six slot buttons and Cancel.
const PageWidget kLoadSavePlaces[] = {
    {"loadsave_header", {278, 0, 175, 40}},
    {"mvbvar_loadsave1", {30, 60, 80, 70}},
    {"mvbvar_loadsave2", {120, 60, 80, 70}},
    {"mvbvar_loadsave3", {210, 60, 80, 70}},
    {"mvbvar_loadsave4", {300, 60, 80, 70}},
    {"mvbvar_loadsave5", {390, 60, 80, 70}},
    {"mvbvar_loadsave6", {480, 60, 80, 70}},
    {"mvbvar_cancel", {570, 60, 130, 70}},
};

// The two tables stand side by side: the first holds signals 1 to 10, the second 11 to 20.
const PageWidget kDisplayPlaces[] = {
    {"mvbvarsel_header", {10, 7, 490, 40}},
    {"back", {700, 10, 80, 40}},
    {"t_mvbvarsel1", {10, 60, 370, 550}},
    {"t_mvbvarsel2", {410, 60, 370, 550}},
};

// Two tables of ten rows hold exactly kMaxSetSignals (20) signals.
constexpr int kDisplayRowsPerTable = 10;
constexpr int kDisplayColumnWidths[] = {250, 116};

void setUpDisplayTable(QTableWidget *table)
{
    setUpStatusTable(table);
    table->setStyleSheet(QStringLiteral("border: 2px solid rgb(50,50,50);gridline-color: rgb(75, 75, 75);"));
    table->setRowCount(kDisplayRowsPerTable);
    table->setColumnCount(2);
    for (int col = 0; col < 2; ++col)
        table->setColumnWidth(col, kDisplayColumnWidths[col]);
    for (int row = 0; row < kDisplayRowsPerTable; ++row)
        table->setRowHeight(row, row == kDisplayRowsPerTable - 1 ? 51 : 55);
}

} // namespace

void MainWindow::on_mvbvar_loadfile_clicked() { openLoadSave(loadfile_enum, 1, "LOAD FILE"); }
void MainWindow::on_mvbvar_savefile_clicked() { openLoadSave(savefile_enum, 2, "SAVE FILE"); }

// screen_id_old keeps the page the pop-up was opened from; `mode` becomes loadsave_selct.
void MainWindow::openLoadSave(int screen, int mode, const char *header)
{
    screen_id_old = screen_id;
    screen_id = screen;
    loadsave_selct = mode;
    loadsave();
    ui->loadsave_header->setText(QLatin1String(header));
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::loadsave()
{
    ui->Gmvbvar_loadsave->setGeometry(30, 239, 730, 150);
    ui->Gmvbvar_loadsave->show();
    ui->Gmvbvar_loadsave->raise();
    layOutPageWidgets(this, kLoadSavePlaces);
}

void MainWindow::on_mvbvar_cancel_clicked()
{
    screen_id = mvbvariable_enum;
    ui->Gmvbvar_loadsave->hide();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::on_mvbvar_loadsave1_clicked() { chooseSetSlot(1); }
void MainWindow::on_mvbvar_loadsave2_clicked() { chooseSetSlot(2); }
void MainWindow::on_mvbvar_loadsave3_clicked() { chooseSetSlot(3); }
void MainWindow::on_mvbvar_loadsave4_clicked() { chooseSetSlot(4); }
void MainWindow::on_mvbvar_loadsave5_clicked() { chooseSetSlot(5); }
void MainWindow::on_mvbvar_loadsave6_clicked() { chooseSetSlot(6); }

// The slot number is the set name: slot 3 reads or writes the file signalSetPath builds for "3".
void MainWindow::chooseSetSlot(int slot)
{
    screen_id = loadsaveselect_enum;
    loadsave_filename = QString::number(slot);
    loadsave_switch();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::loadsave_switch()
{
    if (loadsave_selct == 1)
        DDU_Micview_Load();
    else if (loadsave_selct == 2)
        DDU_Micview_Save();
}

// The pop-up closes without the live display: the browser under it is the screen again.
void MainWindow::closeLoadSave()
{
    ui->Gmvbvar_loadsave->hide();
    screen_id = mvbvariable_enum;
}

// GUI thread. Loads the set named by loadsave_filename and opens its live display; the
// bus thread samples it from its next cycle.
void MainWindow::DDU_Micview_Load()
{
    // Only CannotOpen keeps the pop-up open; an Unreadable file still goes on with whatever
    // signals were read before the fault, which may be none.
    const SignalSetRead set = readSignalSet(signalSetPath(loadsave_filename));
    if (set.status == SignalSetRead::CannotOpen) {
        // The pop-up stays open, under its own number.
        qDebug().noquote() << "unable to open xml file";
        if (ui->Gmvbvar_loadsave->isVisible())
            screen_id = loadfile_enum;
        return;
    }
    closeLoadSave();
    if (set.status == SignalSetRead::Unreadable)
        XmlGuard::reportUnreadable(signalSetPath(loadsave_filename), set.why);
    if (set.leftOut > 0)
        qDebug().noquote() << "signal set" << loadsave_filename << ": only the first" << kMaxSetSignals
                           << "signals are shown," << set.leftOut << "left out";
    // The previously published set stays in force, because publishSignalSet is not reached.
    if (set.signalList.isEmpty()) {
        Dialog_Box(QStringLiteral("No signals found in selected file"), 1);
        return;
    }
    // The bus gets the new entries before the tables are built, so the display never names signals
    // it is not sampling.
    publishSignalSet(set.signalList);
    const int count = int(set.signalList.size());
    MVBVardisplay_Create_Table(count);
    mvbvar_display_design();
    for (int k = 0; k < count; ++k)
        XML_Insert_Data(k, 0, 0, 5, QStringLiteral("  ") + set.signalList[k].name);
    // The value cells show the new set's markers until the bus has sampled it.
    maintenance_update();
}

// Sampling stops while the set's entries change and starts again with their number.
void MainWindow::publishSignalSet(const QVector<SignalSetEntry> &signalList)
{
    DDU_Micview_Start = 0;
    StoreLock lock;
    // Bounded again to kMaxSetSignals, the most readSignalSet returns.
    const int count = std::min(int(signalList.size()), kMaxSetSignals);
    for (int k = 0; k < count; ++k) {
        const SignalSetEntry &s = signalList[k];
        DDU_Micview_Details[k] = {s.port, DDU_Micview_Get_Fun_code(s.port), s.byteOffset, s.bitOffset, s.dataType};
        // Each value cell reads kUnknownValue until the bus thread has sampled that signal.
        DDU_Micview_Data[k] = kUnknownValue;
    }
    DDU_Micview_Data_Count = count;
    DDU_Micview_Start = 1;
}

// Linear search of the port table under the store lock, with port_buffer_count clamped to 0 to
// kPortTableRows; the first row with that port wins, and 0 is returned when none has it.
int MainWindow::DDU_Micview_Get_Fun_code(int port)
{
    StoreLock lock;
    const int rows = std::clamp(port_buffer_count, 0, kPortTableRows);
    for (int i = 0; i < rows; ++i) {
        if (Telegram_Details[i].telegram == port)
            return Telegram_Details[i].fun_code;
    }
    return 0;
}

// GUI thread. Saves the ticked signals under loadsave_filename; a slot that holds a set
// is replaced only after the maintainer's YES (on_ok_clicked). True when the file was
// written here and now.
bool MainWindow::DDU_Micview_Save()
{
    closeLoadSave();
    if (checked_count < 1) {
        Dialog_Box(QStringLiteral("No Signals Selected"), 1);
        return false;
    }
    // A missing file has size 0, so an empty slot is written without asking; Display sets
    // error_flg to 1, so the scratch set is overwritten without the question.
    if (QFileInfo(signalSetPath(loadsave_filename)).size() > 0 && error_flg == 0) {
        confirm_flag = 1;
        Dialog_Box(QStringLiteral("Do you really want to replace the \n existing signals?"), 3);
        return false;
    }
    const bool written = file_write();
    // A failed write is always reported; a successful one only for the six slots.
    if (!written || loadsave_filename != kScratchSet)
        reportSetWritten(written);
    return written;
}

void MainWindow::reportSetWritten(bool written)
{
    if (written)
        Dialog_Box(QStringLiteral("File Saved"), 2);
    else
        Dialog_Box(QStringLiteral("File Not Saved"), 1);
}

// Writes every ticked row of the browser, hidden rows included, in table order. The old
// file stays whole unless the new one was written completely.
bool MainWindow::file_write()
{
    // Each ticked row gives the texts of the columns from VarTelegram to VarBitOffset in order; a
    // missing cell gives an empty text.
    QVector<SignalSetRow> rows;
    QTableWidget *table = ui->t_mvbvar;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *box = table->item(r, VarTick);
        if (!box || box->checkState() != Qt::Checked)
            continue;
        SignalSetRow row;
        for (int col = VarTelegram; col <= VarBitOffset; ++col) {
            const QTableWidgetItem *item = table->item(r, col);
            row[size_t(col - VarTelegram)] = item ? item->text() : QString();
        }
        rows.append(row);
    }
    const QString path = signalSetPath(loadsave_filename);
    QString why;
    if (writeFileAtomically(path, signalSetDocument(rows), &why))
        return true;
    qDebug().noquote() << "signal set not saved:" << path << why;
    return false;
}

// Display needs at least one ticked signal; it then shows exactly the ticked rows.
void MainWindow::on_mvbvar_display_clicked()
{
    if (checked_count < 1) {
        Dialog_Box(QStringLiteral("No Signals Selected"), 1);
    } else {
        screen_id = loadsaveselect_enum;
        loadsave_filename = kScratchSet;
        error_flg = 1;
        // An old scratch set is never shown as the one just ticked.
        if (DDU_Micview_Save())
            DDU_Micview_Load();
    }
    // The Enter and ESC flags are cleared on both paths before the key focus is repainted.
    Keyboard_Enter_Pressed = false;
    Keyboard_ESC_Pressed = false;
    Key_Pressed_Function();
}

// The first table takes the set's rows; the design below gives it ten again, so rows
// past the set are empty.
void MainWindow::MVBVardisplay_Create_Table(int n)
{
    // For 13 signals the first table gets 10 rows and the second 3; for 7 the second table's row
    // count is left as it was.
    ui->t_mvbvarsel1->setRowCount(std::min(n, kDisplayRowsPerTable));
    ui->t_mvbvarsel1->setColumnCount(2);
    if (n > kDisplayRowsPerTable) {
        ui->t_mvbvarsel2->setRowCount(n - kDisplayRowsPerTable);
        ui->t_mvbvarsel2->setColumnCount(2);
    }
}

// Both tables are given ten rows here, and every cell of the second gets an empty item, so a set
// of ten or fewer leaves the second table blank.
void MainWindow::mvbvar_display_design()
{
    screen_id = loadsaveselect_enum;
    screen_id_old = screen_id;
    ui->Gmaint_mvbvarsel->setGeometry(2, 52, 1020, 714);
    ui->Gmaint_mvbvarsel->show();
    ui->Gmaint_mvbvarsel->raise();
    ui->Gmaint_menu->show();
    ui->Gmaint_footer->show();
    ui->Gmaint_menu->raise();
    ui->Gmaint_footer->raise();
    layOutPageWidgets(this, kDisplayPlaces);
    setUpDisplayTable(ui->t_mvbvarsel1);
    setUpDisplayTable(ui->t_mvbvarsel2);
    for (int row = 0; row < kDisplayRowsPerTable; ++row) {
        for (int col = 0; col < 2; ++col)
            ui->t_mvbvarsel2->setItem(row, col, new QTableWidgetItem);
    }
}

void MainWindow::on_back_clicked()
{
    screen_id = mvbvariable_enum;
    // Cleared so that a later save to a slot asks again before replacing.
    error_flg = 0;
    ui->Gmaint_mvbvarsel->hide();
    Keyboard_Enter_Pressed = false;
    Keyboard_ESC_Pressed = false;
    Key_Pressed_Function();
}
