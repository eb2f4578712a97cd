#ifndef MENU_IDS_H
#define MENU_IDS_H

// Entries of the driver menu; also the positions of the menu's first focus ring and the
// page number that key_Menu_ID_old remembers so that back focuses the entry again.
enum Menu_ID_enum {
    subsytem_status_enum = 0,
    hv_circuit_enum,
    traction_conv_enum,
    aux_conv_enum,
    traction_motor_enum,
    aux_system_enum,
    braking_system_enum,
    energy_monitoring_enum,
    temperatures_enum,
    pressures_enum,
    diagnosis_enum,
    language_enum,
    driver_details_enum,
    future_enum
};

#endif // MENU_IDS_H
