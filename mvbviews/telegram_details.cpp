#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "input_globals.h"
#include "monitor_pages.h"
#include "mvb_monitor.h"
#include "store_lock.h"
#include "table_cells.h"
#include "telegram_text.h"

#include <QAbstractButton>
#include <QBrush>
#include <QTableWidget>

#include <algorithm>
#include <cstring>
#include <utility>

int mvb_telegram_switch_position = NoTelegramView;
int mvbtelegram_total_row_show = 1;

namespace {

constexpr int kDetailRows = kTelegramDataRows + 1;   // the header row, then the data rows
constexpr int kLabelColumn = 0;
constexpr int kDataColumn = 1;

const QString kChosenViewStyle =
    QStringLiteral("font: 75 22pt DejaVu Sans;background-color:rgba(241, 241, 195, 150);color: rgb(0,0,0);");
const QString kOtherViewStyle =
    QStringLiteral("font: 75 22pt DejaVu Sans;background-color:rgb(41, 36, 36);color: rgb(102,102,102);");

// The header and the offset labels in the caption colour, the data in the value colour.
void styleDetailItem(QTableWidgetItem *item, int row, int col)
{
    styleMonitorItem(item, 20, Qt::AlignCenter, QColor(QStringLiteral("#000000")));
    if (row == 0 || col == kLabelColumn)
        item->setForeground(QBrush(QColor(QStringLiteral("#3e8c9e"))));
}

void putDetail(QTableWidget *table, int row, int col, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    styleDetailItem(item, row, col);
    table->setItem(row, col, item);
}

// The selected port's words as the bus thread last copied them, taken in one piece under
// the store lock so that no row mixes two copies.
struct ShownPortCopy {
    unsigned short words[kPortWords] = {};
    bool wordsOfPort = false;   // the copy belongs to this port, not to one shown before
    int freshness = 0;
    bool freshnessKnown = false;
};

ShownPortCopy copyShownPort(int row)
{
    StoreLock lock;
    ShownPortCopy copy;
    if (row < 0 || row >= std::clamp(port_buffer_count, 0, kPortTableRows))
        return copy;
    std::memcpy(copy.words, port_buffer, sizeof copy.words);
    copy.wordsOfPort = port_buffer_row == row;
    copy.freshness = Telegram_Details[row].freshness;
    // The bus ages a sink port every cycle; a cab-display port only while it copies it.
    copy.freshnessKnown = Telegram_Details[row].port_type == 0 || copy.wordsOfPort;
    return copy;
}

} // namespace

// The port of the selected row of the port list, as the list shows it.
MainWindow::ListedPort MainWindow::selectedTelegramPort() const
{
    QTableWidget *list = ui->tmvbtelegram;
    const int row = Table_updown_Telegram;
    ListedPort port;
    if (row < 0 || row >= list->rowCount() || !list->item(row, 0))
        return port;
    port.row = row;
    port.number = list->item(row, 0)->text();
    if (const QTableWidgetItem *type = list->item(row, 1))
        port.type = type->text();
    if (const QTableWidgetItem *fCode = list->item(row, 2))
        port.fCode = boundedFCode(fCode->text().toInt(nullptr, 10));
    return port;
}

void MainWindow::Create_MVBTele_Table_details()
{
    QTableWidget *table = ui->tmvbtelegram_details;
    table->setGeometry(337, 130, 446, 488);
    ui->bmvbtele_bin->setGeometry(235, 130, 100, 80);
    ui->bmvbtele_byte->setGeometry(235, 220, 100, 80);
    ui->bmvbtele_word->setGeometry(235, 310, 100, 80);
    table->setRowCount(kDetailRows);
    table->setColumnCount(2);
    table->setColumnWidth(kLabelColumn, 96);
    table->setColumnWidth(kDataColumn, 346);
    table->setRowHeight(0, 36);
    for (int row = 1; row < kDetailRows; ++row)
        table->setRowHeight(row, 28);
    setUpStatusTable(table);
}

void MainWindow::binary_details() { showTelegramView(BinaryView); }
void MainWindow::byte_details() { showTelegramView(ByteView); }
void MainWindow::word_details() { showTelegramView(WordView); }

// GUI thread. Switches the details to `view` and lays out its rows for the selected port.
void MainWindow::showTelegramView(int view)
{
    mvb_telegram_switch_position = view;
    key_press_select_key = view;
    const std::pair<QAbstractButton *, int> buttons[] = {
        {ui->bmvbtele_bin, BinaryView}, {ui->bmvbtele_byte, ByteView}, {ui->bmvbtele_word, WordView}};
    for (const auto &[button, value] : buttons)
        button->setStyleSheet(value == view ? kChosenViewStyle : kOtherViewStyle);
    QTableWidget *table = ui->tmvbtelegram_details;
    putDetail(table, 0, kDataColumn, telegramHeader(view));
    const ListedPort port = selectedTelegramPort();
    if (port.row >= 0) {
        ui->mvbtele_portname_value->setText(port.number);
        ui->mvbtele_porttype_value->setText(port.type);
        mvbtelegram_total_row_show = telegramRowCount(view, port.fCode);
        for (int row = 1; row <= kTelegramDataRows; ++row) {
            const bool used = row <= mvbtelegram_total_row_show;
            putDetail(table, row, kLabelColumn, used ? telegramOffsetLabel(view, row) : QString());
            putDetail(table, row, kDataColumn, used ? telegramPlaceholder(view) : QString());
        }
    } else {
        for (int row = 1; row < table->rowCount(); ++row) {
            for (int col = 0; col < table->columnCount(); ++col) {
                if (QTableWidgetItem *item = table->item(row, col))
                    styleDetailItem(item, row, col);
            }
        }
    }
    MVBTelegram_update_value();
}

// GUI thread: the tick and the page's own changes. Asks the bus thread to keep copying
// the selected port, then shows the copy it made for that port; rows of a copy that
// belongs to no port shown now read "????".
void MainWindow::MVBTelegram_update_value()
{
    port_buffer_view = 1;
    const ListedPort port = selectedTelegramPort();
    if (port.row < 0)
        return;
    const ShownPortCopy copy = copyShownPort(port.row);
    ui->mvbtele_status_value->setText(QStringLiteral("-"));
    ui->mvbtele_fress_value->setText(copy.freshnessKnown ? QString::number(copy.freshness) : kUnknownValue);
    QTableWidget *table = ui->tmvbtelegram_details;
    const int view = mvb_telegram_switch_position;
    const int rows = std::clamp(mvbtelegram_total_row_show, 1, kTelegramDataRows);
    if (view >= BinaryView && view <= WordView) {
        for (int row = 1; row <= rows; ++row)
            putDetail(table, row, kDataColumn,
                      copy.wordsOfPort ? telegramRowText(view, port.fCode, row, copy.words) : kUnknownValue);
    }
    for (int row = rows + 1; row <= kTelegramDataRows; ++row) {
        putDetail(table, row, kLabelColumn, QString());
        putDetail(table, row, kDataColumn, QString());
    }
}
