#include "scenario.h"

#include "mvbc_emulator.h"

#include <QHash>
#include <QMap>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// --- Where each raw signal travels ------------------------------------------------------

enum class Kind { Flag, FreshFlag, Word, WordFloat, Scaled, Scaled13 };

struct RawRow {
    const char *name;
    int read;
    int word;
    int busBit;
    Kind kind;
    double scale;
};

// The display's own list of raw signals: read number, word, bus bit, kind and factor.
const RawRow kRawRows[] = {
#define DDU_RAW(type, name, kind, read, word, bit, scale) {#name, read, word, bit, Kind::kind, scale},
#include "raw_signals.def"
#undef DDU_RAW
};

struct ReadPort {
    quint16 port;
    int fCode;   // the dataset has 2^F words
};

// The ports of the display's port cycle in the order it reads them (read n at index
// n - 1). A port read twice is one dataset.
const ReadPort kReads[] = {
#define DDU_PORT_READ(port, fCode, age) {port, fCode},
#include "port_reads.def"
#undef DDU_PORT_READ
};
constexpr int kReadCount = int(sizeof kReads / sizeof kReads[0]);

// The bus word that the decoder turns back into `value`: the inverse of its kinds.
// Bus bit k of a word is value bit (k + 8) mod 16; a word kind takes a negative value
// as its 16-bit two's complement, as the signed words are read.
quint16 encode(const RawRow &row, double value, quint16 word)
{
    switch (row.kind) {
    case Kind::Flag:
    case Kind::FreshFlag: {
        const quint16 mask = quint16(1u << ((row.busBit + 8) % 16));
        return value != 0.0 ? quint16(word | mask) : quint16(word & ~mask);
    }
    case Kind::Word:
    case Kind::WordFloat:
        return quint16(std::llround(value) & 0xFFFF);
    case Kind::Scaled:
        return quint16(std::clamp<long long>(std::llround(value * 4096.0 / row.scale), 0, 0xFFFF));
    case Kind::Scaled13:
        return quint16(std::clamp<long long>(std::llround(value * 4096.0 / row.scale), 0, 0x1FFF));
    }
    return word;
}

// --- The run ------------------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;

// Phases of one run (seconds into it): standing, accelerating, cruising, braking,
// standing again.
constexpr double kDepart = 10.0;
constexpr double kCruise = 100.0;
constexpr double kBrake = 160.0;
constexpr double kHalt = 215.0;
constexpr double kTopSpeed = 110.0;          // km/h
constexpr double kElectricBrakeFade = 15.0;  // km/h below which the air brake takes over

double phase(double s)
{
    const double p = std::fmod(s, kScenarioRunSeconds);
    return p < 0 ? p + kScenarioRunSeconds : p;
}

double wave(double s, double period) { return std::sin(2.0 * kPi * s / period); }
double unit(double x) { return std::clamp(x, 0.0, 1.0); }

double speedKmh(double s)
{
    const double p = phase(s);
    if (p < kDepart)
        return 0.0;
    if (p < kCruise) {
        // Full power at first; the acceleration falls off as the speed builds.
        const double x = (p - kDepart) / (kCruise - kDepart);
        return kTopSpeed * (1.0 - (1.0 - x) * (1.0 - x));
    }
    if (p < kBrake)
        return kTopSpeed + 1.5 * wave(p - kCruise, kBrake - kCruise);
    if (p < kHalt)
        return kTopSpeed * (1.0 - (p - kBrake) / (kHalt - kBrake));
    return 0.0;
}

// Tractive effort positive, electric braking effort negative, kN.
double effortKn(double s)
{
    const double p = phase(s);
    if (p < kDepart)
        return 0.0;
    if (p < kCruise) {
        const double x = (p - kDepart) / (kCruise - kDepart);
        return unit((p - kDepart) / 3.0) * (45.0 + 215.0 * (1.0 - x));
    }
    if (p < kBrake)
        return 45.0 + 12.0 * std::cos(2.0 * kPi * (p - kCruise) / (kBrake - kCruise));
    if (p < kHalt)
        return -150.0 * unit((p - kBrake) / 3.0) * unit(speedKmh(s) / kElectricBrakeFade);
    return 0.0;
}

bool tractionAsked(double s) { const double p = phase(s); return p >= kDepart && p < kBrake; }
bool brakingAsked(double s) { const double p = phase(s); return p >= kBrake && p < kHalt; }

// Power drawn from the line (negative: fed back), kW: the traction power through the
// converters' losses, plus the auxiliary and hotel load.
double inputPowerKw(double s)
{
    const double wheelKw = effortKn(s) * speedKmh(s) / 3.6;
    const double kAuxiliaryKw = 160.0;
    return (wheelKw >= 0 ? wheelKw / 0.86 : wheelKw * 0.86) + kAuxiliaryKw;
}

double lineKv(double s)
{
    return 25.2 + 0.3 * wave(s, 47.0) + 0.08 * wave(s, 6.1) - 0.06 * inputPowerKw(s) / 1000.0;
}

double primaryAmps(double s) { return std::abs(inputPowerKw(s)) / lineKv(s); }

// How far the driver has applied the train brake, 0 to 1: from the start of braking
// until some seconds after the stop.
double trainBrake(double s)
{
    const double p = phase(s);
    if (p >= kBrake && p < kHalt)
        return unit((p - kBrake - 2.0) / 4.0);
    if (p >= kHalt)
        return 1.0 - unit((p - kHalt) / 12.0);
    return 0.0;
}

double brakePipeBar(double s) { return 5.0 + 0.02 * wave(s, 13.0) - 0.6 * trainBrake(s); }
double pneumaticDemandPercent(double s) { return 40.0 * trainBrake(s); }

// The independent brake holds the standing locomotive and takes over from the fading
// electric brake.
double locoBrakeApplied(double s)
{
    const double p = phase(s);
    return p < kDepart + 1.0 || (p >= kBrake && speedKmh(s) < kElectricBrakeFade) ? 1.0 : 0.0;
}

// ∫ rate dt from 0 to `seconds` (midpoint rule); `rate` repeats with the run.
template<double (*Rate)(double)>
double accumulated(double seconds)
{
    const auto over = [](double from, double to) {
        constexpr double kStep = 0.1;
        double sum = 0.0;
        for (double t = from; t < to; t += kStep)
            sum += Rate(t + std::min(kStep, to - t) / 2.0) * std::min(kStep, to - t);
        return sum;
    };
    static const double perRun = over(0.0, kScenarioRunSeconds);
    const double runs = std::floor(seconds / kScenarioRunSeconds);
    return runs * perRun + over(0.0, seconds - runs * kScenarioRunSeconds);
}

double consumedKwhPerSecond(double s) { return std::max(inputPowerKw(s), 0.0) / 3600.0; }
double regeneratedKwhPerSecond(double s) { return std::max(-inputPowerKw(s), 0.0) / 3600.0; }
double kmPerSecond(double s) { return speedKmh(s) / 3600.0; }

double consumedKwh(double s) { return 4512318.0 + accumulated<consumedKwhPerSecond>(s); }
double regeneratedKwh(double s) { return 1207644.0 + accumulated<regeneratedKwhPerSecond>(s); }

// The counters go on the bus in groups of three digits.
double gwhPart(double kwh) { return std::floor(kwh / 1e6); }
double mwhPart(double kwh) { return std::fmod(std::floor(kwh / 1e3), 1000.0); }
double kwhPart(double kwh) { return std::fmod(std::floor(kwh), 1000.0); }

double consumedGwh(double s) { return gwhPart(consumedKwh(s)); }
double consumedMwh(double s) { return mwhPart(consumedKwh(s)); }
double consumedKwhGroup(double s) { return kwhPart(consumedKwh(s)); }
double regeneratedGwh(double s) { return gwhPart(regeneratedKwh(s)); }
double regeneratedMwh(double s) { return mwhPart(regeneratedKwh(s)); }
double regeneratedKwhGroup(double s) { return kwhPart(regeneratedKwh(s)); }

double odometerKm(double s) { return std::fmod(48213.0 + std::floor(accumulated<kmPerSecond>(s)), 65536.0); }

// --- Values as the decoder delivers them --------------------------------------------------

template<int Value>
double constant(double) { return Value; }

double on(double) { return 1.0; }

// Effort words: signed, 4096 counts for 100 kN. The demand leads the actual effort.
double effortCounts(double s) { return std::round(effortKn(s) * 4096.0 / 100.0); }
double effortDemandCounts(double s) { return std::round(effortKn(s + 1.5) * 4096.0 / 100.0); }

// Each traction converter's input power word: signed, 4096 counts for 10000 kW.
double converterPowerCounts(double s) { return std::round(inputPowerKw(s) / 2.0 * 4096.0 / 10000.0); }
double converterAmps(double s) { return primaryAmps(s) / 2.0; }
double highLoad(double s) { return inputPowerKw(s) > 3000.0 ? 1.0 : 0.0; }

// The fitted converters send the line frequency in tens of hertz and the DC link
// voltage in steps of 4.1 V.
double lineFrequencyTens(double s) { return (50.0 + 0.05 * wave(s, 83.0)) / 10.0; }
double dcLinkSteps(double s) { return (1800.0 + 15.0 * wave(s, 9.0) - 0.01 * inputPowerKw(s)) / 4.1; }

double throttleZero(double s) { return tractionAsked(s) || brakingAsked(s) ? 0.0 : 1.0; }
double traction(double s) { return tractionAsked(s) ? 1.0 : 0.0; }
double braking(double s) { return brakingAsked(s) ? 1.0 : 0.0; }

double batteryVolts(double s) { return 110.4 + 0.4 * wave(s, 300.0); }
double batteryChargeAmps(double s) { return 6.0 + 1.5 * wave(s, 300.0); }
double chargerAmps(double s) { return 24.0 + 2.0 * wave(s, 31.0); }
double auxiliaryAmps(double s) { return 28.0 + 3.0 * wave(s, 23.0); }

// An auxiliary converter's voltage value counts 12.5 V; the output follows 415 V at 50 Hz.
double auxiliaryVoltageCounts(double s) { return (415.0 + 3.0 * wave(s, 17.0)) / 12.5; }
double auxiliaryDcLinkVolts(double s) { return 620.0 + 6.0 * wave(s, 11.0); }
double auxiliaryDcLinkAmps(double s) { return 36.0 + 4.0 * wave(s, 19.0); }
double auxiliaryHz(double s) { return 50.0 + 0.02 * wave(s, 29.0); }

// Warming up from a cold start, and warmer under load.
double warmth(double s) { return 1.0 - std::exp(-s / 900.0); }
template<int Offset>
double motorCelsius(double s) { return 48.0 + Offset + 22.0 * warmth(s) + 4.0 * unit(inputPowerKw(s) / 4000.0); }
double transformerOilCelsius(double s) { return 52.0 + 12.0 * warmth(s); }
double converterOilCelsius(double s) { return 44.0 + 9.0 * warmth(s); }
double transformerOilBar(double s) { return 1.3 + 0.02 * wave(s, 37.0); }
double converterOilBar(double s) { return 0.85 + 0.02 * wave(s, 41.0); }

// Wheels of slightly different diameters, in ten-thousandths.
template<int Deviation>
double axleKmh(double s) { return speedKmh(s) * (1.0 + Deviation / 10000.0); }

// Counters that each unit steps on every bus cycle.
template<int Offset>
double lifeSign(double s) { return std::fmod(std::floor(s * 10.0) + Offset, 65536.0); }

// Now and then a sub-system is switched off for a while: 45 s of every 7 minutes,
// falling at another point of the run each time.
// The message number in the active cab's display dataset: an information message while
// the locomotive stands before departure, and a fault with advice pages for half a minute
// of the cruise. Numbers up to 89 mean none.
double displayMessage(double s)
{
    constexpr double kTrainConfigurationRunning = 93;
    constexpr double kTransformerOilNotOk = 10105;
    const double p = phase(s);
    if (p >= 2.0 && p < 8.0)
        return kTrainConfigurationRunning;
    if (p >= kCruise + 10.0 && p < kCruise + 40.0)
        return kTransformerOilNotOk;
    return 0.0;
}

// The active cab's display is in inching mode while the locomotive stands.
double standing(double s) { return speedKmh(s) == 0.0 ? 1.0 : 0.0; }

double switchedOffNowAndThen(double s) { return std::fmod(s, 420.0) >= 300.0 && std::fmod(s, 420.0) < 345.0 ? 1.0 : 0.0; }

struct ScenarioSignal {
    // Bus name; '@' stands for the cab in force, '%' for the units 1 and 2, '#' for 1, 2
    // and 3, all of which send the same value.
    const char *name;
    double (*value)(double seconds);
};

// Every signal not listed stays 0: no faults, no isolations, switches at rest.
const ScenarioSignal kScenario[] = {
    // Identity, cab, direction, mastership.
    {"FLG%_D00_MLocoNum1", constant<30245>},
    {"FLG%_D00_MOdoMeter", odometerKm},
    {"FLG%_D23_MCab@Active", on},
    {"FLG1_54_MFLG1MastRq", on},
    {"FLG2_D54_MFLG2MastRq", constant<0>},
    {"HBB@_D24_LTrvDirFor", on},
    {"HBB@_D01_LTrvDirFor", on},
    {"STB@_D24_LTrvDirFor", on},
    {"STB@_D01_LTrvDirFor", on},
    {"HBB1_D01_BDetCoCo", on},
    {"HBB1_D01_BDetCoCoR", on},
    {"STB1_D01_BDetCoCo", on},

    // Node numbers, software versions and life signs of the units.
    {"FLG1_D07_XNodeMSC", constant<21>},
    {"FLG1_13_XNodeMSC", constant<21>},
    {"FLG2_D07_XNodeMSC", constant<22>},
    {"FLG2_13_XNodeMSC", constant<22>},
    {"FLG%_D21_XNodeB1", constant<31>},
    {"FLG%_D21_XNodeB2", constant<32>},
    {"SLG1_D08_XNodeALG", constant<0xA1>},
    {"SLG2_D08_XNodeALG", constant<0xA2>},
    {"FLG%_00_SWVersionFLG%", constant<1207>},
    {"SLG%_00_SWVersionSLG%", constant<2304>},
    {"STB%_00_SWVersionSTB%", constant<1105>},
    {"HBB%_00_SWVersionHBB%", constant<1106>},
    {"FLG%_00_SWVersionBUR1", constant<3012>},
    {"HBB%_00_SWVersionBUR2", constant<3012>},
    {"STB%_00_SWVersionBUR3", constant<3012>},
    {"FLG1_10_XMVBLifeSig", lifeSign<0>},
    {"FLG2_10_XMVBLifeSig", lifeSign<1000>},
    {"HBB1_05_XMVBLifeSig", lifeSign<2000>},
    {"HBB2_05_XMVBLifeSig", lifeSign<3000>},
    {"STB1_05_XMVBLifeSig", lifeSign<4000>},
    {"STB2_05_XMVBLifeSig", lifeSign<5000>},

    // Pantograph raised, main circuit breaker closed, hotel load on.
    {"FLG%_D13_LPanUpWish", on},
    {"HBB2_D31_LPanUpWish", on},
    {"STB2_D31_LPanUpWish", on},
    {"HBB2_D01_LPanUp", on},
    {"STB2_D01_LPanUp", on},
    {"HBB2_D01_MPrSwPan1", on},
    {"FLG%_D13_MVCB_On", on},
    {"FLG%_D07_MVCB_On", on},
    {"HBB1_D32_MVCB_On", on},
    {"STB1_D32_MVCB_On", on},
    {"HBB1_D01_MAuxConVCB", on},
    {"STB1_D01_MAuxConVCB", on},
    {"HBB1_D01_MRelMCEOn", on},
    {"STB1_D01_MRelMCEOn", on},
    {"FLG%_D13_MContHotel", on},
    {"STB1_D01_MContHotel", on},
    {"HBB%_D01_MMRBlowerOk", on},
    {"HBB2_D01_MBrakElecOK", on},

    // Line, power and effort.
    {"FLG%_D21_XUprim", lineKv},
    {"FLG%_D21_XIprim", primaryAmps},
    {"FLG%_D21_XU_Battery", batteryVolts},
    {"FLG%_D46_XTE_BE_Loco", effortCounts},
    {"FLG%_D53_WTE_BE_Loco", effortDemandCounts},
    {"FLG%_D26_MThTE_BEE0", throttleZero},
    {"HBB1_D24_LTEDemand", traction},
    {"HBB1_D01_LTEDemand", traction},
    {"HBB1_D24_LBEDemand", braking},
    {"HBB1_D01_LBEDemand", braking},

    // Traction converters and motors, all in service.
    {"MVB_DDU_MotorMaster1_SLG%", on},
    {"MVB_DDU_MotorMaster2_SLG%", on},
    {"MVB_DDU_MotorMaster3_SLG%", on},
    {"MVB_DDU_MotorSlave1_SLG%", on},
    {"MVB_DDU_MotorSlave2_SLG%", on},
    {"MVB_DDU_MotorSlave3_SLG%", on},
    {"MVB_DDU_LineConverter1_SLG%", on},
    {"MVB_DDU_LineConverter2_SLG%", on},
    {"SLG%_D04_XPN", converterPowerCounts},
    {"SLG%_D87_XUprim", lineKv},
    {"SLG%_D01_XIprim", converterAmps},
    {"SLG%_D01_XAIpr", converterAmps},
    {"SLG%_D04_NSC%_XAFUN", lineFrequencyTens},
    {"SLG%_D04_NSC%_XAUD", dcLinkSteps},
    {"SLG%_D01_XIBUR", auxiliaryAmps},
    {"SLG%_D01_XAIBUR", auxiliaryAmps},
    {"SLG%_D85_MFiltOn", on},
    {"SLG%_D01_MFiltOn", on},
    {"SLG%_D01_MLdSEin", on},
    {"SLG%_D09_BVentLevel2", on},
    {"SLG%_D09_BVentLevel3", highLoad},
    {"SLG%_D88_XTempMotor1", motorCelsius<0>},
    {"SLG%_D88_XTempMotor2", motorCelsius<3>},
    {"SLG%_D88_XTempMotor3", motorCelsius<-2>},
    {"SLG%_D88_XTempOilTr", transformerOilCelsius},
    {"SLG%_D88_XTempOilCv", converterOilCelsius},
    {"SLG%_D88_XPressureTr", transformerOilBar},
    {"SLG%_D88_XPressureCv", converterOilBar},
    {"SLG%_D90_XVist_A1", axleKmh<0>},
    {"SLG%_D90_XVist_A2", axleKmh<12>},
    {"SLG%_D90_XVist_A3", axleKmh<-9>},

    // Auxiliary converters and battery.
    {"BUR#_D73_XUUN", auxiliaryVoltageCounts},
    {"BUR#_D73_XUUZ1", auxiliaryDcLinkVolts},
    {"BUR#_D73_XUIZ1", auxiliaryDcLinkAmps},
    {"BUR#_D01_XUFWR", auxiliaryHz},
    {"BUR2_D73_XU_Battery", batteryVolts},
    {"BUR3_D73_XU_Battery", batteryVolts},
    {"BUR2_D01_XUIB", batteryChargeAmps},
    {"BUR3_D01_XUIB", batteryChargeAmps},
    {"BUR2_D01_XUILG", chargerAmps},
    {"BUR3_D01_XUILG", chargerAmps},
    {"BUR2_D01_M100_OK", on},
    {"BUR3_D01_M100_OK", on},
    {"BUR2_D01_M52_1Close", on},
    {"BUR2_D01_M52_2Close", on},
    {"BUR3_D01_M52_3Close", on},
    {"BUR1_D01_M52_4Close", on},
    {"BUR2_D01_M52_4Close", on},
    {"BUR1_D01_M52_5Close", on},

    // Speed and brakes.
    {"FLG%_D50_XSpeedLoco", speedKmh},
    {"FLG%_D45_XPrAutoBkLn", brakePipeBar},
    {"FLG%_D01_XPrAutoBkLn", brakePipeBar},
    {"FLG%_D45_WPnBEdem", pneumaticDemandPercent},
    {"FLG%_D01_MPnBrActivB1", locoBrakeApplied},
    {"HBB2_D01_MPrSwBkCyl2", locoBrakeApplied},
    {"STB2_D01_MPrSwBkCyl1", locoBrakeApplied},

    // Energy counters.
    {"FLG%_D56_XEnergGWhP", consumedGwh},
    {"FLG%_D56_XEnergMWhP", consumedMwh},
    {"FLG%_D56_XEnergKWhP", consumedKwhGroup},
    {"FLG%_D56_XEnergGWh_", regeneratedGwh},
    {"FLG%_D56_XEnergMWh_", regeneratedMwh},
    {"FLG%_D56_XEnergKWh_", regeneratedKwhGroup},

    // Sub-systems.
    {"FLG%_D54_BSubS14_Off", switchedOffNowAndThen},

    // Messages and inching of the active cab's display.
    {"DDA@_DD46_FaultNum", displayMessage},
    {"DDA@_97_InchScreenAct", standing},
};

struct Driven {
    QString name;
    const RawRow *row;
    double (*value)(double seconds);
};

QStringList expanded(const QString &name, int cab)
{
    const QString ofCab = QString(name).replace(QLatin1Char('@'), QString::number(cab));
    const struct { QChar placeholder; const char *units; } kPlaceholders[] = {{'%', "12"}, {'#', "123"}};
    for (const auto &p : kPlaceholders) {
        if (!ofCab.contains(p.placeholder))
            continue;
        QStringList names;
        for (const char *u = p.units; *u; ++u)
            names << QString(ofCab).replace(p.placeholder, QLatin1Char(*u));
        return names;
    }
    return {ofCab};
}

// The scenario's signals with `cab` in force, with where they travel; a name the bus
// does not know is reported and left out.
QVector<Driven> drivenSignals(int cab)
{
    QHash<QString, const RawRow *> byName;
    for (const RawRow &row : kRawRows)
        byName.insert(QLatin1String(row.name), &row);
    QVector<Driven> result;
    for (const ScenarioSignal &entry : kScenario) {
        for (const QString &name : expanded(QLatin1String(entry.name), cab)) {
            const RawRow *row = byName.value(name);
            if (!row || row->read < 1 || row->read > kReadCount) {
                qWarning("mvbc_emulator: the scenario's signal %s is not on the bus", qPrintable(name));
                continue;
            }
            result.append({name, row, entry.value});
        }
    }
    return result;
}

// --- The cab in force ---------------------------------------------------------------------

struct Cab {
    int number;
    quint16 telegramPort;        // its display's telegram
    const char *setSpeedSignal;  // the inching set speed in its display dataset
};

const Cab kCabs[] = {
    {1, 3015, "DDA1_97_WSetSpeedInch"},
    {2, 3201, "DDA2_97_WSetSpeedInch"},
};

const Cab &cab(int number) { return kCabs[number - 1]; }

const QVector<Driven> &driven(int cabNumber)
{
    static const QVector<QVector<Driven>> tables = [] {
        QVector<QVector<Driven>> byCab;
        for (const Cab &c : kCabs)
            byCab.append(drivenSignals(c.number));
        return byCab;
    }();
    return tables[cabNumber - 1];
}

// The cab in force becomes the one whose display alone sent telegrams since the last
// step. A new cab's display starts with no request seen.
void followTheSendingCab(const MvbcEmulator &emulator, ControlUnit &control)
{
    const Cab *sending = nullptr;
    int sendingCount = 0;
    for (const Cab &c : kCabs) {
        const int sent = emulator.sourceWriteCount(c.telegramPort);
        if (sent != control.telegramsSeen.value(c.telegramPort)) {
            sending = &c;
            ++sendingCount;
        }
        control.telegramsSeen.insert(c.telegramPort, sent);
    }
    if (sendingCount == 1 && sending->number != control.cab) {
        control.cab = sending->number;
        control.upSeen = false;
        control.downSeen = false;
    }
}

// --- Remote I/O units ---------------------------------------------------------------------

// How a unit numbers the digital entries of its port: RIOM entry 16w + k is bus bit k of
// word w, BRIO entry 16w + j is value bit 15 - j of word w.
enum class IoOrder { Riom, Brio };

IoOrder ioOrder(quint16 port) { return port >= 2510 ? IoOrder::Riom : IoOrder::Brio; }

quint16 entryMask(quint16 port, int entry)
{
    const int j = entry % 16;
    return quint16(1u << (ioOrder(port) == IoOrder::Riom ? (j + 8) % 16 : 15 - j));
}

double cruising(double s) { const double p = phase(s); return p >= kCruise && p < kBrake ? 1.0 : 0.0; }
double faultShown(double s) { return displayMessage(s) > 89 ? 1.0 : 0.0; }
// The compressors refill the main reservoir after the train brake has drawn on it.
double compressing(double s) { const double p = phase(s); return p >= kBrake + 5.0 && p < kBrake + 35.0 ? 1.0 : 0.0; }
double reservoirFull(double s) { return 1.0 - compressing(s); }
template<int Kn>
double effortAbove(double s) { return std::abs(effortKn(s)) > Kn ? 1.0 : 0.0; }
double primaryHigh(double s) { return primaryAmps(s) > 150.0 ? 1.0 : 0.0; }

struct IoInput {
    quint16 port;
    int entry;   // as the unit's loco I/O page numbers it
    double (*value)(double seconds);
};

// The digital inputs and outputs the units report; every entry not listed stays off.
const IoInput kIoDigital[] = {
    // RIOM1 inputs and outputs.
    {2510, 0, on}, {2510, 1, traction}, {2510, 5, on}, {2510, 10, braking},
    {2510, 11, effortAbove<200>}, {2510, 12, on}, {2510, 14, effortAbove<100>}, {2510, 15, on},
    {2510, 22, on}, {2510, 26, on}, {2510, 27, primaryHigh}, {2510, 28, on}, {2510, 29, on},
    {2510, 30, on},
    {2610, 0, faultShown}, {2610, 2, cruising}, {2610, 5, on}, {2610, 6, compressing}, {2610, 14, on},
    // RIOM2.
    {2520, 0, traction}, {2520, 1, braking}, {2520, 5, on}, {2520, 11, effortAbove<200>},
    {2520, 12, on}, {2520, 13, effortAbove<100>}, {2520, 24, on}, {2520, 28, locoBrakeApplied},
    {2620, 1, on}, {2620, 5, cruising}, {2620, 6, compressing}, {2620, 13, faultShown},
    // BRIO1.
    {2500, 5, on}, {2500, 10, braking}, {2500, 12, on}, {2500, 13, traction},
    {2500, 16, on}, {2500, 17, on}, {2500, 18, on}, {2500, 19, on}, {2500, 20, on},
    {2500, 21, on}, {2500, 22, on}, {2500, 23, on}, {2500, 25, on}, {2500, 29, on},
    {2501, 0, compressing}, {2501, 4, faultShown}, {2501, 9, on}, {2501, 12, on},
    // BRIO2.
    {2502, 0, on}, {2502, 5, on}, {2502, 10, braking}, {2502, 12, on}, {2502, 13, traction},
    {2502, 16, on}, {2502, 21, on}, {2502, 26, locoBrakeApplied}, {2502, 27, reservoirFull},
    {2502, 28, on},
    {2503, 3, faultShown}, {2503, 12, on}, {2503, 15, compressing},
};

// Analog words count 0 to 4095 over the measuring range.
template<double (*Quantity)(double), int FullScale>
double analogCounts(double s) { return std::round(std::clamp(Quantity(s) / FullScale, 0.0, 1.0) * 4095.0); }

double tractiveEffortPerBogie(double s) { return std::max(effortKn(s), 0.0) / 2.0; }
double brakingEffortPerBogie(double s) { return std::max(-effortKn(s), 0.0) / 2.0; }

struct IoAnalog {
    quint16 port;
    int word;
    double (*counts)(double seconds);
};

// The transducers read the line voltage (0 to 30 kV) and the brake pipe (0 to 10 bar); the
// effort meters show each bogie's effort (0 to 150 kN); the brake demand goes out in percent.
const IoAnalog kIoAnalog[] = {
    {2510, 2, analogCounts<lineKv, 30>}, {2510, 3, analogCounts<brakePipeBar, 10>},
    {2520, 2, analogCounts<lineKv, 30>}, {2520, 3, analogCounts<brakePipeBar, 10>},
    {2610, 1, analogCounts<brakingEffortPerBogie, 150>}, {2610, 2, analogCounts<tractiveEffortPerBogie, 150>},
    {2610, 3, analogCounts<brakingEffortPerBogie, 150>}, {2610, 4, analogCounts<tractiveEffortPerBogie, 150>},
    {2620, 1, analogCounts<brakingEffortPerBogie, 150>}, {2620, 2, analogCounts<tractiveEffortPerBogie, 150>},
    {2620, 3, analogCounts<brakingEffortPerBogie, 150>}, {2620, 4, analogCounts<tractiveEffortPerBogie, 150>},
    {2500, 5, analogCounts<brakePipeBar, 10>}, {2502, 5, analogCounts<brakePipeBar, 10>},
    {2503, 2, analogCounts<pneumaticDemandPercent, 100>},
};

void writeRemoteIo(QMap<quint16, QVector<quint16>> &datasets, double seconds)
{
    for (const IoInput &io : kIoDigital) {
        quint16 &word = datasets[io.port][io.entry / 16];
        const quint16 mask = entryMask(io.port, io.entry);
        word = io.value(seconds) != 0.0 ? quint16(word | mask) : quint16(word & ~mask);
    }
    for (const IoAnalog &io : kIoAnalog)
        datasets[io.port][io.word] = quint16(io.counts(seconds));
}

// --- Port ages ----------------------------------------------------------------------------

// Each source sends its port every kSendPeriodMs, at its own offset within the period.
constexpr double kSendPeriodMs = 128.0;
double sendOffsetMs(quint16 port) { return double(port * 37 % int(kSendPeriodMs)); }

// The port age as the controller reports it: the time since the source's last telegram.
// The quiet port's source sends nothing during its window of each run.
quint16 portAgeMs(quint16 port, double seconds)
{
    double now = seconds * 1000.0;
    const double p = phase(seconds);
    if (port == kScenarioQuietPort && p >= kScenarioQuietFrom && p < kScenarioQuietFrom + kScenarioQuietSeconds)
        now -= (p - kScenarioQuietFrom) * 1000.0;   // its last telegram came before the window
    const double offset = sendOffsetMs(port);
    const double lastSent = now < offset ? now : offset + std::floor((now - offset) / kSendPeriodMs) * kSendPeriodMs;
    return quint16(std::llround(seconds * 1000.0 - lastSent));
}

// --- Inching ------------------------------------------------------------------------------

constexpr double kInchingStepKmh = 0.5;
constexpr double kInchingTopKmh = 15.0;

const RawRow &rawRow(const char *name)
{
    for (const RawRow &row : kRawRows) {
        if (qstrcmp(row.name, name) == 0)
            return row;
    }
    qFatal("mvbc_emulator: the bus has no signal %s", name);
}

// Answers the inching requests of the display of the cab in force (bus bits 0 and 1 of
// word 2 of its telegram, each raised for some cycles per press) while inching mode is
// active, and reports the set speed in the cab's display dataset.
void answerInching(const MvbcEmulator &emulator, double seconds, ControlUnit &control,
                   QMap<quint16, QVector<quint16>> &datasets)
{
    const Cab &inForce = cab(control.cab);
    const QVector<quint16> telegram = emulator.sourceWords(inForce.telegramPort);
    const quint16 request = telegram.size() > 2 ? telegram[2] : 0;
    const bool up = request & (1u << 8);
    const bool down = request & (1u << 9);
    if (standing(seconds) != 0.0) {
        if (up && !control.upSeen)
            control.inchingSetSpeedKmh += kInchingStepKmh;
        if (down && !control.downSeen)
            control.inchingSetSpeedKmh -= kInchingStepKmh;
        control.inchingSetSpeedKmh = std::clamp(control.inchingSetSpeedKmh, 0.0, kInchingTopKmh);
    }
    control.upSeen = up;
    control.downSeen = down;
    const RawRow &setSpeed = rawRow(inForce.setSpeedSignal);
    quint16 &word = datasets[kReads[setSpeed.read - 1].port][setSpeed.word];
    word = encode(setSpeed, control.inchingSetSpeedKmh, word);
}

} // namespace

void publishScenarioStep(MvbcEmulator &emulator, double seconds, const QSet<quint16> &silent,
                         ControlUnit *control)
{
    if (control)
        followTheSendingCab(emulator, *control);
    // Twice the display's age limit of 10 s.
    constexpr quint16 kSilentAgeMs = 20000;
    QMap<quint16, QVector<quint16>> datasets;
    for (const ReadPort &read : kReads)
        datasets[read.port].resize(1 << read.fCode);
    for (const Driven &signal : driven(control ? control->cab : ControlUnit().cab)) {
        QVector<quint16> &words = datasets[kReads[signal.row->read - 1].port];
        if (signal.row->word < words.size())
            words[signal.row->word] = encode(*signal.row, signal.value(seconds), words[signal.row->word]);
    }
    writeRemoteIo(datasets, seconds);
    if (control)
        answerInching(emulator, seconds, *control, datasets);
    for (auto dataset = datasets.cbegin(); dataset != datasets.cend(); ++dataset) {
        const quint16 port = dataset.key();
        emulator.publish(port, dataset.value(), silent.contains(port) ? kSilentAgeMs : portAgeMs(port, seconds));
    }
}

QStringList scenarioSignals()
{
    QStringList names;
    for (const Driven &signal : driven(ControlUnit().cab))
        names << signal.name;
    return names;
}

double scenarioValue(const QString &name, double seconds)
{
    for (const Driven &signal : driven(ControlUnit().cab)) {
        if (signal.name == name)
            return signal.value(seconds);
    }
    return std::numeric_limits<double>::quiet_NaN();
}
