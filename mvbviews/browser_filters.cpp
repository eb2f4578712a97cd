/*
 * Lets the user narrow the variable browser table t_mvbvar by processor, by telegram port, or by a
 * piece of the signal name. Each filter opens from a filter-choice pop-up, which
 * on_mvbvar_filter_clicked shows. Its OK or Search button hides rows through filterRows and
 * returns screen_id to the browser; its Cancel returns to the choice through backToFilterChoice.
 * The ticks survive between openings in globals. Filter_Check_State holds the processor boxes, and
 * telegram_filter_checked_items/count hold the telegram rows. The marked row of each list lives in
 * Table_updown_Variables and Table_updown_filtertelegram.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "maint_page_layout.h"
#include "marked_list.h"
#include "monitor_pages.h"
#include "mvb_monitor.h"
#include "onscreen_keyboard.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "table_cells.h"
#include "variable_browser.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

// One entry per processor box, 1 when ticked; entry i belongs to box fcheck<i+1>. Only the first
// 19 entries are used. It is restored when the processor filter opens after the first time, and it
// is rewritten only by its OK.
int Filter_Check_State[20] = {};
// Slots hold the 1-based row of each ticked telegram row, and 0 marks a free slot; the count says
// how many are taken. Slots are taken and freed through takeTickSlot and freeTickSlot.
int telegram_filter_checked_items[kMaxTickedRows] = {};
int telegram_filter_checked_count = 0;

namespace {

// The filter choice, inside the browser page.
const PageWidget kFilterChoicePlaces[] = {
    {"filterclose_button", {510, 0, 50, 40}},
    {"proc_filter", {15, 110, 165, 60}, QT_TRANSLATE_NOOP("MainWindow", "Processor Filter"), true},
    {"header_3", {1, 1, 570, 40}, QT_TRANSLATE_NOOP("MainWindow", "Filter"), true},
    {"tele_filter", {199, 110, 165, 60}, QT_TRANSLATE_NOOP("MainWindow", "Telegram Filter"), true},
    {"signalname_filter", {380, 110, 165, 60}},
};

// The processor filter, inside the browser page; box fcheck<k> is captioned
// kProcessorCaptions[k - 1] and sits in row (k - 1) / 5, column (k - 1) % 5 of the grid.
const PageWidget kProcessorFilterPlaces[] = {
    {"filter_header", {235, 0, 260, 40}, QT_TRANSLATE_NOOP("MainWindow", "FILTER PROCESSOR"), true},
    {"filter_ok", {205, 300, 130, 40}, QT_TRANSLATE_NOOP("MainWindow", "Ok"), true},
    {"filter_cancel", {395, 300, 130, 40}, QT_TRANSLATE_NOOP("MainWindow", "Cancel"), true},
    {"Gmvbvar_checkbox", {20, 62, 690, 220}},
};
// Index 0 is the "ALL" box; the others are matched as literal substrings of the telegram column.
const char *const kProcessorCaptions[] = {
    "ALL",  "FLG1", "DDA1", "STB1", "HBB1", "FLG2", "DDA2", "STB2", "HBB2", "DIA1",
    "ASC1", "NSC1", "SLG1", "ASC2", "NSC2", "SLG2", "BUR1", "BUR2", "BUR3",
};
// 19 captions give boxes fcheck1 to fcheck19, laid out in four rows of five.
constexpr int kProcessorFilterBoxes = int(std::size(kProcessorCaptions));
constexpr int kBoxColumns = 5;
constexpr QSize kBoxSize(138, 43);
constexpr int kBoxPitchY = 56;
constexpr int kBoxLeft = 10;

// The telegram filter, on the screen over the browser page.
const PageWidget kTelegramFilterPlaces[] = {
    {"tele_header", {230, 0, 260, 40}, QT_TRANSLATE_NOOP("MainWindow", "FILTER TELEGRAM"), true},
    {"clearselec", {40, 449, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Clear\nSelection"), true},
    {"ok_btn", {250, 449, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Ok"), true},
    {"cancel_btn", {460, 449, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Cancel"), true},
    {"t_MVBfiltertelegram", {80, 40, 485, 390}},
    {"tele_top", {480, 40, 85, 50}},
    {"tele_up", {480, 94, 85, 50}},
    {"tele_down", {480, 326, 85, 50}},
    {"tele_bottom", {480, 380, 85, 50}},
    {"filtertelegram_all", {90, 4, 90, 33}},
    {"label_2", {470, 40, 10, 390}},
    {"telegram_line_2", {470, 40, 2, 390}},
};
const char *const kTelegramFilterHeaders[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Selection"),
    QT_TRANSLATE_NOOP("MainWindow", "Telegram"),
};
// Both columns get this width, so the two together span 390 of the list's 485.
constexpr int kTelegramFilterColumnWidth = 195;
constexpr int kTelegramFilterRowHeight = 49;

// The signal-name search, on the screen over the browser page.
const PageWidget kSearchPlaces[] = {
    {"signal_header", {1, 1, 557, 200}},
    {"signal_textlabel", {6, 80, 557, 50}},
    {"rewrite_button", {45, 200, 110, 50}},
    {"Search_button", {225, 200, 110, 50}},
    {"Cancel_button", {410, 200, 110, 50}},
};
// Keypad_Stage of the search.
constexpr int kSearchKeypadStage = 7;

// Every row of the browser table shown or hidden by `shown`, from its own test alone. The
// view then shows the current row when it is among the shown ones, else the first shown
// rows; the current row itself stays.
void filterRows(QTableWidget *table, int column, const std::function<bool(const QString &)> &shown)
{
    // A row whose cell is missing is judged on an empty text.
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->item(r, column);
        table->setRowHidden(r, !shown(item ? item->text() : QString()));
    }
    // The scroll range follows the shown rows now, so that the scrolling below is not cut
    // to the range of the rows shown before.
    table->doItemsLayout();
    const MarkedList::OwnMove ownMove;
    // The current row is Table_updown_Variables; its cell may be missing, and then the view goes
    // to the top.
    const QTableWidgetItem *current = table->item(Table_updown_Variables, VarTelegram);
    if (current && !table->isRowHidden(Table_updown_Variables))
        table->scrollToItem(current, QAbstractItemView::EnsureVisible);
    else
        table->scrollToTop();
}

// Sets the tick in column 0 of every row; rows with no item there are skipped.
void setAllTicks(QTableWidget *table, Qt::CheckState state)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (QTableWidgetItem *box = table->item(r, 0))
            box->setCheckState(state);
    }
}

} // namespace

// ---- Filter choice -------------------------------------------------------------------

void MainWindow::on_mvbvar_filter_clicked()
{
    // The previous screen is kept before switching, as every filter opening here does.
    screen_id_old = screen_id;
    screen_id = filterbutton_enum;
    ui->Gfilter_selection->setGeometry(100, 200, 560, 250);
    ui->Gfilter_selection->show();
    ui->Gfilter_selection->raise();
    layOutPageWidgets(this, kFilterChoicePlaces);
    // The search pop-up is hidden so that it cannot stay over the choice.
    ui->Gsignal_name->hide();
    // A keyboard reset followed by Key_Pressed_Function ends each screen change in this file.
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::on_filterclose_button_clicked()
{
    // Closing the choice goes back to the browser and leaves every filter as it was.
    screen_id = mvbvariable_enum;
    ui->Gfilter_selection->hide();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// Back from one of the three filters to the choice, nothing applied.
void MainWindow::backToFilterChoice(QWidget *filter)
{
    // screen_id_old is not touched here, so it still names the screen from before the filter was
    // opened.
    screen_id = filterbutton_enum;
    filter->hide();
    ui->Gfilter_selection->show();
    ui->Gfilter_selection->raise();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// ---- Processor filter ----------------------------------------------------------------

QList<QCheckBox *> MainWindow::processorBoxes() const
{
    // List position i holds box fcheck<i+1>, matching index i of the captions and of
    // Filter_Check_State.
    QList<QCheckBox *> boxes;
    for (int k = 1; k <= kProcessorFilterBoxes; ++k)
        boxes << findChild<QCheckBox *>(QStringLiteral("fcheck%1").arg(k));
    return boxes;
}

void MainWindow::on_proc_filter_clicked()
{
    screen_id_old = screen_id;
    screen_id = processfilter_enum;
    ui->Gfilter_selection->hide();
    ui->Gmvbvar_filter->setGeometry(30, 139, 730, 350);
    ui->Gmvbvar_filter->show();
    ui->Gmvbvar_filter->raise();
    layOutPageWidgets(this, kProcessorFilterPlaces);
    const QList<QCheckBox *> boxes = processorBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        QCheckBox *box = boxes[i];
        // Box i goes in column i % 5 and row i / 5. For example, i = 6 (DDA2) lands at x = 10 +
        // 138·1 = 148 and y = 56·1 = 56.
        box->setGeometry(QRect(QPoint(kBoxLeft + kBoxSize.width() * (i % kBoxColumns), kBoxPitchY * (i / kBoxColumns)),
                               kBoxSize));
        box->setText(QLatin1String(kProcessorCaptions[i]));
        // UniqueConnection keeps each reopening from adding a second connection, which would run
        // processorBoxClicked twice per click.
        connect(box, &QCheckBox::clicked, this, &MainWindow::processorBoxClicked, Qt::UniqueConnection);
    }
    // The first opening since the browser was entered starts from "ALL" alone.
    if (filter_flag == 0) {
        std::fill(std::begin(Filter_Check_State), std::end(Filter_Check_State), 0);
        Filter_Check_State[0] = 1;
        filter_flag = 1;
    }
    // Ticks are shown as last applied, so anything changed and then cancelled is dropped here.
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(Filter_Check_State[i] == 1);
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// "ALL" and the processors exclude each other; several processors may be ticked.
void MainWindow::processorBoxClicked()
{
    const QList<QCheckBox *> boxes = processorBoxes();
    QCheckBox *all = boxes.first();
    // Any processor click unticks ALL, and ticking ALL unticks every processor. Unticking ALL
    // leaves nothing ticked, which OK then refuses.
    if (sender() != all) {
        all->setChecked(false);
    } else if (all->isChecked()) {
        for (QCheckBox *box : boxes.mid(1))
            box->setChecked(false);
    }
}

void MainWindow::on_filter_ok_clicked()
{
    screen_id = mvbvariable_enum;
    const QList<QCheckBox *> boxes = processorBoxes();
    QStringList ticked;
    // Captions come from kProcessorCaptions, so the ticked list is, for example, {"DDA1", "STB2"}.
    for (QCheckBox *box : boxes.mid(1)) {
        if (box->isChecked())
            ticked << box->text();
    }
    const bool all = boxes.first()->isChecked();
    // With nothing ticked, the screen stays on the processor filter and both the table and
    // Filter_Check_State keep their previous state.
    if (!all && ticked.isEmpty()) {
        screen_id = processfilter_enum;
        Dialog_Box(QStringLiteral("Select ALL/atleast one processor"), 2);
        return;
    }
    // A row stays when ALL is ticked or its telegram contains any ticked caption with exact case.
    // For example, with DDA1 ticked a telegram containing "DDA1" stays and one with "dda1" is
    // hidden.
    filterRows(ui->t_mvbvar, VarTelegram, [&](const QString &telegram) {
        return all || std::any_of(ticked.cbegin(), ticked.cend(),
                                  [&](const QString &unit) { return telegram.contains(unit, Qt::CaseSensitive); });
    });
    ui->Gmvbvar_filter->hide();
    // The mark goes back to row 0 and then to the row that check_row_visible_down gives for 0,
    // scrolled to the top.
    Table_updown_Variables = 0;
    variableList().moveTo(check_row_visible_down(0), MarkedList::Scroll::ToTop);
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
    // The ticks are saved only after a successful apply, and they are what the next opening shows.
    std::fill(std::begin(Filter_Check_State), std::end(Filter_Check_State), 0);
    for (int i = 0; i < boxes.size(); ++i)
        Filter_Check_State[i] = boxes[i]->isChecked() ? 1 : 0;
}

void MainWindow::on_filter_cancel_clicked() { backToFilterChoice(ui->Gmvbvar_filter); }

// ---- Telegram filter -----------------------------------------------------------------

MarkedList MainWindow::telegramFilterList() const
{
    // A new MarkedList is built on each call, reading and writing Table_updown_filtertelegram. Its
    // row count is port_buffer_count read under StoreLock and clamped to 0..kPortTableRows, so a
    // negative count gives an empty list.
    return MarkedList({ui->t_MVBfiltertelegram, [] { return Table_updown_filtertelegram; },
                       [](int row) { Table_updown_filtertelegram = row; },
                       [] {
                           StoreLock lock;
                           return std::clamp(port_buffer_count, 0, kPortTableRows);
                       },
                       2});
}

void MainWindow::on_tele_filter_clicked()
{
    screen_id_old = screen_id;
    screen_id = telefilter_enum;
    ui->Gfilter_selection->hide();
    ui->Gtelegram->setGeometry(30, 104, 650, 507);
    ui->Gtelegram->show();
    ui->Gtelegram->raise();
    layOutPageWidgets(this, kTelegramFilterPlaces);
    setListArrowIcons(ui->tele_top, ui->tele_up, ui->tele_down, ui->tele_bottom);
    QTableWidget *list = ui->t_MVBfiltertelegram;
    applyListLook(list);
    // With auto-scroll off, the view does not scroll itself when a drag or a selection nears its
    // edge; the arrows and the scroll bar move it.
    list->setAutoScroll(false);
    // The arrows overlap the list, which spans x 80 to 565 while they span 480 to 565. They are
    // raised so that they stay on top.
    for (QWidget *arrow : {ui->tele_top, ui->tele_up, ui->tele_down, ui->tele_bottom})
        arrow->raise();
    telegram_filter();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// One row per port of the port table, its tick as recorded.
void MainWindow::telegram_filter()
{
    QTableWidget *list = ui->t_MVBfiltertelegram;
    // The rows are rebuilt from listedPorts on each opening, all unticked, before the recorded
    // ticks are put back.
    const std::vector<PortRow> ports = listedPorts();
    const int rows = int(ports.size());
    list->setRowCount(rows);
    list->setColumnCount(2);
    ui->label_2->raise();
    ui->telegram_line_2->raise();
    const QColor black(QStringLiteral("#000000"));
    for (int r = 0; r < rows; ++r) {
        auto *box = new QTableWidgetItem;
        box->setCheckState(Qt::Unchecked);
        list->setItem(r, 0, box);
        auto *port = new QTableWidgetItem(QString::number(ports[size_t(r)].port));
        styleMonitorItem(port, 18, Qt::AlignCenter, black);
        list->setItem(r, 1, port);
        list->setRowHeight(r, kTelegramFilterRowHeight);
    }
    QStringList headers;
    for (int col = 0; col < 2; ++col) {
        list->setColumnWidth(col, kTelegramFilterColumnWidth);
        headers << tr(kTelegramFilterHeaders[col]);
    }
    list->setHorizontalHeaderLabels(headers);
    list->setStyleSheet(variableTableSheet(QStringLiteral("border: 2px solid #666666;border-bottom: 2px solid #666666;")));
    list->verticalScrollBar()->setStyleSheet(portListScrollBarSheet(85, 105, 105));
    Table_updown_filtertelegram = 0;
    telegramFilterList().moveTo(0, MarkedList::Scroll::ToTop);
    // With no recorded ticks, the "all" box is ticked and nothing else needs restoring.
    if (telegram_filter_checked_count == 0) {
        ui->filtertelegram_all->setChecked(true);
        return;
    }
    // Slot value k ticks row k−1. A value beyond the current row count, left from a longer port
    // list, is skipped.
    for (int slot : telegram_filter_checked_items) {
        if (slot > 0 && slot <= rows)
            list->item(slot - 1, 0)->setCheckState(Qt::Checked);
    }
}

void MainWindow::on_t_MVBfiltertelegram_cellClicked(int row, int column)
{
    QTableWidget *list = ui->t_MVBfiltertelegram;
    if (row < 0 || row >= list->rowCount())
        return;
    QTableWidgetItem *box = list->item(row, 0);
    if (column == 0 && box) {
        if (box->checkState() != Qt::Checked) {
            freeTickSlot(telegram_filter_checked_items, telegram_filter_checked_count, row + 1);
        } else {
            ui->filtertelegram_all->setChecked(false);
            if (!takeTickSlot(telegram_filter_checked_items, telegram_filter_checked_count, row + 1))
                box->setCheckState(Qt::Unchecked);
        }
    }
    Table_updown_filtertelegram = row;
    telegramFilterList().mark();
}

void MainWindow::telegramFilterScrolled(int val) { telegramFilterList().follow(val); }

// Frees every slot as well as unticking every row, so that OK sees no port.
void MainWindow::clearTelegramTicks()
{
    setAllTicks(ui->t_MVBfiltertelegram, Qt::Unchecked);
    telegram_filter_checked_count = 0;
    std::fill(std::begin(telegram_filter_checked_items), std::end(telegram_filter_checked_items), 0);
}

// Unticking "all" changes nothing, so the ticks stay cleared until rows are ticked.
void MainWindow::on_filtertelegram_all_clicked()
{
    if (ui->filtertelegram_all->isChecked())
        clearTelegramTicks();
}

void MainWindow::on_clearselec_clicked()
{
    clearTelegramTicks();
    ui->filtertelegram_all->setChecked(true);
}

void MainWindow::on_ok_btn_clicked()
{
    // Unlike the processor OK, the current browser row is kept; filterRows shows it again if it is
    // still visible.
    screen_id = mvbvariable_enum;
    const bool all = ui->filtertelegram_all->isChecked();
    const std::vector<PortRow> ports = listedPorts();
    QStringList endings;
    for (int slot : telegram_filter_checked_items) {
        // The dash keeps one port from matching another that ends in the same digits. For port 23
        // the ending is "-23", which "X-123" does not end with.
        if (slot > 0 && slot <= int(ports.size()))
            endings << QLatin1Char('-') + QString::number(ports[size_t(slot - 1)].port);
    }
    filterRows(ui->t_mvbvar, VarTelegram, [&](const QString &telegram) {
        return all || std::any_of(endings.cbegin(), endings.cend(),
                                  [&](const QString &end) { return telegram.endsWith(end, Qt::CaseSensitive); });
    });
    // Ticks are not copied anywhere here; they already live in the slots from the cell clicks.
    ui->Gtelegram->hide();
}

void MainWindow::on_cancel_btn_clicked() { backToFilterChoice(ui->Gtelegram); }

// The four arrows move the mark through the MarkedList; up and down go one row at a time.
void MainWindow::on_tele_top_clicked() { telegramFilterList().top(); }
void MainWindow::on_tele_bottom_clicked() { telegramFilterList().bottom(); }
void MainWindow::on_tele_down_clicked() { on_MVBfiltertelegram_down_button(); }
void MainWindow::on_tele_up_clicked() { on_MVBfiltertelegram_up_button(); }
void MainWindow::on_MVBfiltertelegram_down_button() { telegramFilterList().step(1); }
void MainWindow::on_MVBfiltertelegram_up_button() { telegramFilterList().step(-1); }
void MainWindow::MVBfiltertelegram_Table_Reset_Colour() { telegramFilterList().resetColours(); }

// ---- Signal-name search --------------------------------------------------------------

void MainWindow::on_signalname_filter_clicked()
{
    screen_id_old = screen_id;
    screen_id = signalsearch_enum;
    // The pop-up is shown here as well, after signal_serach has already placed it and opened the
    // keypad.
    signal_serach();
    ui->Gsignal_name->show();
    ui->Gsignal_name->raise();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// The pop-up, with the keyboard open on the last search text. Only Submit hands the
// typed text to the search, and only to the search.
void MainWindow::signal_serach()
{
    ui->Gsignal_name->show();
    ui->Gsignal_name->raise();
    ui->Gfilter_selection->hide();
    ui->Gsignal_name->setGeometry(90, 100, 570, 270);
    layOutPageWidgets(this, kSearchPlaces);
    // Plain text keeps typed characters such as '<' from being read as markup.
    ui->signal_textlabel->setTextFormat(Qt::PlainText);
    // The keypad opens at once, so that typing can start without pressing Rewrite.
    on_rewrite_button_clicked();
}

void MainWindow::on_rewrite_button_clicked()
{
    // The keypad starts from the label's current text, and a submitted text only replaces that
    // label.
    openKeypadFor(KeypadUser::SignalSearch, kSearchKeypadStage, ui->signal_textlabel->text(),
                  [this](const QString &text) { ui->signal_textlabel->setText(text); });
}

// The text is a literal piece of the name, in any letter case.
void MainWindow::on_Search_button_clicked()
{
    screen_id = mvbvariable_enum;
    const QString text = ui->signal_textlabel->text();
    // An empty text matches every name, so searching with nothing typed shows every row.
    filterRows(ui->t_mvbvar, VarSignalName,
               [&](const QString &name) { return name.contains(text, Qt::CaseInsensitive); });
    ui->Gsignal_name->hide();
    // The keyboard is closed after the pop-up is hidden, leaving the browser uncovered.
    on_keybutton_close_clicked();
}

void MainWindow::on_Cancel_button_clicked()
{
    // The keyboard is closed first, so that it does not stay open over the filter choice.
    on_keybutton_close_clicked();
    backToFilterChoice(ui->Gsignal_name);
}
