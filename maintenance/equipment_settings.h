#ifndef EQUIPMENT_SETTINGS_H
#define EQUIPMENT_SETTINGS_H

#include "bus_shared.h"

#include <QString>

// Makers of the vehicle control unit, the traction converter (SR) and the auxiliary
// converter (BUR); 7 to 10 are the values of choices the pages keep hidden.
enum VCU_Manufacture_enum {
    VCU_enum_Default, VCU_enum_MOX, VCU_enum_BHEL, VCU_enum_ZEL, VCU_enum_CG, VCU_enum_BT,
    VCU_enum_CDAC
};
enum SR_Manufacture_enum {
    SR_enum_Default, SR_enum_MOX, SR_enum_BHEL, SR_enum_ZEL, SR_enum_CG, SR_enum_BT, SR_enum_PR
};
enum BUR_Manufacture_enum {
    BUR_enum_Default, BUR_enum_MOX, BUR_enum_BHEL, BUR_enum_ZEL, BUR_enum_CG, BUR_enum_BT,
    BUR_enum_PR
};
// Cab the display is mounted in; it decides the port of the display telegram.
enum DDU_CAB_enum { Cab_enum_NO, Cab_enum_1, Cab_enum_2 };
enum DDU_Screen_enum {
    Screen_enum_DDU = 1, Screen_RMS_Pixy_enum_Enable, Screen_RMS_Pixy_enum_Disable
};
enum MVB_Type_enum { MVB_EMD_enum_select, MVB_ESD_enum_select };

// Equipment settings kept across restarts in DDU.xml. Selected_CAB_Type,
// Selected_VCU_Type and Selected_SR_Type live with the bus (bus_shared.h), which reads
// them; these three only the screens read. GUI thread.
extern int Selected_BUR_Type;   // BUR_Manufacture_enum
extern int Selected_DDU_Type;   // DDU_Screen_enum: 1 DDU, 2 RMS with Pixy, 3 RMS without
extern int Selected_MVB_Type;   // MVB_Type_enum

// DDU.xml under the data root.
QString equipmentSettingsPath();

// Reads the settings from the `Loco_Details` elements directly under the root element,
// whatever the root is named; a later element overrides an earlier one and a text that
// is not a decimal integer reads 0, a value outside its enum 0 (with one debug line). The
// file is opened read-only and never created: a missing file, one over 1 MB or nested
// too deep, or one that does not parse gives one debug line and changes nothing.
// Returns whether the file was read.
bool readEquipmentSettings(const QString &path);

// Pins VCU, SR, BUR and DDU to 3 and MVB to 0 (so only the cab is a choice carried to
// the next start) and writes the six values to `path`, replacing the file as a whole:
// a power cut, a full or a read-only partition leaves the old file whole. A cab that is
// none of DDU_CAB_enum (read from a hand-made file) is never written: the old file stays.
// Returns whether the file was written; on failure `error` (when given) says why and the
// debug log has one line.
bool saveEquipmentSettings(const QString &path, QString *error = nullptr);

#endif // EQUIPMENT_SETTINGS_H
