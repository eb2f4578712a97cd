#ifndef DDU_RAW_DATA_H
#define DDU_RAW_DATA_H

#include <QString>

// One diagnostic event record of port 2650. The bus thread writes the five raw fields
// under the store lock; the diagnostic-event thread copies them under the store lock
// (so it always sees whole records of one bus cycle) and owns the rest.
struct DDU_RAW_DATA_struct {
    int event_number_raw = 0;   // 0 = no event
    int device_number = 0;      // processor, 0 to 255
    int fault_number = 0;       // 0 to 255
    int datetime1 = 0;          // event time in s since 1970, high 16 bits
    int datetime2 = 0;          // low 16 bits
    int event_number_new = 0;
    int event_number_old = 0;
    int event_number_pixy = 0;
    int device_number_old = 0;
    int fault_number_old = 0;
    QString event_number;
    QString DateTime;
    QString Proc;
    QString FaultMessage;
};

extern DDU_RAW_DATA_struct DDU_RAW_DATA[4];

#endif // DDU_RAW_DATA_H
