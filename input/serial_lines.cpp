#include "mainwindow.h"

#include "input_globals.h"
#include "mainwindow_globals.h"
#include "settings.h"

#include <QDebug>
#include <QSerialPort>

#include <exception>

namespace {

// Characters of the key code field collected so far; kept with Serial_Step from one
// drain to the next.
int keypadCodeLength = 0;
// Where each drain left the tail. A tail found elsewhere was moved by someone who
// dropped the queue (the security pad's clear key), so a half-read frame is void.
int keypadTailSeen = 0;
int touchTailSeen = 0;

constexpr int kKeypadIdle = 11;

void resetKeypadParser()
{
    Serial_Step = kKeypadIdle;
    keypadCodeLength = 0;
}

void resetTouchParser()
{
    Serial_Steptouch = 0;
    touchindex = 0;
}

// Stores one received byte. A full ring drops its backlog instead of overwriting the
// oldest bytes, so that no frame is spliced from the ends of two.
template <int Size>
void storeByte(unsigned char *ring, int &head, int &tail, unsigned char byte, void (*resync)())
{
    const int next = (head + 1) % Size;
    if (next == tail) {
        tail = head;
        resync();
    }
    ring[head] = byte;
    head = next;
}

QSerialPort *openLine(QObject *owner, const QString &path, qint32 baud, const char *what)
{
    auto *port = new QSerialPort(path, owner);
    port->setBaudRate(baud);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setParity(QSerialPort::NoParity);
    port->setDataBits(QSerialPort::Data8);
    port->setStopBits(QSerialPort::OneStop);
    if (!port->open(QIODevice::ReadWrite))
        qWarning().noquote() << QStringLiteral("%1 line %2 not available (%3): the display runs without it")
                                    .arg(QLatin1String(what), path, port->errorString());
    return port;
}

void reportException(const std::exception &e)
{
    qDebug().noquote() << "Exception" << e.what();
}

void reportUnknownException()
{
    qDebug().noquote() << "Different kind of Exception";
}

} // namespace

// GUI thread. Opens the keypad and touch-panel lines; a missing device leaves the display
// without that input.
void MainWindow::serial_init()
{
    RX_COM4_HR_Count = RX_COM4_TL_Count = keypadTailSeen = 0;
    RX_COM5_HR_Count = RX_COM5_TL_Count = touchTailSeen = 0;
    resetKeypadParser();
    resetTouchParser();
    try {
        COM4 = openLine(this, DduSettings::keypadDevice(), QSerialPort::Baud9600, "keypad");
        connect(COM4, &QSerialPort::readyRead, this, &MainWindow::onReadyReadKeypad);
        COM5 = openLine(this, DduSettings::touchDevice(), QSerialPort::Baud115200, "touch panel");
        connect(COM5, &QSerialPort::readyRead, this, &MainWindow::onReadyReadTouchScreen);
    } catch (const std::exception &e) {
        reportException(e);
    } catch (...) {
        reportUnknownException();
    }
}

void MainWindow::onReadyReadKeypad()
{
    const QByteArray bytes = COM4->readAll();
    for (char byte : bytes)
        storeByte<kKeypadRingSize>(RX_COM4_Data, RX_COM4_HR_Count, RX_COM4_TL_Count,
                                   static_cast<unsigned char>(byte), resetKeypadParser);
}

void MainWindow::onReadyReadTouchScreen()
{
    try {
        const QByteArray bytes = COM5->readAll();
        for (char byte : bytes)
            storeByte<kTouchRingSize>(RX_COM5_Data, RX_COM5_HR_Count, RX_COM5_TL_Count,
                                      static_cast<unsigned char>(byte), resetTouchParser);
    } catch (const std::exception &e) {
        reportException(e);
    } catch (...) {
        reportUnknownException();
    }
}

// Keypad frame: '$', an ignored prefix, ',', the key code field, ','.
void MainWindow::serial_check()
{
    if (RX_COM4_TL_Count != keypadTailSeen)
        resetKeypadParser();
    constexpr int kFieldLimit = int(sizeof temp_serial) - 1;
    while (RX_COM4_TL_Count != RX_COM4_HR_Count) {
        const unsigned char byte = RX_COM4_Data[RX_COM4_TL_Count];
        RX_COM4_TL_Count = (RX_COM4_TL_Count + 1) % kKeypadRingSize;
        if (byte == '$') {
            Serial_Step = 0;
            keypadCodeLength = 0;
        } else if (Serial_Step == 0) {
            if (byte == ',') {
                Serial_Step = 1;
                keypadCodeLength = 0;
            }
        } else if (Serial_Step == 1) {
            if (byte == ',') {
                temp_serial[keypadCodeLength] = '\0';
                Serial_Step = 2;
                keypadCodeLength = 0;
                serial_Find_Data();
            } else if (keypadCodeLength < kFieldLimit) {
                // Only the first two characters count; the rest of a long field is dropped.
                temp_serial[keypadCodeLength++] = char(byte);
            }
        }
    }
    keypadTailSeen = RX_COM4_TL_Count;
}

namespace {

struct KeyCode {
    char code[3];
    bool *flag;
    int brightnessLevel;
};

const KeyCode kKeyCodes[] = {
    {"01", &Keyboard_ESC_Pressed, 0},
    {"02", &Keyboard_Home_Pressed, 0},
    {"03", &Keyboard_Menu_Pressed, 0},
    {"06", &Keyboard_Pixy_Brightness_UP_Pressed, 0},
    {"07", &Keyboard_Pixy_Brightness_Down_Pressed, 0},
    {"08", &Keyboard_UP_Pressed, 0},
    {"09", &Keyboard_Down_Pressed, 0},
    {"10", &Keyboard_Enter_Pressed, 0},
    {"12", &Keyboard_Pixy_UP_Pressed, 0},
    {"13", &Keyboard_Pixy_Down_Pressed, 0},
    {"1M", nullptr, 1},
    {"2M", nullptr, 2},
    {"3M", nullptr, 3},
    {"4M", nullptr, 4},
    {"5M", nullptr, 5},
    {"6M", nullptr, 6},
    {"7M", nullptr, 7},
    {"1A", nullptr, 8},
    {"7A", nullptr, 9},
};

} // namespace

void MainWindow::serial_Find_Data()
{
    if (temp_serial[0] == '\0' || temp_serial[1] == '\0')
        return;
    for (const KeyCode &key : kKeyCodes) {
        if (temp_serial[0] != key.code[0] || temp_serial[1] != key.code[1])
            continue;
        if (key.flag)
            *key.flag = true;
        else
            Brightness_Check(key.brightnessLevel);
        return;
    }
}

// Touch frame: 0xA1, X high and low 7 bits, Y high and low 7 bits, ..., 0x41 at byte 4
// or later. Y counts from the bottom of the panel.
void MainWindow::touchscreen_check()
{
    if (RX_COM5_TL_Count != touchTailSeen)
        resetTouchParser();
    // A hit empties the queue (Check_Click_Pixel), which ends the loop.
    while (RX_COM5_TL_Count != RX_COM5_HR_Count) {
        const unsigned char byte = RX_COM5_Data[RX_COM5_TL_Count];
        RX_COM5_TL_Count = (RX_COM5_TL_Count + 1) % kTouchRingSize;
        if (byte == 0xA1) {
            Serial_Steptouch = 1;
            touchindex = 0;
        }
        if (Serial_Steptouch != 1)
            continue;
        if (touchindex <= 8)
            touchdata[touchindex++] = byte;
        if (byte != 0x41 || touchindex <= 4)
            continue;
        resetTouchParser();
        if (key_pressure != 0)
            continue;
        const int rawX = (touchdata[1] << 7) | touchdata[2];
        const int rawY = (touchdata[3] << 7) | touchdata[4];
        const int x = int(rawX / 1.9375);
        const int y = int((2047 - rawY) * 0.375);
        try {
            Touch_Screen_Connect(x, y);
        } catch (const std::exception &e) {
            reportException(e);
            break;
        } catch (...) {
            reportUnknownException();
            break;
        }
    }
    touchTailSeen = RX_COM5_TL_Count;
}

void MainWindow::countDownTouchLockout()
{
    if (key_pressure > 0)
        --key_pressure;
}

int MainWindow::Check_Click_Pixel(int x1, int y1, int x2, int y2, int Curr_X, int Curr_Y)
{
    if (!(x1 < Curr_X && Curr_X < x2 && y1 < Curr_Y && Curr_Y < y2))
        return 0;
    key_pressure = key_pressure_max;
    RX_COM5_TL_Count = RX_COM5_HR_Count;
    resetTouchParser();
    touchTailSeen = RX_COM5_TL_Count;
    return 1;
}
