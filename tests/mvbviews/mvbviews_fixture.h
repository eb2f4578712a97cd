#ifndef MVBVIEWS_FIXTURE_H
#define MVBVIEWS_FIXTURE_H

// Shared by the MVB view tests: their fixture files, port words, and a shown main window
// whose tick and bus cycles run only when a test calls them, with the keypad of the
// driver menu tests.

#include "../menus/menu_fixture.h"

#include "bus_shared.h"
#include "mvb_startup.h"
#include "mvb_thread.h"

#include <QLabel>
#include <QTableWidget>
#include <QVector>

#include <initializer_list>
#include <memory>

inline QString fixture(const QString &name)
{
    return QStringLiteral(FIXTURES "/mvbviews/") + name;
}

// `count` words, the first ones as given and the rest zero.
inline QVector<quint16> words(int count, std::initializer_list<quint16> first = {})
{
    QVector<quint16> result(count, 0);
    int i = 0;
    for (quint16 w : first)
        result[i++] = w;
    return result;
}

class MvbViewsFixture
{
public:
    // The window's own bus thread stays idle; the test runs the cycles itself.
    void createWindow()
    {
        MVB_SW_Enable = 0;
        QCOMPARE(mvb_bringUp(), 0);
        m_window = std::make_unique<MainWindow>();
        m_window->setGeometry(0, 0, 1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        timer1->stop();
        Max_Freshness = 10000;
    }
    void destroyWindow()
    {
        m_window.reset();
        MVB_SW_Enable = 1;
    }
    // The keypad at rest, no key held.
    void resetKeys()
    {
        key_pressure = 0;
        key_pressure_max = 1;
        m_window->Keyboard_Key_Presssed_Reset();
    }

    template <typename T = QWidget>
    T *widget(const QString &name) const
    {
        return formWidget<T>(m_window.get(), name);
    }
    QString text(const char *label) const { return widget<QLabel>(QLatin1String(label))->text(); }
    QString cell(const char *name, int row, int col) const
    {
        const QTableWidgetItem *item = widget<QTableWidget>(QLatin1String(name))->item(row, col);
        return item ? item->text() : QStringLiteral("<none>");
    }

    void busCycle() { m_bus.busCycle(); }
    void tick() { m_window->guiupdate_fun(); }

    void press(const QString &keys) { pressKeys(m_window.get(), keys); }
    QStringList buttonsDown() const { return ::buttonsDown(m_window.get()); }

    std::unique_ptr<MainWindow> m_window;
    Mvb_Thread m_bus;   // never started: its cycle is run by the test
};

#endif // MVBVIEWS_FIXTURE_H
