#ifndef MVBC_SCENARIO_H
#define MVBC_SCENARIO_H

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class MvbcEmulator;

// A WAP7 locomotive in service, driven forward from the cab in force with FLG1 master: it
// stands, accelerates to about 110 km/h, cruises, brakes to a stop and stands again,
// over and over (one run lasts kScenarioRunSeconds). Before each departure the cab's
// display is sent an information message, and during the cruise a fault that clears
// again. The remote I/O units report inputs, outputs and analog values that follow the
// run. Each port's age is the time since its source last sent it; every source sends
// within the display's age limit, except that of kScenarioQuietPort, which falls quiet
// for kScenarioQuietSeconds from kScenarioQuietFrom into each run.

constexpr double kScenarioRunSeconds = 240.0;
constexpr quint16 kScenarioQuietPort = 2503;
constexpr double kScenarioQuietFrom = 80.0;
constexpr double kScenarioQuietSeconds = 15.0;

// What the locomotive's control unit keeps from one step to the next. The cab in force is
// the one whose display sent its telegram (port 3015 for cab 1, 3201 for cab 2) since the
// last step; it starts as cab 1 and stays while neither or both displays sent. Its
// display dataset carries the messages and the inching: while the locomotive stands the
// unit reports inching mode active, and each up or down request of the cab's display
// moves the set speed by 0.5 km/h within 0 to 15 km/h.
struct ControlUnit {
    int cab = 1;
    QHash<quint16, int> telegramsSeen;   // telegrams counted on each cab's port, by port
    double inchingSetSpeedKmh = 0.0;
    bool upSeen = false;                 // the display's request bits as last seen
    bool downSeen = false;
};

// Publishes the process data as they stand `seconds` after the start; the ports in
// `silent` as if their sources had stopped sending (older than the display's age limit).
// With `control`, the cab in force follows the display's telegram and its inching
// requests are answered; without, cab 1 is in force and the set speed stays 0. Main
// thread of the caller; the emulator's interface is thread-safe.
void publishScenarioStep(MvbcEmulator &emulator, double seconds, const QSet<quint16> &silent = {},
                         ControlUnit *control = nullptr);

// The raw signals the scenario drives with cab 1 in force, by their bus names.
QStringList scenarioSignals();

// The value a raw signal has at `seconds`, cab 1 in force, as the display's decoder
// delivers it (a flag as 0 or 1, a word as its number, negative for a signed word, a
// scaled value in its unit); NaN for a signal the scenario does not drive.
double scenarioValue(const QString &name, double seconds);

#endif // MVBC_SCENARIO_H
