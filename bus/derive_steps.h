#ifndef DERIVE_STEPS_H
#define DERIVE_STEPS_H

// The steps of one derivation pass, in the families that write them. mvbvaria runs them
// in its fixed order. Bus thread, under the store lock.

namespace derive {

// Identity, cab, direction, node numbers and the lamp-style indications.
void deriveLocoNumber();
void deriveEmergency();
void deriveCabAndDirection();
void deriveNodeNumbers();
// The indications (lamps, earth faults, switch states) belonging to one step number.
void deriveIndications(int step);

// Line, power and effort.
void deriveBattery();
void deriveEffort();
void derivePantograph();
void deriveBreakerAndPrimary();
void deriveLineFrequency();
void deriveInputPower();
void deriveDcLinkVoltages();
void deriveConverterPowerTexts();

// Sub-system states of both locomotives.
void deriveSubSystems();

// Traction converters and motors.
void deriveMotorStates();
void deriveContactorsAndVentilation();
void deriveMotorSpeedsAndTemperatures();
void deriveSecondBogieFlag();

// Auxiliary converters and machines, master controller and speed.
void deriveAuxiliarySupply();
void deriveAuxiliaryConverters();
void deriveAuxiliaryConverterStatus();
void deriveAuxiliaryMachines();
void deriveMasterControllerAndSpeed();

// Energy counters and trip values.
void deriveEnergy();

// Temperatures, pressures, fault numbers, versions, inching and life signs.
void deriveTemperaturesAndPressures();
void deriveFaultsVersionsAndInching();
void deriveLifeSigns();

} // namespace derive

#endif // DERIVE_STEPS_H
