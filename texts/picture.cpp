#include "picture.h"

#include "data_file.h"
#include "settings.h"

#include <QDebug>
#include <QSet>

namespace {

// The form and the pages write their sheets for the board, whose data root this is.
const QString kBoardRoot = QStringLiteral("/home/mox/");
const QString kTickImage = QStringLiteral("image: url(/home/mox/img/rms/tick.png);");

bool tickPictureUsable()
{
    const QString path = DduSettings::dataPath(QStringLiteral("img/rms/tick.png"));
    if (DataFile::kindOf(path) != DataFile::Kind::Other)
        return true;
    qDebug().noquote() << path << "is not a regular file: ticked boxes show no check mark";
    return false;
}

} // namespace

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

QString sheetWithPictures(QString sheet)
{
    static const bool tickUsable = tickPictureUsable();
    if (!tickUsable)
        sheet.remove(kTickImage);
    return sheet.replace(kBoardRoot, DduSettings::home() + QLatin1Char('/'));
}
