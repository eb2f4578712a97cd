/*
 * The constant tables behind the loco I/O view: each unit's pages are built from name-and-pin row
 * arrays, tied by the leds and texts helpers to that unit's bus-side state arrays, and gathered
 * into locoUnits. Each side keeps a pointer to its state array, so the updater reads the current
 * values on every pass, not a snapshot. locoUnit and locoPage turn the 1-based unit and slot
 * numbers kept in the view's globals into entries of these tables, and give nullptr for any number
 * out of range. Nothing here is written after start-up.
 */
#include "loco_io.h"

#include "mvbvar_ext.h"

// The signals of the remote I/O units' pages, row by row, with the names and pins as the
// units' wiring lists spell them (blanks, hyphens and leading underscores included).
// RIOM entries are the port word's bus bits 0 to 15 in order; BRIO entries run bus bits
// 7 down to 0, then 15 down to 8 (the bus side decodes them so).

namespace {

// Point sizes of the names and pins.
constexpr int kText = 15;
// Used for the RIOM analog output sides, whose names such as 0201_XMeterT_BY_B1_BE are longer than
// those of the other sides.
constexpr int kLongText = 14;

// Left side of RIOM1's digital input page. Row r shows entry r of MVB_DDU_RIOM1_Input.
const LocoSignal kRiom1Inputs1[] = {
    {"0101_MMCBCompr1", "JA1"},   {"0101_LTEDemand", "JA2"},    {"0101_LActKSwD", "JA3"},
    {"0101_LConstSpeed", "JA4"},  {"0101_LParkBrake", "JA9"},   {"0101_LHotelOn", "JA10"},
    {"0101_LActKSwC", "JA11"},    {"0101_LHotelOff", "JA12"},   {"0101_LFootSwSand", "JD1"},
    {"0101_LTrvDirRev", "JD2"},   {"0101_LBEDemand", "JD3"},    {"0101_LT/BDem>2/3", "JD4"},
    {"0101_LTrvDirFor", "JD9"},   {"0101-LVigOff", "JD10"},     {"0101_LT/BDem>1/3", "JD11"},
    {"102-MBrakElecOk", "JD12"},
};
// Right side of the same page. It is bound to MVB_DDU_RIOM1_Input + 16, so row r shows entry 16 +
// r.
const LocoSignal kRiom1Inputs2[] = {
    {"0102_MReTempCEL", "LA1"},   {"0102_LSwBogOut2", "LA2"},   {"0102_LSwFailMode", "LA3"},
    {"LPBFaultAck", "LA4"},       {"0102_LSwBogOut1", "LA9"},   {"0102_LSwConfig", "LA10"},
    {"0102_MRelMCEOn", "LA11"},   {"0101_LSwComprOff", "LA12"}, {"0102_LP/BConfig", "LD1"},
    {"0102_LSwKSim", "LD2"},      {"0102_MAuxConVCB", "LD3"},   {"0102_MIPrimHigh", "LD4"},
    {"0102_LVCBOn", "LD9"},       {"0102_MContHotel", "LD10"},  {"0102_BDetCoCO", "LD11"},
    {"0101_LSwComprDir", "LD12"},
};
// All 16 outputs fit on the left side, so this page's right side is kNoSignals.
const LocoSignal kRiom1Outputs[] = {
    {"0201_MLampFault", "JG6-13"},    {"0201_MLampWSlip", "JG7-19"},
    {"0201_MLampCSpeed", "JG7-20"},   {"0201_MLampFind", "JG4-17"},
    {"0201_MLampTPart", "JG22-9"},    {"0201_BContHotel", "JJ2-9"},
    {"0201_BAirDryer", "JJ10-3"},     {"0201_BEPAntSpin1", "JJ4-12"},
    {"0202-BContSelfH", "LG2-14"},    {"00202_MLampConfig", "LG15-3"},
    {"0202_BLampTest", "LG4-17"},     {"0202_BVCBDisable", "LG21-9"},
    {"0202_BRelMCEOff", "LG19-7"},    {"0202_BSelfMCE", "LG6-18"},
    {"0202_BVCBOn", "LG10-23"},       {"0202_BVCBOnPulse", "LG12-24"},
};
// Shared by the analog input sides of both RIOMs, and each unit binds its own value array. With 2
// signals, rows 2 to 15 show "-".
const LocoSignal kRiomAnalogInputs[] = {
    {"0101_XAngTrans", "EA5-9"},
    {"0101_XPrAutoBkLn", "EC1-6"},
};
// The last two rows carry "-" as their pin. The side is drawn at kLongText.
const LocoSignal kRiom1AnalogOutputs[] = {
    {"0201_XMeterT_BY_B1_BE", "EG1-6"},
    {"0201_XMeterT_BY_B1_TE", "EI1-6"},
    {"0201_XMeterT_BY_B2_BE", "-"},
    {"0201_XMeterT_BY_B2_TE", "-"},
};

// Left side of RIOM2's digital input page, read from MVB_DDU_RIOM2_Input entries 0 to 15.
const LocoSignal kRiom2Inputs1[] = {
    {"0101_LTEDemand", "JA1"},    {"0101_LBEDemand", "JA2"},    {"0101_LActKSwD", "JA3"},
    {"0101-LConstSpeed", "JA4"},  {"0101_LParkBrake", "JA9"},   {"0101_LHotelOn", "JA10"},
    {"0101_LActKSwC", "JA11"},    {"0101_LHotelOff", "JA12"},   {"_0101_LFootSwSand", "JD1"},
    {"0101_LTrvDirRev", "JD2"},   {"0101_MSpeed105%", "JD3"},   {"0101_LT/BDem>2/3", "JD4"},
    {"0101_LTrvDirFor", "JD9"},   {"0101_LT/BDem>1/3", "JD10"}, {"0101_MSpeed110%", "JD11"},
    {"0101_MSpeedAlarm", "JD12"},
};
// Right side, read from MVB_DDU_RIOM2_Input entries 16 to 31.
const LocoSignal kRiom2Inputs2[] = {
    {"0102_MMCBBloCT2", "LA1"},   {"0102_MMCBMscBlo2", "LA2"},  {"0102_MMCBPumpT2", "LA3"},
    {"_0102_MMCBTScBlo2", "LA4"}, {"0102_MMCBBloMR2", "LA9"},   {"0102_MMMCBPumpC2", "LA10"},
    {"0102_MMCBBloTM2", "LA11"},  {"0102_MEFRBUR", "LA12"},     {"0102_LPanUp", "LD1"},
    {"0102_MSmogWarn", "LD2"},    {"0102_MPrSwEmgBk", "LD3"},   {"0102_MVigWarn", "LD4"},
    {"0102_MPrSwBkCyl1", "LD9"},  {"0102_MFailFireEq", "LD10"}, {"0102_MPrSwParkBk", "LD11"},
    {"0102_MEmgBkVig", "LD12"},
};
// Only 15 entries, so signalCount is 15 and row 15 shows "-".
const LocoSignal kRiom2Outputs[] = {
    {"0201_MLampParkBk", "JG6-18"},   {"0201_MLampHotel", "JG10-23"},
    {"0201_MLampWSlip", "JG7-19"},    {"0201_BPanDisable", "JJ1-9"},
    {"0201_MLampTPart", "JG22-9"},    {"0201_MLampCSpeed", "JG7-20"},
    {"0201_BContCompr2", "JJ4-12"},   {"0201_BLampTest", "JJ6-13"},
    {"0202_ BEPPan2", "LJ2-9"},       {"0202_ BEPCPUnload", "LJ4-12"},
    {"0202_ BEPLBkOut", "LJ10-3"},    {"0201_BEPAntSpin2", "OJ10-3"},
    {"0202_BEPSand13", "QG4-17"},     {"0201_MLampFault", "JG3-15"},
    {"0201_MLampFind", "JG4-17"},
};
// RIOM2's analog outputs, laid out like RIOM1's: two pinned rows and two with "-".
const LocoSignal kRiom2AnalogOutputs[] = {
    {"0201_XMeterT_BY_B1_BE", "EG1-6"},
    {"0201_XMeterT_BY_B1_TE", "EI6-1"},
    {"0201_XMeterT_BY_B2_BE", "-"},
    {"0201_XMeterT_BY_B2_TE", "-"},
};

// Two names override the side's point size: OD4 drops to 13 and OD11 to 14.
const LocoSignal kBrio1Inputs1[] = {
    {"0101_LPBFAulAckt", "OA1"},   {"0101_LEmgStop", "OA2"},      {"0101_LMaxTELimit", "OA3"},
    {"0101_LSwComprOff_2", "OA4"}, {"0101_LActKSwD_2", "OA9"},    {"0101_MMRBlowerOK", "OA10"},
    {"0101_LSwBankOp", "OA11"},    {"0101_LSwComprDir_2", "OA12"}, {"0101_LFootSwLoBk", "OD1"},
    {"0101_LTrvDirRev_2", "OD2"},  {"0101_LBEDemand_2", "OD3"},   {"0101_LT_or_BDem_GT2_3_2", "OD4", 13},
    {"0101_LTrvDirFor_2", "OD9"},  {"0101_LTEDemand_2", "OD10"},  {"0101_LT_BDem_GT1_3_2", "OD11", 14},
    {"0101_LPBFaultAck_2", "OD12"},
};
// Right side of BRIO1's digital input page, read from entries 16 to 31.
const LocoSignal kBrio1Inputs2[] = {
    {"0102_MFuseAux", "QA1"},      {"0102_MMCBBloMR1", "QA2"},    {"0102_MMMCBPumpC1", "QA3"},
    {"0102_MMCBBloTM1", "QA4"},    {"0102_MMCBBloCT1", "QA9"},    {"0102_MMCBMscBlo1", "QA10"},
    {"0102_MMCBPumpT1", "QA11"},   {"0102_MMCBTScBlo1", "QA12"},  {"0102_MEFR415_110", "QD1"},
    {"0102_MAuxConVCB_2", "QD2"},  {"0102_MEFRFilter", "QD3"},    {"0102_BDetCoCo_2", "QD4"},
    {"0102_MEFRHotel", "QD9"},     {"0102_LVCBOn_2", "QD10"},     {"0102_MEFRContrl", "QD11"},
    {"0102_LSwFailMode_2", "QD12"},
};
// Entries 13 to 15 of the outputs carry no signal.
const LocoSignal kBrio1Outputs[] = {
    {"0202_BContCompr1", "LJ9-2"},      {"0201_BBuzzRed", "OG2-14"},
    {"0201_BBuzzBlack", "OG15-3"},      {"0201_MLampFind", "OG7-19"},
    {"0201_MLampFault", "OG7-20"},      {"0201_BContCP1", "OJ2-9"},
    {"0201_BSelfMCE", "OJ10-3"},        {"0202_BVCBDisable _2", "QJ1-9"},
    {"0202_BContSelfH _2", "QJ10-3"},   {"0202_BVCBOn _2", "QJ4-12"},
    {"0202_BVCBOnPulse _2", "QJ13-6"},  {"0201_MLampParkBk", "JG6-18"},
    {"0201_MLampHotel", "JG10-23"},
};
// Shared by the analog input sides of BRIO1 and BRIO2. It has one signal, so rows 1 to 15 show
// "-".
const LocoSignal kBrioAnalogInputs[] = {
    {"0101_XPrAutoBkLn", "EC1-6"},
};

// Both long OD4 and OD11 names drop to point size 13.
const LocoSignal kBrio2Inputs1[] = {
    {"0101_MMCBCompr2", "OA1"},    {"0101_LEmgStop", "OA2"},      {"0101_LMaxTELimit", "OA3"},
    {"0101_LSwComprOff", "OA4"},   {"0101_LActKSwD_1", "OA9"},    {"0101_MMRBlowerOK", "OA10"},
    {"0101_LSwBankOp", "OA11"},    {"0101_LSwComprDir_2", "OA12"}, {"0101_LFootSwLoBk_2", "OD1"},
    {"0101_LTrvDirRev_2", "OD2"},  {"0101_LBEDemand_2", "OD3"},   {"0101_LT_or_BDem_GT2_3_2", "OD4", 13},
    {"0101_LTrvDirFor_2", "OD9"},  {"0101_LTEDemand_2", "OD10"},  {"0101_LT_or_BDem_GT1_3_2", "OD11", 13},
    {"0101_LPBFaultAck", "OD12"},
};
// Right side of BRIO2's digital input page, read from entries 16 to 31 of its array.
const LocoSignal kBrio2Inputs2[] = {
    {"0102_MPrSwPan1", "QA1"},     {"0102_MPrSwParkBk_2", "QA2"}, {"0102_LCockBkCon", "QA3"},
    {"0102_MPrSwLocoBk", "QA4"},   {"0102_MPrSwPan2", "QA9"},     {"0102_MBrakElecOK", "QA10"},
    {"0102_LEmgBkOut", "QA11"},    {"0102_MPrSwEmgBk_2", "QA12"}, {"0102_MPrSwAFlow", "QD1"},
    {"0102_MPrSw75bar", "QD2"},    {"0102_MPrSwBkCy12", "QD3"},   {"0102_MPrSw8bar", "QD4"},
    {"0102_LPanUp_2", "QD9"},      {"0102_MFireAlarm", "QD10"},   {"0102_MPrSwLowMR", "QD11"},
    {"0102_MPrSwBkFP", "QD12"},
};
// All 16 rows carry a signal, so no row of this side shows "-".
const LocoSignal kBrio2Outputs[] = {
    {"0201_BBuzzRed", "OG2-14"},      {"0201_BBuzzBlack", "OG15-3"},
    {"0201_MLampFind_2", "OG7-19"},   {"0201_MLampFault_2", "OG7-20"},
    {"0201_BVigControl", "OJ2-9"},    {"0201_BVigReset", "OJ4-12"},
    {"0201_BResVigPeBk", "OJ6-13"},   {"0201_BEPAutBkOut", "OJ14-7"},
    {"0202_BEPLBkOut", "QG2-14"},     {"0202_BEPCPUnload", "QG15-3"},
    {"0202_BERelPBk", "QG6-18"},      {"0202_BEPApplyPBk", "QG9-22"},
    {"0202_BEPPan1", "QG10-23"},      {"0202_BEPSand24", "1QG24-12"},
    {"0202_BPanDisable", "QJ1-9"},    {"0202_BContCompr2", "QJ3-10"},
};
// BRIO2's single analog output, at the default kText size because texts is called without a size.
const LocoSignal kBrio2AnalogOutputs[] = {
    {"0201_WPnBEdem", "EC5-9"},
};

// Builds a Digital side. signalCount comes from the array's own length N, so a table cannot
// disagree with its count; kRiom2Outputs, for example, gives 15.
template <std::size_t N>
constexpr LocoSide leds(const LocoSignal (&rows)[N], const int *entries, bool styled = false)
{
    // analog stays null because a Digital side reads only the digital array.
    return {rows, int(N), LocoValues::Digital, entries, nullptr, kText, styled};
}

// Builds an Analog side. Only the RIOM analog outputs pass a size, kLongText; every other call
// keeps kText.
template <std::size_t N>
constexpr LocoSide texts(const LocoSignal (&rows)[N], const QString *entries, int size = kText)
{
    // digital stays null, and styledLeds is false because a text side has no LED cells.
    return {rows, int(N), LocoValues::Analog, nullptr, entries, size, false};
}

// No rows and a count of 0, so every row shows "-". It fills the right side of each output page
// and BRIO1's analog output side.
constexpr LocoSide kNoSignals = {nullptr, 0, LocoValues::None, nullptr, nullptr, kText, false};

// BRIO2's LED cells carry the cell style, BRIO1's and the RIOMs' do not.
constexpr bool kStyled = true;

} // namespace

// The order must follow VCU_Processor_enum, because locoUnit returns element unit - 1. RIOM1_enum
// is 1 and maps to element 0, BRIO2_enum is 4 and maps to element 3. Within each unit, pages
// follow Processor_Slot_enum: digital inputs, digital outputs, then analog.
const LocoUnit locoUnits[4] = {
    {"ddu_flg1", "RIOM1", "RIOM1 SIGNAL", &MVB_DDU_FLG1_Lifesign, {
        {"Digital Input", "Digital Input",
         leds(kRiom1Inputs1, MVB_DDU_RIOM1_Input), leds(kRiom1Inputs2, MVB_DDU_RIOM1_Input + 16)},
        {"Digital Output", "Digital Output", leds(kRiom1Outputs, MVB_DDU_RIOM1_Output), kNoSignals},
        {"Analog Input", "Analog Output", texts(kRiomAnalogInputs, MVB_DDU_RIOM1_InAnalg),
         texts(kRiom1AnalogOutputs, MVB_DDU_RIOM1_OutAnalg, kLongText)},
    }},
    {"ddu_hbb1", "RIOM2", "RIOM2 SIGNAL", &MVB_DDU_HBB1_Lifesign, {
        {"Digital Input ", "Digital Input ",
         leds(kRiom2Inputs1, MVB_DDU_RIOM2_Input), leds(kRiom2Inputs2, MVB_DDU_RIOM2_Input + 16)},
        {"Digital Output ", "Digital Output ", leds(kRiom2Outputs, MVB_DDU_RIOM2_Output), kNoSignals},
        {"Analog Input", "Analog Output", texts(kRiomAnalogInputs, MVB_DDU_RIOM2_InAnalg),
         texts(kRiom2AnalogOutputs, MVB_DDU_RIOM2_OutAnalg, kLongText)},
    }},
    {"ddu_stb1", "BRIO1", "BRIO1 SIGNAL", &MVB_DDU_STB1_Lifesign, {
        {"Digital Input", "Digital Input",
         leds(kBrio1Inputs1, MVB_DDU_BRIO1_Input), leds(kBrio1Inputs2, MVB_DDU_BRIO1_Input + 16)},
        {"Digital Output ", "Digital Output", leds(kBrio1Outputs, MVB_DDU_BRIO1_Output), kNoSignals},
        {"Analog Input ", "Analog Output", texts(kBrioAnalogInputs, MVB_DDU_BRIO1_InAnalg), kNoSignals},
    }},
    {"ddu_slg1", "BRIO2", "BRIO2 SIGNAL", &MVB_DDU_SLG1_Lifesign, {
        {"Digital Input", "Digital Input", leds(kBrio2Inputs1, MVB_DDU_BRIO2_Input, kStyled),
         leds(kBrio2Inputs2, MVB_DDU_BRIO2_Input + 16, kStyled)},
        {"Digital Output", "Digital Output", leds(kBrio2Outputs, MVB_DDU_BRIO2_Output, kStyled),
         kNoSignals},
        {"Analog Input", "Analog Output", texts(kBrioAnalogInputs, MVB_DDU_BRIO2_InAnalg),
         texts(kBrio2AnalogOutputs, MVB_DDU_BRIO2_OutAnalg)},
    }},
};


// In the same unit order as locoUnits' buttons, each name ending in 2 where the shown one ends in
// 1.
const char *const locoHiddenUnitButtons[4] = {"ddu_flg2", "ddu_hbb2", "ddu_stb2", "ddu_slg2"};

const LocoUnit *locoUnit(int unit)
{
    // Units 1 to 4 are valid. 0, which the globals hold while the view is closed, and any other
    // value give nullptr. For example, unit 3 gives locoUnits[2], BRIO1.
    return unit >= RIOM1_enum && unit <= BRIO2_enum ? &locoUnits[unit - 1] : nullptr;
}

const LocoPage *locoPage(int unit, int slot)
{
    // The unit is checked first, so an invalid unit gives nullptr whatever the slot.
    const LocoUnit *shown = locoUnit(unit);
    // Slots 1 to 3 give pages[slot - 1]. For example, locoPage(2, 3) is RIOM2's analog page, and
    // slot 0 or 4 gives nullptr.
    return shown && slot >= DigiIN_enum1 && slot <= AnagINOUT_enum1 ? &shown->pages[slot - 1] : nullptr;
}
