// The five keys of the Pixy page: each click sends the Pixy display the one byte of its
// own key, in place of a press on the display. GUI thread only.
#include "mainwindow.h"

#include "settings.h"

#include <QDebug>
#include <QSerialPort>

namespace {

// The display's key codes; they follow neither the captions nor each other.
enum PixyKeyCode : char {
    kPixyClear = 0x21,
    kPixyHome = 0x22,
    kPixyEnter = 0x23,
    kPixyUp = 0x32,
    kPixyDown = 0x12,
};

} // namespace

void MainWindow::on_pixy_home_clicked() { phome(); }
void MainWindow::on_pixy_clr_clicked() { pclr(); }
void MainWindow::on_pixy_entr_clicked() { pentr(); }
void MainWindow::on_pixy_up_clicked() { pup(); }
void MainWindow::on_pixy_dwn_clicked() { pdwn(); }

void MainWindow::phome() { sendPixyKey(kPixyHome); }
void MainWindow::pclr() { sendPixyKey(kPixyClear); }
void MainWindow::pentr() { sendPixyKey(kPixyEnter); }
void MainWindow::pup() { sendPixyKey(kPixyUp); }
void MainWindow::pdwn() { sendPixyKey(kPixyDown); }

// The key leaves at once, unacknowledged; a failed write is not repeated.
void MainWindow::sendPixyKey(char code)
{
    if (!openPixyLink())
        return;
    COM0->write(&code, 1);
    COM0->flush();
}

// Opened at the first key. Without a configured device there is no link and nothing is
// written; a device that cannot be opened is reported the first time only, and the next
// key tries it again.
bool MainWindow::openPixyLink()
{
    const QString device = DduSettings::pixyDevice();
    if (device.isEmpty())
        return false;
    if (!COM0) {
        COM0 = new QSerialPort(device, this);
        COM0->setBaudRate(QSerialPort::Baud9600);
        COM0->setDataBits(QSerialPort::Data8);
        COM0->setParity(QSerialPort::NoParity);
        COM0->setStopBits(QSerialPort::OneStop);
        COM0->setFlowControl(QSerialPort::NoFlowControl);
    }
    // Write only: the display's own output is not used, so none piles up unread.
    if (COM0->isOpen() || COM0->open(QIODevice::WriteOnly))
        return true;
    if (!pixyLinkReported) {
        qWarning().noquote() << QStringLiteral("Pixy line %1 not available (%2): its keys are not sent")
                                    .arg(device, COM0->errorString());
        pixyLinkReported = true;
    }
    return false;
}
