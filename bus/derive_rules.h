#ifndef DERIVE_RULES_H
#define DERIVE_RULES_H

// What every step of the derivation shares: fresh and stale, the stale marker, the
// choice between the two vehicle control units, the three-state indications and the
// number formats. Bus thread, under the store lock.

#include "bus_shared.h"
#include "derive_words.h"
#include "mvbtypes.h"

#include <QString>

namespace derive {

// A port is fresh while its age is below the age limit (an age of 0 included).
inline bool isFresh(UNSIGNED16 age)
{
    return int(age) < Max_Freshness.load(std::memory_order_relaxed);
}

// The line converter and traction motor states carry the age of FLG1's port 3100.
bool tractionStatesFresh();

// Shown in place of a value whose ports are all stale.
const QString &staleMarker();

enum class Unit { None, Flg1, Flg2 };

// The unit a value with FLG1 and FLG2 sources comes from; Unit::None means stale.
// FLG1 while FLG2 is not master and FLG1's port is fresh, else FLG2 while its port is fresh.
Unit masterFirst(UNSIGNED16 flg1Age, UNSIGNED16 flg2Age);
// The master unit while either port is fresh, whichever of the two is the fresh one.
Unit masterSelected(UNSIGNED16 flg1Age, UNSIGNED16 flg2Age);
// The master unit while its own port is fresh; the other unit is never used instead.
Unit strictMaster(UNSIGNED16 flg1Age, UNSIGNED16 flg2Age);
// The first source while its port is fresh, else the second; mastership plays no part.
Unit freshnessFirst(UNSIGNED16 firstAge, UNSIGNED16 secondAge);

template<typename T>
const T &pick(Unit unit, const T &flg1, const T &flg2)
{
    return unit == Unit::Flg2 ? flg2 : flg1;
}

// Three-state indication: 2 when every port is stale, else whether any flag is set.
int indication(bool anyPortFresh, bool anyFlagSet);

// The word for 1, the word for 0, the stale marker for 2.
const QString &indicationText(int state, StoreWord on, StoreWord off);

// The word "ON" or "OFF".
const QString &onOff(bool on);

// A measured value cut toward zero and stored as an int; out-of-range values saturate
// (x86 leaves an out-of-range conversion undefined), NaN gives 0.
int cutToInt(double value);

// Locale-independent fixed-point text with the given number of decimals.
QString fixed(double value, int decimals);

} // namespace derive

#endif // DERIVE_RULES_H
