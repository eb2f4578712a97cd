#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "command_runner.h"
#include "default_var.h"
#include "mainwindow_globals.h"
#include "screen_id.h"
#include "settings.h"
#include "shell_globals.h"
#include "usb_transfer.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSerialPort>

#include <functional>

namespace {

using UsbTransfer::kProgramName;
// The folder of new data files on the stick, below its mount point.
const QString kStickDataFolder = QStringLiteral("mox_new/zel_new");

const char *const kOpening = QT_TRANSLATE_NOOP("MainWindow",
    "Please make sure that \npendrive contains 'ZEL_DDU_LU' file\nNote :- Do not rename if not found");
const char *const kStickFound = QT_TRANSLATE_NOOP("MainWindow", "Pendrive Found");
const char *const kNoStick = QT_TRANSLATE_NOOP("MainWindow", "NO Pendrive Found");
const char *const kNoStickForUpdate = QT_TRANSLATE_NOOP("MainWindow", "'No Pendrive Found");
const char *const kStickNotMounted = QT_TRANSLATE_NOOP("MainWindow", "Pendrive could not be read");
const char *const kProgramInstalled =
    QT_TRANSLATE_NOOP("MainWindow", "File 'ZEL_DDU_LU' Transferred to DDU, \nPLEASE RESTART");
const char *const kProgramNotInstalled =
    QT_TRANSLATE_NOOP("MainWindow", "File 'ZEL_DDU_LU' NOT Transferred, \nold program kept");
const char *const kProgramNotFound =
    QT_TRANSLATE_NOOP("MainWindow", "'ZEL_DDU_LU' file not found... \nPlease verify");
const char *const kTransferring = QT_TRANSLATE_NOOP("MainWindow", "Transferring Files.....");
const char *const kFilesTransferred = QT_TRANSLATE_NOOP("MainWindow", "'Files Transferred to DDU");
const char *const kFilesNotTransferred = QT_TRANSLATE_NOOP("MainWindow", "Files NOT Transferred to DDU !!!");
const char *const kFilesNotFound = QT_TRANSLATE_NOOP("MainWindow", "Files Not Found on Pendrive !!!");
const char *const kSdCardFound = QT_TRANSLATE_NOOP("MainWindow", "MICRO SD CARD DETECTED!");
const char *const kNoSdCard = QT_TRANSLATE_NOOP("MainWindow", "MICRO SD CARD NOT DETECTED!");
const char *const kRestarting = QT_TRANSLATE_NOOP("MainWindow", "DDU will restart now!");

// The data folders on the stick and where below the data root each one is merged.
const struct {
    const char *onStick;
    const char *installedIn;
} kDataFolders[] = {
    {"fault", "file/fault"},
    {"master", "file/master"},
    {"micview", "file/micview"},
    {"img", "img"},
};

const struct {
    QPushButton *Ui_MainWindow::*button;
    QRect rect;
} kUpdateButtons[] = {
    {&Ui_MainWindow::pendrive1, {50, 100, 200, 50}},
    {&Ui_MainWindow::s_update, {350, 100, 200, 50}},
    {&Ui_MainWindow::file_trans, {50, 200, 200, 50}},
    {&Ui_MainWindow::sd_card_check, {350, 200, 200, 50}},
    {&Ui_MainWindow::softw_cancel, {200, 300, 200, 50}},
};

// Keeps the box's buttons disabled, and drawn so, while a copy runs: the copy blocks
// the GUI thread, and a press queued meanwhile must not start a second one.
class ButtonsLocked
{
public:
    ButtonsLocked(Ui_MainWindow *ui, std::function<void()> onRelease)
        : m_ui(ui), m_onRelease(std::move(onRelease))
    {
        setEnabled(false);
        m_ui->G_softupdate->repaint();
    }
    ~ButtonsLocked()
    {
        m_onRelease();
        setEnabled(true);
    }
    ButtonsLocked(const ButtonsLocked &) = delete;
    ButtonsLocked &operator=(const ButtonsLocked &) = delete;

private:
    void setEnabled(bool enabled)
    {
        for (const auto &entry : kUpdateButtons)
            (m_ui->*entry.button)->setEnabled(enabled);
    }
    Ui_MainWindow *m_ui;
    std::function<void()> m_onRelease;
};

QString stickPath(const QString &relative)
{
    return QDir(DduSettings::mountPoint()).filePath(relative);
}

} // namespace

void MainWindow::DDU_Maintenance_softupdate()
{
    if (!maintenanceAccessOpen())
        return;
    screen_id_old = screen_id;
    screen_id = softupdate_enum2;
    ui->Gmaint_menu->hide();
    ui->Gpassword_blur_soft->setGeometry(0, 0, 1024, 768);
    ui->Gpassword_blur_soft->show();
    ui->Gpassword_blur_soft->raise();
    ui->G_softupdate->setGeometry(150, 90, 600, 500);
    ui->G_softupdate->show();
    ui->G_softupdate->raise();
    ui->header1->setGeometry(170, 23, 260, 40);
    ui->header_error->setGeometry(15, 370, 560, 100);
    showUpdateMessage(kOpening, Soft_Update_Style2);
    for (const auto &entry : kUpdateButtons) {
        QPushButton *button = ui->*entry.button;
        button->setGeometry(entry.rect);
        button->setEnabled(true);
        button->show();
        button->setStyleSheet(Key_submenu_select_Style);
    }
}

void MainWindow::showUpdateMessage(const char *text, const QString &style)
{
    ui->header_error->setStyleSheet(style);
    ui->header_error->setText(tr(text));
}

bool MainWindow::Check_pendrive()
{
    return QFileInfo::exists(DduSettings::usbDevice());
}

bool MainWindow::Check_update(QString exefile)
{
    return QFileInfo::exists(stickPath(exefile));
}

bool MainWindow::Check_sdcard()
{
    return QFileInfo::exists(DduSettings::sdDevice());
}

void MainWindow::on_pendrive1_clicked()
{
    if (Check_pendrive())
        showUpdateMessage(kStickFound, Soft_Update_Style2);
    else
        showUpdateMessage(kNoStick, Soft_Update_Style3);
}

void MainWindow::on_s_update_clicked()
{
    softupdate_pendrive();
}

// Nothing on the stick can run or act as a device while it is mounted. A stick whose
// mount hangs holds the display no longer than the mount limit; the kernel may still
// complete that mount afterwards, so it is undone before the failure is shown.
bool MainWindow::mountStick()
{
    const CommandRunner::Result mounted = CommandRunner::run(
        QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("ro,nosuid,nodev,noexec"),
                                  DduSettings::usbDevice(), DduSettings::mountPoint()},
        DduSettings::mountLimitMs());
    if (mounted.outOfTime)
        unmountStick();
    if (!mounted.ok)
        showUpdateMessage(kStickNotMounted, Soft_Update_Style3);
    return mounted.ok;
}

// The copy holds the GUI thread: what was pressed or touched meanwhile waits in the lines
// and would press the box's buttons again, starting a second copy, once they are enabled.
void MainWindow::dropInputTypedDuringCopy()
{
    for (QSerialPort *line : {COM4, COM5}) {
        if (line && line->isOpen())
            line->clear(QSerialPort::Input);
    }
}

// A stick left mounted is named by the command runner's failure line.
void MainWindow::unmountStick()
{
    CommandRunner::run(QStringLiteral("umount"), {DduSettings::mountPoint()}, DduSettings::mountLimitMs());
}

void MainWindow::softupdate_pendrive()
{
    if (!Check_pendrive()) {
        showUpdateMessage(kNoStickForUpdate, Soft_Update_Style3);
        return;
    }
    ButtonsLocked locked(ui, [this] { dropInputTypedDuringCopy(); });
    if (!mountStick())
        return;
    installNewProgram();
    unmountStick();
}

// The running program is replaced only by a complete, checked copy; it takes effect at
// the restart.
void MainWindow::installNewProgram()
{
    if (!Check_update(kProgramName)) {
        showUpdateMessage(kProgramNotFound, Soft_Update_Style2);
        return;
    }
    QString error;
    if (!UsbTransfer::installProgram(stickPath(kProgramName), DduSettings::dataPath(kProgramName), &error)) {
        qDebug().noquote() << "Software update failed:" << error;
        showUpdateMessage(kProgramNotInstalled, Soft_Update_Style3);
        return;
    }
    showUpdateMessage(kProgramInstalled, Soft_Update_Style2);
    Dialog_Box(tr(kRestarting), 2);
    masterslave_flag = 2;
}

void MainWindow::on_file_trans_clicked()
{
    if (!Check_pendrive()) {
        showUpdateMessage(kNoStick, Soft_Update_Style3);
        return;
    }
    showUpdateMessage(kTransferring, Soft_Update_Style2);
    ButtonsLocked locked(ui, [this] { dropInputTypedDuringCopy(); });
    if (!mountStick())
        return;
    transferDataFolders();
    unmountStick();
}

void MainWindow::transferDataFolders()
{
    const QString data = stickPath(kStickDataFolder);
    if (!UsbTransfer::isRealDirectoryBelow(DduSettings::mountPoint(), kStickDataFolder)) {
        showUpdateMessage(kFilesNotFound, Soft_Update_Style2);
        return;
    }
    QStringList skipped;
    QString error;
    for (const auto &folder : kDataFolders) {
        if (!UsbTransfer::mergeFolder(QDir(data).filePath(QLatin1String(folder.onStick)),
                                      DduSettings::dataPath(QLatin1String(folder.installedIn)),
                                      &skipped, &error)) {
            qDebug().noquote() << "File transfer failed:" << error;
            showUpdateMessage(kFilesNotTransferred, Soft_Update_Style3);
            return;
        }
    }
    showUpdateMessage(kFilesTransferred, Soft_Update_Style2);
}

void MainWindow::on_sd_card_check_clicked()
{
    ui->header_error->setText(tr(Check_sdcard() ? kSdCardFound : kNoSdCard));
}

void MainWindow::on_softw_cancel_clicked()
{
    screen_id_old = screen_id;
    screen_id = dduconfigure_enum;
    ui->G_softupdate->hide();
    ui->Gmaint_menu->show();
    ui->Gpassword_blur_soft->hide();
}
