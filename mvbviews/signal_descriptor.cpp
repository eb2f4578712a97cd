/*
 * Parses the signal-descriptor file into rows of seven texts. readSignalDescriptor() reads a
 * bounded part of the file and walks the root's Signal children. Each child goes through
 * readRecord(), which places fields by fieldIndex(). The walk stops at kDescriptorMaxRecords or
 * when the calling thread is asked to stop. Whatever is dropped is told in notes.
 */
#include "signal_descriptor.h"

#include "data_file.h"
#include "settings.h"
#include "xml_guard.h"

#include <QFile>
#include <QThread>
#include <QXmlStreamReader>

const std::array<const char *, kDescriptorFields> kDescriptorFieldNames = {
    "telegram_name", "src_signal_name", "signal_type", "src_member_name",
    "signal_address", "byte_off", "bit_off",
};

namespace {

int fieldIndex(QStringView name)
{
    // Linear search over the seven names; an unknown element gives -1, and readRecord skips it.
    for (int i = 0; i < kDescriptorFields; ++i) {
        if (name == QLatin1String(kDescriptorFieldNames[size_t(i)]))
            return i;
    }
    return -1;
}

// The reader stands on the start of a `Signal` element; leaves it on its end. Fields
// repeated in the record: the last one counts.
bool readRecord(QXmlStreamReader &xml, DescriptorRow &row)
{
    std::array<bool, kDescriptorFields> seen{};
    while (xml.readNextStartElement()) {
        const int field = fieldIndex(xml.name());
        if (field < 0) {
            xml.skipCurrentElement();
            continue;
        }
        row.fields[size_t(field)] = XmlGuard::elementText(xml);
        seen[size_t(field)] = true;
    }
    // A record missing any field returns false; the caller counts it as incomplete and keeps no
    // row for it.
    for (bool s : seen) {
        if (!s)
            return false;
    }
    return true;
}

bool stopAsked()
{
    return QThread::currentThread()->isInterruptionRequested();
}

} // namespace

SignalDescriptor readSignalDescriptor(const QString &path)
{
    SignalDescriptor result;
    QFile file;
    QString why;
    if (!DataFile::open(file, path, &why)) {
        result.notes << QStringLiteral("unable to open xml file %1: %2").arg(path, why);
        return result;
    }
    // Reading one byte past the bound tells a file of exactly kDescriptorMaxBytes from a longer
    // one; only the longer one is cut and noted.
    QByteArray content = file.read(kDescriptorMaxBytes + 1);
    const bool cut = content.size() > kDescriptorMaxBytes;
    if (cut) {
        content.truncate(int(kDescriptorMaxBytes));
        result.notes << QStringLiteral("%1: only the first %2 bytes are read").arg(path).arg(kDescriptorMaxBytes);
    }

    QXmlStreamReader xml(content);
    int incomplete = 0;
    bool more = false;
    // The first start element is taken as the root; its name is not checked.
    if (xml.readNextStartElement()) {
        while (!stopAsked() && xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("Signal")) {
                xml.skipCurrentElement();
                continue;
            }
            // Checked before a record is read, so more is set only when another Signal follows the
            // last kept one; a file with exactly kDescriptorMaxRecords records gives no note.
            if (result.rows.size() >= kDescriptorMaxRecords) {
                more = true;
                break;
            }
            DescriptorRow row;
            if (readRecord(xml, row))
                result.rows.append(row);
            else
                ++incomplete;
        }
    }
    if (more)
        result.notes << QStringLiteral("%1: only the first %2 records are read").arg(path).arg(kDescriptorMaxRecords);
    // Past the cut the document necessarily breaks off: the records before it stand.
    if (xml.hasError() && !cut && !more) {
        result.notes << QStringLiteral("%1 is not a well-formed signal list (line %2: %3); no signal is shown")
                            .arg(path)
                            .arg(xml.lineNumber())
                            .arg(xml.errorString());
        result.rows.clear();
        return result;
    }
    // Incomplete records are reported only when the document was kept; a broken file returns above
    // with its own note.
    if (incomplete > 0)
        result.notes << QStringLiteral("%1: %2 records without all seven fields are left out").arg(path).arg(incomplete);
    return result;
}

QString signalDescriptorPath()
{
    return DduSettings::dataPath(QStringLiteral("file/master/zel_descriptor.xml"));
}
