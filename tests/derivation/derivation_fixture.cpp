#include "derivation_fixture.h"

#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"
#include "store_lock.h"

#include <QHash>
#include <QTest>

#include <algorithm>
#include <functional>

namespace fixture {

namespace {

using Setter = std::function<void(const QVariant &)>;
using Getter = std::function<QVariant()>;

template<typename T>
Setter setterOf(T &global)
{
    return [&global](const QVariant &value) { global = static_cast<T>(value.toDouble()); };
}

const QHash<QString, Setter> &setters()
{
    static const QHash<QString, Setter> table = [] {
        QHash<QString, Setter> t;
#define DDU_RAW(type, name, kind, read, word, busBit, scale) t.insert(QStringLiteral(#name), setterOf(name));
#include "raw_signals.def"
#undef DDU_RAW
        t.insert(QStringLiteral("MVB_DDU_Cab_Active"), setterOf(MVB_DDU_Cab_Active));
        t.insert(QStringLiteral("temp_emergency"), setterOf(temp_emergency));
        t.insert(QStringLiteral("MVB_DDU_UPRIM"), setterOf(MVB_DDU_UPRIM));
        t.insert(QStringLiteral("MVB_DDU_BP_Demand"), setterOf(MVB_DDU_BP_Demand));
        t.insert(QStringLiteral("MVB_DDU_Input_Power1"), setterOf(MVB_DDU_Input_Power1));
        t.insert(QStringLiteral("CoCo_bogie_chasisR"), setterOf(CoCo_bogie_chasisR));
        t.insert(QStringLiteral("CoCo_bogie_chasis"), setterOf(CoCo_bogie_chasis));
        t.insert(QStringLiteral("Selected_SR_Type"),
                 [](const QVariant &value) { Selected_SR_Type = value.toInt(); });
        return t;
    }();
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

const QHash<QString, Getter> &getters()
{
    static const QHash<QString, Getter> table = [] {
        QHash<QString, Getter> t;
#define DDU_DISPLAY(type, name) t.insert(QStringLiteral(#name), [] { return QVariant::fromValue(name); });
#define DDU_DISPLAY_ARRAY(type, name, size)
#include "display_signals.def"
#undef DDU_DISPLAY
#undef DDU_DISPLAY_ARRAY
#define GETTER(name) t.insert(QStringLiteral(#name), [] { return QVariant::fromValue(name); });
        SHARED_DISPLAY(GETTER)
#undef GETTER
        for (int motor = 0; motor < 6; ++motor) {
            t.insert(QStringLiteral("MVB_DDU_MotorMaster_Status[%1]").arg(motor),
                     [motor] { return QVariant(MVB_DDU_MotorMaster_Status[motor]); });
            t.insert(QStringLiteral("MVB_DDU_MotorSlave_Status[%1]").arg(motor),
                     [motor] { return QVariant(MVB_DDU_MotorSlave_Status[motor]); });
        }
        return t;
    }();
    return table;
}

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

template<typename T, size_t N>
void clear(T (&array)[N])
{
    std::fill(std::begin(array), std::end(array), T{});
}

} // namespace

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
    Max_Freshness = 10000;
    Selected_SR_Type = 3;
}

void setValues(const QVariantMap &values)
{
    StoreLock lock;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const Setter setter = setters().value(it.key());
        QVERIFY2(setter, qPrintable(QStringLiteral("no settable value ") + it.key()));
        setter(it.value());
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
    const Getter getter = getters().value(name);
    return getter ? getter() : QVariant();
}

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
