/*
 * Builds the texts of the telegram monitor's details table from the 16 words copied for a port.
 * Each view's header, placeholder, words per row and offset step come from one kViews entry,
 * chosen by view minus BinaryView; factsOf gives null for any other view, and every function then
 * returns an empty text. telegramRowCount turns the bounded F-code into the view's row count, and
 * telegramRowText checks the row against it before reading words.
 */
#include "telegram_text.h"

#include <QStringList>

#include <algorithm>

namespace {

// F-code 4 means 2^4 = 16 words, the whole copy.
constexpr int kMaxFCode = 4;
const QString kByteGap = QStringLiteral("  ");

struct ViewFacts {
    const char *header;
    const char *placeholder;
    int wordsPerRow;   // 1 for the Binary view, 4 for the Byte and Word views
    int offsetStep;    // bytes between two rows' offsets
};

const ViewFacts kViews[] = {
    {" FEDCBA98   76543210", "00000000   00000000", 1, 2},
    {"00  01  02  03  04  05  06  07", "00  00  00  00  00  00  00  00", 4, 8},
    {"-00-    -02-    -04-    -06-", "0000  0000  0000  0000", 4, 8},
};

const ViewFacts *factsOf(int view)
{
    // BinaryView picks kViews[0], ByteView kViews[1], WordView kViews[2].
    return view >= BinaryView && view <= WordView ? &kViews[view - BinaryView] : nullptr;
}

QString bits(unsigned short word, int from, int to)
{
    QString text;
    // Bits run from high to low: word 0x8001 with 15 to 8 gives "10000000".
    for (int bit = from; bit >= to; --bit)
        text += word & (1u << bit) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString hex(unsigned value, int digits)
{
    // Zero-padded to `digits` and upper-cased: 0xAB with 2 digits gives "AB".
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// Row 1 of a port shorter than a row: the items it has, then the blanks that keep the
// text as wide as a full row.
QString firstRowOfShortPort(const QStringList &items, int fCode, int blanksF0, int blanksF1)
{
    // Byte view has 8 items: F-code 0 keeps 2 (one word), 1 keeps 4; Word view has 4 items and
    // keeps 1 or 2.
    const int count = fCode == 0 ? items.size() / 4 : items.size() / 2;
    return items.mid(0, count).join(kByteGap) + QString(fCode == 0 ? blanksF0 : blanksF1, QLatin1Char(' '));
}

} // namespace

int boundedFCode(int fCode)
{
    return std::clamp(fCode, 0, kMaxFCode);
}

int telegramRowCount(int view, int fCode)
{
    // Words 16: Binary 16 rows, Byte 16 × 2 / 8 = 4, Word 16 / 4 = 4; a one-word port gives Byte
    // 0, raised to 1.
    const int words = 1 << boundedFCode(fCode);
    int rows = 0;
    switch (view) {
    case BinaryView: rows = words; break;
    case ByteView: rows = words * 2 / 8; break;
    case WordView: rows = words / 4; break;
    default: break;
    }
    return std::max(rows, 1);
}

QString telegramHeader(int view)
{
    const ViewFacts *facts = factsOf(view);
    return facts ? QString::fromLatin1(facts->header) : QString();
}

QString telegramOffsetLabel(int view, int row)
{
    const ViewFacts *facts = factsOf(view);
    if (!facts)
        return QString();
    // Row 3 in the Byte view: (3 − 1) × 8 = 16, so "0x10", upper-cased to "0X10".
    return QStringLiteral("0x%1").arg((row - 1) * facts->offsetStep, 2, 16, QLatin1Char('0')).toUpper();
}

QString telegramPlaceholder(int view)
{
    const ViewFacts *facts = factsOf(view);
    return facts ? QString::fromLatin1(facts->placeholder) : QString();
}

QString telegramRowText(int view, int fCode, int row, const unsigned short *words)
{
    const ViewFacts *facts = factsOf(view);
    if (!facts || row < 1 || row > telegramRowCount(view, fCode))
        return QString();
    const int f = boundedFCode(fCode);
    // Row 2 in the Byte view starts at words + 4.
    const unsigned short *first = words + (row - 1) * facts->wordsPerRow;
    if (view == BinaryView)
        return bits(first[0], 15, 8) + QStringLiteral("   ") + bits(first[0], 7, 0);

    QStringList items;
    for (int w = 0; w < facts->wordsPerRow; ++w) {
        // Low byte before high byte in each word.
        if (view == ByteView)
            items << hex(first[w] & 0xFF, 2) << hex(first[w] >> 8, 2);
        else
            items << hex(first[w], 4);
    }
    // Ports of one or two words fill only the start of their one row.
    if (row == 1 && f <= 1) {
        if (view == ByteView)
            return firstRowOfShortPort(items, f, 38, 26);
        return firstRowOfShortPort(items, f, 32, 21);
    }
    return items.join(kByteGap);
}
