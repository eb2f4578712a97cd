#ifndef SIGNAL_SET_FILE_H
#define SIGNAL_SET_FILE_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

// A saved signal set: file/micview/<name>.xml below the data root, slots "1" to "6" and
// the scratch set "temp". Root element Table, then Signals_Count with Count_All, then one
// Signals element per signal with the seven texts of its browser row:
// Signal_Telegram, Signal_Name, Type, Signal_Member, Port, ByteOff, BitOff.

constexpr int kSignalSetFields = 7;
using SignalSetRow = std::array<QString, kSignalSetFields>;

// One signal as the live display samples it.
struct SignalSetEntry {
    QString name;
    int port = 0;
    int byteOffset = 0;
    int bitOffset = 0;
    int dataType = 0;   // Telegram_Datatype_enum
};

struct SignalSetRead {
    enum Status { Read, Empty, CannotOpen, Unreadable } status = Empty;
    // At most kMaxSetSignals, in file order: one per Signals element below the root that
    // names its signal; its Port, ByteOff, BitOff and Type fill it, wherever they stand
    // in that element. Other Signals elements, and everything outside them, add nothing.
    QVector<SignalSetEntry> signalList;
    int leftOut = 0;   // named signals past the bound
    QString why;       // CannotOpen, Unreadable
};

constexpr int kMaxSetSignals = 20;
// A set file holds a few kilobytes; one from a stick may be anything.
constexpr qint64 kSignalSetMaxBytes = 1024 * 1024;

// Reads the set file at `path` (missing or 0 bytes: Empty). Any thread.
SignalSetRead readSignalSet(const QString &path);
// The data type of a Type text, by exact comparison; 0 for any other text.
int signalDataType(const QString &type);
// The file's bytes for `rows` (each the seven texts in element order).
QByteArray signalSetDocument(const QVector<SignalSetRow> &rows);
// The set file of slot or scratch name `name`.
QString signalSetPath(const QString &name);

#endif // SIGNAL_SET_FILE_H
