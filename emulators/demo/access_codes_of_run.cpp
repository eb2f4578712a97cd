// Prints the two codes of the security-code pad that the display takes from the data root
// of the environment (DDU_HOME), and where they come from. ./run.sh shows them for its own
// copy of the data tree; a real device has its own access file.

#include "access_codes.h"

#include <QFileInfo>

#include <cstdio>

int main()
{
    const QString path = accessCodesPath();
    const AccessCodes codes = readAccessCodes(path);
    const QString source = QFileInfo::exists(path) ? path : QStringLiteral("factory values, no %1").arg(path);
    std::printf("Access codes of this run (%s): maintenance menu %s, settings and software update %s\n",
                qPrintable(source), qPrintable(codes.maintenance), qPrintable(codes.settings));
    return 0;
}
