#include "picture.h"

#include "data_file.h"

#include <QDebug>
#include <QSet>

QPixmap dduPixmap(const QString &path)
{
    // Loaded by path, so that Qt's picture cache serves the screens' many reloads.
    const QPixmap pixmap = DataFile::isReadable(path) ? QPixmap(path) : QPixmap();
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
