/*
 * Reads and writes the micview signal-set files. readSignalSet() loads a file through XmlGuard,
 * takes each Signals child of the root through readEntry(), and keeps the first kMaxSetSignals
 * named entries, counting the rest in leftOut. signalSetDocument() writes the shape that is read
 * back: a Table root, a Signals_Count element holding Count_All, and one Signals element per row
 * with the seven kElementNames texts in order.
 */
#include "signal_set_file.h"

#include "mvb_monitor.h"
#include "settings.h"
#include "xml_guard.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const std::array<const char *, kSignalSetFields> kElementNames = {
    "Signal_Telegram", "Signal_Name", "Type", "Signal_Member", "Port", "ByteOff", "BitOff",
};

// A text that is not a decimal number counts as 0.
int number(const QString &text)
{
    return text.toInt();
}

// The reader stands on the start of a Signals element; leaves it on its end. False when
// the element names no signal.
bool readEntry(QXmlStreamReader &xml, SignalSetEntry &entry)
{
    // Only a Signal_Name element makes an entry count. An empty name still counts as named, and
    // the telegram and member elements are skipped on reading.
    bool named = false;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("Signal_Name")) {
            entry.name = XmlGuard::elementText(xml);
            named = true;
        } else if (name == QLatin1String("Type")) {
            entry.dataType = signalDataType(XmlGuard::elementText(xml));
        } else if (name == QLatin1String("Port")) {
            entry.port = number(XmlGuard::elementText(xml));
        } else if (name == QLatin1String("ByteOff")) {
            entry.byteOffset = number(XmlGuard::elementText(xml));
        } else if (name == QLatin1String("BitOff")) {
            entry.bitOffset = number(XmlGuard::elementText(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    return named;
}

} // namespace

int signalDataType(const QString &type)
{
    const struct {
        const char *text;
        int type;
    } kTypes[] = {{"BIT", Datatype_enum_Bit}, {"BYTE", Datatype_enum_Byte}, {"WORD", Datatype_enum_Word},
                  {"GANZOHNE", Datatype_enum_Ganzohne}, {"ANALOG", Datatype_enum_Analog}};
    for (const auto &t : kTypes) {
        // Compared case-sensitively, so "bit" gives Datatype_enum_unknow.
        if (type == QLatin1String(t.text))
            return t.type;
    }
    return Datatype_enum_unknow;
}

SignalSetRead readSignalSet(const QString &path)
{
    SignalSetRead result;
    // A missing or empty file returns the default-constructed result without an open attempt;
    // QFileInfo reports size 0 for a missing file.
    if (QFileInfo(path).size() == 0)
        return result;
    QByteArray content;
    switch (XmlGuard::readFile(path, kSignalSetMaxBytes, &content, &result.why)) {
    case XmlGuard::Status::CannotOpen:
        result.status = SignalSetRead::CannotOpen;
        return result;
    case XmlGuard::Status::Rejected:
        result.status = SignalSetRead::Unreadable;
        return result;
    case XmlGuard::Status::Read:
        break;
    }
    // From here the status is Read, even when the content has no root or no entry.
    result.status = SignalSetRead::Read;
    QXmlStreamReader xml(content);
    if (!xml.readNextStartElement())
        return result;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Signals")) {
            xml.skipCurrentElement();
            continue;
        }
        SignalSetEntry entry;
        // Unnamed entries are dropped and do not count toward leftOut.
        if (!readEntry(xml, entry))
            continue;
        if (result.signalList.size() < kMaxSetSignals)
            result.signalList.append(entry);
        else
            ++result.leftOut;
    }
    return result;
}

QByteArray signalSetDocument(const QVector<SignalSetRow> &rows)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Table"));
    xml.writeStartElement(QStringLiteral("Signals_Count"));
    // The number of rows written, not capped by kMaxSetSignals.
    xml.writeTextElement(QStringLiteral("Count_All"), QString::number(rows.size()));
    xml.writeEndElement();
    for (const SignalSetRow &row : rows) {
        xml.writeStartElement(QStringLiteral("Signals"));
        for (int i = 0; i < kSignalSetFields; ++i)
            xml.writeTextElement(QLatin1String(kElementNames[size_t(i)]), row[size_t(i)]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QString signalSetPath(const QString &name)
{
    // The name goes into the path as given, with .xml appended.
    return DduSettings::dataPath(QStringLiteral("file/micview/") + name + QStringLiteral(".xml"));
}
