#ifndef MVBVARIA_H
#define MVBVARIA_H

// The derivation of the display values and texts (MVB_DDU_*) from the raw signals.
// Bus thread only, under the store lock, once after every port cycle.
class mvbvaria
{
public:
    mvbvaria() = default;
    void updatemvbvariables();
};

#endif // MVBVARIA_H
