#include "dds_details.h"

#include "xml_guard.h"

#include <QXmlStreamReader>

namespace {

// The field tests in their order; the first that holds decides.
int columnOfField(QStringView name)
{
    if (name == u"SUB")
        return DdsSub;
    if (name == u"Zi")
        return DdsZi;
    if (name == u"SIGNALNAME")
        return DdsSignal;
    if (name.contains(u"R_TEXT"))
        return DdsMessage;
    if (name == u"URSACHEN")
        return DdsCauses;
    if (name == u"SYMPTOME")
        return DdsSymptoms;
    if (name == u"BEMERKUNG")
        return DdsAdvice;
    return -1;
}

struct Field {
    QString name;
    QString value;
};

QString bounded(QString text)
{
    if (text.size() > kMaxDdsFieldChars)
        text.truncate(kMaxDdsFieldChars);
    return text;
}

// Reads the fields of the record element the reader stands on, up to its end element.
// False when the file breaks off inside the record.
bool readRecord(QXmlStreamReader &xml, QVector<Field> &fields)
{
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString value = XmlGuard::elementText(xml);
        if (xml.hasError())
            return false;
        fields.append({name, bounded(value)});
    }
    return !xml.hasError();
}

} // namespace

QVector<DdsRow> parseDdsRecords(const QByteArray &data, const QString &processor)
{
    QVector<DdsRow> rows;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement())
        return rows;
    // The record number of the message text is the last STNR read, so that a record
    // without one takes its predecessor's, as the file's own order intends.
    QString recordNumber;
    while (rows.size() < kMaxDdsRows && xml.readNextStartElement()) {
        if (xml.name() != u"A_WAP_DDS") {
            xml.skipCurrentElement();
            continue;
        }
        QVector<Field> fields;
        if (!readRecord(xml, fields))
            break;
        // The first ProcessorName decides; a record of another processor gives nothing.
        const Field *owner = nullptr;
        for (const Field &field : fields) {
            if (field.name == u"ProcessorName") {
                owner = &field;
                break;
            }
        }
        if (!owner || owner->value != processor)
            continue;
        DdsRow row;
        bool marked[DdsColumnCount] = {};
        row.cells[DdsNumber] = QString::number(rows.size() + 1);
        row.cells[DdsProcessor] = owner->value;
        marked[DdsNumber] = marked[DdsProcessor] = true;
        for (const Field &field : fields) {
            if (field.name == u"ProcessorName")
                continue;
            if (field.name == u"STNR") {
                recordNumber = field.value;
                continue;
            }
            const int column = columnOfField(field.name);
            if (column < 0)
                continue;
            row.cells[column] = column == DdsMessage
                                    ? QStringLiteral("   ") + recordNumber + QStringLiteral(": ") + field.value
                                    : field.value;
            marked[column] = true;
        }
        for (int column = 0; column < DdsColumnCount; ++column) {
            if (!marked[column])
                row.cells[column] = QStringLiteral("-");
        }
        rows.append(row);
    }
    return rows;
}

DdsLoad readDdsRecords(const QString &path, const QString &processor)
{
    DdsLoad load;
    QByteArray data;
    QString why;
    const XmlGuard::Status status = XmlGuard::readFile(path, kMaxDdsFileBytes, &data, &why);
    load.rejected = status == XmlGuard::Status::Rejected;
    if (load.rejected)
        XmlGuard::reportUnreadable(path, why);
    if (status != XmlGuard::Status::Read)
        return load;
    load.readable = true;
    load.rows = parseDdsRecords(data, processor);
    return load;
}
