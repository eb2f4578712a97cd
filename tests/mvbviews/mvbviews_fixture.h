#ifndef MVBVIEWS_FIXTURE_H
#define MVBVIEWS_FIXTURE_H

// Shared by the MVB view tests: the keypad keys a maintainer presses, and the buttons a
// press or touch has drawn pressed.

#include "mainwindow.h"

#include "input_globals.h"

#include <QAbstractButton>
#include <QStringList>

// Keys by name, blank-separated ("Esc Up Down Enter"), each handled as the tick would.
inline void pressKeys(MainWindow *window, const QString &keys)
{
    const struct {
        const char *name;
        bool *flag;
    } kKeys[] = {{"Esc", &Keyboard_ESC_Pressed}, {"Up", &Keyboard_UP_Pressed},
                 {"Down", &Keyboard_Down_Pressed}, {"Enter", &Keyboard_Enter_Pressed}};
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (const auto &k : kKeys) {
            if (key == QLatin1String(k.name))
                *k.flag = true;
        }
        window->Key_Pressed_Function();
    }
}

// Buttons drawn pressed now: animateClick presses at once and clicks a moment later.
inline QStringList buttonsDrawnDown(const MainWindow *window)
{
    QStringList down;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isDown())
            down << button->objectName();
    }
    return down;
}

#endif // MVBVIEWS_FIXTURE_H
