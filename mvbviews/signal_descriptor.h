#ifndef SIGNAL_DESCRIPTOR_H
#define SIGNAL_DESCRIPTOR_H

#include <QString>
#include <QVector>

#include <array>

// The signal-descriptor file: one XML document whose root's `Signal` children describe
// one process signal each, by seven text elements (telegram_name, src_signal_name,
// signal_type, src_member_name, signal_address, byte_off, bit_off). The browser shows
// them as columns 1 to 7 of its table, texts exactly as the file gives them.

constexpr int kDescriptorFields = 7;
// The file comes with the device's data and may be replaced from a USB stick: a larger
// one is read up to this size, a longer one up to this many records.
constexpr qint64 kDescriptorMaxBytes = 16 * 1024 * 1024;
constexpr int kDescriptorMaxRecords = 8192;

// One record: fields[c - 1] is the text of table column c.
struct DescriptorRow {
    std::array<QString, kDescriptorFields> fields;
};

struct SignalDescriptor {
    // The records that hold all seven fields, in file order. A file that is missing,
    // unreadable or not well-formed gives none.
    QVector<DescriptorRow> rows;
    // What was left out and why, one debug line each (incomplete records, the part past
    // either bound, a broken or unreadable file).
    QStringList notes;
};

// The field element names in column order.
extern const std::array<const char *, kDescriptorFields> kDescriptorFieldNames;

// Reads the file at `path` read-only; never creates it. Stops early, keeping the rows read
// so far, when the calling thread is asked to stop. Any thread.
SignalDescriptor readSignalDescriptor(const QString &path);

// The descriptor file of the data tree.
QString signalDescriptorPath();

#endif // SIGNAL_DESCRIPTOR_H
