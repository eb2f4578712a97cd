#ifndef RUNNING_FIXTURE_H
#define RUNNING_FIXTURE_H

// Shared by the running-screen tests: one main window, the store written under its lock,
// and the picture comparisons.

#include "mainwindow.h"

#include "ddu_test_main.h"
#include "picture.h"
#include "store_lock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <memory>

class RunningFixture
{
public:
    void createWindow()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->setGeometry(0, 0, 1024, 768);
        m_window->show();
    }
    void destroyWindow() { m_window.reset(); }

    template <typename T = QWidget>
    T *widget(const QString &name) const
    {
        return formWidget<T>(m_window.get(), name);
    }

    void tick() const { m_window->guiupdate_fun(); }

    // Writes the store as the bus thread does, under the store lock.
    template <typename F>
    static void store(F write)
    {
        StoreLock lock;
        write();
    }

    static bool samePicture(const QPixmap &shown, const QString &path)
    {
        const QPixmap expected = dduPixmap(path);
        return !expected.isNull() && !shown.isNull() && shown.toImage() == expected.toImage();
    }
    bool labelShows(const QString &label, const QString &path) const
    {
        return samePicture(widget<QLabel>(label)->pixmap(), path);
    }
    bool buttonShows(const QString &button, const QString &path, QSize size) const
    {
        const QIcon icon = widget<QAbstractButton>(button)->icon();
        return icon.pixmap(size).toImage() == QIcon(dduPixmap(path)).pixmap(size).toImage();
    }

    std::unique_ptr<MainWindow> m_window;
};

#endif // RUNNING_FIXTURE_H
