#ifndef DEMONSTRATION_DATA_H
#define DEMONSTRATION_DATA_H

// The five fixed data sets of demonstration mode, written into the display store one
// per step in the order 0, 1, 2, 3, 4, 0, ... Bus thread only.
class DemonstrationData
{
public:
    // Writes set `DDU_Simulation_Step` and advances to the next one. The first step after
    // a period of live data remembers the sub-system states it is about to overwrite.
    // Takes the store lock.
    void step();
    // Ends a demonstration period: gives the sub-system states back what they held when
    // it began, so that fake faults never reach the live grid. Takes the store lock;
    // does nothing outside a demonstration period. Returns whether one ended.
    bool leave();
    int nextSet() const { return DDU_Simulation_Step; }

private:
    int DDU_Simulation_Step = 0;
    bool m_active = false;
    int m_savedSubSystem[20] = {};
};

#endif // DEMONSTRATION_DATA_H
