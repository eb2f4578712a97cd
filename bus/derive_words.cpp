/*
 * Keeps one table of display words, indexed by StoreWord, that starts with the English source
 * texts. refreshStoreWords replaces the table wholesale with translations. The new table is built
 * without the lock and only the swap is locked, so a reader holding the store lock never sees a
 * half-filled table.
 */
#include "derive_words.h"

#include "store_lock.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr const char *kContext = "QObject";

// Source texts, in the order of StoreWord; marked for the catalogue's context.
constexpr std::array<const char *, 11> kSourceWords = {
    QT_TRANSLATE_NOOP("QObject", "ON"),
    QT_TRANSLATE_NOOP("QObject", "OFF"),
    QT_TRANSLATE_NOOP("QObject", "UP"),
    QT_TRANSLATE_NOOP("QObject", "DOWN"),
    QT_TRANSLATE_NOOP("QObject", "YES"),
    QT_TRANSLATE_NOOP("QObject", "NO"),
    QT_TRANSLATE_NOOP("QObject", "Traction"),
    QT_TRANSLATE_NOOP("QObject", "Braking"),
    QT_TRANSLATE_NOOP("QObject", "Throttle Zero"),
    QT_TRANSLATE_NOOP("QObject", "Applied"),
    QT_TRANSLATE_NOOP("QObject", "Released"),
};

using WordTable = std::array<QString, kSourceWords.size()>;

WordTable englishWords()
{
    WordTable words;
    for (size_t i = 0; i < kSourceWords.size(); ++i)
        words[i] = QString::fromLatin1(kSourceWords[i]);
    return words;
}

WordTable &wordTable()
{
    static WordTable table = englishWords();
    return table;
}

} // namespace

const QString &storeWord(StoreWord word)
{
    // Relies on the StoreWord enumerators matching kSourceWords position by position.
    return wordTable()[static_cast<size_t>(word)];
}

void refreshStoreWords()
{
    // Translating happens before the lock is taken, so the bus thread waits only for the swap.
    WordTable translated;
    for (size_t i = 0; i < kSourceWords.size(); ++i)
        translated[i] = QCoreApplication::translate(kContext, kSourceWords[i]);
    StoreLock lock;
    wordTable().swap(translated);
}
