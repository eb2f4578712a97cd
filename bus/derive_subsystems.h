#ifndef DERIVE_SUBSYSTEMS_H
#define DERIVE_SUBSYSTEMS_H

// Raises the state of sub-system `subSystem` (1 to 19) of locomotive `loco` (1 own,
// 2 second) for a fault message of priority 1 or 2: a priority-1 fault replaces
// "in service", "no data" and a priority-2 fault; a priority-2 fault replaces "in
// service" and "no data". Takes the store lock: the bus thread updates the same entries.
// Returns whether the entry changed; arguments out of range change nothing.
bool raiseSubSystemFault(int loco, int subSystem, int priority);

#endif // DERIVE_SUBSYSTEMS_H
