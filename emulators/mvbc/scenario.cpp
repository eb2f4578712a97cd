#include "scenario.h"

#include "mvbc_emulator.h"

#include <QMap>

#include <cmath>

namespace {

constexpr int kPortWords = 16;

// A value that runs from `low` up to `high` and back in `period` seconds.
double triangle(double seconds, double low, double high, double period)
{
    const double phase = std::fmod(seconds, period) / period;
    const double rising = phase < 0.5 ? 2.0 * phase : 2.0 * (1.0 - phase);
    return low + (high - low) * rising;
}

// A scaled bus word: the physical value times 4096 / S.
quint16 scaled(double value, double factor)
{
    return static_cast<quint16>(std::lround(value * 4096.0 / factor));
}

quint16 speed(double s) { return scaled(triangle(s, 0.0, 110.0, 120.0), 100.0); }
quint16 brakeDemand(double s) { return scaled(triangle(s + 60.0, 0.0, 80.0, 120.0), 100.0); }
quint16 brakePipe(double s) { return scaled(triangle(s, 4.8, 5.2, 30.0), 10.0); }
quint16 lineVoltage(double s) { return scaled(triangle(s, 24.0, 26.5, 40.0), 10.0); }
quint16 batteryVoltage(double) { return scaled(110.0, 100.0); }
quint16 locoNumber(double) { return 30001; }
quint16 odometer(double s) { return static_cast<quint16>(1200 + s / 10.0); }

struct ScenarioWord {
    quint16 port;
    int word;
    quint16 (*value)(double seconds);
};

// Both vehicle control units send the same values; FLG1 is master.
const ScenarioWord kScenario[] = {
    {3100, 4, lineVoltage},    {3200, 4, lineVoltage},
    {3100, 6, batteryVoltage}, {3200, 6, batteryVoltage},
    {3110, 0, brakePipe},      {3210, 0, brakePipe},
    {3110, 1, brakeDemand},    {3210, 1, brakeDemand},
    {3110, 6, speed},          {3210, 6, speed},
    {3110, 7, locoNumber},     {3210, 7, locoNumber},
    {3110, 8, odometer},       {3210, 8, odometer},
};

} // namespace

void publishScenarioStep(MvbcEmulator &emulator, double seconds)
{
    QMap<quint16, QVector<quint16>> ports;
    for (const ScenarioWord &entry : kScenario) {
        QVector<quint16> &words = ports[entry.port];
        words.resize(kPortWords);
        words[entry.word] = entry.value(seconds);
    }
    for (auto port = ports.cbegin(); port != ports.cend(); ++port)
        emulator.publish(port.key(), port.value());
}
