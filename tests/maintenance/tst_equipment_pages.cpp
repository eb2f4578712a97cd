// The cab and maker pages: exclusive ticks, what Submit stores and writes to DDU.xml
// under the test's own data root, and the VCU captions.
#include "equipment_fixture.h"

#include "bus_shared.h"
#include "equipment_settings.h"

#include "ddu_test_main.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The DDU.xml inside the data root named by the DDU_HOME environment variable, in the master
// folder that initTestCase empties before the window exists.
QString settingsPath()
{
    return qEnvironmentVariable("DDU_HOME") + "/file/master/DDU.xml";
}

// The exact bytes a Submit must leave, compared byte for byte, so indentation and the missing
// final newline count. VCU, SR and BUR are always 3, DDU 3 and MVB 0; only the cab varies, e.g.
// savedSettings(2) holds <CAB>2</CAB>.
QByteArray savedSettings(int cab)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Table>\n    <Loco_Details>\n"
                      "        <VCU>3</VCU>\n        <SR>3</SR>\n        <BUR>3</BUR>\n"
                      "        <CAB>") + QByteArray::number(cab) + "</CAB>\n"
           "        <DDU>3</DDU>\n        <MVB>0</MVB>\n    </Loco_Details>\n</Table>";
}

// Maps a makerPages row's setting name onto its global. A name outside the four changes nothing.
void setSetting(const QString &name, int value)
{
    if (name == "VCU")
        Selected_VCU_Type = value;
    else if (name == "SR")
        Selected_SR_Type = value;
    else if (name == "BUR")
        Selected_BUR_Type = value;
    else if (name == "CAB")
        Selected_CAB_Type = value;
}

} // namespace

// Every test function shares one window, and the globals and DDU.xml carry over between functions,
// so each function sets the cab and any other globals it relies on before acting.
class EquipmentPagesTest : public QObject, public EquipmentFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { destroyWindow(); }
    void cabSubmitWritesTheSettings_data();
    void cabSubmitWritesTheSettings();
    void openingShowsOnlyTheCurrentCab();
    void ticksMoveButAreNeverRemoved();
    void cabOutsideItsRangeIsNeverSaved();
    void cabCancelReturnsToTheConfigurePage();
    void makerPages_data();
    void makerPages();
    void makerSubmitKeepsMaker3();
    void vcuCaptions_data();
    void vcuCaptions();
    void touchesTickTheCabBoxes();
    void lockedAccessOpensNothing();

private:
    QStringList ticked(const char *panel) const;
    QStringList shownBoxes(const char *panel) const;
};

void EquipmentPagesTest::initTestCase()
{
    // Emptied first so that no DDU.xml from an earlier run is read at start-up or compared later.
    freshFolder(qEnvironmentVariable("DDU_HOME") + "/file/master");
    createWindow();
}

void EquipmentPagesTest::init()
{
    // Each function starts on the configure page with the cab at 0, which
    // ticksMoveButAreNeverRemoved reads as cabcheck3. openConfigurePage enters the code only while
    // access is locked.
    openConfigurePage();
    Selected_CAB_Type = 0;
}

QStringList EquipmentPagesTest::ticked(const char *panel) const
{
    // Object names of the panel's checked boxes, sorted so that comparisons do not depend on child
    // order.
    QStringList names;
    for (const QCheckBox *box : widget(panel)->findChildren<QCheckBox *>()) {
        if (box->isChecked())
            names << box->objectName();
    }
    names.sort();
    return names;
}

QStringList EquipmentPagesTest::shownBoxes(const char *panel) const
{
    QStringList names;
    for (const QCheckBox *box : widget(panel)->findChildren<QCheckBox *>()) {
        if (box->isVisible())
            names << box->objectName();
    }
    names.sort();
    return names;
}

void EquipmentPagesTest::cabSubmitWritesTheSettings_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("cab");
    QTest::newRow("Cab1") << "cabcheck1" << 1;
    QTest::newRow("Cab2") << "cabcheck2" << 2;
    QTest::newRow("No Cab") << "cabcheck3" << 0;
}

void EquipmentPagesTest::cabSubmitWritesTheSettings()
{
    QFETCH(QString, box);
    QFETCH(int, cab);
    // The starting cab always differs from the row's cab: row Cab1 starts at 2, rows Cab2 and No
    // Cab start at 1. The stored value can therefore only come from the clicked tick.
    Selected_CAB_Type = cab == 1 ? 2 : 1;
    // A BUR of 5 must come back as 3 after Submit, since the save pins the makers.
    Selected_BUR_Type = 5;
    // The earlier file is longer than the new one, so a write that did not truncate would leave
    // its tail and fail the byte comparison.
    writeTestFile(settingsPath(), "<Table><!-- longer earlier file --><Other/></Table>\n\n\n\n\n\n\n\n");
    openWithSettingsCode("cab_button");
    QCOMPARE(screen_id, 27);
    QCOMPARE(shownBoxes("G_cab"), (QStringList{"cabcheck1", "cabcheck2", "cabcheck3"}));
    click(qPrintable(box));
    click("cab_ok");

    QCOMPARE(int(Selected_CAB_Type), cab);
    QCOMPARE(fileContents(settingsPath()), savedSettings(cab));
    QCOMPARE(Selected_BUR_Type, 3);
    QVERIFY(!widget("G_cab")->isVisible());
    QVERIFY(!widget("Gmaint_ddulogin")->isVisible());
    QCOMPARE(screen_id, 1);
    QCOMPARE(we_are_in_home, 1);
}

// Ticks left from a cancelled visit are not what Submit stores.
void EquipmentPagesTest::openingShowsOnlyTheCurrentCab()
{
    // A cancelled visit ticks cabcheck1 but must leave the cab at 2. The second opening ticks
    // again from Selected_CAB_Type, and Submit then stores 2.
    Selected_CAB_Type = 2;
    m_window->DDU_Maintenance_CABDDU();
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck2"});
    click("cabcheck1");
    click("cab_cancel");
    QCOMPARE(int(Selected_CAB_Type), 2);

    m_window->DDU_Maintenance_CABDDU();
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck2"});
    click("cab_ok");
    QCOMPARE(int(Selected_CAB_Type), 2);
    QCOMPARE(fileContents(settingsPath()), savedSettings(2));
}

void EquipmentPagesTest::ticksMoveButAreNeverRemoved()
{
    // The cab is 0 from init. Clicking the ticked box leaves it ticked, and clicking another moves
    // the single tick.
    m_window->DDU_Maintenance_CABDDU();
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck3"});
    click("cabcheck3");
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck3"});
    click("cabcheck1");
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck1"});
}

void EquipmentPagesTest::cabOutsideItsRangeIsNeverSaved()
{
    // Cab 5 matches no box, so nothing is ticked. Submit logs the declared debug line and leaves
    // both the global and the hand-made file as they were.
    const QByteArray handMade = "<Table><Loco_Details><CAB>5</CAB></Loco_Details></Table>";
    writeTestFile(settingsPath(), handMade);
    Selected_CAB_Type = 5;
    m_window->DDU_Maintenance_CABDDU();
    QCOMPARE(ticked("G_cab"), QStringList());
    QTest::ignoreMessage(QtDebugMsg, qPrintable("unable to write xml file " + settingsPath() + " : no such cab 5"));
    click("cab_ok");
    QCOMPARE(int(Selected_CAB_Type), 5);
    QCOMPARE(fileContents(settingsPath()), handMade);
}

void EquipmentPagesTest::cabCancelReturnsToTheConfigurePage()
{
    m_window->DDU_Maintenance_CABDDU();
    click("cab_cancel");
    QCOMPARE(screen_id, 25);
    QVERIFY(!widget("G_cab")->isVisible());
    QVERIFY(widget("Gmaint_ddulogin")->isVisible());
}

void EquipmentPagesTest::makerPages_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("tick");
    const QStringList none;
    QTest::newRow("VCU C-DAC") << "VCU" << 6 << QStringList{"vcucheck7"};
    QTest::newRow("VCU BHEL") << "VCU" << 2 << QStringList{"vcucheck4"};
    QTest::newRow("VCU hidden Company7") << "VCU" << 7 << QStringList{"vcucheck8"};
    QTest::newRow("SR PR, not Company6") << "SR" << 6 << QStringList{"srcheck12"};
    QTest::newRow("SR ZEL") << "SR" << 3 << QStringList{"srcheck3"};
    QTest::newRow("BUR PR") << "BUR" << 6 << QStringList{"burcheck12"};
    QTest::newRow("BUR outside every box") << "BUR" << 11 << none;
}

void EquipmentPagesTest::makerPages()
{
    QFETCH(QString, setting);
    QFETCH(int, value);
    QFETCH(QStringList, tick);
    // The visible boxes are 1 to 6 plus 7 for VCU, or plus 12 for SR and BUR. The list is sorted
    // as strings, e.g. srcheck1, srcheck12, srcheck2 … srcheck6, matching shownBoxes.
    const QString prefix = setting.toLower();
    const QByteArray panel = ("G_" + prefix).toLatin1();
    QStringList visible;
    for (int box : {1, 2, 3, 4, 5, 6, setting == "VCU" ? 7 : 12})
        visible << prefix + "check" + QString::number(box);
    visible.sort();
    // A tick of an earlier visit, on a box the page hides.
    widget<QCheckBox>(prefix + "check10")->setChecked(true);

    // The global is set before the page opens because the page ticks from it. The stale tick on
    // check10 must be gone: row "BUR outside every box", with 11, expects no tick at all.
    setSetting(setting, value);
    if (setting == "VCU")
        m_window->DDU_Maintenance_VCU();
    else if (setting == "SR")
        m_window->DDU_Maintenance_SR();
    else
        m_window->DDU_Maintenance_BUR();

    QCOMPARE(widget(panel)->geometry(), QRect(100, 139, 600, 350));
    QVERIFY(widget(panel)->isVisible());
    QCOMPARE(shownBoxes(panel.constData()), visible);
    QCOMPARE(ticked(panel.constData()), tick);
    click(qPrintable(prefix + "_cancel"));
    QVERIFY(!widget(panel)->isVisible());
}

// Every save pins the makers to 3, so BHEL chosen here never reaches the captions.
void EquipmentPagesTest::makerSubmitKeepsMaker3()
{
    // Cab 1 makes the expected file savedSettings(1). Ticking vcucheck4 still stores VCU 3, so the
    // caption stays FLG1, as vcuCaptions shows for maker 3.
    Selected_CAB_Type = 1;
    m_window->DDU_Maintenance_VCU();
    click("vcucheck4");
    click("vcu_ok");
    QCOMPARE(int(Selected_VCU_Type), 3);
    QCOMPARE(fileContents(settingsPath()), savedSettings(1));
    QCOMPARE(widget<QLabel>("nodeflg1")->text(), QString("FLG1"));
    QVERIFY(!widget("G_vcu")->isVisible());
}

void EquipmentPagesTest::vcuCaptions_data()
{
    QTest::addColumn<int>("maker");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Only maker 2 switches the captions to ICP; maker 3 and maker 0 both keep FLG.
    QTest::newRow("BHEL") << 2 << "ICP1" << "ICP2";
    QTest::newRow("ZEL") << 3 << "FLG1" << "FLG2";
    QTest::newRow("default") << 0 << "FLG1" << "FLG2";
}

void EquipmentPagesTest::vcuCaptions()
{
    QFETCH(int, maker);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Selected_VCU_Type = maker;
    m_window->VCU_labelchange();
    QCOMPARE(widget<QLabel>("nodeflg1")->text(), first);
    QCOMPARE(widget<QLabel>("nodeflg2")->text(), second);
}

void EquipmentPagesTest::touchesTickTheCabBoxes()
{
    // Touches arrive through Touch_Screen_Connect rather than button clicks. Starting from cab 1,
    // each touch moves the single tick just as a click would.
    Selected_CAB_Type = 1;
    m_window->DDU_Maintenance_CABDDU();
    m_window->Touch_Screen_Connect(400, 300);
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck2"});
    m_window->Touch_Screen_Connect(600, 300);
    QCOMPARE(ticked("G_cab"), QStringList{"cabcheck3"});
}

void EquipmentPagesTest::lockedAccessOpensNothing()
{
    // While access is locked, none of the three open calls may show its panel, and the screen
    // stays on the configure page that init opened.
    DDU_Maintenance_Password_lock = true;
    m_window->DDU_Maintenance_CABDDU();
    m_window->DDU_Maintenance_VCU();
    m_window->DDU_Maintenance_softupdate();
    // The lock is cleared before the checks, so a failing check cannot leave it set for later
    // functions.
    DDU_Maintenance_Password_lock = false;
    for (const char *panel : {"G_cab", "G_vcu", "G_softupdate"})
        QVERIFY2(!widget(panel)->isVisible(), panel);
    QCOMPARE(screen_id, 25);
}

DDU_TEST_MAIN(EquipmentPagesTest)
#include "tst_equipment_pages.moc"
