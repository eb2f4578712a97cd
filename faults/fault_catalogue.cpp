/*
 * Maps a vehicle-control message number to one FaultRow of English texts, and answers the
 * questions fault::Get_Fault asks about that row. kRows keeps the rows in ascending number order,
 * and findFaultRow's binary search depends on that order. faultClass takes the priority from the
 * number alone. faultSubSystem reads the sub-system from the row's own sub-system text, and
 * faultSubSystemHeading turns that number into the first message line of rows whose line1 is null.
 * Every text is marked with QT_TRANSLATE_NOOP in the "QObject" context, so the literals stay
 * English here and are translated only when Get_Fault reads them through trFault. Advice pages are
 * separate constants so that several rows can point at the same text.
 */
#include "fault.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

// The English texts of the fault messages. Lines are at most 40 characters; the last line
// of a fault ends with its code. Advice pages are shared between rows.

namespace {

// First advice page of row 100, the main-power isolation, and of no other row. Its step 4 sends
// the driver to advice page 2, which row 100 fills with kPageElectronicsOffOn, so the two must
// keep that order in the row's pages array. The whole text is the translation key that trFault
// looks up at display time, so changing any wording here also changes the key the translation
// files must hold.
const char kPageIso100[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring Throttle to '0' position.\n"
    "2. Coast to clear the block section.\n"
    "3. Bringing the loco to dead stop.\n"
    "4. Switch OFF and ON the Electronics and check if LSDJ is glowing. (Procedure for switching ON/OFF: see Advice page 2)\n"
    "5. If so, raise panto and close VCB and resume Traction.\n"
    "");
// The switch-off and switch-on procedure that other pages call "Advice page 2". Rows put it in
// pages[1] next to kPageIso100, kPageCoastAndRestart, kPageCabProcessor, kPageTrainBus and others.
// Row 10105 alone puts it in pages[3], after its three-part procedure. Get_Fault copies pages[i]
// into DDU_Fault_Page(i+1), so moving it to another slot changes the page number under which the
// driver finds it.
const char kPageElectronicsOffOn[] = QT_TRANSLATE_NOOP("QObject",
    "Procedure for switching OFF/ON of Electronics.\n"
    "1) Bring throttle to '0'. Stop the train. Open VCB. Lower the Panto.\n"
    "2) Move the BL key from 'D' to 'OFF' and wait for 2 seconds for automatic application of parking brakes.\n"
    "3) Then move the BL key from 'OFF' to 'C' and again to 'OFF'.\n"
    "4) Wait for 5-10 seconds for electronics to switch OFF completely.\n"
    "5) Check the DDU, it should become blank. Now electronics has been switched OFF completely.\n"
    "6) Switch ON once again by moving BL key from 'OFF' to 'D'.\n"
    "");
// Reset procedure for a tripped MCB. kPageMcbCheck and kPageBattery refer to it as advice page 2,
// and every row in kRows whose first page is one of those two puts this text in pages[1], for
// example 10205, 10603 and 10901. Row 20102 also pairs it with kPage20102. A new row that uses one
// of those first pages needs this page beside it, or the reference in the step text points at an
// empty page.
const char kPageMcbReset[] = QT_TRANSLATE_NOOP("QObject",
    "Procedure for Resetting of 'ZEL' make MCB\n"
    "1) Some times resetting screw below the respective phase turns to horizontal position form initial vertical position during tripping.\n"
    "2) Ensure screw below all the three phases in vertical position before resetting MCB. If any screw is in horizontal position then turn it clock wise to vertical position with screw driver.\n"
    "3) MCB handle should be reset by lifting it upside. While lifting the MCB handle, it should be ensured that handle of all the three phases should be lifted at a time.\n"
    "");
// First of three pages that together hold one numbered procedure for row 10105, transformer oil
// temperature or pressure. Steps 1 to 4 are here, step 5 is in kPage10105b and steps 6 to 8 are in
// kPage10105c. The numbering runs on across the pages, so adding or removing a step here means
// renumbering the later pages too. Row 10105 is the only row that fills all four page slots, and
// its fourth slot is kPageElectronicsOffOn.
const char kPage10105a[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position.\n"
    "2. Try to clear the block section by coasting.\n"
    "3. Check manually if Transformer oil pumps are working by touching the pumps outlets and inlet pipes in the under frame. Check if MCB 62.1/1 and HB1 62.1/2 in HB2 Cubicle. If found tripped open VCB and reset MCB once. (Procedure for resetting MCB: see Advice Page 2) If MPH not working then\n"
    "a) Switch OFF and ON Electronics.\n"
    "b) Keep loco in idle mode for 10 minutes.\n"
    "\n"
    "4. Check the oil level in both the expansion tanks of transformer in Machine room located near Oil Cooling Unit. It should be in between the Max Min Mark.\n"
    "");
// Second page of row 10105: step 5, the check of the oil cooler blower, followed by the list of
// MCBs to open when a blower is physically damaged. The isolation instruction goes on at the top
// of kPage10105c, which says to operate those MCBs only after opening VCB and switching off the
// electronics. The two texts therefore read as one passage broken at the page boundary.
const char kPage10105b[] = QT_TRANSLATE_NOOP("QObject",
    "5. Driver should check the working of Oil cooler blower unit located in machine room; If it is not working then ensure that MCB 59.1/1 (in HB-1 Cubicle)  59.1/2 (in HB-2 Cubicle) should not be in tripped condition. If found tripped, then open VCB  reset MCB only once. If OCBs are not working, then\n"
    "a) Switch OFF and ON Electronics.\n"
    "b) Keep loco in idle mode for 10 minutes.\n"
    "\n"
    "If driver noticed that OCB impeller and its casing got physically damaged, then driver should immediately isolate\n"
    "a) Concerned OCB by opening MCB 59.1/1 OR 59.1/2\n"
    "b) Concerned traction converter pump by opening oil pumps MCB 63.1/1 OR 63.1/2 and\n"
    "c) Concerned transformer oil pumps by opening MCB 62.1/1 OR 62.1/2.");
// Third page of row 10105. It ends the isolation instruction begun on kPage10105b, then gives
// steps 6 to 8, ending with the 20-minute limit before asking for a relief loco. Get_Fault shows
// it as DDU_Fault_Page3 only because it sits in pages[2]. Nothing links the three parts except
// their order in the row, so reordering that row's pages scrambles the procedure.
const char kPage10105c[] = QT_TRANSLATE_NOOP("QObject",
    "Driver should operate above MCB after opening VCB and switching OFF control electronics.\n"
    "Then driver should isolate concerned Bogie-by-Bogie isolating switch (154) located in SB-1 cubicle.\n"
    "Switch ON control electronics raise panto  close VCB. Work the train with one bogie in service after making conversation with TLC.\n"
    "6. Try to resume traction.\n"
    "7. If the same message repeats, bring throttle to 0. Switch OFF the Electronics and Switch it ON once again. Raise panto and close VCB and resume traction.\n"
    "8. If not successful within 20 minutes, ask for relief loco.\n"
    "");
// First page of row 20102, the Priority-2 transformer oil pressure warning; no other row uses it.
// It is a shorter form of the oil pump check in kPage10105a: coast, check the pumps and their MCBs
// by hand, and reset a tripped MCB once. The row puts kPageMcbReset as its second page to carry
// the reset procedure itself.
const char kPage20102[] = QT_TRANSLATE_NOOP("QObject",
    "1. Coast to clear block section.\n"
    "2. Check manually that oil pumps are working or not by touching the pumps outlets and inlet pipes in the under frame. Check MCB 62.1/1 in HB1  62.1/2 in HB2 panels. If found tripped, open VCB and reset MCB once.\n"
    "");
// Shared first page for faults that a restart of the electronics may clear: VCB and contactor
// faults, converter and processor disturbances, and the bogie control-electronics faults 20408 and
// 20508. Its step 3 points to advice page 2 for the switch-off procedure, and rows such as 10101,
// 10201 and 10601 put kPageElectronicsOffOn there. The page ends by asking for a relief loco if
// the message repeats.
const char kPageCoastAndRestart[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position.\n"
    "2. Coast to clear the block section.\n"
    "3. Stop the train and switch OFF and ON the Electronics. (Procedure: see Advice page 2)\n"
    "4. Raise panto, close VCB and resume traction.\n"
    "5. If the message repeats, inform TLC and ask for relief loco.\n"
    "");
// First page for faults where the loco keeps running with reduced tractive or braking effort. Many
// Priority-2 rows use it, as do the Priority-1 rows 11601, 11702 and 11802. It refers to no other
// page, so rows that use it may leave pages[1] empty, as 20103 does, or add kPageElectronicsOffOn,
// as 20101 does.
const char kPageContinueReduced[] = QT_TRANSLATE_NOOP("QObject",
    "1. Continue the journey; TE/BE may be reduced.\n"
    "2. Watch the message area of the DDU.\n"
    "3. Inform the maintenance staff at the end of the trip.\n"
    "");
// First page for faults traced to a tripped MCB or an overloaded blower or compressor, for example
// 10205, 10603, 20106 and 21101. Step 2 names advice page 2 for the reset procedure. Every row
// that shows this page has kPageMcbReset in pages[1], so DDU_Fault_Page2 carries that procedure
// whenever this text is DDU_Fault_Page1.
const char kPageMcbCheck[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position and open VCB.\n"
    "2. Check the MCBs of the concerned cubicle. Reset a tripped MCB only once. (Procedure for resetting MCB: see Advice page 2)\n"
    "3. Close VCB and resume traction.\n"
    "4. If the MCB trips again, keep it open and inform the maintenance staff.\n"
    "");
// Only page of the brake-system rows 11001 to 11007, 11009, 11010 and 21001. None of those rows
// adds a second page, and the text refers to no other page. Rows 11008 and 21002 belong to the
// same sub-system but use kPageStop instead, so editing this text does not reach them.
const char kPageBrakes[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position.\n"
    "2. Check the brake handles, the brake panel cocks and the brake pipe pressure.\n"
    "3. Release the brakes and try to resume traction.\n"
    "4. If not successful, inform TLC and the maintenance staff.\n"
    "");
// Page for the messages after which the train is stopped and TLC is informed before it moves
// again: 10110 (fatal error in the main circuit), 11008 (emergency stop) and 21002 (alarm chain
// pulling). Each of those rows shows it as its only page.
const char kPageStop[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position and stop the train.\n"
    "2. Open VCB and lower the panto.\n"
    "3. Inform TLC before moving again.\n"
    "");
// Page of the two fire rows, 11501 (fire in the machine room) and 21502 (smoke warning), each
// showing it alone. Row 21501, a fault in the detection unit itself, uses kPageContinueReduced
// instead, so this text appears only when fire or smoke is reported.
const char kPageFire[] = QT_TRANSLATE_NOOP("QObject",
    "1. Stop the train, open VCB and lower the panto.\n"
    "2. Check the machine room for fire or smoke.\n"
    "3. Use the fire extinguishers if needed.\n"
    "4. Inform TLC.\n"
    "");
// First page of the isolation rows 200 to 1900 and of the Priority-1 rows where a unit drops out
// of service, such as 10401, 10503 and 10602. Row 100 has its own kPageIso100, and row 500 has no
// pages, so those are the two isolation rows that do not show this page.
const char kPageIsolated[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position.\n"
    "2. Work the train with the equipment that remains in service; TE/BE is reduced.\n"
    "3. Inform TLC and the maintenance staff.\n"
    "");
// First page of the cab-processor rows 11301 to 11405 and of the Priority-1 FLG1 and FLG2 rows
// 11701 to 11805, except the software-mismatch rows 11702 and 11802. Its step 2 points to advice
// page 2, and every row that shows it puts kPageElectronicsOffOn there. Its last step offers
// driving from the other cab as the alternative to a relief loco.
const char kPageCabProcessor[] = QT_TRANSLATE_NOOP("QObject",
    "1. Bring throttle to '0' position and stop the train.\n"
    "2. Switch OFF and ON the Electronics. (Procedure: see Advice page 2)\n"
    "3. If the message repeats, drive from the other cab or ask for relief loco.\n"
    "");
// Page of row 11901, the train bus communication disturbance. The row pairs it with
// kPageElectronicsOffOn as page 2, which supplies the switch-off procedure that step 2 asks for on
// both locos.
const char kPageTrainBus[] = QT_TRANSLATE_NOOP("QObject",
    "1. Check the coupling of the train bus cables between the locos.\n"
    "2. Switch OFF and ON the Electronics of both locos. (Procedure: see Advice page 2)\n"
    "3. If the message repeats, work the locos separately and inform TLC.\n"
    "");
// First page of the six battery rows 10901 to 10903 and 20901 to 20903; row 20904 has no pages and
// 20905 uses kPageContinueReduced. Step 2 names advice page 2 for the MCB reset, and each of the
// six rows puts kPageMcbReset in pages[1]. Row 20902 is also the row for which Get_Fault writes a
// debug line when it raises the sub-system state.
const char kPageBattery[] = QT_TRANSLATE_NOOP("QObject",
    "1. Check the battery voltage on the DDU.\n"
    "2. Check the battery charger MCB and reset it once if tripped. (Procedure for resetting MCB: see Advice page 2)\n"
    "3. Do not keep the panto lowered for long; the battery is not charged.\n"
    "4. Inform the maintenance staff.\n"
    "");

// The first message line of the isolation and fault rows, by sub-system.
const char *const kHeadings[] = {
    QT_TRANSLATE_NOOP("QObject", "SS01:Main power"),
    QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie"),
    QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie"),
    QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic filter"),
    QT_TRANSLATE_NOOP("QObject", "SS05:Hotel load"),
    QT_TRANSLATE_NOOP("QObject", "SS06:Aux. converter"),
    QT_TRANSLATE_NOOP("QObject", "SS07:Aux. converter"),
    QT_TRANSLATE_NOOP("QObject", "SS08:Aux. converter"),
    QT_TRANSLATE_NOOP("QObject", "SS09:Battery system"),
    QT_TRANSLATE_NOOP("QObject", "SS10:Brake system"),
    QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"),
    QT_TRANSLATE_NOOP("QObject", "SS12:Auxiliaries HB2"),
    QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"),
    QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"),
    QT_TRANSLATE_NOOP("QObject", "SS15:Fire detection"),
    QT_TRANSLATE_NOOP("QObject", "SS16:Speedometer"),
    QT_TRANSLATE_NOOP("QObject", "SS17:Processor FLG1"),
    QT_TRANSLATE_NOOP("QObject", "SS18:Processor FLG2"),
    QT_TRANSLATE_NOOP("QObject", "SS19:Trainbus"),
};

// Information rows carry their own first line; the codes "OFF" and "again" of 91 and 92
// are what the vehicle control's message list holds there.
const FaultRow kRows[] = {
    {90, "", "", QT_TRANSLATE_NOOP("QObject", "Information 001"), QT_TRANSLATE_NOOP("QObject", "SELF HOLD MODE ACTIVE"), QT_TRANSLATE_NOOP("QObject", "After 10 min MCE will switch off"), "", {"", "", "", ""}},
    {91, "OFF", "", QT_TRANSLATE_NOOP("QObject", "Information 002"), QT_TRANSLATE_NOOP("QObject", "MORE THAN ONE CAB ACTIVE"), QT_TRANSLATE_NOOP("QObject", "Deactivate non driving cab"), QT_TRANSLATE_NOOP("QObject", "Otherwise after 10 min MCE switches off"), {"", "", "", ""}},
    {92, "again", "", QT_TRANSLATE_NOOP("QObject", "Information 003"), QT_TRANSLATE_NOOP("QObject", "TRACTION MAY NOT BE AVAILABLE ON"), QT_TRANSLATE_NOOP("QObject", "THIS LOCO OR ON THE SLAVE LOCO"), QT_TRANSLATE_NOOP("QObject", "Bring throttle to 0 pos. then set again"), {"", "", "", ""}},
    {93, "", "", QT_TRANSLATE_NOOP("QObject", "Information 004"), QT_TRANSLATE_NOOP("QObject", "TRAIN CONFIGURATION RUNNING"), QT_TRANSLATE_NOOP("QObject", "Please wait"), "", {"", "", "", ""}},
    {94, "", "", QT_TRANSLATE_NOOP("QObject", "Information 005"), "", QT_TRANSLATE_NOOP("QObject", "FULL TE/BE RESTORED"), "", {"", "", "", ""}},
    {95, "", "", QT_TRANSLATE_NOOP("QObject", "Information 006"), QT_TRANSLATE_NOOP("QObject", "PANTO RAISING"), QT_TRANSLATE_NOOP("QObject", "Please wait"), "", {"", "", "", ""}},
    {96, "", "", QT_TRANSLATE_NOOP("QObject", "Energy saving mode activated"), " ", " ", "", {"", "", "", ""}},
    // The simulation row's first line is completed with the status digit at lookup.
    {99, "", "", QT_TRANSLATE_NOOP("QObject", "Simulation mode       Status: "), "", "", "", {"", "", "", ""}},
    {100, "", QT_TRANSLATE_NOOP("QObject", "SS01:Main power"), nullptr, QT_TRANSLATE_NOOP("QObject", "MAIN POWER ISOLATED; VCB inhibited"), QT_TRANSLATE_NOOP("QObject", "Loco is dead"), "", {kPageIso100, kPageElectronicsOffOn, "", ""}},
    {200, "", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "BOGIE 1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Traction with bogie 2 only"), "", {kPageIsolated, "", "", ""}},
    {300, "", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "BOGIE 2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Traction with bogie 1 only"), "", {kPageIsolated, "", "", ""}},
    {400, "", QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic filter"), nullptr, QT_TRANSLATE_NOOP("QObject", "HARMONIC FILTER ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE reduced"), "", {kPageIsolated, "", "", ""}},
    {500, "", QT_TRANSLATE_NOOP("QObject", "SS05:Hotel load"), nullptr, QT_TRANSLATE_NOOP("QObject", "Not used"), "", "", {"", "", "", ""}},
    {600, "", QT_TRANSLATE_NOOP("QObject", "SS06:Aux. converter 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "AUXILIARY CONVERTER 1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Aux. converters 2 and 3 in service"), "", {kPageIsolated, "", "", ""}},
    {700, "", QT_TRANSLATE_NOOP("QObject", "SS07:Aux. converter 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "AUXILIARY CONVERTER 2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Aux. converters 1 and 3 in service"), "", {kPageIsolated, "", "", ""}},
    {800, "", QT_TRANSLATE_NOOP("QObject", "SS08:Aux. converter 3"), nullptr, QT_TRANSLATE_NOOP("QObject", "AUXILIARY CONVERTER 3 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Aux. converters 1 and 2 in service"), "", {kPageIsolated, "", "", ""}},
    {1300, "", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "CAB 1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Drive from cab 2"), "", {kPageIsolated, "", "", ""}},
    {1400, "", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "CAB 2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Drive from cab 1"), "", {kPageIsolated, "", "", ""}},
    {1700, "", QT_TRANSLATE_NOOP("QObject", "SS17:Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "FLG1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Loco runs on processor FLG2"), "", {kPageIsolated, "", "", ""}},
    {1800, "", QT_TRANSLATE_NOOP("QObject", "SS18:Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "FLG2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "Loco runs on processor FLG1"), "", {kPageIsolated, "", "", ""}},
    {1900, "", QT_TRANSLATE_NOOP("QObject", "SS19:Trainbus"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRAINBUS ISOLATED"), QT_TRANSLATE_NOOP("QObject", "No multiple unit operation"), "", {kPageIsolated, "", "", ""}},
    {10101, "F0101P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "VCB STUCK IN ON POSITION"), QT_TRANSLATE_NOOP("QObject", "VCB cannot be opened"), QT_TRANSLATE_NOOP("QObject", "Lower the panto F0101P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10102, "F0102P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "VCB STUCK IN OFF POSITION"), QT_TRANSLATE_NOOP("QObject", "VCB cannot be closed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0102P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10103, "F0103P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "LOW PRESSURE PANTO/FAULTY PANTO"), QT_TRANSLATE_NOOP("QObject", "Panto lowered, VCB open"), QT_TRANSLATE_NOOP("QObject", "Raise the other panto F0103P1"), {kPageCoastAndRestart, "", "", ""}},
    {10104, "F0104P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main power"), nullptr, QT_TRANSLATE_NOOP("QObject", "CATENARY VOLTAGE OUT OF LIMITS"), QT_TRANSLATE_NOOP("QObject", "VCB trip"), QT_TRANSLATE_NOOP("QObject", "Close the VCB again F0104P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10105, "F0105P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main power"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRANSFORMER OIL TEMP. OR PRESSURE NOT OK"), QT_TRANSLATE_NOOP("QObject", "TE/BE reduction or VCB trip"), QT_TRANSLATE_NOOP("QObject", "Try to close the VCB if open F0105P1"), {kPage10105a, kPage10105b, kPage10105c, kPageElectronicsOffOn}},
    {10106, "F0106P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "FILTER ON/OFF CONTACTOR STUCK ON"), QT_TRANSLATE_NOOP("QObject", "VCB trip"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0106P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10107, "F0107P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "PRECHARGE OR MAIN CONTACTOR STUCK ON"), QT_TRANSLATE_NOOP("QObject", "VCB trip"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0107P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10108, "F0108P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "PRIMARY OVERCURRENT"), QT_TRANSLATE_NOOP("QObject", "VCB trip"), QT_TRANSLATE_NOOP("QObject", "Close the VCB again F0108P1"), {kPageCoastAndRestart, "", "", ""}},
    {10109, "F0109P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "AUXILIARY WINDING OVERCURRENT"), QT_TRANSLATE_NOOP("QObject", "VCB trip"), QT_TRANSLATE_NOOP("QObject", "Close the VCB again F0109P1"), {kPageCoastAndRestart, "", "", ""}},
    {10110, "F0110P1", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "FATAL ERROR IN MAIN CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "VCB trip, loco is dead"), QT_TRANSLATE_NOOP("QObject", "Ask for relief loco F0110P1"), {kPageStop, "", "", ""}},
    {10201, "F0201P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN CONVERTER 1"), QT_TRANSLATE_NOOP("QObject", "Bogie 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0201P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10202, "F0202P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONVERTER CONTACTOR STUCK OFF"), QT_TRANSLATE_NOOP("QObject", "Bogie 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0202P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10203, "F0203P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0203P1"), {"", "", "", ""}},
    {10204, "F0204P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0204P1"), {"", "", "", ""}},
    {10205, "F0205P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONVERTER 1 COOLANT TEMPERATURE TOO HIGH"), QT_TRANSLATE_NOOP("QObject", "Bogie 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the oil cooler blower F0205P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10206, "F0206P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONVERTER 1 COOLANT PRESSURE NOT OK"), QT_TRANSLATE_NOOP("QObject", "Bogie 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the converter oil pump F0206P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10207, "F0207P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRACTION MOTOR TEMPERATURE TOO HIGH"), QT_TRANSLATE_NOOP("QObject", "TE/BE reduction"), QT_TRANSLATE_NOOP("QObject", "Check the TM blower F0207P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10208, "F0208P1", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0208P1"), {"", "", "", ""}},
    {10301, "F0301P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN CONVERTER 2"), QT_TRANSLATE_NOOP("QObject", "Bogie 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0301P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10302, "F0302P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONVERTER CONTACTOR STUCK OFF"), QT_TRANSLATE_NOOP("QObject", "Bogie 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0302P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10303, "F0304P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0304P1"), {"", "", "", ""}},
    {10304, "F0304P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0304P1"), {"", "", "", ""}},
    {10305, "F0305P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONVERTER 2 COOLANT TEMPERATURE TOO HIGH"), QT_TRANSLATE_NOOP("QObject", "Bogie 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the oil cooler blower F0305P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10306, "F0306P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONVERTER 2 COOLANT PRESSURE NOT OK"), QT_TRANSLATE_NOOP("QObject", "Bogie 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the converter oil pump F0306P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10307, "F0307P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0307P1"), {"", "", "", ""}},
    {10308, "F0308P1", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0308P1"), {"", "", "", ""}},
    {10401, "F0401P1", QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic Filter"), nullptr, QT_TRANSLATE_NOOP("QObject", "HARMONIC FILTER CURRENT TOO HIGH"), QT_TRANSLATE_NOOP("QObject", "Filter out of service"), QT_TRANSLATE_NOOP("QObject", "TE/BE reduced F0401P1"), {kPageIsolated, "", "", ""}},
    {10402, "F0402P1", QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic Filter"), nullptr, QT_TRANSLATE_NOOP("QObject", "HARM. FILTER CONTACTOR(S) STUCK OFF/ON"), QT_TRANSLATE_NOOP("QObject", "VCB trip"), QT_TRANSLATE_NOOP("QObject", "Close the VCB again F0402P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10404, "F0404P1", QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic Filter"), nullptr, QT_TRANSLATE_NOOP("QObject", "FILTER DISCHARGE RESISTOR TOO HOT"), QT_TRANSLATE_NOOP("QObject", "Filter out of service"), QT_TRANSLATE_NOOP("QObject", "TE/BE reduced F0404P1"), {kPageIsolated, "", "", ""}},
    {10503, "F0503P1", QT_TRANSLATE_NOOP("QObject", "SS05:Hotel load"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT IN HOTEL LOAD CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "Hotel load switched off"), QT_TRANSLATE_NOOP("QObject", "Inform TLC F0503P1"), {kPageIsolated, "", "", ""}},
    {10504, "F0504P1", QT_TRANSLATE_NOOP("QObject", "SS05:Hotel load"), nullptr, QT_TRANSLATE_NOOP("QObject", "OVERCURRENT IN HOTEL LOAD CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "Hotel load switched off"), QT_TRANSLATE_NOOP("QObject", "Inform TLC F0504P1"), {kPageIsolated, "", "", ""}},
    {10601, "F0601P1", QT_TRANSLATE_NOOP("QObject", "SS06:Aux.converter 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROCESSOR AUX1"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0601P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10602, "F0602P1", QT_TRANSLATE_NOOP("QObject", "SS06:Aux.converter 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN AUXILIARY CONVERTER 1"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Aux. converters 2, 3 take over F0602P1"), {kPageIsolated, "", "", ""}},
    {10603, "F0603P1", QT_TRANSLATE_NOOP("QObject", "SS06:Aux.converter 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONTACTOR FAULT IN AUX1 or HB1"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 1 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the MCBs in HB1 F0603P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10604, "F0604P1", QT_TRANSLATE_NOOP("QObject", "SS06:Aux. converter 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0604P1"), {"", "", "", ""}},
    {10701, "F0701P1", QT_TRANSLATE_NOOP("QObject", "SS07:Aux.converter 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROCESSOR AUX2"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0701P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10702, "F0702P1", QT_TRANSLATE_NOOP("QObject", "SS07:Aux.converter 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN AUXILIARY CONVERTER 2"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Aux. converters 1, 3 take over F0702P1"), {kPageIsolated, "", "", ""}},
    {10703, "F0703P1", QT_TRANSLATE_NOOP("QObject", "SS07:Aux.converter 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONTACTOR FAULT IN AUX.CONV. BOX2 or HB2"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 2 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the MCBs in HB2 F0703P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10704, "F0704P1", QT_TRANSLATE_NOOP("QObject", "SS07:Aux. converter 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "Not used"), "", QT_TRANSLATE_NOOP("QObject", "F0704P1"), {"", "", "", ""}},
    {10801, "F0801P1", QT_TRANSLATE_NOOP("QObject", "SS08:Aux.converter 3"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROCESSOR AUX3"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 3 out of service"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0801P1"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {10802, "F0802P1", QT_TRANSLATE_NOOP("QObject", "SS08:Aux.converter 3"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN AUXILIARY CONVERTER 3"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 3 out of service"), QT_TRANSLATE_NOOP("QObject", "Aux. converters 1, 2 take over F0802P1"), {kPageIsolated, "", "", ""}},
    {10803, "F0803P1", QT_TRANSLATE_NOOP("QObject", "SS08:Aux.converter 3"), nullptr, QT_TRANSLATE_NOOP("QObject", "CONTACTOR FAULT IN AUX.CONVERTER BOX 3"), QT_TRANSLATE_NOOP("QObject", "Aux. converter 3 out of service"), QT_TRANSLATE_NOOP("QObject", "Check the MCBs in HB2 F0803P1"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {10901, "F0901P1", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "BATTERY VOLTAGE TOO LOW"), QT_TRANSLATE_NOOP("QObject", "Electronics may switch off"), QT_TRANSLATE_NOOP("QObject", "Check the battery charger F0901P1"), {kPageBattery, kPageMcbReset, "", ""}},
    {10902, "F0902P1", QT_TRANSLATE_NOOP("QObject", "SS09:Battery system"), nullptr, QT_TRANSLATE_NOOP("QObject", "LOW BATTERY VOLTAGE"), QT_TRANSLATE_NOOP("QObject", "Battery is not charged"), QT_TRANSLATE_NOOP("QObject", "Check the battery charger F0902P1"), {kPageBattery, kPageMcbReset, "", ""}},
    {10903, "F0903P1", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "PAN LOWERED LONGER THAN 10 MINUTES"), QT_TRANSLATE_NOOP("QObject", "Battery is discharging"), QT_TRANSLATE_NOOP("QObject", "Raise the panto F0903P1"), {kPageBattery, kPageMcbReset, "", ""}},
    {11001, "F1001P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN BRAKE ELECTRONICS"), QT_TRANSLATE_NOOP("QObject", "Emergency brake applied"), QT_TRANSLATE_NOOP("QObject", "Stop and inform TLC F1001P1"), {kPageBrakes, "", "", ""}},
    {11002, "F1002P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "LOW PRESSURE MAIN RESERVOIR"), QT_TRANSLATE_NOOP("QObject", "Traction not possible"), QT_TRANSLATE_NOOP("QObject", "Check the compressors F1002P1"), {kPageBrakes, "", "", ""}},
    {11003, "F1003P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "VIGILANCE EMERGENCY BRAKE APPLICATION"), QT_TRANSLATE_NOOP("QObject", "Train stops"), QT_TRANSLATE_NOOP("QObject", "Acknowledge vigilance F1003P1"), {kPageBrakes, "", "", ""}},
    {11004, "F1004P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "WRONG CONFIGURATION BRAKE SYSTEM"), QT_TRANSLATE_NOOP("QObject", "Traction not possible"), QT_TRANSLATE_NOOP("QObject", "Check the brake panel cocks F1004P1"), {kPageBrakes, "", "", ""}},
    {11005, "F1005P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRACTION WITH AUTO BRAKES NOT ALLOWED"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Release the auto brakes F1005P1"), {kPageBrakes, "", "", ""}},
    {11006, "F1006P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRACTION WITH PARKING BRAKES NOT ALLOWED"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Release the parking brakes F1006P1"), {kPageBrakes, "", "", ""}},
    {11007, "F1007P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "REGENERATIVE BRAKE FAILURE"), QT_TRANSLATE_NOOP("QObject", "No electric brake"), QT_TRANSLATE_NOOP("QObject", "Use the pneumatic brakes F1007P1"), {kPageBrakes, "", "", ""}},
    {11008, "F1008P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "EMERGENCY STOP; SHUTDOWN ON THE LOCO"), QT_TRANSLATE_NOOP("QObject", "VCB open, emergency brake"), QT_TRANSLATE_NOOP("QObject", "Stop and inform TLC F1008P1"), {kPageStop, "", "", ""}},
    {11009, "F1009P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRACTION NOT ALLOWED WITH APPLIED BRAKES"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Release the brakes F1009P1"), {kPageBrakes, "", "", ""}},
    {11010, "F1010P1", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "EMG EXHAUST COCK CLOSED, NO TRACTION"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Open the EMG exhaust cock F1010P1"), {kPageBrakes, "", "", ""}},
    {11301, "F1301P1", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROC. HBB!"), QT_TRANSLATE_NOOP("QObject", "Cab 1 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1301P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11302, "F1302P1", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROC. STB1"), QT_TRANSLATE_NOOP("QObject", "Cab 1 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1302P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11303, "F1303P1", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "REVERSER DEFECTIVE"), QT_TRANSLATE_NOOP("QObject", "No traction from cab 1"), QT_TRANSLATE_NOOP("QObject", "Drive from cab 2 F1303P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11304, "F1304P1", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "STB1 RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Cab 1 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1304P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11305, "F1305P1", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "HBB! RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Cab 1 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1305P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11401, "F1401P1", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROC. HBB2"), QT_TRANSLATE_NOOP("QObject", "Cab 2 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1401P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11402, "F1402P1", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROC. STB2"), QT_TRANSLATE_NOOP("QObject", "Cab 2 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1402P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11403, "F1403P1", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "REVERSER DEFECTIVE"), QT_TRANSLATE_NOOP("QObject", "No traction from cab 2"), QT_TRANSLATE_NOOP("QObject", "Drive from cab 1 F1403P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11404, "F1404P1", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "STB2 RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Cab 2 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1404P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11405, "F1405P1", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "HBB2 RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Cab 2 functions disturbed"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1405P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11501, "F1501P1", QT_TRANSLATE_NOOP("QObject", "SS15:Fire Detection"), nullptr, QT_TRANSLATE_NOOP("QObject", "FIRE IN MACHINE ROOM"), QT_TRANSLATE_NOOP("QObject", "Stop the train at once"), QT_TRANSLATE_NOOP("QObject", "Check the machine room F1501P1"), {kPageFire, "", "", ""}},
    {11601, "F1601P1", QT_TRANSLATE_NOOP("QObject", "SS16 : Speedometer"), nullptr, QT_TRANSLATE_NOOP("QObject", "SPEED LIMIT EXCEEDED"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Reduce the speed F1601P1"), {kPageContinueReduced, "", "", ""}},
    {11701, "F1701P1", QT_TRANSLATE_NOOP("QObject", "SS17 : Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROCESSOR FLG1"), QT_TRANSLATE_NOOP("QObject", "Loco runs on FLG2"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1701P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11702, "F1702P1", QT_TRANSLATE_NOOP("QObject", "SS17 : Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "SOFTWARE MISMATCH"), QT_TRANSLATE_NOOP("QObject", "Loco runs on FLG2"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1702P1"), {kPageContinueReduced, "", "", ""}},
    {11703, "F1703P1", QT_TRANSLATE_NOOP("QObject", "SS17 : Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN ANGLE TRANSMITTER OF THROTTLE"), QT_TRANSLATE_NOOP("QObject", "No traction from this cab"), QT_TRANSLATE_NOOP("QObject", "Drive from the other cab F1703P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11704, "F1704P1", QT_TRANSLATE_NOOP("QObject", "SS17 : Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "SIMULATION SWITCH POSITION NOT MATCHING"), QT_TRANSLATE_NOOP("QObject", "Traction not possible"), QT_TRANSLATE_NOOP("QObject", "Check the simulation switch F1704P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11705, "F1705P1", QT_TRANSLATE_NOOP("QObject", "SS17:Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "Mal operation of Master control"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Bring throttle to 0 F1705P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11801, "F1801P1", QT_TRANSLATE_NOOP("QObject", "SS18 : Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "DISTURBANCE IN PROCESSOR FLG2"), QT_TRANSLATE_NOOP("QObject", "Loco runs on FLG1"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F1801P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11802, "F1802P1", QT_TRANSLATE_NOOP("QObject", "SS18 : Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "SOFTWARE MISMATCH"), QT_TRANSLATE_NOOP("QObject", "Loco runs on FLG1"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1802P1"), {kPageContinueReduced, "", "", ""}},
    {11803, "F1803P1", QT_TRANSLATE_NOOP("QObject", "SS18 : Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN ANGLE TRANSMITTER OF THROTTLE"), QT_TRANSLATE_NOOP("QObject", "No traction from this cab"), QT_TRANSLATE_NOOP("QObject", "Drive from the other cab F1803P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11804, "F1804P1", QT_TRANSLATE_NOOP("QObject", "SS18 : Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "SIMULATION SWITCH POSITION NOT MATCHING"), QT_TRANSLATE_NOOP("QObject", "Traction not possible"), QT_TRANSLATE_NOOP("QObject", "Check the simulation switch F1804P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11805, "F1805P1", QT_TRANSLATE_NOOP("QObject", "SS18:Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "Mal operation of Master control"), QT_TRANSLATE_NOOP("QObject", "Traction cut off"), QT_TRANSLATE_NOOP("QObject", "Bring throttle to 0 F1805P1"), {kPageCabProcessor, kPageElectronicsOffOn, "", ""}},
    {11901, "F1901P1", QT_TRANSLATE_NOOP("QObject", "SS19 : Train Bus"), nullptr, QT_TRANSLATE_NOOP("QObject", "COMMUNICATION DISTURBANCE"), QT_TRANSLATE_NOOP("QObject", "No multiple unit operation"), QT_TRANSLATE_NOOP("QObject", "Check the train bus cables F1901P1"), {kPageTrainBus, kPageElectronicsOffOn, "", ""}},
    {20101, "F0101P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "OVERTEMPERATURE CONTROL ELECTRONICS"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Check the cubicle blowers F0101P2"), {kPageContinueReduced, kPageElectronicsOffOn, "", ""}},
    {20102, "F0102P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRANSFORMER OIL PRESSURE NOT OK"), QT_TRANSLATE_NOOP("QObject", "Any oil pump circuit not working"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced F0102P2"), {kPage20102, kPageMcbReset, "", ""}},
    {20103, "F0103P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT AUX.WINDING CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "Aux. supply may be disturbed"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0103P2"), {kPageContinueReduced, "", "", ""}},
    {20104, "F0104P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "LOW FREQUENCY CATENARY VOLTAGE"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0104P2"), {kPageContinueReduced, "", "", ""}},
    {20105, "F0105P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "HIGH FREQUENCY CATENARY VOLTAGE"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0105P2"), {kPageContinueReduced, "", "", ""}},
    {20106, "F0106P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main Power"), nullptr, QT_TRANSLATE_NOOP("QObject", "AUX.CAPBURTOR MACH.RM. BLOW.MOT. NOT OFF"), QT_TRANSLATE_NOOP("QObject", "Blower keeps running"), QT_TRANSLATE_NOOP("QObject", "Check the MCB of the blower F0106P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {20107, "F0107P2", QT_TRANSLATE_NOOP("QObject", "SS01:Main power"), nullptr, QT_TRANSLATE_NOOP("QObject", "DEMANDED SPEED CAN NOT BE ACHIEVED"), QT_TRANSLATE_NOOP("QObject", "Speed set not reached"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0107P2"), {kPageContinueReduced, "", "", ""}},
    {20201, "F0201P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT IN CONVERTER 1"), QT_TRANSLATE_NOOP("QObject", "Bogie 1 may be isolated"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0201P2"), {kPageContinueReduced, "", "", ""}},
    {20202, "F0202P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRACTION MOTOR OVERSPEED"), QT_TRANSLATE_NOOP("QObject", "TE of bogie 1 reduced"), QT_TRANSLATE_NOOP("QObject", "Reduce the throttle F0202P2"), {kPageContinueReduced, "", "", ""}},
    {20203, "F0203P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "SCR RESISTANCE TOO HOT IN CONVERTER 1"), QT_TRANSLATE_NOOP("QObject", "BE of bogie 1 reduced"), QT_TRANSLATE_NOOP("QObject", "Use the pneumatic brakes F0203P2"), {kPageContinueReduced, "", "", ""}},
    {20204, "F0204P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULTY MOTOR TEMPERATURE SENSORS"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0204P2"), {kPageContinueReduced, "", "", ""}},
    {20205, "F0205P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "EQUIPMENT TEMPERATURE HIGH"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Check the blowers F0205P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {20206, "F0206P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "SCR-BOGIE1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "BE of bogie 1 reduced"), QT_TRANSLATE_NOOP("QObject", "Use the pneumatic brakes F0206P2"), {kPageContinueReduced, "", "", ""}},
    {20207, "F0207P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction Bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "WHEEL SKIDDING AT BOGIE 1"), QT_TRANSLATE_NOOP("QObject", "BE of bogie 1 reduced"), QT_TRANSLATE_NOOP("QObject", "Apply sand, reduce the BE F0207P2"), {kPageContinueReduced, "", "", ""}},
    {20208, "F0208P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "CT FAILURE IN MC BOGIE1"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0208P2"), {kPageContinueReduced, "", "", ""}},
    {20301, "F0301P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT IN CONVERTER 2"), QT_TRANSLATE_NOOP("QObject", "Bogie 2 may be isolated"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0301P2"), {kPageContinueReduced, "", "", ""}},
    {20302, "F0302P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "TRACTION MOTOR OVERSPEED"), QT_TRANSLATE_NOOP("QObject", "TE of bogie 2 reduced"), QT_TRANSLATE_NOOP("QObject", "Reduce the throttle F0302P2"), {kPageContinueReduced, "", "", ""}},
    {20303, "F0303P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "SCR RESISTANCE TOO HOT IN CONVERTER 2"), QT_TRANSLATE_NOOP("QObject", "BE of bogie 2 reduced"), QT_TRANSLATE_NOOP("QObject", "Use the pneumatic brakes F0303P2"), {kPageContinueReduced, "", "", ""}},
    {20304, "F0304P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULTY MOTOR TEMPERATURE SENSORS"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0304P2"), {kPageContinueReduced, "", "", ""}},
    {20305, "F0305P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "EQUIPMENT TEMPERATURE HIGH"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Check the blowers F0305P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {20306, "F0306P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "SCR-BOGIE2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "BE of bogie 2 reduced"), QT_TRANSLATE_NOOP("QObject", "Use the pneumatic brakes F0306P2"), {kPageContinueReduced, "", "", ""}},
    {20307, "F0307P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction Bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "WHEEL SKIDDING AT BOGIE 2"), QT_TRANSLATE_NOOP("QObject", "BE of bogie 2 reduced"), QT_TRANSLATE_NOOP("QObject", "Apply sand, reduce the BE F0307P2"), {kPageContinueReduced, "", "", ""}},
    {20308, "F0308P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "CT FAILURE IN MC BOGIE2"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0308P2"), {kPageContinueReduced, "", "", ""}},
    {20401, "F0401P2", QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic Filter"), nullptr, QT_TRANSLATE_NOOP("QObject", "FILTER CONTACTOR 8.1 STUCK ON"), QT_TRANSLATE_NOOP("QObject", "Filter stays connected"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0401P2"), {kPageContinueReduced, "", "", ""}},
    {20402, "F0402P2", QT_TRANSLATE_NOOP("QObject", "SS04:Harmonic Filter"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT HARMONIC FILTER CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "Filter may be isolated"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0402P2"), {kPageContinueReduced, "", "", ""}},
    {20403, "F0211P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "MOTOR1-BOGIE1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with 5 motors F0211P2"), {kPageContinueReduced, "", "", ""}},
    {20404, "F0212P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "MOTOR2-BOGIE1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with 5 motors F0212P2"), {kPageContinueReduced, "", "", ""}},
    {20405, "F0213P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "MOTOR3-BOGIE1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with 5 motors F0213P2"), {kPageContinueReduced, "", "", ""}},
    {20406, "F0214P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "LINE CONVERTER1-BOGIE1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0214P2"), {kPageContinueReduced, "", "", ""}},
    {20407, "F0215P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "LINE CONVERTER-2 BOGIE1 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0215P2"), {kPageContinueReduced, "", "", ""}},
    {20408, "F0408P2", QT_TRANSLATE_NOOP("QObject", "SS02:Traction bogie 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "DIST. IN CONTROL ELECTRONICS BOGIE1"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0408P2"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {20501, "F0501P2", QT_TRANSLATE_NOOP("QObject", "SS05:Hotel load"), nullptr, QT_TRANSLATE_NOOP("QObject", "HOTEL LOAD CONTACTOR STUCK OFF"), QT_TRANSLATE_NOOP("QObject", "No hotel load supply"), QT_TRANSLATE_NOOP("QObject", "Inform TLC F0501P2"), {kPageContinueReduced, "", "", ""}},
    {20502, "F0502P2", QT_TRANSLATE_NOOP("QObject", "SS05:Hotel load"), nullptr, QT_TRANSLATE_NOOP("QObject", "HOTEL LOAD CONTACTOR STUCK ON"), QT_TRANSLATE_NOOP("QObject", "Hotel load cannot be cut"), QT_TRANSLATE_NOOP("QObject", "Inform TLC F0502P2"), {kPageContinueReduced, "", "", ""}},
    {20503, "F0311P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "MOTOR1-BOGIE2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with 5 motors F0311P2"), {kPageContinueReduced, "", "", ""}},
    {20504, "F0312P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "MOTOR2-BOGIE2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with 5 motors F0312P2"), {kPageContinueReduced, "", "", ""}},
    {20505, "F0313P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "MOTOR3-BOGIE2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with 5 motors F0313P2"), {kPageContinueReduced, "", "", ""}},
    {20506, "F0314P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "LINE CONVERTER1-BOGIE2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0314P2"), {kPageContinueReduced, "", "", ""}},
    {20507, "F0315P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "LINE CONVERTER-2 BOGIE2 ISOLATED"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Continue with caution F0315P2"), {kPageContinueReduced, "", "", ""}},
    {20508, "F0508P2", QT_TRANSLATE_NOOP("QObject", "SS03:Traction bogie 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "DIST. IN CONTROL ELECTRONICS BOGIE2"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Switch electronics OFF/ON F0508P2"), {kPageCoastAndRestart, kPageElectronicsOffOn, "", ""}},
    {20901, "F0901P2", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "WARNING: LOW BATTERY VOLTAGE"), QT_TRANSLATE_NOOP("QObject", "Battery is discharging"), QT_TRANSLATE_NOOP("QObject", "Check the battery charger F0901P2"), {kPageBattery, kPageMcbReset, "", ""}},
    {20902, "F0902P2", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "BATTERY CHARGER MCB OFF"), QT_TRANSLATE_NOOP("QObject", "Battery is not charged"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F0902P2"), {kPageBattery, kPageMcbReset, "", ""}},
    {20903, "F0903P2", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "LOW BATTERY CHARGER CURRENT"), QT_TRANSLATE_NOOP("QObject", "Battery is not charged"), QT_TRANSLATE_NOOP("QObject", "Check the battery charger F0903P2"), {kPageBattery, kPageMcbReset, "", ""}},
    {20904, "F0904P2", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F0904P2"), {"", "", "", ""}},
    {20905, "F0905P2", QT_TRANSLATE_NOOP("QObject", "SS09:Battery System"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT BATTERY CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "Battery circuit disturbed"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F0905P2"), {kPageContinueReduced, "", "", ""}},
    {21001, "F1001P2", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "LOCO IS IN BANKING MODE"), QT_TRANSLATE_NOOP("QObject", "Loco works as banker"), QT_TRANSLATE_NOOP("QObject", "Check the banking switch F1001P2"), {kPageBrakes, "", "", ""}},
    {21002, "F1002P2", QT_TRANSLATE_NOOP("QObject", "SS10:Brake System"), nullptr, QT_TRANSLATE_NOOP("QObject", "ALARM CHAIN PULLING"), QT_TRANSLATE_NOOP("QObject", "Brake pipe pressure drops"), QT_TRANSLATE_NOOP("QObject", "Stop and check the train F1002P2"), {kPageStop, "", "", ""}},
    {21101, "F1101P2", QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"), nullptr, QT_TRANSLATE_NOOP("QObject", "MCB(S) TRIPPED IN AUX. CUBICLE 1"), QT_TRANSLATE_NOOP("QObject", "Some auxiliaries are off"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F1101P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {21102, "F1102P2", QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"), nullptr, QT_TRANSLATE_NOOP("QObject", "EARTH FAULT 415/110V CIRCUIT"), QT_TRANSLATE_NOOP("QObject", "Aux. supply disturbed"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1102P2"), {kPageContinueReduced, "", "", ""}},
    {21103, "F1103P2", QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"), nullptr, QT_TRANSLATE_NOOP("QObject", "MCB OF MAIN COMPRESSOR 1 OPEN"), QT_TRANSLATE_NOOP("QObject", "Compressor 1 not working"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F1103P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {21104, "F1104P2", QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"), nullptr, QT_TRANSLATE_NOOP("QObject", "OVERLOAD ON OIL COOLER BLOWER 1"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F1104P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {21105, "F1105P2", QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"), nullptr, QT_TRANSLATE_NOOP("QObject", "VIGILANCE CONTROL MANUALLY SWITCHED OFF"), QT_TRANSLATE_NOOP("QObject", "Vigilance control not active"), QT_TRANSLATE_NOOP("QObject", "Switch vigilance control ON"), {kPageContinueReduced, "", "", ""}},
    {21106, "F1106P2", QT_TRANSLATE_NOOP("QObject", "SS11:Auxiliaries HB1"), nullptr, QT_TRANSLATE_NOOP("QObject", "Loco in shunting mode"), QT_TRANSLATE_NOOP("QObject", "Speed limited"), QT_TRANSLATE_NOOP("QObject", "Shunt with caution F1106P2"), {kPageContinueReduced, "", "", ""}},
    {21201, "F1201P2", QT_TRANSLATE_NOOP("QObject", "SS12:Auxiliaries HB2"), nullptr, QT_TRANSLATE_NOOP("QObject", "MCB(S) TRIPPED IN AUX. CUBICLE 2"), QT_TRANSLATE_NOOP("QObject", "Some auxiliaries are off"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F1201P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {21202, "F1202P2", QT_TRANSLATE_NOOP("QObject", "SS12:Auxiliaries HB2"), nullptr, QT_TRANSLATE_NOOP("QObject", "MCB OF MAIN COMPRESSOR 2 OPEN"), QT_TRANSLATE_NOOP("QObject", "Compressor 2 not working"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F1202P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {21203, "F1203P2", QT_TRANSLATE_NOOP("QObject", "SS12:Auxiliaries HB2"), nullptr, QT_TRANSLATE_NOOP("QObject", "OVERLOAD ON OIL COOLER BLOWER 2"), QT_TRANSLATE_NOOP("QObject", "TE/BE will be reduced"), QT_TRANSLATE_NOOP("QObject", "Reset the MCB once F1203P2"), {kPageMcbCheck, kPageMcbReset, "", ""}},
    {21301, "F1301P2", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "STB1 RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Some cab 1 signals missing"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1301P2"), {kPageContinueReduced, "", "", ""}},
    {21302, "F1302P2", QT_TRANSLATE_NOOP("QObject", "SS13:Cab 1"), nullptr, QT_TRANSLATE_NOOP("QObject", "HBB! RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Some cab 1 signals missing"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1302P2"), {kPageContinueReduced, "", "", ""}},
    {21401, "F1401P2", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "STB2 RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Some cab 2 signals missing"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1401P2"), {kPageContinueReduced, "", "", ""}},
    {21402, "F1402P2", QT_TRANSLATE_NOOP("QObject", "SS14:Cab 2"), nullptr, QT_TRANSLATE_NOOP("QObject", "HBB2 RIOM EXTENSION FAULT"), QT_TRANSLATE_NOOP("QObject", "Some cab 2 signals missing"), QT_TRANSLATE_NOOP("QObject", "Inform the maintenance staff F1402P2"), {kPageContinueReduced, "", "", ""}},
    {21501, "F1501P2", QT_TRANSLATE_NOOP("QObject", "SS15:Fire Detection"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN FIRE DETECTION UNIT"), QT_TRANSLATE_NOOP("QObject", "No fire detection"), QT_TRANSLATE_NOOP("QObject", "Watch the machine room F1501P2"), {kPageContinueReduced, "", "", ""}},
    {21502, "F1502P2", QT_TRANSLATE_NOOP("QObject", "SS15:Fire Detection"), nullptr, QT_TRANSLATE_NOOP("QObject", "WARNING: SMOKE IN MACHINE ROOM"), QT_TRANSLATE_NOOP("QObject", "Possible fire"), QT_TRANSLATE_NOOP("QObject", "Check the machine room F1502P2"), {kPageFire, "", "", ""}},
    {21601, "F1601P2", QT_TRANSLATE_NOOP("QObject", "SS16 : Speedometer"), nullptr, QT_TRANSLATE_NOOP("QObject", "FAULT IN SPEEDOMETER"), QT_TRANSLATE_NOOP("QObject", "Speed display not reliable"), QT_TRANSLATE_NOOP("QObject", "Run with caution F1601P2"), {kPageContinueReduced, "", "", ""}},
    {21701, "F1701P2", QT_TRANSLATE_NOOP("QObject", "SS17 : Processor FLG1"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F1701P2"), {"", "", "", ""}},
    {21801, "F1801P2", QT_TRANSLATE_NOOP("QObject", "SS18 : Processor FLG2"), nullptr, QT_TRANSLATE_NOOP("QObject", "not used"), "", QT_TRANSLATE_NOOP("QObject", "F1801P2"), {"", "", "", ""}},
};

} // namespace

// Pointer to the first of faultCatalogueSize() rows of kRows. It stays valid for the whole run
// because the array has static storage. A caller that walks it gets the rows in ascending number
// order, the same order findFaultRow relies on.
const FaultRow *faultCatalogue() { return kRows; }
// Row count taken from the array itself, so it follows any row added to or removed from kRows
// without a separate constant to keep in step.
int faultCatalogueSize() { return int(std::size(kRows)); }

// Binary search over kRows. It works only because the rows are in strictly ascending number order;
// a row inserted out of order would make lookups of it and its neighbours miss. If two rows shared
// a number, the first of them would be returned.
const FaultRow *findFaultRow(unsigned int number)
{
    // End pointer, used both as the search bound and as the "not found" result of lower_bound.
    const FaultRow *end = std::end(kRows);
    // lower_bound returns the first row whose number is not less than `number`. For 10403 it lands
    // on 10404; for any number above 21801 it returns end; for 50 it returns row 90.
    const FaultRow *row = std::lower_bound(std::begin(kRows), end, number,
                                           [](const FaultRow &r, unsigned int n) { return r.number < n; });
    // Only an exact match is returned, so 10403 and 50 both give nullptr and Get_Fault shows its
    // unknown-fault text. The end test comes first so the end pointer is never dereferenced.
    return row != end && row->number == number ? row : nullptr;
}

// Classifies by number range only; the row's texts, code and sub-system play no part. Get_Fault
// raises sub-system state only for Priority1 and Priority2, passing level 1 or 2 accordingly.
// Renumbering a row therefore can change whether and how it raises state.
FaultClass faultClass(const FaultRow &row)
{
    // Rows 90 to 99 are information messages: they raise nothing, and faultSubSystem gives them 0.
    if (row.number < 100)
        return FaultClass::Information;
    // 100 to 9999 are isolation messages; in kRows these are 100 to 1900. Get_Fault shows their
    // texts but does not raise state for them.
    if (row.number < 10000)
        return FaultClass::Isolation;
    // 10000 to 19999 is Priority 1 (kRows 10101 to 11901); anything from 20000 up is Priority 2
    // (20101 to 21801). A number of exactly 20000 would fall into Priority 2.
    return row.number < 20000 ? FaultClass::Priority1 : FaultClass::Priority2;
}

// Reads the sub-system from the row's text, not from its number. For example, row 20403 sits among
// the 204xx numbers, but its text "SS02:Traction bogie 1" gives 2.
int faultSubSystem(const FaultRow &row)
{
    // A QLatin1String view of the row's char array, with no conversion to QString until the digits
    // are parsed. Every row in kRows gives at least an empty string.
    const QLatin1String text(row.subsystem);
    // Text shorter than four characters or without the "SS" prefix gives 0. Every information row
    // ends here, because its sub-system text is empty.
    if (text.size() < 4 || !text.startsWith(QLatin1String("SS")))
        return 0;
    // Parses exactly the two characters after "SS": "SS16 : Speedometer" gives 16 and "SS01:Main
    // power" gives 1. Two characters that are not digits make toInt return 0.
    return text.sliced(2, 2).toString().toInt();
}

// Returns the translation key of the heading for sub-system 1 to 19. Get_Fault passes it to
// trFault when a row's line1 is null, which is the case for each row from 100 on.
const char *faultSubSystemHeading(int subSystem)
{
    // 0, negative numbers and anything above 19 give an empty string, which trFault turns into an
    // empty first line. An information row never reaches this, because its line1 is set.
    if (subSystem < 1 || subSystem > int(std::size(kHeadings)))
        return "";
    // kHeadings starts at SS01, so the index is one less: 10 gives index 9, "SS10:Brake system".
    // The heading is shorter than many row texts, so the pop-up shows "SS02:Traction bogie" while
    // DDU_Fault_Subsystem holds "SS02:Traction bogie 1".
    return kHeadings[subSystem - 1];
}
