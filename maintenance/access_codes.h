#ifndef ACCESS_CODES_H
#define ACCESS_CODES_H

#include <QString>

// The two four-digit access codes of the security-code pad: one opens the maintenance
// menu, the other the display's own settings and the software update.
struct AccessCodes {
    QString maintenance;
    QString settings;
};

// file/access/access.ini under the data root: a folder that the USB file transfer never
// writes, so a stick cannot bring its own codes.
QString accessCodesPath();

// Reads the keys `maintenance` and `settings` of the INI file `path`. A missing file, a
// missing key or a value that is not exactly four digits gives that code's factory value.
AccessCodes readAccessCodes(const QString &path);

#endif // ACCESS_CODES_H
