#ifndef INPUT_FIXTURE_H
#define INPUT_FIXTURE_H

#include "mainwindow.h"

#include "ddu_test_main.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Records the object name of every form button whose clicked() fires, in order.
class ClickRecorder
{
public:
    explicit ClickRecorder(MainWindow *window)
    {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!button->objectName().isEmpty())
                QObject::connect(button, &QAbstractButton::clicked, window,
                                 [this, button] { clicks << button->objectName(); });
        }
    }
    QStringList clicks;
};

// Buttons drawn pressed now: animateClick presses at once and emits clicked() a moment
// later, so an empty list right after an input means that nothing will be clicked.
inline QStringList buttonsDown(const MainWindow *window)
{
    QStringList down;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isDown())
            down << button->objectName();
    }
    return down;
}

// A shown main window whose tick runs only when the test calls it, with the keypad and
// touch state of a fresh start.
inline MainWindow *newInputWindow()
{
    auto *window = new MainWindow;
    window->show();
    timer1->stop();
    window->Keyboard_Key_Presssed_Reset();
    key_press_count = 0;
    key_pressure = 0;
    key_pressure_max = 1;
    return window;
}

// Deletes a window from newInputWindow() and clears what its screens left in the shared
// state: the fault flag, an open yes/no box and the home layout's toggle.
inline void deleteInputWindow(MainWindow *&window)
{
    delete window;
    window = nullptr;
    DDU_Loco_Fault_Present = false;
    Dialog_Box_YESNO_Enable = 0;
    screen_toggle = 0;
}

#endif // INPUT_FIXTURE_H
