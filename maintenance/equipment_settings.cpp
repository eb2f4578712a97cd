/*
 * Keeps the six equipment settings in DDU.xml. Reading walks each Loco_Details element under the
 * root, matches each child tag against kSettings and stores a range-checked value through that
 * setting's store. Saving pins the maker values, checks the cab, then writes every setting through
 * its load into one Table/Loco_Details document and replaces the file with writeFileAtomically.
 * kSettings is the one table both directions share: its order is the element order of a written
 * file, and its ranges are what a read accepts.
 */
#include "equipment_settings.h"

#include "atomic_file.h"
#include "settings.h"
#include "xml_guard.h"

#include <QDebug>
#include <QDomDocument>
#include <QXmlStreamWriter>

#include <atomic>

// All three start at 0, which a missing or unreadable file leaves in place, since a failed read
// stores nothing.
int Selected_BUR_Type = 0;
int Selected_DDU_Type = 0;
int Selected_MVB_Type = 0;

namespace {

// The six settings with the range of their enums, in the order they are written.
struct Setting {
    const char *tag;
    int lowest;
    int highest;
    void (*store)(int value);
    int (*load)();
};
// The lowest and highest bounds are inclusive. For example, SR accepts 0 to SR_enum_PR (6), so a
// text of 6 reads as 6 and a text of 7 reads as 0.
const Setting kSettings[] = {
    {"VCU", 0, VCU_enum_CDAC, [](int value) { Selected_VCU_Type = value; }, [] { return Selected_VCU_Type.load(); }},
    {"SR", 0, SR_enum_PR, [](int value) { Selected_SR_Type = value; }, [] { return Selected_SR_Type.load(); }},
    {"BUR", 0, BUR_enum_PR, [](int value) { Selected_BUR_Type = value; }, [] { return Selected_BUR_Type; }},
    {"CAB", 0, Cab_enum_2, [](int value) { Selected_CAB_Type = value; }, [] { return Selected_CAB_Type.load(); }},
    {"DDU", 0, Screen_RMS_Pixy_enum_Disable, [](int value) { Selected_DDU_Type = value; },
     [] { return Selected_DDU_Type; }},
    {"MVB", 0, MVB_ESD_enum_select, [](int value) { Selected_MVB_Type = value; }, [] { return Selected_MVB_Type; }},
};
// The value of a display without settings.
constexpr int kSettingDefault = 0;
// Of a text that is not a number, the debug line shows at most this much.
constexpr int kShownTextLength = 40;

// A hand-made file may hold any text: what is not a number, or not one of the setting's
// values, is told in one line and replaced by the value of a display without settings.
int checkedValue(const Setting &setting, const QString &text)
{
    bool isNumber = false;
    // The text is parsed as a 64-bit number, so a value too big for int, such as 5000000000,
    // reaches the range test below instead of wrapping.
    const qlonglong value = text.toLongLong(&isNumber);
    if (!isNumber) {
        // simplified folds newlines and runs of spaces so the debug line stays one line, and left
        // caps its length.
        const QString shown = text.simplified();
        qDebug().noquote() << QStringLiteral("DDU.xml: %1 %2 is not a number, %3 taken")
                                  .arg(QLatin1String(setting.tag))
                                  .arg(shown.isEmpty() ? QStringLiteral("(empty)") : shown.left(kShownTextLength))
                                  .arg(kSettingDefault);
        return kSettingDefault;
    }
    if (value < setting.lowest || value > setting.highest) {
        qDebug().noquote() << QStringLiteral("DDU.xml: %1 %2 is outside %3 to %4, %5 taken")
                                  .arg(QLatin1String(setting.tag))
                                  .arg(value)
                                  .arg(setting.lowest)
                                  .arg(setting.highest)
                                  .arg(kSettingDefault);
        return kSettingDefault;
    }
    // The range test above bounds the value, so the narrowing to int keeps it unchanged.
    return int(value);
}

void readSetting(const QDomElement &e)
{
    for (const Setting &setting : kSettings) {
        // Tags compare case-sensitively. An element whose tag matches no setting is ignored, and
        // the first match ends the search.
        if (e.tagName() == QLatin1String(setting.tag)) {
            setting.store(checkedValue(setting, e.text()));
            return;
        }
    }
}

void readLocoDetails(const QDomElement &details)
{
    for (QDomElement e = details.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        readSetting(e);
}

} // namespace

QString equipmentSettingsPath()
{
    return DduSettings::dataPath(QStringLiteral("file/master/DDU.xml"));
}

bool readEquipmentSettings(const QString &path)
{
    QByteArray content;
    QString why;
    // Reading is capped at kSettingsFileBytes. A rejected file is reported with the reason
    // readFile gave.
    switch (XmlGuard::readFile(path, XmlGuard::kSettingsFileBytes, &content, &why)) {
    case XmlGuard::Status::CannotOpen:
        qDebug().noquote() << "unable to open xml file";
        return false;
    case XmlGuard::Status::Rejected:
        XmlGuard::reportUnreadable(path, why);
        return false;
    case XmlGuard::Status::Read:
        break;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    // Nothing has been stored before parsing, so a file that fails to parse leaves every setting
    // as it was.
    if (!document.setContent(content, &error, &line)) {
        XmlGuard::reportUnreadable(path, QStringLiteral("line %1: %2").arg(line).arg(error));
        return false;
    }
    const QDomElement root = document.documentElement();
    // A file that parses but holds no Loco_Details element still returns true, with nothing
    // changed.
    for (QDomElement e = root.firstChildElement(QStringLiteral("Loco_Details")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Loco_Details")))
        readLocoDetails(e);
    return true;
}

bool saveEquipmentSettings(const QString &path, QString *error)
{
    // The pins reach the globals before the cab check, so they hold even when the save then
    // returns false.
    Selected_VCU_Type = 3;
    Selected_SR_Type = 3;
    Selected_BUR_Type = 3;
    Selected_MVB_Type = 0;
    Selected_DDU_Type = 3;
    const int cab = Selected_CAB_Type;
    // Cab_enum_NO is 0 and Cab_enum_2 is 2, so a cab of 3 stops here before any bytes are built.
    if (cab < Cab_enum_NO || cab > Cab_enum_2) {
        const QString why = QStringLiteral("no such cab %1").arg(cab);
        qDebug().noquote() << "unable to write xml file" << path << ":" << why;
        if (error)
            *error = why;
        return false;
    }

    QByteArray bytes;
    // The document is built in memory first, so the file is touched only once, by the whole-file
    // write.
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Table"));
    xml.writeStartElement(QStringLiteral("Loco_Details"));
    // The elements follow kSettings order, though reading matches them by tag and does not depend
    // on that order.
    for (const Setting &setting : kSettings)
        xml.writeTextElement(QLatin1String(setting.tag), QString::number(setting.load()));
    xml.writeEndElement();
    xml.writeEndElement();
    QString why;
    if (!writeFileAtomically(path, bytes, &why)) {
        qDebug().noquote() << "unable to write xml file" << path << ":" << why;
        if (error)
            *error = why;
        return false;
    }
    return true;
}
