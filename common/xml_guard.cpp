/*
 * Reads a data file whole through DataFile::open, only when its size and element nesting stay
 * within limits, and leaves parsing to the caller; elementText gathers text with a counter, not
 * recursion.
 */
#include "xml_guard.h"

#include "data_file.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace XmlGuard {

Status readFile(const QString &path, qint64 maxBytes, QByteArray *content, QString *why)
{
    QFile file;
    if (!DataFile::open(file, path, why))
        return Status::CannotOpen;
    // Read one byte past the limit: a file that grows while it is read is still caught.
    *content = file.read(maxBytes + 1);
    // Getting maxBytes + 1 bytes means too large; content is cleared on every rejection, so no
    // caller builds from part of a file.
    if (content->size() > maxBytes || file.size() > maxBytes) {
        content->clear();
        *why = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return Status::Rejected;
    }
    if (!depthWithinLimit(*content, why)) {
        content->clear();
        return Status::Rejected;
    }
    return Status::Read;
}

void reportUnreadable(const QString &path, const QString &why)
{
    qDebug().noquote() << "unable to read xml file" << path << ":" << why;
}

bool depthWithinLimit(const QByteArray &content, QString *why)
{
    QXmlStreamReader xml(content);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // With kMaxDepth 16, a seventeenth open element fails; atEnd() turns true at the first
        // error, ending the loop.
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth) {
            if (why)
                *why = QStringLiteral("elements nested deeper than %1 levels at line %2")
                           .arg(kMaxDepth)
                           .arg(xml.lineNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

QString elementText(QXmlStreamReader &xml)
{
    QString text;
    // Depth 1 stands for the element already started: for <a>x<b>y</b>z</a> read after <a>, the
    // text is xyz and the loop stops on </a>.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace XmlGuard
