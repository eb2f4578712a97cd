#include "picture.h"

#include <QDebug>
#include <QSet>

QPixmap dduPixmap(const QString &path)
{
    QPixmap pixmap(path);
    if (pixmap.isNull()) {
        // Screens reload their pictures on every change of state; one line per path is enough.
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            qWarning().noquote() << "Picture not found or unreadable:" << path;
        }
    }
    return pixmap;
}
