#ifndef DDS_DETAILS_H
#define DDS_DETAILS_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Reader of the DDS details file: the diagnosis records of the locomotive's processors,
// one `A_WAP_DDS` element per record below the root element.

// Columns of the record list, in the order of the list table.
enum DdsColumn {
    DdsNumber = 0,     // running number of the matching records, from 1
    DdsProcessor = 1,  // ProcessorName
    DdsSub = 2,        // SUB
    DdsMessage = 3,    // "   " + record number + ": " + the R_TEXT field
    DdsSignal = 4,     // SIGNALNAME
    DdsSymptoms = 5,   // SYMPTOME
    DdsCauses = 6,     // URSACHEN
    DdsAdvice = 7,     // BEMERKUNG
    DdsZi = 8,         // Zi, kept but never shown
    DdsColumnCount = 9
};

struct DdsRow {
    QString cells[DdsColumnCount];
};

// Limits on what is taken from the file: it is master data copied onto the device, and a
// damaged or foreign file must not exhaust the display's memory or freeze the list.
constexpr qint64 kMaxDdsFileBytes = 8 * 1024 * 1024;
constexpr int kMaxDdsRows = 5000;
constexpr int kMaxDdsFieldChars = 4000;

// The rows of the records whose ProcessorName equals `processor` (case-sensitive), in
// file order. A field the record lacks reads "-". Records after a point where the file
// stops being well-formed are not delivered; the records complete before it are.
QVector<DdsRow> parseDdsRecords(const QByteArray &xml, const QString &processor);

struct DdsLoad {
    bool readable = false;   // false: missing, unreadable or rejected
    bool rejected = false;   // over kMaxDdsFileBytes or nested too deep; told in one debug line
    QVector<DdsRow> rows;
};

// Reads the file at `path` read-only; it is never created or written.
DdsLoad readDdsRecords(const QString &path, const QString &processor);

#endif // DDS_DETAILS_H
