/*
 * Describes the process-information pages as constant tables that the page builder and updater
 * read. Each InfoPage names its group box, header and table objects, and gives their geometry,
 * column widths, row heights, caption size, screen code and a span over its rows. Each InfoRow
 * pairs a caption with a pointer to a live value string from mvbvar_ext.h and an optional unit
 * suffix. Captions are marked with QT_TRANSLATE_NOOP, which only records them for translation
 * under the MainWindow context and stores the untranslated text. The side menu and the keypad
 * rings name pages by the same string ids.
 */
#include "process_info_pages.h"

#include "mvbvar_ext.h"

#include <QtGlobal>

namespace {

// Starts with a space because the unit is appended straight after the value text. All six motor
// rows share it.
const char kSpacedDegreesC[] = " \u00B0C";

// Node states are shown as the strings hold them, so no row has a unit.
const InfoRow kNodeRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "FLG1"), &MVB_DDU_FLG1_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "SLG1"), &MVB_DDU_SLG1_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "ALG1"), &MVB_DDU_ALG1_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "FLG2"), &MVB_DDU_FLG2_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "SLG2"), &MVB_DDU_SLG2_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "ALG2"), &MVB_DDU_ALG2_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "SLV"), &MVB_DDU_SLV_Node_String, nullptr},
};
const InfoRow kEnergyRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Loco Number"), &MVB_DDU_Loco_NO_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Consumed"), &MVB_DDU_Energy_Consumed_String, " Kwh"},
    {QT_TRANSLATE_NOOP("MainWindow", "Regenerated"), &MVB_DDU_Energy_Regenerated_String, " Kwh"},
};
// The null value of Status leaves that cell without an item. The last two rows point at the same
// strings as the node page's FLG1 and SLG1 rows, so both pages show the same text.
const InfoRow kSimulationRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Status"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "UPRIM"), &MVB_DDU_UPRIM_String, " kV"},
    {QT_TRANSLATE_NOOP("MainWindow", "VACT"), &MVB_DDU_Speed_String, " km/h"},
    {QT_TRANSLATE_NOOP("MainWindow", "TE/BE Demand"), &MVB_DDU_BE_Demand_String, " kN"},
    {QT_TRANSLATE_NOOP("MainWindow", "FLG1"), &MVB_DDU_FLG1_Node_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "SLG1"), &MVB_DDU_SLG1_Node_String, nullptr},
};
const InfoRow kMotorRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Motor 1"), &MVB_DDU_TM_Temperature1_String, kSpacedDegreesC},
    {QT_TRANSLATE_NOOP("MainWindow", "Motor 2"), &MVB_DDU_TM_Temperature2_String, kSpacedDegreesC},
    {QT_TRANSLATE_NOOP("MainWindow", "Motor 3"), &MVB_DDU_TM_Temperature3_String, kSpacedDegreesC},
    {QT_TRANSLATE_NOOP("MainWindow", "Motor 4"), &MVB_DDU_TM_Temperature4_String, kSpacedDegreesC},
    {QT_TRANSLATE_NOOP("MainWindow", "Motor 5"), &MVB_DDU_TM_Temperature5_String, kSpacedDegreesC},
    {QT_TRANSLATE_NOOP("MainWindow", "Motor 6"), &MVB_DDU_TM_Temperature6_String, kSpacedDegreesC},
};
// Which units the first four names stand for is taken as the version texts give it.
const InfoRow kSoftwareRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "RIOM1"), &MVB_DDU_Soft_Ver_STB1_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "RIOM2"), &MVB_DDU_Soft_Ver_STB2_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "BRIO1"), &MVB_DDU_Soft_Ver_FLG1_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "BRIO2"), &MVB_DDU_Soft_Ver_FLG2_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "SLG1"), &MVB_DDU_Soft_Ver_SLG1_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "SLG2"), &MVB_DDU_Soft_Ver_SLG2_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "BUR1"), &MVB_DDU_Soft_Ver_BUR1_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "BUR2"), &MVB_DDU_Soft_Ver_BUR2_String, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "BUR3"), &MVB_DDU_Soft_Ver_BUR3_String, nullptr},
};

// Actual Speed reads the inching speed string, not the speed string behind VACT on the simulation
// page. Active has no value item, like Status there.
const InfoRow kInchingInfoRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Active"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Actual Speed"), &MVB_DDU_Speed_Inching_String, " km/h"},
    {QT_TRANSLATE_NOOP("MainWindow", "Set Speed"), &MVB_DDU_Inching_Set_Speed_String, " km/h"},
};

// There are seven rings, one per group box including the motor status page, and each lists all
// eight side-menu ids once. The first seven ids rotate with motor_status pinned last. The motor
// status ring is the exception: it is the motor ring with motortemp and motor_status swapped.
const ProcessRing kRings[] = {
    {"Gnode", {"node", "energy", "simulation", "motortemp", "software", "inching", "setdatetime", "motor_status"}},
    {"Genergy", {"energy", "simulation", "motortemp", "software", "inching", "setdatetime", "node", "motor_status"}},
    {"Gsimulation", {"simulation", "motortemp", "software", "inching", "setdatetime", "node", "energy", "motor_status"}},
    {"Gmotor", {"motortemp", "software", "inching", "setdatetime", "node", "energy", "simulation", "motor_status"}},
    {"GmotorStatus", {"motor_status", "software", "inching", "setdatetime", "node", "energy", "simulation", "motortemp"}},
    {"Gsoftware", {"software", "inching", "setdatetime", "node", "energy", "simulation", "motortemp", "motor_status"}},
    {"Ginching", {"inching", "setdatetime", "node", "energy", "simulation", "motortemp", "software", "motor_status"}},
};

} // namespace

// The order must match InfoPageIndex. On the node page the seven rows take 6 x 55 + 51 = 381
// pixels and the columns 267 + 263 = 530, each 4 less than the 385 x 534 table. Screen codes run
// from 10 to 15 in page order.
const InfoPage infoPages[6] = {
    {"Gnode", "node_label", {130, 40, 534, 50}, QT_TRANSLATE_NOOP("MainWindow", "Node Information"), "t_node",
     {130, 90, 534, 385}, {267, 263}, 55, 51, 20, 10, tableSpan(kNodeRows)},
    {"Genergy", "energy_label", {150, 120, 500, 50}, QT_TRANSLATE_NOOP("MainWindow", "Energy Counter"), "t_energy",
     {150, 170, 500, 240}, {246, 250}, 80, 76, 20, 11, tableSpan(kEnergyRows)},
    {"Gsimulation", "simul_header", {95, 55, 600, 59}, QT_TRANSLATE_NOOP("MainWindow", "Simulation Mode"), "t_simulation",
     {95, 112, 600, 354}, {300, 296}, 59, 55, 19, 12, tableSpan(kSimulationRows)},
    {"Gmotor", "motor_label", {200, 60, 420, 50}, QT_TRANSLATE_NOOP("MainWindow", "Motor Temperatures"), "t_motor",
     {200, 110, 420, 350}, {160, 256}, 59, 55, 20, 13, tableSpan(kMotorRows)},
    {"Gsoftware", "software_header", {95, 70, 600, 44}, QT_TRANSLATE_NOOP("MainWindow", "Software Versions"), "t_software1",
     {95, 112, 600, 364}, {300, 296}, 40, 40, 19, 14, tableSpan(kSoftwareRows)},
    {"Ginching", "inching_label", {150, 120, 500, 50}, QT_TRANSLATE_NOOP("MainWindow", "Inching Mode"), "t_inching",
     {150, 170, 500, 240}, {250, 246}, 80, 76, 18, 15, tableSpan(kInchingInfoRows)},
};

// Index i here pairs with caption i in processSideMenuCaptions, and the ids match those the rings
// use.
const char *const processSideMenu[8] = {"node", "energy", "simulation", "motortemp",
                                        "software", "inching", "setdatetime", "motor_status"};
// The energy entry reads Energy Consumption, while its page title is Energy Counter.
const char *const processSideMenuCaptions[8] = {
    QT_TRANSLATE_NOOP("MainWindow", "Node Information"), QT_TRANSLATE_NOOP("MainWindow", "Energy Consumption"),
    QT_TRANSLATE_NOOP("MainWindow", "Simulation Mode"),
    QT_TRANSLATE_NOOP("MainWindow", "Motor Temperatures"), QT_TRANSLATE_NOOP("MainWindow", "Software Version"),
    QT_TRANSLATE_NOOP("MainWindow", "Inching Mode"),
    QT_TRANSLATE_NOOP("MainWindow", "Set Date/Time"), QT_TRANSLATE_NOOP("MainWindow", "Motor Status"),
};

// The span takes its length from kRings, so a ring added there needs no count anywhere else.
const TableSpan<ProcessRing> processRings = tableSpan(kRings);
