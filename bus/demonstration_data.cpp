/*
 * Holds five demonstration data sets as tables that pair a pointer into the display store with one
 * value per set, and writes one whole set per call. step() takes the store lock, saves the
 * sub-system state array on the first step of a period, writes set DDU_Simulation_Step through
 * writeSet and, once the lock is released, moves to the next set modulo five. leave() copies the
 * saved sub-system states back under the lock and ends the period. Integer entries holding kKeep
 * and text entries holding nullptr leave the store value as it was. Translated texts go through
 * the store's word table rather than the translator.
 */
#include "demonstration_data.h"

#include "derive_words.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <cstring>

#include <climits>
#include <iterator>

namespace {

// Every value table has this many columns, and step() wraps its index modulo this count, so set 4
// is followed by set 0.
constexpr int kSets = 5;
// An item that a set leaves as it is.
constexpr int kKeep = INT_MIN;

// One store integer and the value each set gives it. A kKeep column leaves the integer untouched;
// MVB_DDU_EMG, for example, is written only by sets 1, 3 and 4.
struct IntItem {
    int *item;
    int value[kSets];
};

// The column index is the set number: MVB_DDU_Battery becomes 110 in set 0, 90 in set 2 and 80 in
// set 3.
const IntItem kIntItems[] = {
    {&MVB_DDU_Panto, {1, 1, 1, 0, 0}},
    {&MVB_DDU_VCB, {1, 1, 1, 1, 0}},
    {&MVB_DDU_Battery, {110, 110, 90, 80, 110}},
    {&MVB_DDU_Cab_Active, {2, 1, 1, 1, 1}},
    {&MVB_DDU_Direction, {1, 1, 0, 1, 1}},
    {&MVB_DDU_Earth_Fault_Auxiliary, {1, 1, 1, 0, 1}},
    {&MVB_DDU_Earth_Fault_Control, {1, 1, 0, 1, 0}},
    {&MVB_DDU_Auto_Break, {1, 1, 1, 0, 1}},
    {&MVB_DDU_Loco_Break, {1, 1, 0, 1, 1}},
    {&MVB_DDU_MR, {6, 0, 6, 6, 6}},
    {&MVB_DDU_LSDJ, {1, 1, 0, 0, 1}},
    {&MVB_DDU_BPPB, {1, 1, 1, 1, 1}},
    {&MVB_DDU_BPCS, {1, 1, 0, 0, 0}},
    {&MVB_DDU_LSP, {1, 1, 0, 0, 0}},
    {&MVB_DDU_LSVW, {1, 1, 0, 1, 0}},
    {&MVB_DDU_LSFI, {1, 1, 1, 0, 1}},
    {&MVB_DDU_BPFA, {1, 1, 0, 1, 1}},
    {&MVB_DDU_EMG, {kKeep, 0, kKeep, 0, 1}},
    {&MVB_DDU_Speed, {60, 60, 70, 130, 30}},
    {&MVB_DDU_UPRIM, {kKeep, 24, kKeep, kKeep, kKeep}},
    {&MVB_DDU_IPRIM, {27, 27, 27, 27, 27}},
    {&MVB_DDU_Primary_Over_Current, {1, 0, 1, 0, 1}},
    {&MVB_DDU_BE_Actual, {10, 50, 200, 0, -200}},
    {&MVB_DDU_BE_Demand, {10, 50, 200, 0, -200}},
    {&MVB_DDU_Loco_ISO_Status, {1, 0, 1, 1, 0}},
    {&LineConverter1_status_SLG1, {1, 1, 0, 0, 0}},
    {&LineConverter2_status_SLG1, {0, 0, 1, 1, 0}},
    {&LineConverter1_status_SLG2, {1, 0, 1, 0, 1}},
    {&LineConverter2_status_SLG2, {0, 1, 0, 1, 1}},
};

// Unlike the integers, every set writes both doubles, because there is no keep marker for them.
struct DoubleItem {
    double *item;
    double value[kSets];
};

const DoubleItem kDoubleItems[] = {
    {&MVB_DDU_BP_Demand, {5.0, 3.9, 5.1, 5.2, 5.3}},
    {&MVB_DDU_Line_Frequency, {15.12, 15.12, 15.13, 15.19, 15.20}},
};

// count is how many leading columns of each row are copied into the store array. The motor rows
// copy only their first six entries, and the store array must hold at least count elements.
struct ArrayItem {
    int *item;
    int count;
    int value[kSets][20];
};

// This is the array that step() saves at the start of a period and leave() restores.
const ArrayItem kArrayItems[] = {
    {MVB_DDU_LOCO_SUB_System, 20,
     {{2, 0, 2, 1, 3, 4, 3, 0, 1, 0, 2, 3, 4, 1, 2, 3, 1, 4, 0, 2},
      {0, 1, 2, 3, 4, 3, 2, 1, 0, 4, 0, 3, 0, 2, 0, 1, 4, 2, 0, 1},
      {1, 0, 1, 2, 1, 4, 1, 3, 1, 4, 0, 3, 2, 4, 1, 0, 1, 2, 3, 4},
      {0, 4, 3, 1, 0, 3, 2, 0, 4, 1, 4, 0, 3, 2, 1, 2, 3, 4, 0, 1},
      {1, 0, 2, 3, 0, 4, 2, 3, 1, 0, 1, 4, 2, 3, 0, 3, 2, 4, 0, 1}}},
    {MVB_DDU_MotorMaster_Status, 6,
     {{0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 1}, {1, 1, 1, 1, 1, 0}, {1, 0, 1, 0, 1, 1}, {0, 1, 1, 0, 0, 1}}},
    {MVB_DDU_MotorSlave_Status, 6,
     {{1, 0, 1, 0, 1, 1}, {0, 1, 0, 1, 0, 0}, {1, 0, 1, 0, 1, 1}, {0, 1, 0, 1, 0, 0}, {1, 0, 0, 1, 1, 0}}},
};

// nullptr: the set leaves the text as it is.
struct TextItem {
    QString *item;
    // When true, the text is looked up in setText's word table instead of being stored as plain
    // Latin-1.
    bool translated;
    const char *value[kSets];
};

// Texts with nullptr columns change only in the sets that give a value. MVB_DDU_BP_Pressure_String
// is written only by set 1, and the line-frequency integer text and the inching speed only by set
// 0.
const TextItem kTextItems[] = {
    {&MVB_DDU_Panto_String, true, {"DOWN", "DOWN", "DOWN", "DOWN", "DOWN"}},
    {&MVB_DDU_VCB_String, true, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_Battery_String, false, {"110", "110", "90", "80", "110"}},
    {&MVB_DDU_Loco_NO_String, false, {"32022", "31028", "30150", "30280", "34123"}},
    {&MVB_DDU_Loco_Type_String, false, {"", "WAG9", "WAP5", "WAP7", "WAP7"}},
    {&MVB_DDU_BP_Pressure_String, false, {nullptr, "3.9", nullptr, nullptr, nullptr}},
    {&MVB_DDU_Speed_String, false, {"60", "60", "70", "130", "30"}},
    {&MVB_DDU_Hotel_Load_String, true, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_Line_Frequency_INT_String, false, {"0", nullptr, nullptr, nullptr, nullptr}},
    {&MVB_DDU_Line_Frequency_String, false, {"15.12", "15.12", "15.13", "15.19", "15.20"}},
    {&MVB_DDU_UPRIM_String, false, {"24.25", "24.25", "24.26", "24.28", "24.22"}},
    {&MVB_DDU_IPRIM_String, false, {"27.25", "27.25", "27.25", "27.25", "27.25"}},
    {&MVB_DDU_Input_Power_String, false, {"14.21", "14.21", "14.22", "14.29", "14.27"}},
    {&MVB_DDU_Input_Power1_String, false, {"ON", "ON", "ON", "ON", "ON"}},
    {&MVB_DDU_Input_Power2_String, false, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_Primary_Over_Current_String, true, {"OFF", "OFF", "ON", "OFF", "ON"}},
    {&MVB_DDU_Filter_String, true, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_Earth_Fault_Power_String, true, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_BE_Actual_String, false, {"10", "50.5", "200", "0", "-200"}},
    {&MVB_DDU_BE_Demand_String, false, {"10", "50.5", "200", "0", "-200"}},
    {&MVB_DDU_FLG1_Node_String, false, {"504", "504", "505", "508", "511"}},
    {&MVB_DDU_FLG2_Node_String, false, {"502", "502", "503", "504", "512"}},
    {&MVB_DDU_SLG1_Node_String, false, {"604", "604", "605", "609", "614"}},
    {&MVB_DDU_SLG2_Node_String, false, {"602", "602", "603", "610", "612"}},
    {&MVB_DDU_ALG1_Node_String, false, {"A0A0", "A0A0", "A0A0", "A0A0", "A0A0"}},
    {&MVB_DDU_ALG2_Node_String, false, {"B0B0", "B0B0", "B0B0", "B0B0", "B0B0"}},
    {&MVB_DDU_SLV_Node_String, false, {"234", "453", "????", "322", "????"}},
    {&MVB_DDU_PreChrage_Contactor1_String, false, {"ON", "ON", "ON", "ON", "ON"}},
    {&MVB_DDU_PreChrage_Contactor2_String, false, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_Input_Contactor1_String, false, {"ON", "ON", "ON", "ON", "ON"}},
    {&MVB_DDU_Input_Contactor2_String, false, {"OFF", "OFF", "OFF", "OFF", "OFF"}},
    {&MVB_DDU_Inching_Set_Speed_String, false, {"0.7", nullptr, nullptr, nullptr, nullptr}},
};

// Translated words come from the store's word table: the bus thread never calls the
// translator while the GUI thread may be installing a catalogue.
QString setText(const char *text, bool translated)
{
    // Only these three words are mapped. A translated entry with any other text falls through to
    // the Latin-1 conversion below.
    static const struct {
        const char *text;
        StoreWord word;
    } kWords[] = {{"ON", StoreWord::On}, {"OFF", StoreWord::Off}, {"DOWN", StoreWord::Down}};
    if (translated) {
        for (const auto &w : kWords) {
            if (std::strcmp(w.text, text) == 0)
                return storeWord(w.word);
        }
    }
    return QString::fromLatin1(text);
}

// Store lock held.
void writeSet(int set)
{
    // Each group writes the store items its table names. Nothing is read back, so a set's values
    // do not depend on the set before it.
    for (const IntItem &i : kIntItems) {
        if (i.value[set] != kKeep)
            *i.item = i.value[set];
    }
    for (const DoubleItem &d : kDoubleItems)
        *d.item = d.value[set];
    // Copies count ints from this set's row into the store array.
    for (const ArrayItem &a : kArrayItems)
        std::copy(a.value[set], a.value[set] + a.count, a.item);
    for (const TextItem &t : kTextItems) {
        if (const char *text = t.value[set])
            *t.item = setText(text, t.translated);
    }
}

} // namespace

void DemonstrationData::step()
{
    {
        // The saved copy is taken under the same lock as the first write, so it holds the live
        // states from just before the demonstration overwrote them.
        StoreLock lock;
        if (!m_active) {
            std::copy(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System), m_savedSubSystem);
            m_active = true;
        }
        writeSet(DDU_Simulation_Step);
    }
    // The counter is advanced after the lock is released; it is a member of this object, not part
    // of the store. For example, after set 4 is written the counter becomes (4 + 1) % 5 = 0.
    DDU_Simulation_Step = (DDU_Simulation_Step + 1) % kSets;
}

bool DemonstrationData::leave()
{
    // The step counter is not reset, so the next demonstration period continues with the set after
    // the last one written.
    if (!m_active)
        return false;
    StoreLock lock;
    // Only the sub-system array is restored. The other demonstration values stay in the store
    // until the live derivation writes over them.
    std::copy(std::begin(m_savedSubSystem), std::end(m_savedSubSystem), MVB_DDU_LOCO_SUB_System);
    m_active = false;
    return true;
}
