#ifndef MVBC_SCENARIO_H
#define MVBC_SCENARIO_H

class MvbcEmulator;

// Publishes the process data of a locomotive on the move as it stands `seconds` after
// the start: speed and a few values rise and fall, every port fresh.
void publishScenarioStep(MvbcEmulator &emulator, double seconds);

#endif // MVBC_SCENARIO_H
