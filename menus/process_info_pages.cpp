#include "process_info_pages.h"

#include "mvbvar_ext.h"

#include <QtGlobal>

#define TR(text) QT_TRANSLATE_NOOP("MainWindow", text)

namespace {

const char kDegreesC[] = " \u00B0C";

const InfoRow kNodeRows[] = {
    {TR("FLG1"), &MVB_DDU_FLG1_Node_String, nullptr},
    {TR("SLG1"), &MVB_DDU_SLG1_Node_String, nullptr},
    {TR("ALG1"), &MVB_DDU_ALG1_Node_String, nullptr},
    {TR("FLG2"), &MVB_DDU_FLG2_Node_String, nullptr},
    {TR("SLG2"), &MVB_DDU_SLG2_Node_String, nullptr},
    {TR("ALG2"), &MVB_DDU_ALG2_Node_String, nullptr},
    {TR("SLV"), &MVB_DDU_SLV_Node_String, nullptr},
};
const InfoRow kEnergyRows[] = {
    {TR("Loco Number"), &MVB_DDU_Loco_NO_String, nullptr},
    {TR("Consumed"), &MVB_DDU_Energy_Consumed_String, " Kwh"},
    {TR("Regenerated"), &MVB_DDU_Energy_Regenerated_String, " Kwh"},
};
const InfoRow kSimulationRows[] = {
    {TR("Status"), nullptr, nullptr},
    {TR("UPRIM"), &MVB_DDU_UPRIM_String, " kV"},
    {TR("VACT"), &MVB_DDU_Speed_String, " km/h"},
    {TR("TE/BE Demand"), &MVB_DDU_BE_Demand_String, " kN"},
    {TR("FLG1"), &MVB_DDU_FLG1_Node_String, nullptr},
    {TR("SLG1"), &MVB_DDU_SLG1_Node_String, nullptr},
};
const InfoRow kMotorRows[] = {
    {TR("Motor 1"), &MVB_DDU_TM_Temperature1_String, kDegreesC},
    {TR("Motor 2"), &MVB_DDU_TM_Temperature2_String, kDegreesC},
    {TR("Motor 3"), &MVB_DDU_TM_Temperature3_String, kDegreesC},
    {TR("Motor 4"), &MVB_DDU_TM_Temperature4_String, kDegreesC},
    {TR("Motor 5"), &MVB_DDU_TM_Temperature5_String, kDegreesC},
    {TR("Motor 6"), &MVB_DDU_TM_Temperature6_String, kDegreesC},
};
// Which units the first four names stand for is taken as the version texts give it.
const InfoRow kSoftwareRows[] = {
    {TR("RIOM1"), &MVB_DDU_Soft_Ver_STB1_String, nullptr},
    {TR("RIOM2"), &MVB_DDU_Soft_Ver_STB2_String, nullptr},
    {TR("BRIO1"), &MVB_DDU_Soft_Ver_FLG1_String, nullptr},
    {TR("BRIO2"), &MVB_DDU_Soft_Ver_FLG2_String, nullptr},
    {TR("SLG1"), &MVB_DDU_Soft_Ver_SLG1_String, nullptr},
    {TR("SLG2"), &MVB_DDU_Soft_Ver_SLG2_String, nullptr},
    {TR("BUR1"), &MVB_DDU_Soft_Ver_BUR1_String, nullptr},
    {TR("BUR2"), &MVB_DDU_Soft_Ver_BUR2_String, nullptr},
    {TR("BUR3"), &MVB_DDU_Soft_Ver_BUR3_String, nullptr},
};

const InfoRow kInchingRows[] = {
    {TR("Active"), nullptr, nullptr},
    {TR("Actual Speed"), &MVB_DDU_Speed_Inching_String, " km/h"},
    {TR("Set Speed"), &MVB_DDU_Inching_Set_Speed_String, " km/h"},
};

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

const InfoPage infoPages[6] = {
    {"Gnode", "node_label", {130, 40, 534, 50}, TR("Node Information"), "t_node",
     {130, 90, 534, 385}, {267, 263}, 55, 51, 20, 10, tableSpan(kNodeRows)},
    {"Genergy", "energy_label", {150, 120, 500, 50}, TR("Energy Counter"), "t_energy",
     {150, 170, 500, 240}, {246, 250}, 80, 76, 20, 11, tableSpan(kEnergyRows)},
    {"Gsimulation", "simul_header", {95, 55, 600, 59}, TR("Simulation Mode"), "t_simulation",
     {95, 112, 600, 354}, {300, 296}, 59, 55, 19, 12, tableSpan(kSimulationRows)},
    {"Gmotor", "motor_label", {200, 60, 420, 50}, TR("Motor Temperatures"), "t_motor",
     {200, 110, 420, 350}, {160, 256}, 59, 55, 20, 13, tableSpan(kMotorRows)},
    {"Gsoftware", "software_header", {95, 70, 600, 44}, TR("Software Versions"), "t_software1",
     {95, 112, 600, 364}, {300, 296}, 40, 40, 19, 14, tableSpan(kSoftwareRows)},
    {"Ginching", "inching_label", {150, 120, 500, 50}, TR("Inching Mode"), "t_inching",
     {150, 170, 500, 240}, {250, 246}, 80, 76, 18, 15, tableSpan(kInchingRows)},
};

const char *const processSideMenu[8] = {"node", "energy", "simulation", "motortemp",
                                        "software", "inching", "setdatetime", "motor_status"};
const char *const processSideMenuCaptions[8] = {
    TR("Node Information"), TR("Energy Consumption"), TR("Simulation Mode"),
    TR("Motor Temperatures"), TR("Software Version"), TR("Inching Mode"),
    TR("Set Date/Time"), TR("Motor Status"),
};

const TableSpan<ProcessRing> processRings = tableSpan(kRings);
