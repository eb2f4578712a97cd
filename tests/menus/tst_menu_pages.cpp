/*
 * Tests the menu's data pages, each described by one entry of menuPages. The entry gives its group
 * box, table, menu id, size, row captions and value or fixed-text cells. Each test gets a new
 * window from init, which cleanup deletes. Most tests open a page through its slot, either by name
 * with QMetaObject::invokeMethod or by a direct call. They write store strings with storeString
 * and call guiupdate_fun to stand for a display tick. They then check the table's shape, spans,
 * texts, alignment, colours and fonts, in English or with DDU_Language_Select set to 1 for Hindi.
 */
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "menu_ids.h"
#include "menu_pages.h"
#include "mvbvar_ext.h"
#include "screen_id.h"

#include <QLabel>
#include <QSet>
#include <QTableWidget>

// Lets a data row carry a pointer to the store string it writes, so valueFollowsTheStore can fetch
// it with QFETCH and write through it.
Q_DECLARE_METATYPE(QString *)

class MenuPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageTablesFitTheirTables();
    void entryOpensItsPage_data();
    void entryOpensItsPage();
    void secondOpeningKeepsTheLayout();
    void contactorNamesAreFixedAndCentred();
    void valueFollowsTheStore_data();
    void valueFollowsTheStore();
    void onlyTheVisiblePageIsRefreshed();
    void hindiMovesTitleAndFonts_data();
    void hindiMovesTitleAndFonts();
    void unitsStayAfterTheCaption();

private:
    // Finds a table by object name on the current window, for tests that call the page slots
    // directly rather than by name.
    QTableWidget *table(const char *name) const { return formWidget<QTableWidget>(m_window, name); }
    // Owned by the test: created in init, deleted and cleared in cleanup, so each test function
    // starts with a new window.
    MainWindow *m_window = nullptr;
};

void MenuPagesTest::init()
{
    m_window = newMenuWindow();
}

void MenuPagesTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // hindiMovesTitleAndFonts sets this global to 1, and deleting the window does not reset it, so
    // later tests would otherwise build their pages in Hindi.
    DDU_Language_Select = 0;
}

// Every cell of a page is named once: by a caption, a value or a fixed text, with spans
// inside the table; the widgets named are the form's.
void MenuPagesTest::pageTablesFitTheirTables()
{
    // Collects each page's menu id so that a repeated id fails at once, and so that the final
    // count proves there are nine distinct pages.
    QSet<int> menuIds;
    for (const MenuPage &page : menuPages) {
        // The result is discarded; the lookup itself is the check that the group box and table
        // named by the entry exist on the form.
        formWidget(m_window, page.groupBox);
        formWidget<QTableWidget>(m_window, page.table);
        QVERIFY(!menuIds.contains(page.menuId));
        menuIds << page.menuId;
        QSet<QPair<int, int>> covered;
        // Marks every cell of the rectangle with rows row..lastRow and columns column..lastColumn,
        // failing if it leaves the page or hits a cell already marked. A failed check returns only
        // from the lambda, so the loops go on, but the test is already recorded as failed.
        auto cover = [&](int row, int lastRow, int column, int lastColumn) {
            QVERIFY2(row >= 0 && lastRow < page.rows && column >= 0 && lastColumn < page.columns,
                     page.table);
            for (int r = row; r <= lastRow; ++r) {
                for (int c = column; c <= lastColumn; ++c) {
                    QVERIFY2(!covered.contains({r, c}), qPrintable(QStringLiteral("%1 %2,%3")
                                                                       .arg(page.table).arg(r).arg(c)));
                    covered.insert({r, c});
                }
            }
        };
        // Captions always sit in column 0 and may span rows; on the 8-by-8 auxiliary converter
        // page the grouping contactors caption covers (6,0) and (7,0).
        for (const MenuCaption &caption : page.captions)
            cover(caption.row, caption.lastRow, 0, 0);
        for (const MenuCell &cell : page.cells) {
            // Exactly one of the two pointers must be set: a cell shows either a store value or a
            // fixed text, never both and never neither.
            QVERIFY((cell.value == nullptr) != (cell.text == nullptr));
            // Cells span columns within a single row, so the row is passed as both first and last
            // row.
            cover(cell.row, cell.row, cell.column, cell.lastColumn);
        }
        // Since no cell was marked twice, a count equal to rows times columns means no cell is
        // left uncovered; for the auxiliary converter page that is 8 × 8 = 64.
        QVERIFY2(covered.size() == page.rows * page.columns, page.table);
    }
    // Nine distinct ids, matching the nine rows of entryOpensItsPage_data.
    QCOMPARE(menuIds.size(), 9);
}

void MenuPagesTest::entryOpensItsPage_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("titleRect");
    // The shape is QSize(columns, rows), so QSize(2, 10) for the high-voltage page means 2 columns
    // and 10 rows. The title's x changes per page, from 340 for the longer titles to 440 for
    // PRESSURES, while y, width and height stay the same.
    QTest::addColumn<QSize>("shape");
    QTest::newRow("high voltage") << "on_hv_circ_clicked" << "Gmenu_hvcircuit" << "t_mhvcircuit"
        << int(hv_circ_enum) << "HIGH VOLTAGE CIRCUIT" << QRect(340, 53, 531, 61) << QSize(2, 10);
    QTest::newRow("traction converter") << "on_trac_conv_clicked" << "Gmenu_tracconv" << "t_mtracconv"
        << int(trac_conv_enum) << "TRACTION CONVERTER" << QRect(340, 53, 531, 61) << QSize(3, 9);
    QTest::newRow("auxiliary converter") << "on_aux_conv_clicked" << "Gmenu_auxconv" << "t_mauxconv"
        << int(aux_conv1_enum) << "AUXILIARY CONVERTER" << QRect(340, 53, 531, 61) << QSize(8, 8);
    QTest::newRow("traction motor") << "on_trac_moto_clicked" << "Gmenu_tracmoto" << "t_mtracmoto"
        << int(trac_moto_enum) << "TRACTION MOTOR" << QRect(380, 53, 531, 61) << QSize(7, 7);
    QTest::newRow("auxiliary system") << "on_aux_sys_clicked" << "Gmenu_auxsys" << "t_mauxsys"
        << int(aux_sys_enum) << "AUXILIARY SYSTEM" << QRect(370, 53, 531, 61) << QSize(7, 8);
    QTest::newRow("braking system") << "on_brak_sys_clicked" << "Gmenu_braksys" << "t_mbraksys"
        << int(brak_sys_enum) << "BRAKING SYSTEM" << QRect(390, 53, 531, 61) << QSize(3, 9);
    QTest::newRow("energy monitoring") << "on_ener_moni_clicked" << "Gmenu_enermoni" << "t_menermoni"
        << int(ener_moni_enum) << "ENERGY MONITORING" << QRect(340, 53, 531, 61) << QSize(2, 3);
    QTest::newRow("temperatures") << "on_temp_clicked" << "Gmenu_temp" << "t_mtemp"
        << int(temp_enum) << "TEMPERATURES" << QRect(400, 53, 531, 61) << QSize(3, 6);
    QTest::newRow("pressures") << "on_pressure_clicked" << "Gmenu_pressure" << "t_mpressure"
        << int(pressure_enum) << "PRESSURES" << QRect(440, 53, 531, 61) << QSize(3, 6);
}

void MenuPagesTest::entryOpensItsPage()
{
    QFETCH(QString, slot);
    QFETCH(QString, box);
    QFETCH(QString, table);
    QFETCH(int, screen);
    QFETCH(QString, title);
    QFETCH(QRect, titleRect);
    QFETCH(QSize, shape);
    // Opens the driver menu first, as the display does, so the later check that menu_screen has
    // been hidden tests something.
    m_window->on_menu_clicked();

    // invokeMethod returns false when no slot has that name, so this also checks the slot name in
    // the data row.
    QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));

    QCOMPARE(screen_id, screen);
    QVERIFY(formWidget(m_window, box)->isVisible());
    // Every page uses the same group box geometry; only the header's position differs between
    // pages.
    QCOMPARE(formWidget(m_window, box)->geometry(), QRect(175, 53, 674, 525));
    QVERIFY(!formWidget(m_window, "menu_screen")->isVisible());
    QCOMPARE(formWidget(m_window, "menuscreen_back")->geometry(), QRect(735, 63, 45, 45));
    QCOMPARE(formWidget(m_window, "menuscreen_home")->geometry(), QRect(795, 63, 45, 45));
    QVERIFY(formWidget(m_window, "menuscreen_back")->isVisible());
    QVERIFY(formWidget(m_window, "menuscreen_home")->isVisible());
    auto *header = formWidget<QLabel>(m_window, "menuscreen_header");
    QVERIFY(header->isVisible());
    QCOMPARE(header->text(), title);
    QCOMPARE(header->geometry(), titleRect);
    auto *t = formWidget<QTableWidget>(m_window, table);
    QCOMPARE(QSize(t->columnCount(), t->rowCount()), shape);
    QCOMPARE(t->selectionMode(), QAbstractItemView::NoSelection);
    // Captions start with a space as an indent and are only vertically centred, while the value
    // column is fully centred and drawn grey.
    QVERIFY(t->item(0, 0) && t->item(0, 0)->text().startsWith(QLatin1Char(' ')));
    QCOMPARE(t->item(0, 0)->textAlignment(), int(Qt::AlignVCenter));
    QCOMPARE(t->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(t->item(0, 1)->foreground().color(), QColor(QStringLiteral("#666666")));
}

void MenuPagesTest::secondOpeningKeepsTheLayout()
{
    // Building the page twice must not double its spans or change its row heights.
    for (int i = 0; i < 2; ++i)
        m_window->on_aux_conv_clicked();
    QTableWidget *t = table("t_mauxconv");
    QCOMPARE(t->rowCount(), 8);
    QCOMPARE(t->rowSpan(6, 0), 2);
    // A column span of 7 from column 1 reaches the last of the 8 columns.
    QCOMPARE(t->columnSpan(0, 1), 7);
    QCOMPARE(t->columnSpan(2, 3), 3);
    QCOMPARE(t->columnSpan(7, 5), 2);
    QCOMPARE(t->rowHeight(5), 55);
    QCOMPARE(t->rowHeight(6), 45);
    // A page that spans nothing after one that did keeps single cells.
    m_window->on_temp_clicked();
    m_window->on_aux_conv_clicked();
    // Cell (6,1) holds a contactor name and must stay a single cell after the spans are rebuilt.
    QCOMPARE(t->columnSpan(6, 1), 1);
}

void MenuPagesTest::contactorNamesAreFixedAndCentred()
{
    m_window->on_aux_conv_clicked();
    QTableWidget *t = table("t_mauxconv");
    // The fixed names are in row 6, above their values in row 7; valueFollowsTheStore_data reads
    // the last contactor at column 7, row 7.
    const QList<QPair<int, QString>> names = {{1, "52/1"}, {2, "52/2"}, {4, "52/3"}, {5, "52/4"}, {7, "52/5"}};
    for (const auto &[column, name] : names) {
        QCOMPARE(t->item(6, column)->text(), name);
        QCOMPARE(t->item(6, column)->textAlignment(), int(Qt::AlignCenter));
    }
    QCOMPARE(t->item(6, 0)->text(), QStringLiteral(" GROUPING CONTACTORS"));
}

void MenuPagesTest::valueFollowsTheStore_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString *>("source");
    QTest::addColumn<QString>("value");
    // x is the column and y the row, so QPoint(1, 9) is column 1 of the last row of the 10-row
    // high-voltage page.
    QTest::addColumn<QPoint>("cell"); // column, row
    QTest::addColumn<QString>("shown");
    QTest::newRow("pantograph") << "on_hv_circ_clicked" << "t_mhvcircuit" << &MVB_DDU_Panto_String
                                << "UP" << QPoint(1, 0) << "UP";
    QTest::newRow("stale earth fault") << "on_hv_circ_clicked" << "t_mhvcircuit"
        << &MVB_DDU_Earth_Fault_Power_String << "????" << QPoint(1, 9) << "????";
    QTest::newRow("second converter's ALG node") << "on_trac_conv_clicked" << "t_mtracconv"
        << &MVB_DDU_ALG2_Node_String << "1A" << QPoint(2, 2) << "1A";
    QTest::newRow("third auxiliary converter's frequency") << "on_aux_conv_clicked" << "t_mauxconv"
        << &MVB_DDU_BUR3_Output_Frequency_String << "50.00" << QPoint(6, 5) << "50.00";
    QTest::newRow("last grouping contactor") << "on_aux_conv_clicked" << "t_mauxconv"
        << &MVB_DDU_Group_Contact_545_String << "ON" << QPoint(7, 7) << "ON";
    QTest::newRow("sixth motor's temperature") << "on_trac_moto_clicked" << "t_mtracmoto"
        << &MVB_DDU_TM_Temperature6_INT_String << "87" << QPoint(6, 6) << "87";
    QTest::newRow("wheel slip across the motors") << "on_trac_moto_clicked" << "t_mtracmoto"
        << &MVB_DDU_Wheel_Slip_String << "YES" << QPoint(1, 4) << "YES";
    QTest::newRow("third converter's status") << "on_aux_sys_clicked" << "t_mauxsys"
        << &MVB_DDU_BUR3_Status_String << "OFF" << QPoint(5, 1) << "OFF";
    QTest::newRow("second compressor") << "on_brak_sys_clicked" << "t_mbraksys"
        << &MVB_DDU_Compressor2_String << "ON" << QPoint(2, 8) << "ON";
    QTest::newRow("consumed energy") << "on_ener_moni_clicked" << "t_menermoni"
        << &MVB_DDU_Energy_Consumed_String << "000 012 345" << QPoint(1, 0) << "000 012 345 Kwh";
    QTest::newRow("stale regenerated energy") << "on_ener_moni_clicked" << "t_menermoni"
        << &MVB_DDU_Energy_Regenerated_String << "????" << QPoint(1, 1) << "????";
    QTest::newRow("ratio without unit") << "on_ener_moni_clicked" << "t_menermoni"
        << &MVB_DDU_Energy_Ratio_String << "12.50" << QPoint(1, 2) << "12.50";
    QTest::newRow("fourth motor beside the first") << "on_temp_clicked" << "t_mtemp"
        << &MVB_DDU_TM_Temperature4_String << "61.25" << QPoint(2, 2) << "61.25";
    QTest::newRow("brake pipe") << "on_pressure_clicked" << "t_mpressure"
        << &MVB_DDU_BP_Pressure_String << "5.0" << QPoint(1, 3) << "5.0";
}

// The page opens with the store's value and shows each new value at the next tick.
void MenuPagesTest::valueFollowsTheStore()
{
    QFETCH(QString, slot);
    QFETCH(QString, table);
    QFETCH(QString *, source);
    QFETCH(QString, value);
    QFETCH(QPoint, cell);
    QFETCH(QString, shown);
    // The value is stored before the page opens, so the page must show it at once without waiting
    // for a tick.
    storeString(source, value);
    QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
    auto *t = formWidget<QTableWidget>(m_window, table);
    QCOMPARE(t->item(cell.y(), cell.x())->text(), shown);

    storeString(source, QStringLiteral("7"));
    // A change in the store alone does not change the table; the text only updates on
    // guiupdate_fun.
    QCOMPARE(t->item(cell.y(), cell.x())->text(), shown);
    m_window->guiupdate_fun();
    // Only the start is checked, because a unit may follow, as in "7 Kwh" on the energy page.
    QVERIFY(t->item(cell.y(), cell.x())->text().startsWith(QLatin1Char('7')));
    QCOMPARE(t->item(cell.y(), cell.x())->textAlignment(), int(Qt::AlignCenter));
    // Clears the store string so the next data row starts without this value.
    storeString(source, QString());
}

void MenuPagesTest::onlyTheVisiblePageIsRefreshed()
{
    // Compressor1 appears on both the auxiliary system page, at (2,1), and the braking system
    // page, at (8,1); both pages show ON when opened.
    storeString(&MVB_DDU_Compressor1_String, QStringLiteral("ON"));
    m_window->on_aux_sys_clicked();
    m_window->on_brak_sys_clicked();
    storeString(&MVB_DDU_Compressor1_String, QStringLiteral("OFF"));
    m_window->guiupdate_fun();
    QCOMPARE(table("t_mbraksys")->item(8, 1)->text(), QStringLiteral("OFF"));
    // The hidden auxiliary system page still shows the old ON after the tick, so only the braking
    // page was refreshed.
    QCOMPARE(table("t_mauxsys")->item(2, 1)->text(), QStringLiteral("ON"));
    storeString(&MVB_DDU_Compressor1_String, QString());
}

void MenuPagesTest::hindiMovesTitleAndFonts_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QPoint>("title");
    QTest::addColumn<QString>("valueFont");
    QTest::addColumn<int>("valueSize");
    QTest::newRow("traction converter") << "on_trac_conv_clicked" << "t_mtracconv" << QPoint(420, 55)
                                        << "DejaVu Sans" << 20;
    // The title's x moves from 340 to 420 and from 440 to 490 compared with English. Values on the
    // pressures page use the caption font, while on the traction converter page they use DejaVu
    // Sans 20.
    QTest::newRow("pressures") << "on_pressure_clicked" << "t_mpressure" << QPoint(490, 55)
                               << "Lohit-Devanagari" << 23;
}

void MenuPagesTest::hindiMovesTitleAndFonts()
{
    QFETCH(QString, slot);
    QFETCH(QString, table);
    QFETCH(QPoint, title);
    QFETCH(QString, valueFont);
    QFETCH(int, valueSize);
    // Set before the page opens so that the page is built in Hindi; cleanup sets it back to 0.
    DDU_Language_Select = 1;
    QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
    QCOMPARE(formWidget(m_window, "menuscreen_header")->pos(), title);
    auto *t = formWidget<QTableWidget>(m_window, table);
    QCOMPARE(t->item(0, 0)->font().family(), QStringLiteral("Lohit-Devanagari"));
    QCOMPARE(t->item(0, 0)->font().pointSize(), 23);
    // Value fonts are checked only after a tick, while caption fonts are already set when the page
    // opens.
    m_window->guiupdate_fun();
    QCOMPARE(t->item(0, 1)->font().family(), valueFont);
    QCOMPARE(t->item(0, 1)->font().pointSize(), valueSize);
    QVERIFY(!t->item(0, 1)->font().bold() && !t->item(0, 1)->font().italic());
}

void MenuPagesTest::unitsStayAfterTheCaption()
{
    m_window->on_temp_clicked();
    // Units are part of the caption text in column 0, after the name, rather than part of the
    // value.
    QCOMPARE(table("t_mtemp")->item(0, 0)->text(), QStringLiteral(" TFP OIL 1,2 \u00B0C"));
    QCOMPARE(table("t_mtemp")->item(5, 0)->text(), QStringLiteral(" INPUT POWER 1,2 kW"));
    m_window->on_pressure_clicked();
    QCOMPARE(table("t_mpressure")->item(3, 0)->text(), QStringLiteral(" BP PRESSURE kg/cm2"));
}

DDU_TEST_MAIN(MenuPagesTest)
#include "tst_menu_pages.moc"
