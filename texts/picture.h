#ifndef PICTURE_H
#define PICTURE_H

#include <QPixmap>
#include <QString>

// The picture at `path`, or an empty pixmap when the file is missing or unreadable.
// The first failure of each path is reported by one warning line; the screen goes on
// without the picture. GUI thread.
QPixmap dduPixmap(const QString &path);

#endif // PICTURE_H
