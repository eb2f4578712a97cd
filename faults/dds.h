#ifndef DDS_H
#define DDS_H

#include <QString>

// The built-in catalogue of diagnostic event texts: one table per processor of the
// locomotive's control system, looked up by device id and 8-bit message code. The texts
// are fixed English and shown exactly as stored, entity references included. Pure
// functions: safe from any thread.
class dds
{
public:
    dds() {}

    QString Get_dds(int Deviceid, int faultno_tmp);

    QString Get_flg1(int faultno_tmp);
    QString Get_flg2(int faultno_tmp);
    QString Get_slg1(int faultno_tmp);
    QString Get_slg2(int faultno_tmp);
    QString Get_bur1(int faultno_tmp);
    QString Get_bur2(int faultno_tmp);
    QString Get_bur3(int faultno_tmp);
    QString Get_stb1(int faultno_tmp);
    QString Get_stb2(int faultno_tmp);
    QString Get_hbb1(int faultno_tmp);
    QString Get_hbb2(int faultno_tmp);
};

// One text of a processor's table.
struct DdsText {
    int code;
    const char *text;
};

// A processor's table, sorted by code.
struct DdsTable {
    const char *processor;
    const DdsText *texts;
    int count;
};

// The tables in device id order (0 FLG1 ... 10 HBB2).
constexpr int kDdsTableCount = 11;
extern const DdsTable kDdsTables[kDdsTableCount];

#endif // DDS_H
