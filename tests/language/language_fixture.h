#ifndef LANGUAGE_FIXTURE_H
#define LANGUAGE_FIXTURE_H

// Shared by the language tests: one main window and presses of its language controls.

#include "mainwindow.h"

#include "ddu_test_main.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <memory>

class LanguageFixture
{
public:
    void createWindow()
    {
        m_window = std::make_unique<MainWindow>();
        // The tests tick by hand: a tick of the timer inside a switch's event processing
        // would redraw and take over the change copies a test is looking at.
        timer1->stop();
        m_window->setGeometry(0, 0, 1024, 768);
        m_window->show();
    }
    void destroyWindow() { m_window.reset(); }

    template <typename T = QWidget>
    T *widget(const QString &name) const
    {
        return formWidget<T>(m_window.get(), name);
    }

    // As the driver does: the LANGUAGE page's buttons ("eng_lang", "hin_lang") or a flag.
    void press(const char *button) const { widget<QAbstractButton>(QLatin1String(button))->click(); }

    std::unique_ptr<MainWindow> m_window;
};

#endif // LANGUAGE_FIXTURE_H
