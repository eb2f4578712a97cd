/*
 * Gives the derivation tests name-based access to the store. One table maps raw-signal and
 * display-value names to setters, another maps display names to getters, and a third maps port
 * numbers to their age counters, each built from the store's X-macro lists on first use. The
 * public functions hold StoreLock while they touch the store, run mvbvaria passes and compare
 * results. resetStore is meant to run before each case so that every value starts known. setValues
 * and setAges report unknown names through QVERIFY2, which only returns from the helper, so
 * callers must check for failure themselves.
 */
#include "derivation_fixture.h"

#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"
#include "store_lock.h"
#include "store_values.h"

#include <QHash>
#include <QTest>

#include <algorithm>

namespace fixture {

namespace {

// The traction converter maker is an atomic that the bus thread reads.
void setAtomicInt(void *value, const QVariant &to)
{
    *static_cast<std::atomic<int> *>(value) = to.toInt();
}

// One entry per DDU_RAW line of raw_signals.def, with its name stringized, then the display values
// that a pass reads back from the previous pass and so must be presettable. Selected_SR_Type is a
// std::atomic<int>, so it takes setAtomicInt as its setter rather than DDU_SETTABLE_VALUE.
const Named<SettableValue> kSettable[] = {
#define DDU_RAW(type, name, kind, read, word, busBit, scale) {#name, DDU_SETTABLE_VALUE(name)},
#include "raw_signals.def"
#undef DDU_RAW
    {"MVB_DDU_Cab_Active", DDU_SETTABLE_VALUE(MVB_DDU_Cab_Active)},
    {"temp_emergency", DDU_SETTABLE_VALUE(temp_emergency)},
    {"MVB_DDU_UPRIM", DDU_SETTABLE_VALUE(MVB_DDU_UPRIM)},
    {"MVB_DDU_BP_Demand", DDU_SETTABLE_VALUE(MVB_DDU_BP_Demand)},
    {"MVB_DDU_Input_Power1", DDU_SETTABLE_VALUE(MVB_DDU_Input_Power1)},
    {"CoCo_bogie_chasisR", DDU_SETTABLE_VALUE(CoCo_bogie_chasisR)},
    {"CoCo_bogie_chasis", DDU_SETTABLE_VALUE(CoCo_bogie_chasis)},
    {"Selected_SR_Type", {&Selected_SR_Type, &setAtomicInt}},
};

const QHash<QString, SettableValue> &setters()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; later calls return the same table.
    static const QHash<QString, SettableValue> table = byName(kSettable);
    return table;
}

// Display values that the demonstration data also writes, as far as the tests read them.
#define SHARED_DISPLAY(X) \
    X(MVB_DDU_Panto) X(MVB_DDU_VCB) X(MVB_DDU_Battery) X(MVB_DDU_Cab_Active) \
    X(MVB_DDU_Direction) X(MVB_DDU_Earth_Fault_Auxiliary) X(MVB_DDU_Earth_Fault_Control) \
    X(MVB_DDU_Auto_Break) X(MVB_DDU_Loco_Break) X(MVB_DDU_MR) X(MVB_DDU_LSDJ) X(MVB_DDU_BPPB) \
    X(MVB_DDU_BPCS) X(MVB_DDU_LSP) X(MVB_DDU_LSVW) X(MVB_DDU_LSFI) X(MVB_DDU_BPFA) \
    X(MVB_DDU_EMG) X(MVB_DDU_Speed) X(MVB_DDU_UPRIM) X(MVB_DDU_IPRIM) \
    X(MVB_DDU_Primary_Over_Current) X(MVB_DDU_BE_Actual) X(MVB_DDU_BE_Demand) \
    X(MVB_DDU_Loco_ISO_Status) X(LineConverter1_status_SLG1) X(LineConverter2_status_SLG2) \
    X(MVB_DDU_BP_Demand) X(MVB_DDU_Line_Frequency) X(MVB_DDU_Panto_String) \
    X(MVB_DDU_VCB_String) X(MVB_DDU_Battery_String) X(MVB_DDU_Loco_NO_String) \
    X(MVB_DDU_Loco_Type_String) X(MVB_DDU_BP_Pressure_String) X(MVB_DDU_Speed_String) \
    X(MVB_DDU_Hotel_Load_String) X(MVB_DDU_Line_Frequency_INT_String) \
    X(MVB_DDU_Line_Frequency_String) X(MVB_DDU_UPRIM_String) X(MVB_DDU_IPRIM_String) \
    X(MVB_DDU_Input_Power_String) X(MVB_DDU_Input_Power1_String) \
    X(MVB_DDU_Input_Power2_String) X(MVB_DDU_Primary_Over_Current_String) \
    X(MVB_DDU_Filter_String) X(MVB_DDU_Earth_Fault_Power_String) X(MVB_DDU_BE_Actual_String) \
    X(MVB_DDU_BE_Demand_String) X(MVB_DDU_FLG1_Node_String) X(MVB_DDU_FLG2_Node_String) \
    X(MVB_DDU_SLG1_Node_String) X(MVB_DDU_SLG2_Node_String) X(MVB_DDU_ALG1_Node_String) \
    X(MVB_DDU_ALG2_Node_String) X(MVB_DDU_SLV_Node_String) \
    X(MVB_DDU_PreChrage_Contactor1_String) X(MVB_DDU_PreChrage_Contactor2_String) \
    X(MVB_DDU_Input_Contactor1_String) X(MVB_DDU_Input_Contactor2_String) \
    X(MVB_DDU_Inching_Set_Speed_String)

#define GETTER(name) {#name, DDU_VARIANT_VALUE(name)},
// Every scalar DDU_DISPLAY entry is readable by name. DDU_DISPLAY_ARRAY expands to nothing, so
// arrays are left out here, and SHARED_DISPLAY adds the values the demonstration data also writes.
const Named<VariantValue> kReadable[] = {
#define DDU_DISPLAY(type, name) GETTER(name)
#define DDU_DISPLAY_ARRAY(type, name, size)
#include "display_signals.def"
#undef DDU_DISPLAY
#undef DDU_DISPLAY_ARRAY
    SHARED_DISPLAY(GETTER)
};
#undef GETTER

// Adds the twelve motor status elements under indexed names such as MVB_DDU_MotorSlave_Status[5],
// so that rows can expect single elements.
const QHash<QString, VariantValue> &getters()
{
    static const QHash<QString, VariantValue> table = [] {
        QHash<QString, VariantValue> t = byName(kReadable);
        for (int motor = 0; motor < 6; ++motor) {
            t.insert(QStringLiteral("MVB_DDU_MotorMaster_Status[%1]").arg(motor),
                     DDU_VARIANT_VALUE(MVB_DDU_MotorMaster_Status[motor]));
            t.insert(QStringLiteral("MVB_DDU_MotorSlave_Status[%1]").arg(motor),
                     DDU_VARIANT_VALUE(MVB_DDU_MotorSlave_Status[motor]));
        }
        return t;
    }();
    return table;
}

// Maps a port number to its freshness_<port> counter as listed by DDU_PORT_AGES; a port that is
// not listed gives nullptr, which setAges turns into a test failure.
UNSIGNED16 *ageOf(int port)
{
    static const QHash<int, UNSIGNED16 *> ages = [] {
        QHash<int, UNSIGNED16 *> t;
#define AGE(port) t.insert(port, &freshness_##port);
        DDU_PORT_AGES(AGE)
#undef AGE
        return t;
    }();
    return ages.value(port, nullptr);
}

// N is deduced from the array type, so only true arrays are accepted, not pointers; each element
// becomes T{}, which is zero for the int sub-system arrays cleared below.
template<typename T, size_t N>
void clear(T (&array)[N])
{
    std::fill(std::begin(array), std::end(array), T{});
}

} // namespace

// Clears everything under a single StoreLock, then sets the two values whose start value is not
// zero.
void resetStore()
{
    StoreLock lock;
#define DDU_RAW(type, name, kind, read, word, busBit, scale) name = 0;
#include "raw_signals.def"
#undef DDU_RAW
#define AGE(port) freshness_##port = 0;
    DDU_PORT_AGES(AGE)
#undef AGE
#define DDU_DISPLAY(type, name) name = type{};
#define DDU_DISPLAY_ARRAY(type, name, size) clear(name);
#include "display_signals.def"
#undef DDU_DISPLAY
#undef DDU_DISPLAY_ARRAY
#define RESET(name) name = {};
    SHARED_DISPLAY(RESET)
#undef RESET
    clear(MVB_DDU_LOCO_SUB_System);
    clear(MVB_DDU_LOCO2_SUB_System);
    clear(MVB_DDU_MotorMaster_Status);
    clear(MVB_DDU_MotorSlave_Status);
    // With a limit of 10000, an age of 9999 still counts as fresh and 10000 as stale, as the
    // ageBoundary rows check.
    Max_Freshness = 10000;
    Selected_SR_Type = 3;
}

// An unknown name fails through QVERIFY2, which returns from here. QVariantMap iterates in key
// order, so the keys that sort before the unknown one have already been written.
void setValues(const QVariantMap &values)
{
    StoreLock lock;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto setter = setters().constFind(it.key());
        QVERIFY2(setter != setters().constEnd(),
                 qPrintable(QStringLiteral("no settable value ") + it.key()));
        setter->set(it.value());
    }
}

void setAges(const QList<int> &ports, int age)
{
    StoreLock lock;
    for (int port : ports) {
        UNSIGNED16 *slot = ageOf(port);
        QVERIFY2(slot, qPrintable(QStringLiteral("no age of port %1").arg(port)));
        *slot = static_cast<UNSIGNED16>(age);
    }
}

void derive(int passes)
{
    mvbvaria derivation;
    for (int i = 0; i < passes; ++i)
        derivation.updatemvbvariables();
}

QVariant displayValue(const QString &name)
{
    StoreLock lock;
    const auto getter = getters().constFind(name);
    return getter != getters().constEnd() ? getter->get() : QVariant();
}

// Walks the expected map in key order and stops at the first mismatch. Doubles compare within 1e-9
// times the larger of 1 and the expected magnitude, so 50.0 allows 5e-8 and 0.5 allows 1e-9.
// Anything else compares as text, so an expected int 50 matches any actual value whose text is 50.
QString displayDifference(const QVariantMap &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = displayValue(it.key());
        if (!actual.isValid())
            return QStringLiteral("no display value ") + it.key();
        bool same;
        if (it.value().typeId() == QMetaType::Double) {
            const double want = it.value().toDouble();
            same = qAbs(actual.toDouble() - want) <= 1e-9 * qMax(1.0, qAbs(want));
        } else {
            same = actual.toString() == it.value().toString();
        }
        if (!same) {
            return QStringLiteral("%1: actual \"%2\", expected \"%3\"")
                    .arg(it.key(), actual.toString(), it.value().toString());
        }
    }
    return QString();
}

} // namespace fixture
