/*
 * Describes the driver menu's nine sub-system data pages as constant tables and finds a page by
 * its Menu_ID. Each row of menuPages ties a group box and a table name to a title, title
 * positions, geometry, row and column counts, column widths, a style sheet and two arrays. One
 * array holds captions for column 0; the other holds value cells that point at display strings
 * from mvbvar_ext.h, so a page is changed by editing its arrays rather than code. Captions and
 * entry texts are only marked with QT_TRANSLATE_NOOP under the MainWindow context and are
 * translated where they are shown. The file also lists the group boxes the key handler tests and
 * the names and captions of the menu's ring and entry buttons.
 */
#include "menu_pages.h"

#include "menu_ids.h"
#include "mvbvar_ext.h"
#include "screen_id.h"

#include <QtGlobal>

namespace {

// Shared by the HV circuit, traction converter, energy monitoring and temperature pages; it sets
// only colours and draws no border.
const QString kStyleA = QStringLiteral(
    "background-color: rgb(0,0,0);alternate-background-color:  rgb(20, 20, 20);"
    "gridline-color: rgb(50, 50, 50);");
// The same colours as kStyleA plus a top border; used by the traction motor, auxiliary system,
// braking and pressure pages.
const QString kStyleB = QStringLiteral(
    "background-color: rgb(0,0,0);alternate-background-color:  rgb(20, 20, 20);"
    "gridline-color: rgb(50, 50, 50);border-top: 1px solid rgb(50, 50, 50);");
// Darker grid lines and a border on every side; only the auxiliary converter page uses it.
const QString kStyleC = QStringLiteral(
    "background-color: rgb(0,0,0);alternate-background-color:  rgb(20, 20, 20);"
    "gridline-color: rgb(40, 40, 40);border: 1px solid rgb(50, 50, 50);");

// Used as a caption suffix, so it is appended after translation and never goes through the
// translation catalogue.
const char kDegreesC[] = "\u00B0C";

// High-voltage circuit.
const MenuCaption kHvCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " PANTO UP"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " VCB STATUS"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " HOTEL LOAD"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " CATENARY VOLTAGE"), nullptr, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " PRIMARY CURRENT"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " LINE FREQUENCY"), nullptr, 5},
    {6, QT_TRANSLATE_NOOP("MainWindow", " INPUT POWER kW"), nullptr, 6},
    {7, QT_TRANSLATE_NOOP("MainWindow", " PRIMARY OVER CURRENT"), nullptr, 7},
    {8, QT_TRANSLATE_NOOP("MainWindow", " FILTER"), nullptr, 8},
    {9, QT_TRANSLATE_NOOP("MainWindow", " EARTH FAULT POWER CIRCUIT"), nullptr, 9},
};
// Every cell starts and ends in column 1, giving one value per caption row; the page has two
// columns, so column 1 is also the last column.
const MenuCell kHvCells[] = {
    {0, 1, 1, &MVB_DDU_Panto_String},
    {1, 1, 1, &MVB_DDU_VCB_String},
    {2, 1, 1, &MVB_DDU_Hotel_Load_String},
    {3, 1, 1, &MVB_DDU_UPRIM_String},
    {4, 1, 1, &MVB_DDU_IPRIM_String},
    {5, 1, 1, &MVB_DDU_Line_Frequency_String},
    {6, 1, 1, &MVB_DDU_Input_Power_String},
    {7, 1, 1, &MVB_DDU_Primary_Over_Current_String},
    {8, 1, 1, &MVB_DDU_Filter_String},
    {9, 1, 1, &MVB_DDU_Earth_Fault_Power_String},
};
// Only column 0 gets a width, because column 1 is the last column, which setUpMenuTable stretches
// to fill the 621-pixel table rect.
const int kHvWidths[] = {350};

// Traction converter: column 1 converter 1, column 2 converter 2.
const MenuCaption kTcCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " FLG NODE"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " SLG NODE"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " ALG NODE"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " PRE-CHARGE CONTACTOR"), nullptr, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " INPUT CONTACTOR"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " OIL PRESSURE"), nullptr, 5},
    {6, QT_TRANSLATE_NOOP("MainWindow", " OIL TEMPERATURE"), nullptr, 6},
    {7, QT_TRANSLATE_NOOP("MainWindow", " INPUT POWER"), nullptr, 7},
    {8, QT_TRANSLATE_NOOP("MainWindow", " VENTILATION LEVEL"), nullptr, 8},
};
// Each row has two one-column cells: column 1 shows the converter-1 string and column 2 the
// converter-2 string. The oil rows show the SR pressure and SR temperature strings, which the
// pressure and temperature pages also show.
const MenuCell kTcCells[] = {
    {0, 1, 1, &MVB_DDU_FLG1_Node_String}, {0, 2, 2, &MVB_DDU_FLG2_Node_String},
    {1, 1, 1, &MVB_DDU_SLG1_Node_String}, {1, 2, 2, &MVB_DDU_SLG2_Node_String},
    {2, 1, 1, &MVB_DDU_ALG1_Node_String}, {2, 2, 2, &MVB_DDU_ALG2_Node_String},
    {3, 1, 1, &MVB_DDU_PreChrage_Contactor1_String}, {3, 2, 2, &MVB_DDU_PreChrage_Contactor2_String},
    {4, 1, 1, &MVB_DDU_Input_Contactor1_String}, {4, 2, 2, &MVB_DDU_Input_Contactor2_String},
    {5, 1, 1, &MVB_DDU_SR_Pressure1_String}, {5, 2, 2, &MVB_DDU_SR_Pressure2_String},
    {6, 1, 1, &MVB_DDU_SR_Temperature1_String}, {6, 2, 2, &MVB_DDU_SR_Temperature2_String},
    {7, 1, 1, &MVB_DDU_Input_Power1_String}, {7, 2, 2, &MVB_DDU_Input_Power2_String},
    {8, 1, 1, &MVB_DDU_Ventilation_Level1_String}, {8, 2, 2, &MVB_DDU_Ventilation_Level2_String},
};
// 300 + 158 + 158 = 616 pixels against the 620-pixel table rect; the last column stretches over
// the rest.
const int kTcWidths[] = {300, 158, 158};

// Auxiliary converter: the three converters side by side in rows 2 to 5, the five
// grouping contactors under their names in rows 6 and 7.
const MenuCaption kAcCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " AUXILIARY VOLTAGE"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " AUXILIARY CURRENT"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " DC LINK VOLTAGE"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " DC LINK CURRENT"), nullptr, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " OUTPUT VOLTAGE"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " OUTPUT FREQUENCY"), nullptr, 5},
    {6, QT_TRANSLATE_NOOP("MainWindow", " GROUPING CONTACTORS"), nullptr, 7},
};
// Rows 0 and 1 are one value across columns 1 to 7, and rows 2 to 5 split into three spans, one
// per converter. Row 6 holds the fixed contactor labels, which have no bound string and are never
// translated, and row 7 holds the contactor states under them. The row 6 caption has lastRow 7, so
// it covers both contactor rows.
const MenuCell kAcCells[] = {
    {0, 1, 7, &MVB_DDU_Auxiliary_Voltage_String},
    {1, 1, 7, &MVB_DDU_Auxiliary_Current_String},
    {2, 1, 2, &MVB_DDU_BUR1_DC_Link_Voltage_String},
    {2, 3, 5, &MVB_DDU_BUR2_DC_Link_Voltage_String},
    {2, 6, 7, &MVB_DDU_BUR3_DC_Link_Voltage_String},
    {3, 1, 2, &MVB_DDU_BUR1_DC_Link_Current_String},
    {3, 3, 5, &MVB_DDU_BUR2_DC_Link_Current_String},
    {3, 6, 7, &MVB_DDU_BUR3_DC_Link_Current_String},
    {4, 1, 2, &MVB_DDU_BUR1_Output_Voltage_String},
    {4, 3, 5, &MVB_DDU_BUR2_Output_Voltage_String},
    {4, 6, 7, &MVB_DDU_BUR3_Output_Voltage_String},
    {5, 1, 2, &MVB_DDU_BUR1_Output_Frequency_String},
    {5, 3, 5, &MVB_DDU_BUR2_Output_Frequency_String},
    {5, 6, 7, &MVB_DDU_BUR3_Output_Frequency_String},
    {6, 1, 1, nullptr, "52/1"},
    {6, 2, 3, nullptr, "52/2"},
    {6, 4, 4, nullptr, "52/3"},
    {6, 5, 6, nullptr, "52/4"},
    {6, 7, 7, nullptr, "52/5"},
    {7, 1, 1, &MVB_DDU_Group_Contact_541_String},
    {7, 2, 3, &MVB_DDU_Group_Contact_542_String},
    {7, 4, 4, &MVB_DDU_Group_Contact_543_String},
    {7, 5, 6, &MVB_DDU_Group_Contact_544_String},
    {7, 7, 7, &MVB_DDU_Group_Contact_545_String},
};
// These widths make both splits even. The converter spans are 69+46, 23+69+23 and 46+69, each 115
// pixels. The contactor spans are 69, 46+23, 69, 23+46 and 69, each 69 pixels. As a result, labels
// and states line up in rows 6 and 7.
const int kAcWidths[] = {270, 69, 46, 23, 69, 23, 46, 69};

// Traction motor: the two bogies in rows 0 to 3, the six motors in rows 5 and 6.
const MenuCaption kTmCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " INPUT CONTACTOR"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " DC LINK VOLTAGE"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " VENTILATION LEVEL"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " SR INPUT POWER kW"), nullptr, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " WHEEL SLIP"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " TM SPEED km/h"), nullptr, 5},
    {6, QT_TRANSLATE_NOOP("MainWindow", " TM TEMPERATURE DEG C"), nullptr, 6},
};
// Rows 0 to 3 split columns 1 to 6 into two halves of three columns each, one half per bogie. Row
// 4 spans all six columns, and rows 5 and 6 give each motor its own column, 1 to 6. Temperatures
// here use the _INT strings, while the temperature page uses the plain ones.
const MenuCell kTmCells[] = {
    {0, 1, 3, &MVB_DDU_Input_Contactor1_String}, {0, 4, 6, &MVB_DDU_Input_Contactor2_String},
    {1, 1, 3, &MVB_DDU_Traction_DC_Link_Volatge1_String},
    {1, 4, 6, &MVB_DDU_Traction_DC_Link_Volatge2_String},
    {2, 1, 3, &MVB_DDU_Ventilation_Level1_String}, {2, 4, 6, &MVB_DDU_Ventilation_Level2_String},
    {3, 1, 3, &MVB_DDU_SR_Input_Power1_String}, {3, 4, 6, &MVB_DDU_SR_Input_Power2_String},
    {4, 1, 6, &MVB_DDU_Wheel_Slip_String},
    {5, 1, 1, &MVB_DDU_TM_Speed1_String}, {5, 2, 2, &MVB_DDU_TM_Speed2_String},
    {5, 3, 3, &MVB_DDU_TM_Speed3_String}, {5, 4, 4, &MVB_DDU_TM_Speed4_String},
    {5, 5, 5, &MVB_DDU_TM_Speed5_String}, {5, 6, 6, &MVB_DDU_TM_Speed6_String},
    {6, 1, 1, &MVB_DDU_TM_Temperature1_INT_String}, {6, 2, 2, &MVB_DDU_TM_Temperature2_INT_String},
    {6, 3, 3, &MVB_DDU_TM_Temperature3_INT_String}, {6, 4, 4, &MVB_DDU_TM_Temperature4_INT_String},
    {6, 5, 5, &MVB_DDU_TM_Temperature5_INT_String}, {6, 6, 6, &MVB_DDU_TM_Temperature6_INT_String},
};
// 270 plus six columns of 57 gives 612 pixels for seven columns; the auxiliary system page also
// has seven columns and reuses this array.
const int kSixMotorWidths[] = {270, 57, 57, 57, 57, 57, 57};

// Auxiliary system.
const MenuCaption kAsCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " AUXILIARY VOLTAGE"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " BUR 1,2,3 STATUS"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " COMPRESSOR 1,2"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " OCB 1,2"), nullptr, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " SR OIL PUMP 1,2"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " TFP OIL PUMP 1,2"), nullptr, 5},
    {6, QT_TRANSLATE_NOOP("MainWindow", " TM BLOWER 1,2"), nullptr, 6},
    {7, QT_TRANSLATE_NOOP("MainWindow", " MR BLOWER 1,2"), nullptr, 7},
};
// Uses the same six value columns as the traction motor page. Row 0 is one span, row 1 gives each
// of the three BUR statuses two columns, and rows 2 to 7 split into halves of three columns for
// units 1 and 2. The page has no width array of its own and uses kSixMotorWidths.
const MenuCell kAsCells[] = {
    {0, 1, 6, &MVB_DDU_Auxiliary_Voltage_String},
    {1, 1, 2, &MVB_DDU_BUR1_Status_String}, {1, 3, 4, &MVB_DDU_BUR2_Status_String},
    {1, 5, 6, &MVB_DDU_BUR3_Status_String},
    {2, 1, 3, &MVB_DDU_Compressor1_String}, {2, 4, 6, &MVB_DDU_Compressor2_String},
    {3, 1, 3, &MVB_DDU_OCB1_String}, {3, 4, 6, &MVB_DDU_OCB2_String},
    {4, 1, 3, &MVB_DDU_SR_Oil_Pump1_String}, {4, 4, 6, &MVB_DDU_SR_Oil_Pump2_String},
    {5, 1, 3, &MVB_DDU_TFP_Oil_Pump1_String}, {5, 4, 6, &MVB_DDU_TFP_Oil_Pump2_String},
    {6, 1, 3, &MVB_DDU_TM_Blower1_String}, {6, 4, 6, &MVB_DDU_TM_Blower2_String},
    {7, 1, 3, &MVB_DDU_MR_Blower1_String}, {7, 4, 6, &MVB_DDU_MR_Blower2_String},
};

// Braking system.
const MenuCaption kBsCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " SPEED"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " MASTER CONTROLLER"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " WHEEL SLIP"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " TE/BE DEMAND kN"), nullptr, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " TE/BE ACTUAL kN"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " PNEUMATIC BRAKE DEMAND"), nullptr, 5},
    {6, QT_TRANSLATE_NOOP("MainWindow", " REGENERATED POWER kW"), nullptr, 6},
    {7, QT_TRANSLATE_NOOP("MainWindow", " REGENERATED ENERGY kWh"), nullptr, 7},
    {8, QT_TRANSLATE_NOOP("MainWindow", " COMPRESSOR 1,2"), nullptr, 8},
};
// Rows 0 to 7 span both value columns; only row 8 splits into compressors 1 and 2, which show the
// same strings as the auxiliary system page.
const MenuCell kBsCells[] = {
    {0, 1, 2, &MVB_DDU_Speed_String},
    {1, 1, 2, &MVB_DDU_Master_Control_Position_String},
    {2, 1, 2, &MVB_DDU_Wheel_Slip_String},
    {3, 1, 2, &MVB_DDU_BE_Demand_String},
    {4, 1, 2, &MVB_DDU_BE_Actual_String},
    {5, 1, 2, &MVB_DDU_Pneumatic_Brake_Demand_String},
    {6, 1, 2, &MVB_DDU_Energy_Regenerated_String},
    {7, 1, 2, &MVB_DDU_Energy_Regenerated_Trip_String},
    {8, 1, 1, &MVB_DDU_Compressor1_String}, {8, 2, 2, &MVB_DDU_Compressor2_String},
};
// 310 + 153 + 153 = 616 pixels for the three columns.
const int kBsWidths[] = {310, 153, 153};

// Energy monitoring.
const MenuCaption kEmCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " ENERGY CONSUMED CUMULATIVE"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " ENERGY REGENERATED CUMULATIVE"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " REGENERATION RATIO CUMULATIVE"), nullptr, 2},
};
// Only the two cumulative energies set energyUnit; the ratio row shows its string with no unit.
const MenuCell kEmCells[] = {
    {0, 1, 1, &MVB_DDU_Energy_Consumed_String, nullptr, true},
    {1, 1, 1, &MVB_DDU_Energy_Regenerated_String, nullptr, true},
    {2, 1, 1, &MVB_DDU_Energy_Ratio_String},
};
// 396 + 218 = 614 pixels; the second column is the last one and stretches to the 620-pixel rect.
const int kEmWidths[] = {396, 218};

// Temperatures: columns 1 and 2 are equipment 1 and 2.
const MenuCaption kTeCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " TFP OIL 1,2 "), kDegreesC, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " SR OIL 1,2 "), kDegreesC, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " TM1 1,2 "), kDegreesC, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " TM2 1,2 "), kDegreesC, 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " TM3 1,2 "), kDegreesC, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " INPUT POWER 1,2 kW"), nullptr, 5},
};
// For the motor rows, equipment 1 and 2 mean motor n and motor n + 3. So row TM1 shows temperature
// strings 1 and 4, TM2 shows 2 and 5, and TM3 shows 3 and 6. Row 5 shows input power rather than a
// temperature, and its caption has no degree suffix.
const MenuCell kTeCells[] = {
    {0, 1, 1, &MVB_DDU_TFP_Temperature1_String}, {0, 2, 2, &MVB_DDU_TFP_Temperature2_String},
    {1, 1, 1, &MVB_DDU_SR_Temperature1_String}, {1, 2, 2, &MVB_DDU_SR_Temperature2_String},
    {2, 1, 1, &MVB_DDU_TM_Temperature1_String}, {2, 2, 2, &MVB_DDU_TM_Temperature4_String},
    {3, 1, 1, &MVB_DDU_TM_Temperature2_String}, {3, 2, 2, &MVB_DDU_TM_Temperature5_String},
    {4, 1, 1, &MVB_DDU_TM_Temperature3_String}, {4, 2, 2, &MVB_DDU_TM_Temperature6_String},
    {5, 1, 1, &MVB_DDU_Input_Power1_String}, {5, 2, 2, &MVB_DDU_Input_Power2_String},
};
// Shared by the temperature and pressure pages, both of which have three columns: 270 and 173
// pixels, with the third column taking the stretch.
const int kTwoEquipmentWidths[] = {270, 173};

// Pressures.
const MenuCaption kPrCaptions[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", " TFP OIL 1,2 bar"), nullptr, 0},
    {1, QT_TRANSLATE_NOOP("MainWindow", " SR OIL 1, 2 bar"), nullptr, 1},
    {2, QT_TRANSLATE_NOOP("MainWindow", " MR PRESSURE > 6.4"), nullptr, 2},
    {3, QT_TRANSLATE_NOOP("MainWindow", " BP PRESSURE "), "kg/cm2", 3},
    {4, QT_TRANSLATE_NOOP("MainWindow", " BC1 PRESSURE"), nullptr, 4},
    {5, QT_TRANSLATE_NOOP("MainWindow", " BC2 PRESSURE"), nullptr, 5},
};
// TFP and SR oil pressures split into units 1 and 2; the four single pressures below them span
// both value columns.
const MenuCell kPrCells[] = {
    {0, 1, 1, &MVB_DDU_TFP_Pressure1_String}, {0, 2, 2, &MVB_DDU_TFP_Pressure2_String},
    {1, 1, 1, &MVB_DDU_SR_Pressure1_String}, {1, 2, 2, &MVB_DDU_SR_Pressure2_String},
    {2, 1, 2, &MVB_DDU_MR_Pressure_String},
    {3, 1, 2, &MVB_DDU_BP_Pressure_String},
    {4, 1, 2, &MVB_DDU_BC1_Pressure_String},
    {5, 1, 2, &MVB_DDU_BC2_Pressure_String},
};

// Ten boxes: the sub-system grid page first, then the nine data pages in menu order, each pairing
// a group box name with the Menu_ID to record. The grid page has a box here but no entry in
// menuPages.
const MenuPageBox kDataPageBoxes[] = {
    {"Gmenu_subsys", subsytem_status_enum},   {"Gmenu_hvcircuit", hv_circuit_enum},
    {"Gmenu_tracconv", traction_conv_enum},   {"Gmenu_auxconv", aux_conv_enum},
    {"Gmenu_tracmoto", traction_motor_enum},  {"Gmenu_auxsys", aux_system_enum},
    {"Gmenu_braksys", braking_system_enum},   {"Gmenu_enermoni", energy_monitoring_enum},
    {"Gmenu_temp", temperatures_enum},        {"Gmenu_pressure", pressures_enum},
};
// Pages opened from the menu that have no data table and no entry in menuPages.
const MenuPageBox kOtherPageBoxes[] = {
    {"Gmenu_lang", language_enum},
    {"Gmenu_drdetails", driver_details_enum},
    {"Gmenu_future", future_enum},
};

} // namespace

// Each row holds Menu_ID, screen id, group box, table, title, English and Hindi title positions,
// table rect, rows, columns, widths, row height, the first short row, the short row height, style,
// captions, cells and the fixed value font flag. Rows and columns must cover every caption row and
// every cell's lastColumn. Only the traction converter page sets fixedValueFont. Only the
// auxiliary converter page has short rows: rows 6 and 7 are 45 pixels high against 55 for rows 0
// to 5. The energy monitoring table starts at y 180 and is 238 high, enough for three 68-pixel
// rows.
const MenuPage menuPages[9] = {
    {hv_circuit_enum, hv_circ_enum, "Gmenu_hvcircuit", "t_mhvcircuit",
     QT_TRANSLATE_NOOP("MainWindow", "HIGH VOLTAGE CIRCUIT"),
     {340, 53}, {400, 55}, {30, 68, 621, 438}, 10, 2, tableSpan(kHvWidths), 43, 0, 0, &kStyleA,
     tableSpan(kHvCaptions), tableSpan(kHvCells), false},
    {traction_conv_enum, trac_conv_enum, "Gmenu_tracconv", "t_mtracconv",
     QT_TRANSLATE_NOOP("MainWindow", "TRACTION CONVERTER"),
     {340, 53}, {420, 55}, {30, 80, 620, 438}, 9, 3, tableSpan(kTcWidths), 46, 0, 0, &kStyleA,
     tableSpan(kTcCaptions), tableSpan(kTcCells), true},
    {aux_conv_enum, aux_conv1_enum, "Gmenu_auxconv", "t_mauxconv",
     QT_TRANSLATE_NOOP("MainWindow", "AUXILIARY CONVERTER"),
     {340, 53}, {400, 55}, {30, 80, 619, 422}, 8, 8, tableSpan(kAcWidths), 55, 6, 45, &kStyleC,
     tableSpan(kAcCaptions), tableSpan(kAcCells), false},
    {traction_motor_enum, trac_moto_enum, "Gmenu_tracmoto", "t_mtracmoto",
     QT_TRANSLATE_NOOP("MainWindow", "TRACTION MOTOR"),
     {380, 53}, {440, 55}, {30, 80, 620, 438}, 7, 7, tableSpan(kSixMotorWidths), 60, 0, 0, &kStyleB,
     tableSpan(kTmCaptions), tableSpan(kTmCells), false},
    {aux_system_enum, aux_sys_enum, "Gmenu_auxsys", "t_mauxsys",
     QT_TRANSLATE_NOOP("MainWindow", "AUXILIARY SYSTEM"),
     {370, 53}, {380, 55}, {30, 80, 620, 438}, 8, 7, tableSpan(kSixMotorWidths), 53, 0, 0, &kStyleB,
     tableSpan(kAsCaptions), tableSpan(kAsCells), false},
    {braking_system_enum, brak_sys_enum, "Gmenu_braksys", "t_mbraksys",
     QT_TRANSLATE_NOOP("MainWindow", "BRAKING SYSTEM"),
     {390, 53}, {430, 55}, {30, 80, 620, 438}, 9, 3, tableSpan(kBsWidths), 47, 0, 0, &kStyleB,
     tableSpan(kBsCaptions), tableSpan(kBsCells), false},
    {energy_monitoring_enum, ener_moni_enum, "Gmenu_enermoni", "t_menermoni",
     QT_TRANSLATE_NOOP("MainWindow", "ENERGY MONITORING"),
     {340, 53}, {400, 55}, {30, 180, 620, 238}, 3, 2, tableSpan(kEmWidths), 68, 0, 0, &kStyleA,
     tableSpan(kEmCaptions), tableSpan(kEmCells), false},
    {temperatures_enum, temp_enum, "Gmenu_temp", "t_mtemp",
     QT_TRANSLATE_NOOP("MainWindow", "TEMPERATURES"),
     {400, 53}, {450, 55}, {30, 80, 620, 438}, 6, 3, tableSpan(kTwoEquipmentWidths), 68, 0, 0, &kStyleA,
     tableSpan(kTeCaptions), tableSpan(kTeCells), false},
    {pressures_enum, pressure_enum, "Gmenu_pressure", "t_mpressure",
     QT_TRANSLATE_NOOP("MainWindow", "PRESSURES"),
     {440, 53}, {490, 55}, {30, 80, 620, 438}, 6, 3, tableSpan(kTwoEquipmentWidths), 68, 0, 0, &kStyleB,
     tableSpan(kPrCaptions), tableSpan(kPrCells), false},
};

// A linear search over the nine pages that returns the first page whose menuId matches. It returns
// null for any id that no page carries, so callers must test the result before using it.
const MenuPage *menuPageById(int menuId)
{
    for (const MenuPage &page : menuPages) {
        if (page.menuId == menuId)
            return &page;
    }
    return nullptr;
}

// Ten entries; menuOtherPageBoxes below has three.
const TableSpan<MenuPageBox> menuDataPageBoxes = tableSpan(kDataPageBoxes);
const TableSpan<MenuPageBox> menuOtherPageBoxes = tableSpan(kOtherPageBoxes);

// Positions 0 to 11 follow the first twelve entry buttons, and positions 12 to 16 name header
// buttons; the entries dr_details and future are not on the ring.
const char *const driverMenuRing[17] = {
    "sub_sys", "hv_circ", "trac_conv", "aux_conv", "trac_moto", "aux_sys",
    "brak_sys", "ener_moni", "temp", "pressure", "diagnosis", "lang",
    "home", "menu", "process", "diagnostic_process", "maintenance",
};

// Object names of the fourteen entry buttons; index i pairs with driverMenuEntryCaptions[i].
const char *const driverMenuEntryButtons[14] = {
    "sub_sys", "hv_circ", "trac_conv", "aux_conv", "trac_moto", "aux_sys", "brak_sys",
    "ener_moni", "temp", "pressure", "diagnosis", "lang", "dr_details", "future",
};

// Kept parallel to driverMenuEntryButtons. These texts are only marked for translation and must be
// translated where used, under the MainWindow context they are marked with.
const char *const driverMenuEntryCaptions[14] = {
    QT_TRANSLATE_NOOP("MainWindow", "SUB-SYS STATUS"), QT_TRANSLATE_NOOP("MainWindow", "HV CIRCUIT"),
    QT_TRANSLATE_NOOP("MainWindow", "TRACTION CONV"), QT_TRANSLATE_NOOP("MainWindow", "AUX CONV"),
    QT_TRANSLATE_NOOP("MainWindow", "TRACTION MOTOR"), QT_TRANSLATE_NOOP("MainWindow", "AUX SYSTEM"),
    QT_TRANSLATE_NOOP("MainWindow", "BRAKING SYSTEM"), QT_TRANSLATE_NOOP("MainWindow", "ENERGY MONITORING"),
    QT_TRANSLATE_NOOP("MainWindow", "TEMPERATURES"), QT_TRANSLATE_NOOP("MainWindow", "PRESSURES"),
    QT_TRANSLATE_NOOP("MainWindow", "DIAGNOSIS RECORDS"), QT_TRANSLATE_NOOP("MainWindow", "LANGUAGE"),
    QT_TRANSLATE_NOOP("MainWindow", "DRIVER DETAILS"), QT_TRANSLATE_NOOP("MainWindow", "FUTURE"),
};
