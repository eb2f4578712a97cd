#ifndef XML_GUARD_H
#define XML_GUARD_H

#include <QByteArray>
#include <QString>

class QXmlStreamReader;

// Limits that every reader of the program's XML files applies before it builds anything
// from a file: the files come from USB sticks and hand edits, and a huge or deeply nested
// one must not exhaust the display's memory or stack, or hold up its start.
namespace XmlGuard {

// No file of the program nests deeper than a few levels.
constexpr int kMaxDepth = 16;
// DDU.xml and the port table: a few kilobytes each.
constexpr qint64 kSettingsFileBytes = 1024 * 1024;

enum class Status {
    Read,        // `content` holds the whole file
    CannotOpen,  // missing or unreadable; `why` says which
    Rejected,    // larger than allowed or nested too deep; `why` says which
};

// Reads the file at `path` whole when it is at most `maxBytes` long and nests its
// elements at most kMaxDepth deep. Whether the file is well-formed is left to the
// caller's own parser: the depth is checked up to the first error. Any thread.
Status readFile(const QString &path, qint64 maxBytes, QByteArray *content, QString *why);

// The one debug line of a file that a reader rejects or cannot parse.
void reportUnreadable(const QString &path, const QString &why);

// Whether `content` nests its elements at most kMaxDepth deep (up to its first error).
bool depthWithinLimit(const QByteArray &content, QString *why = nullptr);

// The text of the element whose start the reader has just read: all character data
// inside it, its child elements' included. Collected without recursion, so the depth of
// the file cannot exhaust the stack. Leaves the reader on the element's end (or on an
// error, which the reader then reports).
QString elementText(QXmlStreamReader &xml);

} // namespace XmlGuard

#endif // XML_GUARD_H
