#include "fault.h"

#include "derive_subsystems.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QDebug>

fault *fault_fun = new fault;

QString DDU_Fault_FaultCode;
QString DDU_Fault_Subsystem;
QString DDU_Fault_Line1;
QString DDU_Fault_Line2;
QString DDU_Fault_Line3;
QString DDU_Fault_Line4;
QString DDU_Fault_Page1;
QString DDU_Fault_Page2;
QString DDU_Fault_Page3;
QString DDU_Fault_Page4;

namespace {

QString trFault(const char *text)
{
    return *text ? QCoreApplication::translate("QObject", text) : QString();
}

} // namespace

// GUI thread. The state is raised before any text is set, under the store lock that
// raiseSubSystemFault takes: the bus thread rewrites the same cells every cycle.
void fault::Get_Fault(unsigned int fault_no_temp, int fault_choice_temp)
{
    const FaultRow *row = findFaultRow(fault_no_temp);
    if (!row) {
        // A number outside the catalogue must not carry the code and sub-system of the
        // message before it into the pop-up and the log.
        DDU_Fault_FaultCode.clear();
        DDU_Fault_Subsystem.clear();
        DDU_Fault_Line1 = QObject::tr("Unknown Fault");
        DDU_Fault_Line2 = QObject::tr("Screen Code:\n") + QString::number(fault_no_temp);
        DDU_Fault_Line3.clear();
        DDU_Fault_Line4.clear();
        DDU_Fault_Page1.clear();
        DDU_Fault_Page2.clear();
        DDU_Fault_Page3.clear();
        DDU_Fault_Page4.clear();
        return;
    }

    const FaultClass kind = faultClass(*row);
    const bool priority = kind == FaultClass::Priority1 || kind == FaultClass::Priority2;
    if (priority && (fault_choice_temp == 1 || fault_choice_temp == 2)) {
        const bool raised = raiseSubSystemFault(fault_choice_temp, faultSubSystem(*row),
                                                kind == FaultClass::Priority1 ? 1 : 2);
        if (raised && row->number == 20902)
            qDebug().noquote() << (fault_choice_temp == 1 ? "sub1-8888" : "sub2-8888");
    }

    DDU_Fault_FaultCode = QString::fromLatin1(row->code);
    DDU_Fault_Subsystem = trFault(row->subsystem);
    DDU_Fault_Line1 = trFault(row->line1 ? row->line1 : faultSubSystemHeading(faultSubSystem(*row)));
    if (row->number == 99) {
        StoreLock lock;
        DDU_Fault_Line1 += QString::number(MVB_DDU_Loco_Simulation_Status);
    }
    DDU_Fault_Line2 = trFault(row->line2);
    DDU_Fault_Line3 = trFault(row->line3);
    DDU_Fault_Line4 = trFault(row->line4);
    QString *const pages[] = {&DDU_Fault_Page1, &DDU_Fault_Page2, &DDU_Fault_Page3, &DDU_Fault_Page4};
    for (int i = 0; i < 4; ++i)
        *pages[i] = trFault(row->pages[i]);
}
