#ifndef DRIVER_DETAILS_FILE_H
#define DRIVER_DETAILS_FILE_H

#include <QString>
#include <QStringList>

#include <optional>

// The driver's sign-in record on disk: one UTF-8 line, "$," then the eight fields joined
// by "," then ",#\n". A field that holds a comma (or begins with a double quote) is
// written between double quotes, with its own double quotes doubled, so that it reads
// back in its place; every other field is written as it stands. GUI thread.
namespace DriverDetailsFile {

constexpr int kFields = 8;

QString path();
// The line for `fields` (kFields texts).
QString line(const QStringList &fields);
// The eight fields of a line, or nothing when it does not hold exactly eight: a line of
// another writer whose fields hold bare commas cannot be told apart, and is not taken.
std::optional<QStringList> parse(const QString &line);
// Writes `details` as the whole file; false, and the old file kept, on any failure.
bool write(const QString &details);

} // namespace DriverDetailsFile

#endif // DRIVER_DETAILS_FILE_H
