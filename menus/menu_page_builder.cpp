/*
 * Builds and refreshes the driver menu's data pages from MenuPage descriptions that name each
 * page's group box, table, captions and cells. setupMenuPage places the box in the menu frame,
 * sets the title, shapes the table, writes the captions and fixed texts, then calls updateMenuPage
 * for the live values. updateMenuPage copies each value string under StoreLock, formats every cell
 * and shrinks text that overflows. The tick reaches updateMenuPages, which refreshes only the
 * first visible page in menuPages order. The entry slots and the named Setup/Update methods map a
 * menu id to its page through menuPageById.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "menu_ids.h"
#include "menu_pages.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "table_cells.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

// The settings every table of the driver menu's pages shares.
void setUpMenuTable(QTableWidget *table, const QString &style)
{
    applyPlainTableLook(table);
    // Set after applyPlainTableLook, so this page's style sheet is what stays on the table.
    table->setStyleSheet(style);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setVisible(false);
    // The last column stretches to take whatever width the set column widths leave.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    // A page shows all its columns; a scroll bar would only cover the bottom row.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

namespace {

constexpr int kPageX = 175;
constexpr int kPageY = 53;
constexpr int kPageWidth = 674;
constexpr int kPageHeight = 525;
constexpr int kTitleWidth = 531;
constexpr int kTitleHeight = 61;
constexpr int kLabelAlignment = Qt::AlignVCenter;
constexpr int kValueAlignment = Qt::AlignVCenter | Qt::AlignHCenter;
// Text of a reading that has gone stale; it never gets the Kwh unit.
const QString kStaleReading = QStringLiteral("????");
const QString kEnergyUnit = QStringLiteral(" Kwh");
const QColor kCellText(QStringLiteral("#666666"));

QFont languageFont()
{
    // Language 0 is English; any other value takes the Hindi font.
    return DDU_Language_Select == 0 ? QFont(English_Font, English_Font_Size_20)
                                    : QFont(Hindi_Font, Hindi_Font_Size_23);
}

void formatCell(QTableWidget *table, int row, int column, int alignment, const QFont &font)
{
    QTableWidgetItem *item = table->item(row, column);
    // Does nothing for a cell without an item, so callers format only after setItem.
    if (!item)
        return;
    item->setForeground(QBrush(kCellText));
    item->setTextAlignment(Qt::Alignment(alignment));
    item->setFont(font);
}

QFont valueFont(const MenuPage &page)
{
    // fixedValueFont keeps values in the English font in both languages.
    return page.fixedValueFont ? QFont(English_Font, English_Font_Size_20) : languageFont();
}

// Shape, spans and look of a page's table; every opening starts from a bare table so
// that spans and rows never pile up.
void shapeTable(QTableWidget *table, const MenuPage &page)
{
    // Spans from a page opened earlier would otherwise stay on the shared table.
    table->clearSpans();
    table->setGeometry(page.tableRect);
    table->setRowCount(page.rows);
    table->setColumnCount(page.columns);
    // Widths are set only for columns both listed and present; others keep the table's width.
    for (int c = 0; c < page.columnWidths.count && c < page.columns; ++c)
        table->setColumnWidth(c, page.columnWidths.rows[c]);
    for (int r = 0; r < page.rows; ++r) {
        // shortRowsFrom of 0 or less means no short rows; with shortRowsFrom 6 and 8 rows, rows 6
        // and 7 take shortRowHeight.
        const bool shortRow = page.shortRowsFrom > 0 && r >= page.shortRowsFrom;
        table->setRowHeight(r, shortRow ? page.shortRowHeight : page.rowHeight);
    }
    for (const MenuCaption &caption : page.captions) {
        // A caption with row 2 and lastRow 4 spans three rows of column 0.
        if (caption.lastRow > caption.row)
            table->setSpan(caption.row, 0, caption.lastRow - caption.row + 1, 1);
    }
    for (const MenuCell &cell : page.cells) {
        // A cell with column 1 and lastColumn 3 spans three columns of its row.
        if (cell.lastColumn > cell.column)
            table->setSpan(cell.row, cell.column, 1, cell.lastColumn - cell.column + 1);
    }
    setUpMenuTable(table, *page.style);
}

// A value wider than its cell (a motor speed of 106.25 in a motor's narrow column) is
// drawn smaller rather than cut short. The text has the cell less its grid line and the
// item margins; a text wider by a fraction of a pixel is already cut.
void shrinkToCell(QTableWidget *table, const MenuCell &cell)
{
    constexpr int kSmallestPoints = 8;
    QTableWidgetItem *item = table->item(cell.row, cell.column);
    if (!item)
        return;
    // The margin is taken on each side. Example: a 100 px column, a style margin of 2 (so 3) and
    // the grid shown leave 100 - 6 - 1 = 93 px for the text.
    const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    int width = -2 * textMargin - (table->showGrid() ? 1 : 0);
    // std::max makes a lastColumn below column count as the single column.
    for (int column = cell.column; column <= std::max(cell.column, cell.lastColumn); ++column)
        width += table->columnWidth(column);
    QFont font = item->font();
    // Stops at 8 pt; text still too wide there is drawn at 8 pt and cut.
    while (font.pointSize() > kSmallestPoints && QFontMetricsF(font).horizontalAdvance(item->text()) > width)
        font.setPointSize(font.pointSize() - 1);
    item->setFont(font);
}

} // namespace

// GUI thread, from the menu entry's slot: builds the page in the menu's frame and fills it.
void MainWindow::setupMenuPage(const MenuPage &page)
{
    QWidget *box = formWidget(page.groupBox);
    auto *table = qobject_cast<QTableWidget *>(formWidget(page.table));
    // Without its box or table the page is not shown at all.
    if (!box || !table)
        return;
    box->raise();
    box->setGeometry(kPageX, kPageY, kPageWidth, kPageHeight);
    menu_backhome();
    box->show();

    // Only the title's corner differs by language; its size is fixed.
    const QPoint title = DDU_Language_Select == 0 ? page.titleEnglish : page.titleHindi;
    setMenuTitle(ui, tr(page.title), QRect(title, QSize(kTitleWidth, kTitleHeight)));

    shapeTable(table, page);
    for (const MenuCaption &caption : page.captions) {
        QString text = tr(caption.text);
        // The suffix is added after translation and is not translated itself.
        if (caption.suffix)
            text += QString::fromUtf8(caption.suffix);
        table->setItem(caption.row, 0, new QTableWidgetItem(text));
    }
    for (const MenuCell &cell : page.cells) {
        // Cells without a value string are fixed texts written once here; value cells are left to
        // updateMenuPage.
        if (!cell.value)
            table->setItem(cell.row, cell.column, new QTableWidgetItem(QString::fromUtf8(cell.text)));
    }
    // Values are filled before the captions are formatted; formatCell skips cells that have no
    // item yet.
    updateMenuPage(page);
    const QFont font = languageFont();
    for (const MenuCaption &caption : page.captions)
        formatCell(table, caption.row, 0, kLabelAlignment, font);
}

// GUI thread, from the set-up and the tick. The display strings are the bus thread's:
// copied under the store lock.
void MainWindow::updateMenuPage(const MenuPage &page)
{
    auto *table = qobject_cast<QTableWidget *>(formWidget(page.table));
    if (!table)
        return;
    // The lock is held for the whole loop, until the function returns.
    StoreLock lock;
    const QFont font = valueFont(page);
    for (const MenuCell &cell : page.cells) {
        if (cell.value) {
            QString text = *cell.value;
            if (cell.energyUnit && text != kStaleReading)
                text += kEnergyUnit;
            // Each refresh puts in a new item, so formatting and shrinking start again from the
            // page's value font and a value that gets shorter grows back.
            table->setItem(cell.row, cell.column, new QTableWidgetItem(text));
        }
        formatCell(table, cell.row, cell.column, kValueAlignment, font);
        shrinkToCell(table, cell);
    }
}

// The tick refreshes the first data page on show, and that one only.
void MainWindow::updateMenuPages()
{
    for (const MenuPage &page : menuPages) {
        if (formWidget(page.groupBox)->isVisible()) {
            updateMenuPage(page);
            // Returns after the first visible page, so a second visible page is not refreshed.
            return;
        }
    }
}

void MainWindow::openMenuPage(int menuId)
{
    // An id without a page changes nothing; screen_id is set before the page is built.
    if (const MenuPage *page = menuPageById(menuId)) {
        screen_id = page->screenId;
        setupMenuPage(*page);
    }
}

void MainWindow::refreshMenuPage(int menuId)
{
    if (const MenuPage *page = menuPageById(menuId))
        updateMenuPage(*page);
}

void MainWindow::on_hv_circ_clicked() { openMenuPage(hv_circuit_enum); }
void MainWindow::on_trac_conv_clicked() { openMenuPage(traction_conv_enum); }
void MainWindow::on_aux_conv_clicked() { openMenuPage(aux_conv_enum); }
void MainWindow::on_trac_moto_clicked() { openMenuPage(traction_motor_enum); }
void MainWindow::on_aux_sys_clicked() { openMenuPage(aux_system_enum); }
void MainWindow::on_brak_sys_clicked() { openMenuPage(braking_system_enum); }
void MainWindow::on_ener_moni_clicked() { openMenuPage(energy_monitoring_enum); }
void MainWindow::on_temp_clicked() { openMenuPage(temperatures_enum); }
void MainWindow::on_pressure_clicked() { openMenuPage(pressures_enum); }

void MainWindow::DDU_Menu_High_Volatge_Circuit_Setup() { setupMenuPage(*menuPageById(hv_circuit_enum)); }
// The named Setup methods leave screen_id unchanged, unlike openMenuPage, and the Update methods
// do nothing for an id without a page.
void MainWindow::DDU_Menu_High_Volatge_Circuit_Update() { refreshMenuPage(hv_circuit_enum); }
void MainWindow::DDU_Menu_Traction_Convertor_Setup() { setupMenuPage(*menuPageById(traction_conv_enum)); }
void MainWindow::DDU_Menu_Traction_Convertor_Update() { refreshMenuPage(traction_conv_enum); }
void MainWindow::DDU_Menu_Auxiliary_Convertor_Setup() { setupMenuPage(*menuPageById(aux_conv_enum)); }
void MainWindow::DDU_Menu_Auxiliary_Convertor_Update() { refreshMenuPage(aux_conv_enum); }
void MainWindow::DDU_Menu_Traction_Motor_Setup() { setupMenuPage(*menuPageById(traction_motor_enum)); }
void MainWindow::DDU_Menu_Traction_Motor_Update() { refreshMenuPage(traction_motor_enum); }
void MainWindow::DDU_Menu_Auxiliary_System_Setup() { setupMenuPage(*menuPageById(aux_system_enum)); }
void MainWindow::DDU_Menu_Auxiliary_System_Update() { refreshMenuPage(aux_system_enum); }
void MainWindow::DDU_Menu_Braking_System_Setup() { setupMenuPage(*menuPageById(braking_system_enum)); }
void MainWindow::DDU_Menu_Braking_System_Update() { refreshMenuPage(braking_system_enum); }
void MainWindow::DDU_Menu_Energy_Monitoring_Setup() { setupMenuPage(*menuPageById(energy_monitoring_enum)); }
void MainWindow::DDU_Menu_Energy_Monitoring_Update() { refreshMenuPage(energy_monitoring_enum); }
void MainWindow::DDU_Menu_Temperatures_Setup() { setupMenuPage(*menuPageById(temperatures_enum)); }
void MainWindow::DDU_Menu_Temperatures_Update() { refreshMenuPage(temperatures_enum); }
void MainWindow::DDU_Menu_Pressures_Setup() { setupMenuPage(*menuPageById(pressures_enum)); }
void MainWindow::DDU_Menu_Pressures_Update() { refreshMenuPage(pressures_enum); }
