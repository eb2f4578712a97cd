/*
 * Drives the driver menu by keypad keys, touches and direct slot calls, and reads focus from each
 * button's style sheet. Each key goes through pressKey, which sets one global flag and runs the
 * key handler once, so the ring position lives in globals: key_press_count counts 0 to 11 over the
 * menu entries and 12 to 16 over the header row, key_menu_no is 1 on the entries and 2 on the
 * header, and key_Menu_ID_old records the page last reached. newMenuWindow resets them for each
 * test. A window stays shown until cleanup deletes it.
 */
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "menu_ids.h"
#include "screen_id.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// The entries in ring order: an index is both the key_press_count that focuses the entry and the
// menu ID the page tests use, so index 9 is "pressure".
const char *const kEntries[] = {"sub_sys", "hv_circ", "trac_conv", "aux_conv", "trac_moto",
                                "aux_sys", "brak_sys", "ener_moni", "temp", "pressure",
                                "diagnosis", "lang"};

} // namespace

class DriverMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuOpensOnSubSystemStatus();
    void menuRing_data();
    void menuRing();
    void enterPressesTheFocusedEntry();
    void escapeOnAPageFocusesItsEntry_data();
    void escapeOnAPageFocusesItsEntry();
    void backWithoutKeysFocusesTheLastKeyedPage();
    void otherKeysOnAPageDoNothing();
    void homeAndMenuLeaveAPage_data();
    void homeAndMenuLeaveAPage();
    void touches_data();
    void touches();
    void languagePage_data();
    void languagePage();
    void subSystemStatusOpensTheGrid();
    void languageAndFuturePages_data();
    void languageAndFuturePages();

private:
    // Focus shows only in the style sheet, so every check of focus reads it by name.
    QString styleOf(const QString &name) const { return formWidget(m_window, name)->styleSheet(); }
    QStringList bordered() const;
    MainWindow *m_window = nullptr;
};

void DriverMenuTest::init()
{
    m_window = newMenuWindow();
}

void DriverMenuTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Buttons of the menu and the header that wear a focus border.
QStringList DriverMenuTest::bordered() const
{
    // Collects every bordered button, so a test expecting one name also proves that no other
    // button kept a border.
    QStringList names;
    for (const char *name : kEntries) {
        if (styleOf(name) == Key_submenu_border_Style)
            names << name;
    }
    for (const char *name : {"home", "menu", "process", "diagnostic_process", "maintenance"}) {
        const QString style = styleOf(name);
        // Both header border styles count; the select variant marks the header button of the page
        // shown.
        if (style == Key_menu_border_Style || style == key_menu_border_select_Style)
            names << name;
    }
    return names;
}

void DriverMenuTest::menuOpensOnSubSystemStatus()
{
    m_window->on_menu_clicked();
    QCOMPARE(screen_id, int(menu_enum));
    QVERIFY(formWidget(m_window, "menu_screen")->isVisible());
    QVERIFY(!formWidget(m_window, "dr_details")->isVisible());
    QVERIFY(!formWidget(m_window, "future")->isVisible());
    // The screen toggle stays disabled while the menu is open.
    QVERIFY(!formWidget(m_window, "screen_toggle")->isEnabled());
    QCOMPARE(formWidget<QAbstractButton>(m_window, "temp")->text(), QStringLiteral("TEMPERATURES"));
    QCOMPARE(formWidget<QAbstractButton>(m_window, "diagnosis")->text(),
             QStringLiteral("DIAGNOSIS RECORDS"));
    QCOMPARE(key_press_count, 0);
    QCOMPARE(key_menu_no, 1);
    // Opening the menu focuses only the first entry, at position 0 of ring 1.
    QCOMPARE(bordered(), QStringList{"sub_sys"});
    // The menu header button shows the plain select style, marking the page shown without a focus
    // border.
    QCOMPARE(styleOf("menu"), key_menu_select_Style);
    QCOMPARE(styleOf("lang"), Key_submenu_Style);
    QCOMPARE(styleOf("home"), Key_menu_Style);
}

void DriverMenuTest::menuRing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("menuStyle");
    const QString select = key_menu_select_Style;
    // Up from 0 wraps to 11, language, and Down from 11 wraps to 0. Esc from any entry jumps to
    // home at 12 rather than to a neighbouring entry, and Esc on the header row stays there. The
    // header ring wraps between home at 12 and maintenance at 16. Reaching menu at 13 gives it the
    // border-select style. The Menu key rebuilds the menu, putting focus back at 0.
    QTest::newRow("down") << "Down" << 1 << "hv_circ" << select;
    QTest::newRow("up from the first entry wraps to language") << "Up" << 11 << "lang" << select;
    QTest::newRow("down from language wraps to the first entry")
        << "Up Down" << 0 << "sub_sys" << select;
    QTest::newRow("escape goes to home") << "Down Down Esc" << 12 << "home" << select;
    QTest::newRow("escape again stays on home") << "Esc Esc" << 12 << "home" << select;
    QTest::newRow("up from home wraps to maintenance") << "Esc Up" << 16 << "maintenance" << select;
    QTest::newRow("down from maintenance wraps to home") << "Esc Up Down" << 12 << "home" << select;
    QTest::newRow("own header button") << "Esc Down" << 13 << "menu" << key_menu_border_select_Style;
    QTest::newRow("menu key rebuilds the menu") << "Esc Down Down Menu" << 0 << "sub_sys" << select;
}

void DriverMenuTest::menuRing()
{
    QFETCH(QString, keys);
    QFETCH(int, position);
    QFETCH(QString, focused);
    QFETCH(QString, menuStyle);
    m_window->on_menu_clicked();
    pressKeys(m_window, keys);
    QCOMPARE(key_press_count, position);
    // Positions below 12 lie in the entry ring, 1; the rest lie in the header ring, 2.
    QCOMPARE(key_menu_no, position < 12 ? 1 : 2);
    QCOMPARE(bordered(), QStringList{focused});
    QCOMPARE(styleOf("menu"), menuStyle);
    QVERIFY(formWidget(m_window, "menu_screen")->isVisible());
    // Moving focus by keys must never leave a button drawn down.
    QVERIFY(buttonsDown(m_window).isEmpty());
}

void DriverMenuTest::enterPressesTheFocusedEntry()
{
    m_window->on_menu_clicked();
    // From sub_sys at 0, Up goes to 11, language, then 10, diagnosis, then 9, pressure, which
    // Enter draws down.
    pressKeys(m_window, QStringLiteral("Up Up Up Enter"));
    QCOMPARE(buttonsDown(m_window), QStringList{"pressure"});
}

void DriverMenuTest::escapeOnAPageFocusesItsEntry_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("screen");
    // The menu ID is also the entry's index in kEntries, and screen is the screen the page sets;
    // the auxiliary converter opens on aux_conv1_enum.
    QTest::newRow("high voltage") << int(hv_circuit_enum) << "Gmenu_hvcircuit" << int(hv_circ_enum);
    QTest::newRow("traction converter") << int(traction_conv_enum) << "Gmenu_tracconv" << int(trac_conv_enum);
    QTest::newRow("auxiliary converter") << int(aux_conv_enum) << "Gmenu_auxconv" << int(aux_conv1_enum);
    QTest::newRow("traction motor") << int(traction_motor_enum) << "Gmenu_tracmoto" << int(trac_moto_enum);
    QTest::newRow("auxiliary system") << int(aux_system_enum) << "Gmenu_auxsys" << int(aux_sys_enum);
    QTest::newRow("braking system") << int(braking_system_enum) << "Gmenu_braksys" << int(brak_sys_enum);
    QTest::newRow("energy") << int(energy_monitoring_enum) << "Gmenu_enermoni" << int(ener_moni_enum);
    QTest::newRow("temperatures") << int(temperatures_enum) << "Gmenu_temp" << int(temp_enum);
    QTest::newRow("pressures") << int(pressures_enum) << "Gmenu_pressure" << int(pressure_enum);
}

// The entry is reached by keys and its click delivered at once, as Enter's animated
// click does a moment later.
void DriverMenuTest::escapeOnAPageFocusesItsEntry()
{
    QFETCH(int, menuId);
    QFETCH(QString, page);
    QFETCH(int, screen);
    m_window->on_menu_clicked();
    // Pressing Down menuId times brings key_press_count to the entry before its page is opened.
    for (int i = 0; i < menuId; ++i)
        pressKey(m_window, QStringLiteral("Down"));
    formWidget<QAbstractButton>(m_window, kEntries[menuId])->click();
    QVERIFY(formWidget(m_window, page)->isVisible());

    pressKey(m_window, QStringLiteral("Esc"));

    QVERIFY(!formWidget(m_window, page)->isVisible());
    QVERIFY(formWidget(m_window, "menu_screen")->isVisible());
    QCOMPARE(key_Menu_ID_old, menuId);
    // Esc returns focus to the entry the page came from, in ring 1, while screen_id still holds
    // the page's screen number.
    QCOMPARE(key_press_count, menuId);
    QCOMPARE(key_menu_no, 1);
    QCOMPARE(bordered(), QStringList{kEntries[menuId]});
    QCOMPARE(screen_id, screen);
}

// A page opened and left by touch alone: back focuses the page on which a key was last
// handled, the first entry if there was none.
void DriverMenuTest::backWithoutKeysFocusesTheLastKeyedPage()
{
    m_window->on_menu_clicked();
    // These pages are opened and left only through their slots, with no key handled, so back falls
    // to the first entry.
    m_window->on_hv_circ_clicked();
    m_window->on_menuscreen_back_clicked();
    QCOMPARE(bordered(), QStringList{"sub_sys"});

    m_window->on_temp_clicked();
    // Up on the temperatures page moves nothing, but it is the last key handled on a page.
    pressKey(m_window, QStringLiteral("Up"));
    m_window->on_menuscreen_back_clicked();
    m_window->on_pressure_clicked();
    m_window->on_menuscreen_back_clicked();
    // Pressure was opened and left without keys, so back focuses temperatures, the page where a
    // key was last handled.
    QCOMPARE(key_press_count, int(temperatures_enum));
    QCOMPARE(bordered(), QStringList{"temp"});
}

void DriverMenuTest::otherKeysOnAPageDoNothing()
{
    m_window->on_menu_clicked();
    m_window->on_brak_sys_clicked();
    // Down, Up and Enter on a page neither leave it nor press a button, and the page keeps its
    // menu ID.
    pressKeys(m_window, QStringLiteral("Down Up Enter"));
    QVERIFY(formWidget(m_window, "Gmenu_braksys")->isVisible());
    QVERIFY(buttonsDown(m_window).isEmpty());
    QCOMPARE(key_Menu_ID_old, int(braking_system_enum));
}

void DriverMenuTest::homeAndMenuLeaveAPage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("home") << "Home" << "home";
    QTest::newRow("menu") << "Menu" << "menu_screen";
}

void DriverMenuTest::homeAndMenuLeaveAPage()
{
    QFETCH(QString, key);
    QFETCH(QString, shown);
    m_window->on_menu_clicked();
    m_window->on_ener_moni_clicked();
    pressKey(m_window, key);
    QVERIFY(!formWidget(m_window, "Gmenu_enermoni")->isVisible());
    QVERIFY(!formWidget(m_window, "menuscreen_back")->isVisible());
    // Home must set the global home flag, and Menu must show the menu; either way the page and its
    // back button are hidden.
    if (shown == QLatin1String("home"))
        QCOMPARE(we_are_in_home, 1);
    else
        QVERIFY(formWidget(m_window, shown)->isVisible());
}

void DriverMenuTest::touches_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("pressed");
    // Touches are mapped to buttons by position: a point between entries presses nothing, and a
    // menu entry under an open page is not reached. Points on the page's back and home buttons
    // press those buttons.
    QTest::newRow("left entry") << "" << QPoint(300, 200) << QStringList{"hv_circ"};
    QTest::newRow("right entry") << "" << QPoint(600, 390) << QStringList{"pressure"};
    QTest::newRow("lower box") << "" << QPoint(600, 500) << QStringList{"lang"};
    QTest::newRow("between entries") << "" << QPoint(510, 200) << QStringList{};
    QTest::newRow("page back") << "on_temp_clicked" << QPoint(750, 80) << QStringList{"menuscreen_back"};
    QTest::newRow("page home") << "on_temp_clicked" << QPoint(810, 80) << QStringList{"menuscreen_home"};
    QTest::newRow("entry under a page") << "on_temp_clicked" << QPoint(300, 200) << QStringList{};
}

void DriverMenuTest::touches()
{
    QFETCH(QString, page);
    QFETCH(QPoint, at);
    QFETCH(QStringList, pressed);
    m_window->on_menu_clicked();
    if (!page.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(page)));
    m_window->Touch_Screen_Connect(at.x(), at.y());
    QCOMPARE(buttonsDown(m_window), pressed);
}

void DriverMenuTest::languagePage_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    // The two language buttons form a ring that starts on English and wraps both ways.
    QTest::newRow("opened") << "" << "eng_lang";
    QTest::newRow("down") << "Down" << "hin_lang";
    QTest::newRow("down wraps") << "Down Down" << "eng_lang";
    QTest::newRow("up wraps") << "Up" << "hin_lang";
}

void DriverMenuTest::languagePage()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    m_window->on_menu_clicked();
    m_window->on_lang_clicked();
    QCOMPARE(screen_id, int(lang_enum));
    QVERIFY(formWidget(m_window, "Gmenu_lang")->isVisible());
    pressKeys(m_window, keys);
    // The focused button wears the focus border and the other the plain style, so exactly one is
    // marked.
    QCOMPARE(formWidget(m_window, focused)->styleSheet(), Key_submenu30_border_Style);
    const QString other = focused == QLatin1String("eng_lang") ? "hin_lang" : "eng_lang";
    QCOMPARE(formWidget(m_window, other)->styleSheet(), Key_submenu30_Style);
    // The buttons lie where the touch map looks for them.
    m_window->Touch_Screen_Connect(500, 270);
    QCOMPARE(buttonsDown(m_window), QStringList{"eng_lang"});
    pressKey(m_window, QStringLiteral("Esc"));
    QVERIFY(formWidget(m_window, "menu_screen")->isVisible());
    // Esc returns to the menu with language focused, the entry this page was opened from.
    QCOMPARE(bordered(), QStringList{"lang"});
}

void DriverMenuTest::subSystemStatusOpensTheGrid()
{
    m_window->on_menu_clicked();
    formWidget<QAbstractButton>(m_window, "sub_sys")->click();
    QCOMPARE(screen_id, int(subsys_enum));
    // The grid page records the menu as its previous screen, and Esc focuses sub_sys again.
    QCOMPARE(screen_id_old, int(menu_enum));
    QVERIFY(formWidget(m_window, "Gmenu_subsys")->isVisible());
    pressKey(m_window, QStringLiteral("Esc"));
    QVERIFY(formWidget(m_window, "menu_screen")->isVisible());
    QCOMPARE(bordered(), QStringList{"sub_sys"});
}

void DriverMenuTest::languageAndFuturePages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("language");
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QRect>("notice");
    // Title and notice positions depend on the language; the language page shows no notice, so its
    // rect goes unchecked.
    QTest::newRow("language page in English") << "lang" << 0 << QRect(360, 53, 531, 61) << QRect();
    QTest::newRow("language page in Hindi") << "lang" << 1 << QRect(430, 55, 531, 61) << QRect();
    QTest::newRow("future page in English") << "future" << 0 << QRect(440, 53, 531, 61)
                                            << QRect(160, 250, 400, 30);
    QTest::newRow("future page in Hindi") << "future" << 1 << QRect(450, 55, 531, 61)
                                          << QRect(205, 250, 400, 40);
}

// The language page takes its screen number and first focus; the future page keeps the
// screen number and the focus of the menu it was opened from.
void DriverMenuTest::languageAndFuturePages()
{
    QFETCH(QString, page);
    QFETCH(int, language);
    QFETCH(QRect, title);
    QFETCH(QRect, notice);
    m_window->on_menu_clicked();
    // Two Downs put key_press_count at 2, so the future page leaving it at 2 shows it kept the
    // menu's focus, while the language page resets it to 0.
    pressKeys(m_window, QStringLiteral("Down Down"));
    DDU_Language_Select = language;
    const bool future = page == QLatin1String("future");
    if (future)
        m_window->on_future_clicked();
    else
        m_window->on_lang_clicked();
    QCOMPARE(formWidget(m_window, "menuscreen_header")->geometry(), title);
    QVERIFY(formWidget(m_window, "menuscreen_back")->isVisible());
    if (future) {
        QVERIFY(formWidget(m_window, "Gmenu_future")->isVisible());
        QCOMPARE(formWidget(m_window, "l_futnotimplement")->geometry(), notice);
        QCOMPARE(formWidget<QLabel>(m_window, "l_futnotimplement")->text(),
                 QStringLiteral("NOT IMPLEMENTED PRESENTLY"));
        QCOMPARE(screen_id, int(menu_enum));
        QCOMPARE(key_press_count, 2);
    } else {
        QCOMPARE(screen_id, int(lang_enum));
        QCOMPARE(key_press_count, 0);
        QCOMPARE(formWidget<QAbstractButton>(m_window, "hin_lang")->text(), QStringLiteral("HINDI"));
    }
    // The language is set back to English for later tests; newMenuWindow zeroes it too, which
    // covers a test that stopped at a failed check.
    DDU_Language_Select = 0;
}

DDU_TEST_MAIN(DriverMenuTest)
#include "tst_driver_menu.moc"
