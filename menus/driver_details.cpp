/*
 * Shows, edits and saves the driver's sign-in record as an eight-row table of captions and values
 * inside the menu's frame. Opening the page reads the file into the shared record strings and
 * builds the table from them. A value cell opens the on-screen keyboard, except the sign-in row,
 * which takes the wall-clock time at once. Edits live only in the table's cells until Save, which
 * copies every value cell back into the shared strings, turns them into one line through
 * DriverDetailsFile::line and writes that line as the whole file.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "data_file.h"
#include "driver_details_file.h"
#include "mainwindow_globals.h"
#include "menu_pages.h"
#include "onscreen_keyboard.h"
#include "shell_globals.h"

#include <QDebug>
#include <QFile>
#include <QTableWidget>

namespace {

// The record's rows in table, file and stage order; row r is stage r + 1.
struct DriverField {
    // Untranslated caption, marked with QT_TRANSLATE_NOOP so that tr() in the MainWindow context
    // translates it when the row is built.
    const char *label;
    // The shared record string that this row is filled from on open and written into on save.
    QString *value;
};
// Sized by DriverDetailsFile::kFields so that the table row, the index into parsed fields and the
// keyboard stage (row + 1) stay in step.
const DriverField kDriverFields[DriverDetailsFile::kFields] = {
    {QT_TRANSLATE_NOOP("MainWindow", " DRIVER NAME/ID"), &Driver_id},
    {QT_TRANSLATE_NOOP("MainWindow", " TRAIN NAME"), &Train_Name},
    {QT_TRANSLATE_NOOP("MainWindow", " TRAIN LOAD TONS"), &Train_Loco_Tons},
    {QT_TRANSLATE_NOOP("MainWindow", " ORIGIN CODE"), &Origin_Code},
    {QT_TRANSLATE_NOOP("MainWindow", " DESTINATION CODE"), &Destination_code},
    {QT_TRANSLATE_NOOP("MainWindow", " SIGN IN TIME/DATE"), &Datetime},
    {QT_TRANSLATE_NOOP("MainWindow", " Division"), &Division},
    {QT_TRANSLATE_NOOP("MainWindow", " Railway Zone"), &Railway_Zone},
};
// The " SIGN IN TIME/DATE" row, the only one filled from the clock instead of the keyboard.
constexpr int kSignInRow = 5;

const QRect kDetailsPage(175, 53, 674, 525);
const QRect kSaveButton(567, 486, 80, 35);
const QRect kTitleEnglish(380, 53, 531, 61);
const QRect kTitleHindi(450, 55, 531, 61);
const QRect kTable(30, 80, 620, 438);
constexpr int kColumnWidth = 300;
constexpr int kDetailsRowHeight = 50;
const QString kDetailsTableStyle = QStringLiteral(
    "background-color: rgb(0,0,0);alternate-background-color:  rgb(20, 20, 20);"
    "gridline-color: rgb(30, 30, 30);");
const QColor kTextColour(QStringLiteral("#666666"));

QFont valueFont() { return QFont(QStringLiteral("DejaVu Sans"), 20); }

QTableWidgetItem *valueItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(valueFont());
    item->setForeground(kTextColour);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

void MainWindow::on_dr_details_clicked() { dr_details(); }

// GUI thread. The page keeps the screen number of the menu and has no tick update.
void MainWindow::dr_details()
{
    // Any language value other than 0 takes the Hindi title rectangle and label font.
    const bool hindi = DDU_Language_Select != 0;
    ui->Gmenu_drdetails->raise();
    ui->Gmenu_drdetails->setGeometry(kDetailsPage);
    ui->save_btn->setGeometry(kSaveButton);
    menu_backhome();
    ui->Gmenu_drdetails->show();
    setMenuTitle(ui, tr("DRIVER DETAILS"), hindi ? kTitleHindi : kTitleEnglish);

    QTableWidget *table = ui->t_mdrdetails;
    table->setGeometry(kTable);
    table->setRowCount(DriverDetailsFile::kFields);
    table->setColumnCount(2);
    table->setColumnWidth(0, kColumnWidth);
    table->setColumnWidth(1, kColumnWidth);
    for (int r = 0; r < DriverDetailsFile::kFields; ++r)
        table->setRowHeight(r, kDetailsRowHeight);
    setUpMenuTable(table, kDetailsTableStyle);
    // Autoscroll is off, so the view does not scroll by itself when a drag nears its edge.
    table->setAutoScroll(false);

    // Read before the loop so that the value cells show the file's record: eight empty cells when
    // the file cannot be opened, the strings as they stood when its line is malformed.
    DriverDetail_ReadFile();
    const QFont labelFont = hindi ? QFont(QStringLiteral("Lohit-Devanagari"), 23) : valueFont();
    for (int r = 0; r < DriverDetailsFile::kFields; ++r) {
        auto *label = new QTableWidgetItem(tr(kDriverFields[r].label));
        label->setForeground(kTextColour);
        label->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        label->setFont(labelFont);
        table->setItem(r, 0, label);
        // Every opening builds new items; QTableWidget owns each one and deletes the item it
        // replaces.
        table->setItem(r, 1, valueItem(*kDriverFields[r].value));
    }
}

// A value cell opens the keyboard for its row; Submit puts the typed text into that
// cell while the page is shown. The sign-in cell takes the time instead.
void MainWindow::on_t_mdrdetails_cellClicked(int row, int column)
{
    // Caption cells and out-of-range rows ignore clicks.
    if (column != 1 || row < 0 || row >= DriverDetailsFile::kFields)
        return;
    if (row == kSignInRow) {
        // The stage is still set to row + 1 (6 here), the numbering the keyboard rows use, though
        // no keyboard opens.
        Keypad_Stage = row + 1;
        ui->t_mdrdetails->setItem(
            row, 1, valueItem(wallClock().toString(QStringLiteral("dd-MMM-yyyy HH:mm:ss"))));
        return;
    }
    // The row is captured by value, and the callback checks visibility because the page may have
    // been left before Submit.
    openKeypadFor(KeypadUser::DriverDetails, row + 1, QString(), [this, row](const QString &text) {
        if (ui->Gmenu_drdetails->isVisible())
            ui->t_mdrdetails->setItem(row, 1, valueItem(text));
    });
}

void MainWindow::on_save_btn_clicked()
{
    // Shows dialog type 2 on success and type 1 when the write fails.
    if (Driver_Details_File())
        Dialog_Box(QStringLiteral("File Saved"), 2);
    else
        Dialog_Box(tr("File Not Saved"), 1);
}

bool MainWindow::Driver_Details_File()
{
    QStringList fields;
    for (int r = 0; r < DriverDetailsFile::kFields; ++r) {
        const QTableWidgetItem *item = ui->t_mdrdetails->item(r, 1);
        *kDriverFields[r].value = item ? item->text() : QString();
        fields << *kDriverFields[r].value;
    }
    // line adds the "$," and ",#\n" markers and quotes fields that need it.
    return DriverDetail_File(DriverDetailsFile::line(fields));
}

bool MainWindow::DriverDetail_File(QString details)
{
    return DriverDetailsFile::write(details);
}

// A missing file empties the record; a line that does not hold the eight fields leaves
// it as it was.
void MainWindow::DriverDetail_ReadFile()
{
    QFile file;
    QString why;
    if (!DataFile::open(file, DriverDetailsFile::path(), &why, QIODevice::Text)) {
        // Any open failure also empties all eight strings, so the table then shows blank values.
        qDebug().noquote() << "Unable to open DDS Fault file";
        for (const DriverField &field : kDriverFields)
            field.value->clear();
        return;
    }
    const std::optional<QStringList> fields =
        DriverDetailsFile::parse(QString::fromUtf8(file.readLine()));
    if (!fields)
        return;
    for (int r = 0; r < DriverDetailsFile::kFields; ++r)
        *kDriverFields[r].value = fields->at(r);
}
