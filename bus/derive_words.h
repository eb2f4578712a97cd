#ifndef DERIVE_WORDS_H
#define DERIVE_WORDS_H

#include <QString>

// The translated words of the display texts. The bus thread must not look words up in
// the installed catalogue while the GUI thread may be exchanging it, so the GUI thread
// translates them into this table and the derivation reads the table.
enum class StoreWord {
    On,
    Off,
    Up,
    Down,
    Yes,
    No,
    Traction,
    Braking,
    ThrottleZero,
    Applied,
    Released,
};

// The word in the language last refreshed (English before the first refresh).
// Call with the store lock held.
const QString &storeWord(StoreWord word);

// GUI thread, after a catalogue has been installed or removed: translates every word
// through the installed catalogue (context "QObject") and hands the table over under
// the store lock.
void refreshStoreWords();

#endif // DERIVE_WORDS_H
