// Energy counters of the vehicle control unit, the baseline taken after start-up, the
// trip values since then and the ratio of regenerated to consumed energy.

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"

#include <algorithm>
#include <limits>

namespace derive {

namespace {

// The baseline follows the totals through this many cycles with data, then stays.
constexpr int kBaselineCycles = 10;
// Trip values beyond the nine digits of their text are not shown.
constexpr qint64 kLargestTrip = 999999999;

struct Counter {
    const float *gwh;
    const float *mwh;
    const float *kwh;
};

struct EnergyValue {
    Counter flg1;
    Counter flg2;
    QString *text;
    int *total;
    int *baseline;
    int *trip;
    QString *tripText;
};

const EnergyValue kConsumed = {
    {&FLG1_D56_XEnergGWhP, &FLG1_D56_XEnergMWhP, &FLG1_D56_XEnergKWhP},
    {&FLG2_D56_XEnergGWhP, &FLG2_D56_XEnergMWhP, &FLG2_D56_XEnergKWhP},
    &MVB_DDU_Energy_Consumed_String,
    &MVB_DDU_Energy_Consumed,
    &MVB_DDU_Energy_Consumed_First_Boot,
    &MVB_DDU_Energy_Consumed_Trip,
    &MVB_DDU_Energy_Consumed_Trip_String,
};
const EnergyValue kRegenerated = {
    {&FLG1_D56_XEnergGWh_, &FLG1_D56_XEnergMWh_, &FLG1_D56_XEnergKWh_},
    {&FLG2_D56_XEnergGWh_, &FLG2_D56_XEnergMWh_, &FLG2_D56_XEnergKWh_},
    &MVB_DDU_Energy_Regenerated_String,
    &MVB_DDU_Energy_Regenerated,
    &MVB_DDU_Energy_Regenerated_First_Boot,
    &MVB_DDU_Energy_Regenerated_Trip,
    &MVB_DDU_Energy_Regenerated_Trip_String,
};

QString counterGroup(float part)
{
    return QString::number(part, 'g', 6).rightJustified(3, QLatin1Char('0'));
}

// The parts are whole words (0 to 65535); the total can exceed an int and saturates.
int counterTotal(const Counter &counter)
{
    const qint64 kwh = qint64(*counter.gwh) * 1000000 + qint64(*counter.mwh) * 1000
            + qint64(*counter.kwh);
    return int(std::min<qint64>(kwh, std::numeric_limits<int>::max()));
}

void takeCounter(const EnergyValue &value, Unit unit)
{
    const Counter &counter = unit == Unit::Flg2 ? value.flg2 : value.flg1;
    *value.text = counterGroup(*counter.gwh) + QLatin1Char(' ') + counterGroup(*counter.mwh)
            + QLatin1Char(' ') + counterGroup(*counter.kwh);
    *value.total = counterTotal(counter);
}

// Out of range (no rise, a fall, or more than the text can show): the zero text, and
// the trip integer keeps its last value.
void takeTrip(const EnergyValue &value)
{
    const qint64 rise = qint64(*value.total) - qint64(*value.baseline);
    if (rise < 1 || rise > kLargestTrip) {
        *value.tripText = QStringLiteral("000 000 000");
        return;
    }
    *value.trip = int(rise);
    *value.tripText = mvbvaria::Enegry_Display(*value.trip);
}

// The ratio keeps its last text while regenerated is 0 or 1, or consumed is 1 or below
// 0; "0" while nothing is consumed.
void takeRatio(int regenerated, int consumed, QString &text)
{
    if (regenerated > 1 && consumed > 1) {
        const float ratio = float(regenerated) / float(consumed);
        text = fixed(double(ratio) * 100.0, 2);
    } else if (consumed == 0) {
        text = QStringLiteral("0");
    }
}

} // namespace

void deriveEnergy()
{
    if (!isFresh(freshness_3100) && !isFresh(freshness_3200)) {
        for (const EnergyValue *value : {&kConsumed, &kRegenerated}) {
            *value->text = staleMarker();
            *value->tripText = staleMarker();
        }
        MVB_DDU_Energy_Ratio_String = staleMarker();
        MVB_DDU_Energy_Ratio_Trip_String = staleMarker();
        return;
    }

    // With FLG2 master and only FLG1's port fresh there is no source: the totals keep
    // their values and the baseline must not advance on them.
    const Unit unit = masterFirst(freshness_3100, freshness_3200);
    if (unit != Unit::None) {
        takeCounter(kConsumed, unit);
        takeCounter(kRegenerated, unit);
        if (DDU_First_Boot < kBaselineCycles) {
            ++DDU_First_Boot;
            MVB_DDU_Energy_Consumed_First_Boot = MVB_DDU_Energy_Consumed;
            MVB_DDU_Energy_Regenerated_First_Boot = MVB_DDU_Energy_Regenerated;
        }
    }

    takeTrip(kConsumed);
    takeTrip(kRegenerated);
    takeRatio(MVB_DDU_Energy_Regenerated, MVB_DDU_Energy_Consumed, MVB_DDU_Energy_Ratio_String);
    takeRatio(MVB_DDU_Energy_Regenerated_Trip, MVB_DDU_Energy_Consumed_Trip,
              MVB_DDU_Energy_Ratio_Trip_String);
}

} // namespace derive
