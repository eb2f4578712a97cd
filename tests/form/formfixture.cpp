/*
 * Reads three text files from a fixture folder into FormFixture: tab-separated widget rows, style
 * sheets grouped under "@id" header lines, and "container: child child" stacking lines. dataLines
 * supplies each file as UTF-8 lines and writes an open failure into the shared error string. load
 * keeps reading the remaining files after such a failure and reports it only at the end, through
 * that string or an empty collection. normalisedSheet reduces sheet text so that two sheets
 * differing only in comments and spacing compare equal.
 */
#include "formfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Returns an empty list and writes "path: reason" into error when the file cannot be opened; a
// later failure overwrites an earlier one, so only the last failing file is reported. Splitting on
// '\n' leaves a trailing empty element when the file ends in a newline.
QStringList dataLines(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return {};
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    return in.readAll().split(QLatin1Char('\n'));
}

// A backslash followed by n or t becomes a newline or tab, and any other escaped character stands
// for itself, so a doubled backslash gives one. A lone backslash at the very end is kept. Example:
// "Reset\nMax" written with backslash-n yields the two lines "Reset" and "Max".
QString unescaped(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                 : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                 : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// Appends to rows, sheets and stacking without clearing them, so each fixture object is loaded
// once.
bool FormFixture::load(const QString &folder, QString *error)
{
    for (const QString &line : dataLines(folder + QLatin1String("/widgets.tsv"), error)) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // Fields in order: name, class, parent, style id, focus flag, rectangle as "x,y,w,h",
        // caption.
        if (f.size() != 7) {
            *error = QLatin1String("bad row: ") + line;
            return false;
        }
        FormRow row;
        row.name = f[0];
        row.className = f[1];
        row.parent = f[2];
        // "-" means no sheet and becomes an empty id; sheets never holds an empty key, so a lookup
        // gives an empty sheet.
        row.styleId = f[3] == QLatin1String("-") ? QString() : f[3];
        row.noFocus = f[4] == QLatin1String("N");
        const QStringList r = f[5].split(QLatin1Char(','));
        // Only a field with four comma-separated parts gives a rectangle; toInt yields 0 for any
        // part that is not a number.
        if (r.size() == 4) {
            row.hasRect = true;
            row.rect = QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        }
        // A leading '=' marks a caption the form sets, and "=" alone is an empty caption. Without
        // '=', hasCaption is false, but mid(1) still drops the first character.
        row.hasCaption = f[6].startsWith(QLatin1Char('='));
        row.caption = unescaped(f[6].mid(1));
        rows.append(row);
    }

    QString id;
    QStringList text;
    // Stores the lines gathered so far under the current id and clears them. Lines before the
    // first "@" header are dropped because id is still empty.
    const auto flush = [&] {
        if (!id.isEmpty())
            sheets.insert(id, text.join(QLatin1Char('\n')));
        text.clear();
    };
    for (const QString &line : dataLines(folder + QLatin1String("/sheets.txt"), error)) {
        if (line.startsWith(QLatin1Char('@'))) {
            flush();
            id = line.mid(1);
        } else if (!id.isEmpty()) {
            text.append(line);
        }
    }
    // The last sheet has no following header to flush it.
    flush();

    for (const QString &line : dataLines(folder + QLatin1String("/stacking.txt"), error)) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        stacking.append({line.left(colon),
                         line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    // A file that opens but yields nothing leaves error empty, so the caller sees false with no
    // message.
    return error->isEmpty() && !rows.isEmpty() && !sheets.isEmpty() && !stacking.isEmpty();
}

QString normalisedSheet(const QString &sheet)
{
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression aroundPunctuation(QStringLiteral("\\s*([;:{},])\\s*"));
    QString s = sheet;
    s.remove(comments);
    s = s.simplified();
    s.replace(aroundPunctuation, QStringLiteral("\\1"));
    return s;
}
