#include "mainwindow.h"

#include "fault.h"
#include "fault_globals.h"
#include "mainwindow_globals.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

// The empty log: the declaration and an empty SUBSYSTEM element. Written whole, so a power
// cut leaves the old file or the new one.
bool writeEmptyLog(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("SUBSYSTEM"));
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}

void appendText(QDomDocument &doc, QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement child = doc.createElement(name);
    child.appendChild(doc.createTextNode(text));
    parent.appendChild(child);
}

} // namespace

// GUI thread, at start-up before the bus thread runs: the log holds this run's messages only.
void MainWindow::delete_fault_file()
{
    writeEmptyLog(faultLogPath());
}

// GUI thread, inside the tick: appends the message just shown. The whole log is rewritten
// through a save file, so an append never leaves half a log behind.
void MainWindow::write_fault_xml()
{
    const QString path = faultLogPath();
    QFile in(path);
    if (in.exists() && !in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "unable to open xml file";
        return;
    }
    const QByteArray content = in.isOpen() ? in.readAll() : QByteArray();
    in.close();

    QDomDocument doc(QStringLiteral("MessagesVCU_temp"));
    QDomElement root;
    if (doc.setContent(content))
        root = doc.firstChildElement(QStringLiteral("SUBSYSTEM"));
    if (root.isNull()) {
        // A missing or damaged log takes no entry, but is made sound again so that the
        // later messages of the run are logged.
        writeEmptyLog(path);
        return;
    }

    QDomElement message = doc.createElement(QStringLiteral("Message"));
    appendText(doc, message, QStringLiteral("LocoType"), QString::number(fault_choice));
    appendText(doc, message, QStringLiteral("SubsystemNo"), DDU_Fault_Subsystem);
    appendText(doc, message, QStringLiteral("Time"), fault_datetime);
    appendText(doc, message, QStringLiteral("FaultCode"), DDU_Fault_FaultCode);
    appendText(doc, message, QStringLiteral("FaultMessage"),
               DDU_Fault_Line1 + QLatin1Char('\n') + DDU_Fault_Line2 + QLatin1Char('\n') + DDU_Fault_Line3
                   + QLatin1Char('\n') + DDU_Fault_Line4);
    root.appendChild(message);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug().noquote() << "unable to open xml file";
        return;
    }
    // The declaration is written as the start-up writes it, not as the document keeps it.
    if (doc.firstChild().isProcessingInstruction())
        doc.removeChild(doc.firstChild());
    out.write(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    out.write(doc.toByteArray(4));
    if (!out.commit())
        qDebug().noquote() << "unable to open xml file";
}
