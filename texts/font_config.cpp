/*
 * Sets FONTCONFIG_FILE to path unless the user already set it; a non-regular file gets one debug
 * line and an absent file is passed over silently.
 */
#include "font_config.h"

#include "data_file.h"

#include <QDebug>
#include <QFile>

void useFontConfig(const QString &path)
{
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        return;
    switch (DataFile::kindOf(path)) {
    case DataFile::Kind::Regular:
        qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
        break;
    case DataFile::Kind::Other:
        qDebug().noquote() << path << "is not a regular file: the system's font configuration is used";
        break;
    case DataFile::Kind::Absent:
        break;
    }
}
