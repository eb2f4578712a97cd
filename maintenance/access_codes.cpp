/*
 * Supplies the security-code pad's two access codes from an INI file under the data root, with a
 * built-in value for each code. readAccessCodes checks that the file can be read, then checks each
 * key on its own with fourDigitsOr, so one bad key does not replace the other code.
 */
#include "access_codes.h"

#include "data_file.h"
#include "settings.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

// Factory values, in force until the maintainer's file names others.
const QString kMaintenanceDefault = QStringLiteral("2736");
const QString kSettingsDefault = QStringLiteral("5082");

QString fourDigitsOr(const QSettings &ini, const QString &key, const QString &fallback)
{
    // The pattern is anchored, so "12345" or " 123" fails and gives the fallback; a missing key
    // reads as an empty string, which also fails.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    const QString value = ini.value(key).toString();
    return fourDigits.match(value).hasMatch() ? value : fallback;
}

} // namespace

QString accessCodesPath()
{
    return DduSettings::dataPath(QStringLiteral("file/access/access.ini"));
}

AccessCodes readAccessCodes(const QString &path)
{
    if (!DataFile::isReadable(path))
        return {kMaintenanceDefault, kSettingsDefault};
    const QSettings ini(path, QSettings::IniFormat);
    return {fourDigitsOr(ini, QStringLiteral("maintenance"), kMaintenanceDefault),
            fourDigitsOr(ini, QStringLiteral("settings"), kSettingsDefault)};
}
