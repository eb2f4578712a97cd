#ifndef MVBVARIA_H
#define MVBVARIA_H

#include <QString>

// The derivation of the display values and texts (MVB_DDU_*) from the raw signals.
// Bus thread only, once after every port cycle; it takes the store lock itself (the
// lock is recursive, so the bus cycle may already hold it).
class mvbvaria
{
public:
    mvbvaria() = default;
    void updatemvbvariables();

    // The low 16 bits of a raw word read as a two's-complement number.
    static float Check_Negative_Value(int temp_data_int);
    // Supervises the life sign of one unit (index 1 to 6): 1 alive, 2 when it has not
    // changed for 1000 cycles.
    static int Lifesign_Check(unsigned int Lifesign_temp, unsigned int index);
    // A trip value as nine zero-padded digits in three groups ("000 065 534").
    static QString Enegry_Display(int eng_temp_int);
};

#endif // MVBVARIA_H
