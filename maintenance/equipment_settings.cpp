#include "equipment_settings.h"

#include "settings.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <atomic>

int Selected_BUR_Type = 0;
int Selected_DDU_Type = 0;
int Selected_MVB_Type = 0;

namespace {

void setSetting(const QString &tag, int value)
{
    if (tag == QLatin1String("VCU"))
        Selected_VCU_Type = value;
    else if (tag == QLatin1String("SR"))
        Selected_SR_Type = value;
    else if (tag == QLatin1String("BUR"))
        Selected_BUR_Type = value;
    else if (tag == QLatin1String("CAB"))
        Selected_CAB_Type = value;
    else if (tag == QLatin1String("DDU"))
        Selected_DDU_Type = value;
    else if (tag == QLatin1String("MVB"))
        Selected_MVB_Type = value;
}

void readLocoDetails(const QDomElement &details)
{
    for (QDomElement e = details.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        setSetting(e.tagName(), e.text().toInt());
}

} // namespace

QString equipmentSettingsPath()
{
    return DduSettings::dataPath(QStringLiteral("file/master/DDU.xml"));
}

bool readEquipmentSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "unable to open xml file";
        return false;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line)) {
        qDebug().noquote() << "unable to read xml file" << path << "line" << line << ":" << error;
        return false;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement(QStringLiteral("Loco_Details")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Loco_Details")))
        readLocoDetails(e);
    return true;
}

bool saveEquipmentSettings(const QString &path)
{
    Selected_VCU_Type = 3;
    Selected_SR_Type = 3;
    Selected_BUR_Type = 3;
    Selected_MVB_Type = 0;
    Selected_DDU_Type = 3;
    const int cab = Selected_CAB_Type;
    if (cab < Cab_enum_NO || cab > Cab_enum_2) {
        qDebug().noquote() << "unable to write xml file" << path << ": no such cab" << cab;
        return false;
    }

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Table"));
    xml.writeStartElement(QStringLiteral("Loco_Details"));
    const std::pair<const char *, int> values[] = {
        {"VCU", Selected_VCU_Type}, {"SR", Selected_SR_Type}, {"BUR", Selected_BUR_Type},
        {"CAB", cab}, {"DDU", Selected_DDU_Type}, {"MVB", Selected_MVB_Type},
    };
    for (const auto &[tag, value] : values)
        xml.writeTextElement(QLatin1String(tag), QString::number(value));
    xml.writeEndElement();
    xml.writeEndElement();

    // QSaveFile's commit does not see a failed flush of its buffer (a full disk), so
    // the write and the flush are checked before it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit()) {
        qDebug().noquote() << "unable to write xml file" << path << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
