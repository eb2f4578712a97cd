#ifndef MVBC_SCENARIO_H
#define MVBC_SCENARIO_H

#include <QSet>
#include <QString>
#include <QStringList>

class MvbcEmulator;

// A WAP7 locomotive in service, cab 1 active and driving forward with FLG1 master: it
// stands, accelerates to about 110 km/h, cruises, brakes to a stop and stands again,
// over and over (one run lasts kScenarioRunSeconds). Before each departure the cab's
// display is sent an information message, and during the cruise a fault that clears
// again. Every port of the display's port cycle is published fresh.

constexpr double kScenarioRunSeconds = 240.0;

// Publishes the process data as they stand `seconds` after the start; the ports in
// `silent` as if their sources had stopped sending (older than the display's age limit).
// Main thread of the caller; the emulator's interface is thread-safe.
void publishScenarioStep(MvbcEmulator &emulator, double seconds, const QSet<quint16> &silent = {});

// The raw signals the scenario drives, by their bus names.
QStringList scenarioSignals();

// The value a raw signal has at `seconds` as the display's decoder delivers it (a flag
// as 0 or 1, a word as its number, negative for a signed word, a scaled value in its
// unit); NaN for a signal the scenario does not drive.
double scenarioValue(const QString &name, double seconds);

#endif // MVBC_SCENARIO_H
