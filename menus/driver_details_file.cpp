/*
 * Writes and reads the one-line driver record with comma-separated, quote-escaped fields. quoted()
 * wraps a field only when it holds a comma or starts with a quote, and split() undoes that
 * quoting; line() and parse() add and check the "$" and "#" ends. write() creates the folder and
 * then replaces the file whole through writeFileAtomically.
 */
#include "driver_details_file.h"

#include "atomic_file.h"
#include "settings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace DriverDetailsFile {

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');

// Example: `"x` has its quote doubled and is wrapped, giving `"""x"`; a field like a"b stays bare,
// since split opens quotes only at a field's start.
QString quoted(const QString &field)
{
    if (!field.contains(kComma) && !field.startsWith(kQuote))
        return field;
    QString out = field;
    out.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + out + kQuote;
}

// Splits at the commas outside quoted fields; a quoted field loses its quotes.
QStringList split(const QString &line)
{
    QStringList parts;
    QString part;
    bool inQuotes = false;
    bool wasQuoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            // A doubled quote inside a quoted field reads back as one quote.
            if (c == kQuote && i + 1 < line.size() && line.at(i + 1) == kQuote) {
                part += kQuote;
                ++i;
            } else if (c == kQuote) {
                inQuotes = false;
            } else {
                part += c;
            }
        } else if (c == kQuote && part.isEmpty() && !wasQuoted) {
            inQuotes = wasQuoted = true;
        } else if (c == kComma) {
            parts << part;
            part.clear();
            wasQuoted = false;
        } else {
            part += c;
        }
    }
    // The trailing "#\n" becomes the last part, so "$,f1,...,f8,#\n" splits into ten parts.
    parts << part;
    return parts;
}

} // namespace

QString path()
{
    return DduSettings::dataPath(QStringLiteral("file/fault/Driver_Details"));
}

QString line(const QStringList &fields)
{
    QStringList out;
    for (const QString &field : fields)
        out << quoted(field);
    return QStringLiteral("$,") + out.join(kComma) + QStringLiteral(",#\n");
}

// "$", the eight fields, and the hash sign with the line end.
std::optional<QStringList> parse(const QString &line)
{
    const QStringList parts = split(line);
    // Only the part count is checked; mid(1, 8) drops the "$" and "#\n" parts.
    if (parts.size() != kFields + 2)
        return std::nullopt;
    return parts.mid(1, kFields);
}

bool write(const QString &details)
{
    const QString target = path();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString why;
    if (!writeFileAtomically(target, details.toUtf8(), &why)) {
        qDebug().noquote() << "Driver details: cannot write" << target << why;
        return false;
    }
    return true;
}

} // namespace DriverDetailsFile
