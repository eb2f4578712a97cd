#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "input_globals.h"
#include "language.h"
#include "mainwindow_globals.h"
#include "menu_ids.h"
#include "menu_pages.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>

namespace {

constexpr int kMenuRing2First = kDriverMenuEntries;
constexpr int kMenuRing2Last = int(std::size(driverMenuRing)) - 1;
constexpr int kLanguageRingLast = 1;
const char *const kLanguageButtons[] = {"eng_lang", "hin_lang"};

// Back and home of the page frame, in window coordinates.
const QRect kFrameBack(735, 63, 45, 45);
const QRect kFrameHome(795, 63, 45, 45);
// The language page fills the menu's rectangle; its buttons lie in the touch map's
// rectangles (window 305..705 x 223..323 and 353..453).
const QRect kLanguagePage(175, 53, 674, 525);
const QRect kLanguageTitle(360, 53, 531, 61);
const QRect kLanguageTitleHindi(430, 55, 531, 61);
const QString kLanguageButtonStyle =
    QStringLiteral("background-color: rgb(41, 36, 36);font: 30pt Ubuntu;color: rgb(100, 100, 100);");
const QRect kEnglishButton(130, 170, 400, 100);
const QRect kHindiButton(130, 300, 400, 100);

} // namespace

// GUI thread: the top-bar button and the Menu key.
void MainWindow::on_menu_clicked()
{
    screen_id = menu_enum;
    menu_enter();
}

void MainWindow::menu_enter()
{
    grpbox_setvisible();
    ui->menu_screen->show();
    ui->menu_screen->raise();
    for (int i = 0; i < int(std::size(driverMenuEntryButtons)); ++i) {
        if (QAbstractButton *entry = formButton(driverMenuEntryButtons[i]))
            entry->setText(tr(driverMenuEntryCaptions[i]));
    }
    ui->dr_details->hide();
    ui->future->hide();
    toggle_disable();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// The frame every page opened from the menu wears: its caller sets the title's text and
// rectangle and shows its own box.
void MainWindow::menu_backhome()
{
    grpbox_setvisible();
    ui->menuscreen_header->show();
    ui->menuscreen_header->raise();
    ui->menuscreen_back->show();
    ui->menuscreen_back->setGeometry(kFrameBack);
    ui->menuscreen_back->raise();
    ui->menuscreen_home->show();
    ui->menuscreen_home->setGeometry(kFrameHome);
    ui->menuscreen_home->raise();
}

// The title of a page opened from the menu, in `rect`, in the language's look. A title
// that would run into the back arrow is drawn smaller: the arrow stays whole and free.
void setMenuTitle(Ui_MainWindow *ui, const QString &text, const QRect &rect)
{
    constexpr int kGapBeforeArrow = 10;
    constexpr int kSmallestPoints = 16;
    QLabel *title = ui->menuscreen_header;
    const QString style = menuTitleStyle(DDU_Language_Select == 0);
    title->setStyleSheet(style);
    title->ensurePolished();
    title->setText(text);
    title->setGeometry(rect);
    const int room = ui->menuscreen_back->x() - kGapBeforeArrow - rect.x() - title->contentsMargins().left();
    QFont font = title->font();
    const int size = font.pointSize();
    while (font.pointSize() > kSmallestPoints && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    if (font.pointSize() != size)
        title->setStyleSheet(style + QStringLiteral("font-size: %1pt;").arg(font.pointSize()));
}

// Back to the menu with the focus on the entry of the page left; screen_id keeps the
// page's number until another screen opens.
void MainWindow::on_menuscreen_back_clicked()
{
    grpbox_setvisible();
    ui->menu_screen->show();
    ui->menu_screen->raise();
    Keyboard_Key_Global_Reset();
    key_press_count = key_Menu_ID_old;
    Key_Pressed_Function();
}

void MainWindow::on_menuscreen_home_clicked()
{
    grpbox_setvisible();
    on_home_clicked();
}

void MainWindow::on_menu_home_clicked()
{
    grpbox_setvisible();
    on_home_clicked();
}

// Keys on the menu: ring 1 the twelve entries, ring 2 the header buttons.
void MainWindow::navigateDriverMenu()
{
    if (Keyboard_ESC_Pressed) {
        key_menu_no = 2;
        key_press_count = kMenuRing2First;
    } else if (key_press_count == 0) {
        key_menu_no = 1;
    }
    key_min = key_menu_no == 2 ? kMenuRing2First : 0;
    key_max = key_menu_no == 2 ? kMenuRing2Last : kMenuRing2First - 1;
    moveFocusInRing();
    Main_Menu_Button_Color_Reset();
    Menu_DDU_Button_Color_Reset();
    ui->menu->setStyleSheet(key_menu_select_Style);
    if (key_press_count < 0 || key_press_count > kMenuRing2Last)
        return;
    QAbstractButton *button = formButton(driverMenuRing[key_press_count]);
    if (!button)
        return;
    if (key_press_count == kDriverMenuOwnHeaderPosition)
        button->setStyleSheet(key_menu_border_select_Style);
    else if (key_press_count < kMenuRing2First)
        button->setStyleSheet(Key_submenu_border_Style);
    else
        button->setStyleSheet(Key_menu_border_Style);
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

int MainWindow::shownMenuPage(bool dataPages) const
{
    for (const MenuPageBox &page : dataPages ? menuDataPageBoxes : menuOtherPageBoxes) {
        if (formWidget(page.groupBox)->isVisible())
            return page.menuId;
    }
    return -1;
}

// Pages without buttons of their own: remember the page, ESC goes back to its entry.
void MainWindow::navigateMenuDataPage()
{
    key_Menu_ID_old = shownMenuPage(true);
    if (Keyboard_ESC_Pressed)
        on_menuscreen_back_clicked();
}

// Language, driver-details and future pages; only the language page has a ring, its two
// language buttons.
void MainWindow::navigateMenuOtherPage()
{
    key_Menu_ID_old = shownMenuPage(false);
    if (Keyboard_ESC_Pressed) {
        on_menuscreen_back_clicked();
        return;
    }
    if (key_Menu_ID_old != language_enum)
        return;
    key_min = 0;
    key_max = kLanguageRingLast;
    moveFocusInRing();
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    for (int i = 0; i <= kLanguageRingLast; ++i) {
        if (QAbstractButton *button = formButton(kLanguageButtons[i]))
            button->setStyleSheet(i == key_press_count ? Key_submenu30_border_Style
                                                       : Key_submenu30_Style);
    }
    if (Keyboard_Enter_Pressed)
        pressButton(formButton(kLanguageButtons[key_press_count]));
}

void MainWindow::on_sub_sys_clicked()
{
    screen_id_old = screen_id;
    screen_id = subsys_enum;
    subsys_screen();
}

void MainWindow::on_lang_clicked()
{
    screen_id = lang_enum;
    lang();
}

// The language page: the two language buttons where the touch map looks for them.
void MainWindow::lang()
{
    ui->Gmenu_lang->raise();
    ui->Gmenu_lang->setGeometry(kLanguagePage);
    menu_backhome();
    ui->Gmenu_lang->show();
    setMenuTitle(ui, tr("SELECT LANGUAGE"), DDU_Language_Select == 1 ? kLanguageTitleHindi : kLanguageTitle);
    ui->eng_lang->setGeometry(kEnglishButton);
    ui->hin_lang->setGeometry(kHindiButton);
    ui->eng_lang->setStyleSheet(kLanguageButtonStyle);
    ui->hin_lang->setStyleSheet(kLanguageButtonStyle);
    ui->eng_lang->setText(tr("ENGLISH"));
    ui->hin_lang->setText(tr("HINDI"));
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}
