#ifndef MENU_FIXTURE_H
#define MENU_FIXTURE_H

// One shown main window whose tick runs only when a test calls it, and the keypad and
// store helpers of the driver menu tests.

#include "mainwindow.h"

#include "ddu_test_main.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

inline MainWindow *newMenuWindow()
{
    auto *window = new MainWindow;
    window->setGeometry(0, 0, 1024, 768);
    window->show();
    timer1->stop();
    window->Keyboard_Key_Presssed_Reset();
    key_press_count = 0;
    key_menu_no = 0;
    key_Menu_ID_old = 0;
    key_pressure = 0;
    key_pressure_max = 1;
    DDU_Language_Select = 0;
    return window;
}

// One keypad key as the tick hands it to the key handler: "Esc", "Up", "Down", "Enter",
// "Home" or "Menu".
inline void pressKey(MainWindow *window, const QString &key)
{
    const struct {
        const char *name;
        bool *flag;
    } kKeys[] = {{"Esc", &Keyboard_ESC_Pressed}, {"Home", &Keyboard_Home_Pressed},
                 {"Menu", &Keyboard_Menu_Pressed}, {"Up", &Keyboard_UP_Pressed},
                 {"Down", &Keyboard_Down_Pressed}, {"Enter", &Keyboard_Enter_Pressed}};
    for (const auto &k : kKeys) {
        if (key == QLatin1String(k.name)) {
            *k.flag = true;
            window->Key_Pressed_Function();
            return;
        }
    }
    qFatal("unknown key %s", qPrintable(key));
}

inline void pressKeys(MainWindow *window, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pressKey(window, key);
}

// Buttons drawn pressed now: an animated click presses at once and emits clicked() a
// moment later, so this shows what a key or touch pressed without waiting for it.
inline QStringList buttonsDown(const MainWindow *window)
{
    QStringList down;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isDown())
            down << button->objectName();
    }
    return down;
}

// Writes a display string as the bus thread does, under the store lock.
inline void storeString(QString *target, const QString &value)
{
    StoreLock lock;
    *target = value;
}

#endif // MENU_FIXTURE_H
