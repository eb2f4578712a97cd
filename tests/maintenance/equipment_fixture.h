#ifndef EQUIPMENT_FIXTURE_H
#define EQUIPMENT_FIXTURE_H

// The maintenance window opened on the DDU configure page, beneath the configuration
// panels and the software update box, and the files of the test's own data root.

#include "maintenance_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class EquipmentFixture : public MaintenanceFixture
{
public:
    // The maintainer's way there: maintenance code, then the side menu's DDU Configure.
    void openConfigurePage() const
    {
        if (DDU_Maintenance_Password_lock)
            unlock();
        click("ddulogging");
    }
    // A button of the DDU configure page that asks for the settings code, given it.
    void openWithSettingsCode(const char *button) const
    {
        click(button);
        typeCode(QStringLiteral("5082"));
    }
};

inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// An empty folder at `path`, whatever was there.
inline void freshFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

#endif // EQUIPMENT_FIXTURE_H
