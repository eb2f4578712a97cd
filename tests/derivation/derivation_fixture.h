#ifndef DERIVATION_FIXTURE_H
#define DERIVATION_FIXTURE_H

// Sets raw signals, port ages and earlier display values by name, runs derivation
// passes and reads display values by name, so that the derivation's cases can be
// written as table rows.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace fixture {

// Every raw signal, port age (fresh: 0), display value and supervision entry back to
// its start value; age limit 10000, traction converter maker 3.
void resetStore();

// Sets each named raw signal, or an int/double display value that a pass reads from
// the previous one (for example MVB_DDU_Cab_Active), or Selected_SR_Type.
void setValues(const QVariantMap &values);

// Ages the listed ports to `age` (10000: just stale).
void setAges(const QList<int> &ports, int age = 10000);

// Runs `passes` derivation passes.
void derive(int passes = 1);

// The display value of that name (int, double or text).
QVariant displayValue(const QString &name);

// The first expected display value that differs, described; empty when all match.
// Doubles match within 1e-9 relative, everything else as text.
QString displayDifference(const QVariantMap &expected);

} // namespace fixture

#endif // DERIVATION_FIXTURE_H
