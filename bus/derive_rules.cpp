/*
 * Implements the shared rules of the derivation: which of FLG1 and FLG2 a value is taken from,
 * judged by both port ages and FLG2's master request, the 0/1/2 indication codes and their texts,
 * and the conversion of measured doubles to ints and fixed-point text.
 */
#include "derive_rules.h"

#include "mvbvar_ext.h"

#include <cmath>
#include <limits>

namespace derive {

// The marker is built once, on the first call, and returned by reference, so every stale text is
// assigned from the same string.
const QString &staleMarker()
{
    static const QString marker = QStringLiteral("????");
    return marker;
}

// Reads the global at every call, so a mastership change is seen on the next derivation pass.
static bool flg2IsMaster()
{
    return MVB_DDU_FLG2_Master_Request != 0;
}

Unit masterFirst(UNSIGNED16 flg1Age, UNSIGNED16 flg2Age)
{
    if (!flg2IsMaster() && isFresh(flg1Age))
        return Unit::Flg1;
    return isFresh(flg2Age) ? Unit::Flg2 : Unit::None;
}

// Trace: FLG1 stale, FLG2 fresh, FLG2 not master gives Unit::Flg1, although FLG1's own port is
// stale.
Unit masterSelected(UNSIGNED16 flg1Age, UNSIGNED16 flg2Age)
{
    if (!isFresh(flg1Age) && !isFresh(flg2Age))
        return Unit::None;
    return flg2IsMaster() ? Unit::Flg2 : Unit::Flg1;
}

Unit strictMaster(UNSIGNED16 flg1Age, UNSIGNED16 flg2Age)
{
    if (flg2IsMaster())
        return isFresh(flg2Age) ? Unit::Flg2 : Unit::None;
    return isFresh(flg1Age) ? Unit::Flg1 : Unit::None;
}

Unit freshnessFirst(UNSIGNED16 firstAge, UNSIGNED16 secondAge)
{
    if (isFresh(firstAge))
        return Unit::Flg1;
    return isFresh(secondAge) ? Unit::Flg2 : Unit::None;
}

int indication(bool anyPortFresh, bool anyFlagSet)
{
    if (!anyPortFresh)
        return 2;
    return anyFlagSet ? 1 : 0;
}

const QString &indicationText(int state, StoreWord on, StoreWord off)
{
    switch (state) {
    case 1:
        return storeWord(on);
    case 0:
        return storeWord(off);
    default:
        return staleMarker();
    }
}

const QString &onOff(bool on)
{
    return storeWord(on ? StoreWord::On : StoreWord::Off);
}

// Casting cuts toward zero: 3.9 gives 3 and -3.9 gives -3. A value of 1e10 gives INT_MAX, and
// -1e10 gives INT_MIN.
int cutToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace derive
