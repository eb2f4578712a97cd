// Whole bus cycles of the running display (port cycle, derivation, telegram, monitor over
// the shipped port table) through the emulator's demonstration run, compared line by line
// with a recording: how the cycle talks to the controller may change, what it reads,
// decodes, shows and sends may not.
// DDU_RECORD_FIXTURES=1 writes the recording instead of comparing.

#include "../bus/bus_test_support.h"
#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvb_monitor.h"
#include "mvb_thread.h"
#include "mvbvar_ext.h"
#include "scenario.h"
#include "store_lock.h"

#include <QFile>

namespace {

const QString kRecording = QStringLiteral(DDU_BUS_FIXTURES "/replay_store.txt");

// Moments of the run, the ports whose sources have stopped sending then, the row of the
// port table the telegram page shows and the screen the display reports.
struct Moment {
    const char *name;
    double seconds;
    QSet<quint16> silent;
    int shownRow;
    int screen;
};

const Moment kMoments[] = {
    {"standing", 5.0, {}, 2, 0},
    {"accelerating, own telegram shown", 40.0, {}, 0, 11},
    {"cruising with a fault, other cab's telegram shown", 130.0, {}, 1, 12},
    {"braking", 190.0, {}, 10, 13},
    {"traction converter 1 and a remote I/O unit silent", 200.0, {3700, 3710, 2500}, 7, 0},
    {"second run, sub-system off", 310.0, {}, 44, 15},
};

QString text(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// Numbers in full: flags are chars, and a float must not be rounded into agreement.
template<typename T>
QString text(const T &value)
{
    return QString::number(double(value), 'g', 17);
}

template<typename T, size_t N>
QString text(const T (&array)[N])
{
    QStringList items;
    for (const T &item : array)
        items << text(item);
    return items.join(QLatin1Char(' '));
}

// The text of a global of the store, made once per type of value.
template<typename T>
QString textAt(const void *value)
{
    return text(*static_cast<const T *>(value));
}

struct StoreLine {
    const char *name;
    const void *value;
    QString (*text)(const void *);
};

// The values of the store and the monitor, one line each.
const StoreLine kStoreLines[] = {
#define LINE(name) {#name, &(name), &textAt<decltype(name)>},
#define DDU_RAW(type, name, kind, read, word, busBit, scale) LINE(name)
#include "raw_signals.def"
#undef DDU_RAW
#define AGE(port) LINE(freshness_##port)
    DDU_PORT_AGES(AGE)
#undef AGE
#define DDU_DISPLAY(type, name) LINE(name)
#define DDU_DISPLAY_ARRAY(type, name, size) LINE(name)
#include "display_signals.def"
#undef DDU_DISPLAY
#undef DDU_DISPLAY_ARRAY
    LINE(MVB_DDU_Panto) LINE(MVB_DDU_VCB) LINE(MVB_DDU_Battery) LINE(MVB_DDU_Cab_Active)
    LINE(MVB_DDU_Direction) LINE(MVB_DDU_Earth_Fault_Auxiliary) LINE(MVB_DDU_Earth_Fault_Control)
    LINE(MVB_DDU_Auto_Break) LINE(MVB_DDU_Loco_Break) LINE(MVB_DDU_MR) LINE(MVB_DDU_LSDJ)
    LINE(MVB_DDU_BPPB) LINE(MVB_DDU_BPCS) LINE(MVB_DDU_LSP) LINE(MVB_DDU_LSVW) LINE(MVB_DDU_LSFI)
    LINE(MVB_DDU_BPFA) LINE(MVB_DDU_EMG) LINE(MVB_DDU_Speed) LINE(MVB_DDU_UPRIM) LINE(MVB_DDU_IPRIM)
    LINE(MVB_DDU_Primary_Over_Current) LINE(MVB_DDU_BE_Actual) LINE(MVB_DDU_BE_Demand)
    LINE(MVB_DDU_Loco_ISO_Status) LINE(LineConverter1_status_SLG1) LINE(LineConverter2_status_SLG1)
    LINE(LineConverter1_status_SLG2) LINE(LineConverter2_status_SLG2) LINE(MVB_DDU_BP_Demand)
    LINE(MVB_DDU_Line_Frequency) LINE(MVB_DDU_Panto_String) LINE(MVB_DDU_VCB_String)
    LINE(MVB_DDU_Battery_String) LINE(MVB_DDU_Loco_NO_String) LINE(MVB_DDU_Loco_Type_String)
    LINE(MVB_DDU_BP_Pressure_String) LINE(MVB_DDU_Speed_String) LINE(MVB_DDU_Hotel_Load_String)
    LINE(MVB_DDU_Line_Frequency_INT_String) LINE(MVB_DDU_Line_Frequency_String)
    LINE(MVB_DDU_UPRIM_String) LINE(MVB_DDU_IPRIM_String) LINE(MVB_DDU_Input_Power_String)
    LINE(MVB_DDU_Input_Power1_String) LINE(MVB_DDU_Input_Power2_String)
    LINE(MVB_DDU_Primary_Over_Current_String) LINE(MVB_DDU_Filter_String)
    LINE(MVB_DDU_Earth_Fault_Power_String) LINE(MVB_DDU_BE_Actual_String) LINE(MVB_DDU_BE_Demand_String)
    LINE(MVB_DDU_FLG1_Node_String) LINE(MVB_DDU_FLG2_Node_String) LINE(MVB_DDU_SLG1_Node_String)
    LINE(MVB_DDU_SLG2_Node_String) LINE(MVB_DDU_ALG1_Node_String) LINE(MVB_DDU_ALG2_Node_String)
    LINE(MVB_DDU_SLV_Node_String) LINE(MVB_DDU_PreChrage_Contactor1_String)
    LINE(MVB_DDU_PreChrage_Contactor2_String) LINE(MVB_DDU_Input_Contactor1_String)
    LINE(MVB_DDU_Input_Contactor2_String) LINE(MVB_DDU_Inching_Set_Speed_String)
    LINE(MVB_DDU_LOCO_SUB_System) LINE(MVB_DDU_LOCO2_SUB_System) LINE(MVB_DDU_MotorMaster_Status)
    LINE(MVB_DDU_MotorSlave_Status) LINE(MVB_DDU_RIOM1_Input) LINE(MVB_DDU_RIOM1_InAnalg)
    LINE(MVB_DDU_RIOM1_Output) LINE(MVB_DDU_RIOM1_OutAnalg) LINE(MVB_DDU_RIOM2_Input)
    LINE(MVB_DDU_RIOM2_InAnalg) LINE(MVB_DDU_RIOM2_Output) LINE(MVB_DDU_RIOM2_OutAnalg)
    LINE(MVB_DDU_BRIO1_Input) LINE(MVB_DDU_BRIO1_InAnalg) LINE(MVB_DDU_BRIO1_Output)
    LINE(MVB_DDU_BRIO2_Input) LINE(MVB_DDU_BRIO2_InAnalg) LINE(MVB_DDU_BRIO2_Output)
    LINE(MVB_DDU_BRIO2_OutAnalg) LINE(Data_3015) LINE(port_buffer) LINE(port_buffer_row)
    LINE(DDU_Micview_Data)
#undef LINE
};

// Everything of the store, the telegram and the monitor, one "name: value" line each.
QStringList snapshot(const MvbcEmulator &emulator)
{
    QStringList lines;
    StoreLock lock;
    for (const StoreLine &line : kStoreLines)
        lines << QString::fromLatin1(line.name) + QLatin1String(": ") + line.text(line.value);
    QStringList sent;
    for (quint16 word : emulator.sourceWords(3015))
        sent << QString::number(word);
    lines << QStringLiteral("telegram on the bus: ") + sent.join(QLatin1Char(' '));
    for (int i = 0; i < port_buffer_count; ++i) {
        const Telegram_Details_struct &row = Telegram_Details[i];
        lines << QStringLiteral("port %1: age %2, highest %3").arg(row.telegram).arg(row.freshness).arg(row.max_freshness);
    }
    return lines;
}

} // namespace

class BusReplayTest : public QObject
{
    Q_OBJECT

public:
    explicit BusReplayTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private:
    MvbcEmulator *m_emulator;
    Mvb_Thread m_thread;   // never started: its cycle is run directly
    QStringList m_recorded;
    QStringList m_replayed;

private slots:
    void initTestCase()
    {
        Max_Freshness = 10000;
        Selected_SR_Type = 3;
        Selected_CAB_Type = 1;
        QCOMPARE(readPortTable(QStringLiteral(DDU_SHIPPED_PORT_TABLE)), 50);
        // The telegram page open, and a live set reading two of the cycle's ports and one
        // port neither the cycle nor the table knows.
        port_buffer_view = 1;
        {
            StoreLock lock;
            DDU_Micview_Details[0] = {3100, 4, 5, 0, Datatype_enum_Byte};
            DDU_Micview_Details[1] = {3700, 4, 2, 3, Datatype_enum_Bit};
            DDU_Micview_Details[2] = {1234, 2, 0, 0, Datatype_enum_Word};
        }
        DDU_Micview_Data_Count = 3;
        DDU_Micview_Start = 1;
        QFile file(kRecording);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            m_recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }

    void sameAsRecorded_data()
    {
        QTest::addColumn<int>("moment");
        for (int m = 0; m < int(std::size(kMoments)); ++m)
            QTest::newRow(kMoments[m].name) << m;
    }

    void sameAsRecorded()
    {
        QFETCH(int, moment);
        const Moment &at = kMoments[moment];
        Table_updown_Telegram = at.shownRow;
        MVB_Present_Screen = at.screen;
        // An acknowledgement pulse runs over this moment's cycles.
        MVB_Fault_ACK = moment % 2 == 0;
        // Two cycles: the first after a change of silent ports still shows the old ages
        // of the ports read before the change.
        for (int cycle = 0; cycle < 2; ++cycle) {
            publishScenarioStep(*m_emulator, at.seconds + 0.1 * cycle, at.silent);
            m_thread.busCycle();
        }
        const QString heading = QStringLiteral("== ") + QLatin1String(at.name);
        const QStringList lines = QStringList{heading} + snapshot(*m_emulator);
        m_replayed += lines;
        if (qEnvironmentVariableIsSet("DDU_RECORD_FIXTURES"))
            return;
        const qsizetype start = m_recorded.indexOf(heading);
        QVERIFY2(start >= 0, "no recording of this moment");
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], m_recorded.value(start + i));
    }

    void cleanupTestCase()
    {
        if (!qEnvironmentVariableIsSet("DDU_RECORD_FIXTURES"))
            return;
        QFile file(kRecording);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        file.write(m_replayed.join(QLatin1Char('\n')).toUtf8());
    }
};

BUS_EMULATOR_TEST_MAIN(BusReplayTest)

#include "tst_bus_replay.moc"
