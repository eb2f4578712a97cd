#ifndef MAINTENANCE_FIXTURE_H
#define MAINTENANCE_FIXTURE_H

// Shared by the maintenance tests: a shown main window whose tick runs only when the
// test calls it, with access locked and the pad at rest, and the ways a maintainer
// reaches the pad's keys.

#include "mainwindow.h"

#include "ddu_test_main.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "password_pad.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <memory>

class MaintenanceFixture
{
public:
    void createWindow()
    {
        DDU_Maintenance_Password_lock = true;
        timer_increment = 0;
        PasswordPad_Stage = PasswordPad_enum_Rest;
        password_text.clear();
        password_style_changed = false;
        m_window = std::make_unique<MainWindow>();
        m_window->setGeometry(0, 0, 1024, 768);
        m_window->show();
        timer1->stop();
        m_window->Keyboard_Key_Presssed_Reset();
        key_press_count = 0;
        key_pressure = 0;
        key_pressure_max = 1;
    }
    void destroyWindow() { m_window.reset(); }

    template <typename T = QWidget>
    T *widget(const QString &name) const
    {
        return formWidget<T>(m_window.get(), name);
    }
    bool shown(const char *name) const { return widget(QLatin1String(name))->isVisible(); }
    void click(const char *name) const { widget<QAbstractButton>(QLatin1String(name))->click(); }

    // Types `entry` on the open pad key by key and presses OK.
    void typeCode(const QString &entry) const
    {
        for (const QChar digit : entry)
            click(qPrintable(QStringLiteral("b_key") + digit));
        click("b_keyOK");
    }
    // Opens the pad from the header and gives it the maintenance code.
    void unlock() const
    {
        click("maintenance");
        typeCode(QStringLiteral("2736"));
    }

    std::unique_ptr<MainWindow> m_window;
};

#endif // MAINTENANCE_FIXTURE_H
