/*
 * Keyboard navigation for the maintenance pages, the pop-ups of the process-variable browser and
 * the signal-set display. Each navigate method finds what is shown through the tables of
 * input_tables.h, sets key_min and key_max for the current ring, lets moveFocusInRing step
 * key_press_count, repaints the plain styles and then the focused button, and presses that button
 * on Enter. The shown* lookups are also the tests runNavigationBlock uses to pick which block
 * takes the keys.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "input_globals.h"
#include "input_tables.h"
#include "mainwindow_globals.h"

#include <QAbstractButton>

// Returns the first ring, in table order, whose page box is visible, or null when none is.
const MaintenanceRing *MainWindow::shownMaintenanceRing() const
{
    for (int i = 0; i < maintenanceRings.count; ++i) {
        const MaintenanceRing &ring = maintenanceRings.rings[i];
        if (formWidget(ring.page)->isVisible())
            return &ring;
    }
    return nullptr;
}

// GUI thread. Three rings: the page's buttons, the side menu from the page's own entry,
// the header; ESC steps out one ring at a time. The own entry and "System" stay drawn
// selected, and so does MAINTENANCE.
void MainWindow::navigateMaintenancePage()
{
    const MaintenanceRing *ring = shownMaintenanceRing();
    if (!ring)
        return;
    // Positions run page buttons from 0, side menu from sideFirst, header after it; with sideFirst
    // 10 and seven side entries, headerFirst is 17, and five header buttons make last 21.
    const int headerFirst = ring->sideFirst + maintenanceSideMenu.count;
    const int last = headerFirst + maintenanceHeaderRing.count - 1;
    bool ringChanged = false;
    // ESC steps out one ring per press: from ring 2 to the header, from ring 1 to the side menu;
    // in ring 3 it changes nothing.
    if (Keyboard_ESC_Pressed && key_menu_no == 2) {
        key_menu_no = 3;
        key_press_count = headerFirst;
        ringChanged = true;
    } else if (Keyboard_ESC_Pressed && key_menu_no == 1) {
        key_menu_no = 2;
        key_press_count = ring->sideFirst;
        ringChanged = true;
    }
    // A count of 0, as left by Keyboard_Key_Global_Reset, means ring 1; the guard keeps a ring
    // just entered by ESC.
    if (!ringChanged && key_press_count == 0)
        key_menu_no = 1;
    switch (key_menu_no) {
    case 1: key_min = 0; key_max = ring->buttonCount - 1; break;
    case 2: key_min = ring->sideFirst; key_max = headerFirst - 1; break;
    default: key_min = headerFirst; key_max = last; break;
    }
    moveFocusInRing();

    // Plain styles go first and the selected path after them, so the later style sheets win.
    maintenance_color_reset();
    for (const StyleResetTable *reset : ring->pageResets) {
        if (reset)
            restyle(*reset);
    }
    Main_Menu_Button_Color_Reset();
    ui->maintenance->setStyleSheet(key_menu_select_Style);
    QAbstractButton *own = formButton(ring->ownEntry);
    if (own)
        own->setStyleSheet(Key_submenu_select_Style);
    ui->system->setStyleSheet(Key_submenu_select_Style);

    QAbstractButton *focused = nullptr;
    const QString *style = nullptr;
    if (key_press_count >= 0 && key_press_count < ring->buttonCount) {
        const RingButton &button = ring->buttons[key_press_count];
        focused = formButton(button.name);
        // A tab button shows the selected-tab border only when it is the tab key_press_select_key
        // has chosen.
        if (button.tab == 0)
            style = button.focusStyle;
        else
            style = key_press_select_key == button.tab ? &Key_menutab_select_border_Style
                                                       : &Key_menutab_border_Style;
    } else if (key_press_count >= ring->sideFirst && key_press_count < headerFirst) {
        // ownIndex ends at the menu's count when ownEntry is not in it.
        int ownIndex = 0;
        while (ownIndex < maintenanceSideMenu.count
               && qstrcmp(maintenanceSideMenu[ownIndex], ring->ownEntry) != 0)
            ++ownIndex;
        // The ring starts at the page's own entry and wraps: with ownIndex 2 of seven entries,
        // position sideFirst + 6 gives index (2 + 6) % 7 = 1.
        const int index = (ownIndex + key_press_count - ring->sideFirst) % maintenanceSideMenu.count;
        focused = formButton(maintenanceSideMenu[index]);
        style = focused == own || focused == ui->system ? &Key_submenu_select_border_Style
                                                        : &Key_submenu_border_Style;
    } else if (key_press_count >= headerFirst && key_press_count <= last) {
        focused = formButton(maintenanceHeaderRing[key_press_count - headerFirst]);
        style = focused == ui->maintenance ? &key_menu_border_select_Style : &Key_menu_border_Style;
    }
    // No widget or a position outside all three rings: nothing is drawn focused and Enter is
    // ignored.
    if (!focused)
        return;
    focused->setStyleSheet(*style);
    if (Keyboard_Enter_Pressed)
        pressButton(focused);
}

const PopupRing *MainWindow::shownBrowserPopup() const
{
    for (int i = 0; i < browserPopupRings.count; ++i) {
        const PopupRing &ring = browserPopupRings.rings[i];
        if (formWidget(ring.box)->isVisible())
            return &ring;
    }
    return nullptr;
}

// GUI thread. A pop-up of the process-variable browser: one ring; ESC closes the pop-up
// through its cancel slot, which hands the keys back to the screen below.
void MainWindow::navigateBrowserPopup()
{
    const PopupRing *ring = shownBrowserPopup();
    if (!ring)
        return;
    // ESC is handled before any focus move, because the cancel slot closes the pop-up.
    if (Keyboard_ESC_Pressed) {
        callScreenSlot(ring->escapeSlot);
        return;
    }
    key_min = 0;
    key_max = ring->buttons.count - 1;
    moveFocusInRing();
    for (int i = 0; i < ring->buttons.count; ++i) {
        if (QWidget *button = formWidget(ring->buttons[i]))
            button->setStyleSheet(i == key_press_count ? Key_submenu_border_Style : Key_submenu_Style);
    }
    // The range check keeps a count left outside the ring from indexing past the buttons.
    if (Keyboard_Enter_Pressed && key_press_count >= key_min && key_press_count <= key_max)
        pressButton(formButton(ring->buttons[key_press_count]));
}

// GUI thread. The live display of a signal set: "<<" is its only button; ESC and Enter
// both close it.
void MainWindow::navigateSignalSetDisplay()
{
    // Each tick redraws the selection path to this display and draws the "<<" button focused.
    ui->maintenance->setStyleSheet(key_menu_select_Style);
    ui->mvbvariables->setStyleSheet(Key_submenu_select_Style);
    ui->system->setStyleSheet(Key_submenu_select_Style);
    ui->back->setStyleSheet(Key_submenu_border_Style);
    if (Keyboard_ESC_Pressed || Keyboard_Enter_Pressed)
        callScreenSlot("on_back_clicked");
}
