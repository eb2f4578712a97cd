// The driver with no serial interface unit behind its device path.

#include "mvb_test_support.h"

#include "mvb_startup.h"
#include "mvbapl.h"
#include "mvbc.h"

#include <QTemporaryDir>

class MvbMissingDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void bringUpFails();
    void everyAccessFails();

private:
    QTemporaryDir m_dir;
};

void MvbMissingDeviceTest::bringUpFails()
{
    QVERIFY(m_dir.isValid());
    qputenv("DDU_SIU_DEVICE", m_dir.filePath("ttyMissing").toLocal8Bit());
    DebugLines lines;
    QCOMPARE(mvb_bringUp(), -1);
    // The system's reason goes to standard error through perror; no controller set-up
    // is tried on a line that does not exist.
    QCOMPARE(lines.lines(), QStringList({"*********************************", "SIU:Initializing UART...",
                                         "SIU:Open Port failed!"}));
    QCOMPARE(si_fileHandler, INTEGER32(-1));
    QCOMPARE(MVB_HW_Enable.load(), -1);
}

void MvbMissingDeviceTest::everyAccessFails()
{
    siu_ReadByteFailure = 0;
    QCOMPARE(siu_WriteCommand(0xFF80, 0x0700), INTEGER8(-1));
    QCOMPARE(siu_ReadCommand(0xFF80), UNSIGNED16(0xFFFF));
    QCOMPARE(int(siu_ReadByteFailure), 1);
    QCOMPARE(siu_nopCommand(), INTEGER8(-1));
    QCOMPARE(mvb_setInternalReg(TM_SCR, 0x0003), INTEGER8(-1));
    QCOMPARE(mvb_activate(), INTEGER8(-1));

    UNSIGNED16 words[16] = {};
    UNSIGNED16 age = 0;
    readProcessData(3100, 4, words, &age);
    QCOMPARE(age, UNSIGNED16(65535));
    QCOMPARE(lp_port_Index, UNSIGNED16(0));
}

QTEST_GUILESS_MAIN(MvbMissingDeviceTest)
#include "mvb_missing_device_test.moc"
