#ifndef FAULT_H
#define FAULT_H

#include <QString>

// The fault message table: turns a message number of the vehicle control into the texts
// of the pop-up, the advice pages and the fault log, and raises the sub-system state of a
// priority fault. GUI thread only.
class fault
{
public:
    // `fault_choice_temp` names the locomotive whose state a priority fault raises: 1 this
    // one, 2 the second one; any other value sets the texts only.
    void Get_Fault(unsigned int fault_no_temp, int fault_choice_temp);
};

// The one table object, created before main and kept until the program ends.
extern fault *fault_fun;

// Texts of the last lookup; nothing else writes them.
extern QString DDU_Fault_FaultCode;
extern QString DDU_Fault_Subsystem;
extern QString DDU_Fault_Line1;
extern QString DDU_Fault_Line2;
extern QString DDU_Fault_Line3;
extern QString DDU_Fault_Line4;
extern QString DDU_Fault_Page1;
extern QString DDU_Fault_Page2;
extern QString DDU_Fault_Page3;
extern QString DDU_Fault_Page4;

// One message of the catalogue, its English texts being the keys of the "QObject"
// translations. A null line1 stands for the heading of the row's sub-system.
struct FaultRow {
    unsigned int number;
    const char *code;
    const char *subsystem;
    const char *line1;
    const char *line2;
    const char *line3;
    const char *line4;
    const char *pages[4];
};

enum class FaultClass { Information, Isolation, Priority1, Priority2 };

// The catalogue, ordered by number.
const FaultRow *faultCatalogue();
int faultCatalogueSize();
// The row of `number`, or nullptr for a number the catalogue does not hold.
const FaultRow *findFaultRow(unsigned int number);
FaultClass faultClass(const FaultRow &row);
// Sub-system whose state the row raises: the digits after "SS" of its sub-system text
// (the bogie motor rows sit in sub-systems 2 and 3 whatever their number says); 0 for
// information rows.
int faultSubSystem(const FaultRow &row);
// Heading of sub-system 1 to 19, the first message line of its isolation and fault rows.
const char *faultSubSystemHeading(int subSystem);

#endif // FAULT_H
