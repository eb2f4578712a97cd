#include "mainwindow.h"

#include "atomic_file.h"
#include "fault.h"
#include "fault_globals.h"
#include "mainwindow_globals.h"
#include "xml_guard.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

namespace {

QDomDocument emptyLog()
{
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("SUBSYSTEM")));
    return doc;
}

// This run's logged messages, kept beside the file: a log on a full or read-only
// partition may hold an earlier run's messages or miss this run's, and the browser must
// still list this run's and no others. GUI thread.
struct RunLog {
    RunLog() { clear(); }
    void clear()
    {
        messages = emptyLog();
        root = messages.documentElement();
    }

    QDomDocument messages;
    QDomElement root;
    // The file took every write of this run, so the browser may read it.
    bool fileInStep = false;
    bool failureReported = false;
};

RunLog &runLog()
{
    static RunLog log;
    return log;
}

// The log as it is stored: the declaration, then the document indented by 4.
QByteArray logBytes(QDomDocument doc)
{
    if (doc.firstChild().isProcessingInstruction())
        doc.removeChild(doc.firstChild());
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + doc.toByteArray(4);
}

// A log that cannot be written is told once per run: a full partition would otherwise
// fill the debug log with one line per message.
bool writeLog(const QString &path, const QByteArray &bytes)
{
    QString why;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (writeFileAtomically(path, bytes, &why))
        return true;
    RunLog &log = runLog();
    log.fileInStep = false;
    if (!log.failureReported) {
        qDebug().noquote() << "unable to write xml file" << path << ":" << why;
        log.failureReported = true;
    }
    return false;
}

void appendText(QDomDocument &doc, QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement child = doc.createElement(name);
    child.appendChild(doc.createTextNode(text));
    parent.appendChild(child);
}

// The message just shown, as a Message element of `doc`.
QDomElement messageElement(QDomDocument &doc)
{
    QDomElement message = doc.createElement(QStringLiteral("Message"));
    appendText(doc, message, QStringLiteral("LocoType"), QString::number(fault_choice));
    appendText(doc, message, QStringLiteral("SubsystemNo"), DDU_Fault_Subsystem);
    appendText(doc, message, QStringLiteral("Time"), fault_datetime);
    appendText(doc, message, QStringLiteral("FaultCode"), DDU_Fault_FaultCode);
    appendText(doc, message, QStringLiteral("FaultMessage"),
               DDU_Fault_Line1 + QLatin1Char('\n') + DDU_Fault_Line2 + QLatin1Char('\n') + DDU_Fault_Line3
                   + QLatin1Char('\n') + DDU_Fault_Line4);
    return message;
}

// Appends the message to the log file as it stands: read, parse, append, write back.
// False when the file cannot be read, so the caller must write the run's log instead.
bool appendToFile(const QString &path)
{
    bool readable = false;
    const QByteArray content = readFaultLogFile(path, &readable);
    if (!readable)
        return false;
    QDomDocument doc(QStringLiteral("MessagesVCU_temp"));
    QDomElement root;
    if (doc.setContent(content))
        root = doc.firstChildElement(QStringLiteral("SUBSYSTEM"));
    if (root.isNull()) {
        // A missing or damaged log takes no entry, but is made sound again so that the
        // later messages of the run are logged.
        writeLog(path, logBytes(emptyLog()));
        return true;
    }
    root.appendChild(messageElement(doc));
    writeLog(path, logBytes(doc));
    return true;
}

} // namespace

// GUI thread, at start-up before the bus thread runs: the log holds this run's messages only.
void MainWindow::delete_fault_file()
{
    RunLog &log = runLog();
    log.clear();
    log.fileInStep = true;
    log.failureReported = false;
    writeLog(faultLogPath(), logBytes(log.messages));
}

// GUI thread, inside the tick: appends the message just shown. The whole log is rewritten
// atomically, so an append never leaves half a log behind. While the file is out of step
// with the run (it could not be written), each message tries to write the run's log whole,
// so the file is right again as soon as the partition takes it.
void MainWindow::write_fault_xml()
{
    RunLog &log = runLog();
    log.root.appendChild(messageElement(log.messages));
    if (log.fileInStep && appendToFile(faultLogPath()))
        return;
    log.fileInStep = writeLog(faultLogPath(), logBytes(log.messages));
}

QByteArray readFaultLogFile(const QString &path, bool *readable)
{
    *readable = true;
    if (!QFileInfo::exists(path))
        return QByteArray();
    QByteArray content;
    QString why;
    switch (XmlGuard::readFile(path, kMaxFaultLogBytes, &content, &why)) {
    case XmlGuard::Status::Read:
        return content;
    case XmlGuard::Status::CannotOpen:
        qDebug().noquote() << "unable to open xml file";
        break;
    case XmlGuard::Status::Rejected:
        XmlGuard::reportUnreadable(path, why);
        break;
    }
    *readable = false;
    return QByteArray();
}

QByteArray runFaultLogContent()
{
    const RunLog &log = runLog();
    if (!log.fileInStep)
        return logBytes(log.messages);
    bool readable = false;
    const QByteArray content = readFaultLogFile(faultLogPath(), &readable);
    return readable ? content : logBytes(log.messages);
}
