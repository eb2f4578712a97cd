#ifndef TELEGRAM_TEXT_H
#define TELEGRAM_TEXT_H

#include <QString>

// The texts of the telegram monitor's details table: the contents of one port in the
// Binary view (one word per row as bits), the Byte view (eight bytes per row) or the
// Word view (four words per row), from the 16 words the bus thread copied for it.

enum TelegramView { NoTelegramView = 0, BinaryView = 1, ByteView = 2, WordView = 3 };

constexpr int kTelegramDataRows = 16;

// An F-code as the views use it: 0 to 4 (a port of 2^F words, at most the 16 words the
// copy holds); anything else is bounded to that range.
int boundedFCode(int fCode);

// Data rows of a port of F-code `fCode` in `view`: 1 to 16.
int telegramRowCount(int view, int fCode);
// Header text of row 0.
QString telegramHeader(int view);
// Offset label of data row `row` (1 to 16): "0X00", "0X02" ... in upper case.
QString telegramOffsetLabel(int view, int row);
// What a data row reads before the port's words are shown.
QString telegramPlaceholder(int view);
// Data row `row` (1 to 16) of a port of F-code `fCode` whose words are `words` (16).
QString telegramRowText(int view, int fCode, int row, const unsigned short *words);

#endif // TELEGRAM_TEXT_H
