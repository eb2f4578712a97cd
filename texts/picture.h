#ifndef PICTURE_H
#define PICTURE_H

#include <QPixmap>
#include <QString>

// The picture at `path`, or an empty pixmap when the file is missing or unreadable.
// The first failure of each path is reported by one warning line; the screen goes on
// without the picture. GUI thread.
QPixmap dduPixmap(const QString &path);

// `sheet` as this run draws it: the pictures it names under the board's data root found
// under this run's, and the check mark of ticked boxes left out when something other than
// a regular file stands at its picture (Qt opens a sheet's pictures without asking what
// they are). The picture is looked at once, at the first call, which the window's
// construction makes; that one finding is told in one debug line. GUI thread.
QString sheetWithPictures(QString sheet);

#endif // PICTURE_H
