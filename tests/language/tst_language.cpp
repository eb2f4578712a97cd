// Switching the display between English and Hindi: captions, caption looks, header
// styles, store words, change copies, the flags, and the Hindi catalogue itself.
#include "catalogue_file.h"
#include "language_fixture.h"

#include "ddu_test_main.h"
#include "default_var.h"
#include "derive_words.h"
#include "fault_globals.h"
#include "home_globals.h"
#include "language.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "qgauge.h"
#include "settings.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

namespace {

const QString kEnglish = QStringLiteral("english");
const QString kHindi = QStringLiteral("hindi");

// True as soon as one UTF-16 unit lies in the Unicode Devanagari block, U+0900 to U+097F, and
// false for an empty string. For example, "बैटरी" gives true and "UPRIM" gives false, which is how
// a translated caption is told from one kept in English.
bool hasDevanagari(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F)
            return true;
    }
    return false;
}

// Labels are tried first, then buttons, then group-box titles. Any other widget yields a null
// string, so it still gets an entry in the caption map.
QString captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return QString();
}

// QMap::insert overwrites, so widgets sharing an object name, including all unnamed ones under the
// empty key, collapse to the last one found. The comparisons below therefore check one caption per
// name.
QMap<QString, QString> captionsOf(const QWidget &window)
{
    QMap<QString, QString> captions;
    for (const QWidget *w : window.findChildren<QWidget *>())
        captions.insert(w->objectName(), captionOf(w));
    return captions;
}

} // namespace

class LanguageTest : public QObject, public LanguageFixture
{
    Q_OBJECT

private slots:
    // The window is built once and shared by every test function, so globals such as the change
    // copies and the fault state carry over from one function to the next.
    void initTestCase() { createWindow(); }
    void cleanupTestCase() { destroyWindow(); }
    // Runs after every test function and every data row, so each starts in English whatever the
    // previous one pressed.
    void cleanup() { press("eng_lang"); }

    void startsInEnglish();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void everyCaptionReturnsToEnglish();
    void captionLooksFollowTheLanguage_data();
    void captionLooksFollowTheLanguage();
    void captionTablesNameFormWidgets();
    void headerButtonsTakeTheLanguagesStyles();
    void storeWordsFollowTheLanguage();
    void switchResetsTheChangeCopies();
    void switchReturnsHomeEvenInTheSameLanguage();
    void pixyMirrorLinesOnlyInEnglish();
    void faultPopupShownAgainInTheNewLanguage();
    void roundTripChangesNothingElse();
    void runningScreenWordsFollowTheLanguage();
    void flagSelectsTheLanguageItShows_data();
    void flagSelectsTheLanguageItShows();

    void hindiCatalogueCoversTheEnglishOne();
    void hindiCatalogueHoldsTheStoreWords();
    void hindiTranslations_data();
    void hindiTranslations();
    void builtHindiCatalogueMatchesItsSource();

private:
    // True when the named flag button draws exactly the pixels that the given picture gives at
    // 58x53. A picture that fails to load gives a null image, which makes the check fail rather
    // than match a blank icon.
    bool flagShows(const char *flag, const QString &picture) const
    {
        const QImage expected = QIcon(dduPixmap(picture)).pixmap(QSize(58, 53)).toImage();
        const QAbstractButton *button = widget<QAbstractButton>(QLatin1String(flag));
        return !expected.isNull() && button->iconSize() == QSize(58, 53)
               && button->icon().pixmap(QSize(58, 53)).toImage() == expected;
    }
};

void LanguageTest::startsInEnglish()
{
    // Runs first: the window is as the constructor left it.
    QCOMPARE(DDU_Language_Select, 0);
    // The flag's toggle starts at zero together with the language selector, zero being the English
    // value.
    QCOMPARE(lang_toggle, 0);
    QVERIFY(flagShows("bddu_lang_icon", Dir_rms_img_HindiIcon));
    QCOMPARE(widget<QLabel>("lddu_battery_txt")->text(), QStringLiteral("BATTERY"));
    // Taken before any switch, this rectangle matches the English column of the caption-looks
    // table for panto_txt.
    QCOMPARE(widget("panto_txt")->geometry(), QRect(34, 63, 71, 16));
}

void LanguageTest::captionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("hindi");
    QTest::newRow("DDU gauge caption") << "lddu_battery_txt" << "BATTERY" << "बैटरी";
    QTest::newRow("DDU brake caption") << "lddu_emgbrk_txt" << "EMERGENCY" << "आपात";
    QTest::newRow("RMS caption") << "panto_txt" << "PANTO" << "पैंटो";
    QTest::newRow("header button") << "menu" << "MENU" << "मेनू";
    // Rows whose two columns are equal check that the Hindi switch leaves abbreviations and node
    // names as they are, not that they change.
    QTest::newRow("abbreviation kept") << "uprim_txt" << "UPRIM" << "UPRIM";
    // The form's own captions of these differ from what the home screen shows.
    QTest::newRow("SLV node") << "nodeslv" << "SLV" << "SLV";
    QTest::newRow("FLG1 node") << "nodeflg1" << "FLG1" << "FLG1";
    QTest::newRow("earth fault") << "ef_power" << "E/F P" << "E/F P";
}

void LanguageTest::captionsFollowTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, hindi);
    // Hindi is pressed first and English second, so one row proves both directions. The English
    // check is what tests the switch back.
    press("hin_lang");
    QCOMPARE(DDU_Language_Select, 1);
    QCOMPARE(captionOf(widget(name)), hindi);
    press("eng_lang");
    QCOMPARE(DDU_Language_Select, 0);
    QCOMPARE(captionOf(widget(name)), english);
}

void LanguageTest::everyCaptionReturnsToEnglish()
{
    press("eng_lang");
    // Three snapshots are taken. English must hold no Devanagari anywhere, Hindi must hold it in
    // more than 100 captions, and English again must reproduce the first snapshot name by name.
    const QMap<QString, QString> english = captionsOf(*m_window);
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        QVERIFY2(!hasDevanagari(it.value()), qPrintable(it.key()));

    press("hin_lang");
    const QMap<QString, QString> hindi = captionsOf(*m_window);
    const int inHindi = int(std::count_if(hindi.cbegin(), hindi.cend(), hasDevanagari));
    // The failure message carries the count found. For example, 87 would show how far short the
    // Hindi captions fell.
    QVERIFY2(inHindi > 100, qPrintable(QString::number(inHindi)));

    press("eng_lang");
    // QMap equality fails on any differing caption and on any name that is missing or extra.
    QCOMPARE(captionsOf(*m_window), english);
}

void LanguageTest::captionLooksFollowTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("englishStyle");
    QTest::addColumn<QRect>("english");
    QTest::addColumn<QString>("hindiStyle");
    QTest::addColumn<QRect>("hindi");
    // An empty style: the widget keeps the style sheet it had.
    const QString caption = "background-color: rgba(0,0,0,0);font: 19pt Ubuntu;color: rgb(89,89,89);";
    const QString hindiCaption = "background-color: rgba(0,0,0,0);font: 21pt Lohit-Devanagari;color: rgb(89,89,89);";
    QTest::newRow("RMS caption") << "panto_txt" << caption << QRect(34, 63, 71, 16)
                                 << hindiCaption << QRect(43, 58, 71, 30);
    QTest::newRow("RMS lamp")
        << "lsfi_txt" << "background-color: rgba(0,0,0,0);font: 18pt Ubuntu;color: rgb(89,89,89);"
        << QRect(622, 120, 61, 20)
        << "background-color: rgba(0,0,0,0);font: 19pt Lohit-Devanagari;color: rgb(89,89,89);"
        << QRect(595, 120, 95, 31);
    QTest::newRow("RMS W") << "tebe_W" << "color: rgb(0, 120, 8);font: 18pt Ubuntu;font-weight: bold;"
                           << QRect(670, 165, 31, 31)
                           << "color: rgb(0, 120, 8);font: 19pt Lohit-Devanagari;font-weight: bold;"
                           << QRect(660, 164, 71, 31);
    QTest::newRow("RMS value, rectangle only") << "flg1val" << "" << QRect(100, 451, 51, 31) << ""
                                               << QRect(100, 451, 51, 30);
    // The same rectangle in both columns: neither switch may move this widget.
    QTest::newRow("RMS motor panel unmoved") << "loco_inverter_circle6" << "" << QRect(798, 719, 44, 43) << ""
                                             << QRect(798, 719, 44, 43);
    QTest::newRow("DDU TE/BE") << "lddu_tebe_txt" << caption << QRect(67, 181, 81, 31) << hindiCaption
                               << QRect(67, 183, 81, 31);
    QTest::newRow("DDU gauge caption")
        << "lddu_mr_txt" << "background-color: rgba(0,0,0,0);font: 20pt Ubuntu;color: rgb(89,89,89);"
        << QRect(52, 3, 41, 31)
        << "background-color: rgba(0,0,0,0);font: 24pt Lohit-Devanagari;color: rgb(89,89,89);"
        << QRect(40, 3, 65, 31);
    QTest::newRow("DDU emergency")
        << "lddu_emgbrk_txt" << "background-color: rgba(0,0,0,0);font: 18pt Ubuntu;color: rgb(89,89,89);"
        << QRect(365, 681, 151, 31) << hindiCaption << QRect(389, 682, 71, 31);
    QTest::newRow("DDU node label")
        << "lddu_alg2_txt" << "background-color: rgba(0,0,0,0);font: 17pt Ubuntu;color: #6666e0;"
        << QRect(290, 30, 71, 31)
        << "background-color: rgba(0,0,0,0);font: 19pt Lohit-Devanagari;color: #6666e0;"
        << QRect(290, 30, 81, 31);
    QTest::newRow("DDU panel caption, rectangle only") << "lddu_ocpri1" << "" << QRect(35, 2, 61, 41) << ""
                                                       << QRect(25, 4, 81, 41);
}

void LanguageTest::captionLooksFollowTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, englishStyle);
    QFETCH(QRect, english);
    QFETCH(QString, hindiStyle);
    QFETCH(QRect, hindi);
    QWidget *w = widget(name);
    // Captured before any press. Since cleanup pressed English last, this is the style in force in
    // English, and rows with an empty style column compare against it.
    const QString formStyle = w->styleSheet();

    press("hin_lang");
    QCOMPARE(w->styleSheet(), hindiStyle.isEmpty() ? formStyle : hindiStyle);
    QCOMPARE(w->geometry(), hindi);
    press("eng_lang");
    QCOMPARE(w->styleSheet(), englishStyle.isEmpty() ? formStyle : englishStyle);
    QCOMPARE(w->geometry(), english);
}

void LanguageTest::captionTablesNameFormWidgets()
{
    QSet<QString> seen;
    // Every entry of both caption-place tables must name a widget that exists in the window. No
    // name may appear twice, even across the two tables, so no widget is placed by both.
    for (const CaptionPlaces &table : {rmsCaptionPlaces(), dduCaptionPlaces()}) {
        for (int i = 0; i < table.count; ++i) {
            const QString name = QLatin1String(table.places[i].widget);
            QVERIFY2(m_window->findChild<QWidget *>(name), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
    // The fixed counts catch entries dropped or added, which neither check above would notice.
    QCOMPARE(rmsCaptionPlaces().count, 46);
    QCOMPARE(dduCaptionPlaces().count, 37);
}

void LanguageTest::headerButtonsTakeTheLanguagesStyles()
{
    // The exact focused-button style the Hindi switch must install. The menu style is only checked
    // for the Hindi font size and family.
    const QString hindiFocus = QStringLiteral(
        "border-style:none;background-color: rgb(65, 60, 60);color: rgb(230,172,0);font: 75 24pt "
        "Lohit-Devanagari; border:2px solid rgb(122, 122, 122);");
    press("hin_lang");
    QCOMPARE(key_menu_border_select_Style, hindiFocus);
    QVERIFY(Key_menu_Style.contains(QStringLiteral("24pt Lohit-Devanagari")));
    // The focus is on HOME after a switch, painted in the header styles now in force.
    QCOMPARE(widget("home")->styleSheet(), hindiFocus);

    press("eng_lang");
    // After English, both header styles must equal the recorded English ones exactly, not merely
    // lack the Hindi font.
    QCOMPARE(Key_menu_Style, englishHeaderStyles.menu);
    QCOMPARE(key_menu_border_select_Style, englishHeaderStyles.menuBorderSelect);
    QCOMPARE(widget("home")->styleSheet(), englishHeaderStyles.menuBorderSelect);
}

void LanguageTest::storeWordsFollowTheLanguage()
{
    // The two arrays are parallel: after the English switch, words[i] must read english[i].
    const StoreWord words[] = {StoreWord::On, StoreWord::Off, StoreWord::Up, StoreWord::Down,
                               StoreWord::Yes, StoreWord::No, StoreWord::Traction, StoreWord::Braking,
                               StoreWord::ThrottleZero, StoreWord::Applied, StoreWord::Released};
    const QStringList english = {"ON", "OFF", "UP", "DOWN", "YES", "NO", "Traction", "Braking",
                                 "Throttle Zero", "Applied", "Released"};
    press("hin_lang");
    {
        // storeWord is read under StoreLock. The lock is scoped so that it is no longer held when
        // the English button is pressed.
        StoreLock lock;
        for (StoreWord word : words)
            QVERIFY2(hasDevanagari(storeWord(word)), qPrintable(storeWord(word)));
        // Beyond containing Devanagari, ON must map to this exact word, which pins one catalogue
        // entry.
        QCOMPARE(storeWord(StoreWord::On), QStringLiteral("चालू"));
    }
    press("eng_lang");
    StoreLock lock;
    for (size_t i = 0; i < std::size(words); ++i)
        QCOMPARE(storeWord(words[i]), english.at(int(i)));
}

void LanguageTest::switchResetsTheChangeCopies()
{
    int *const resetToTen[] = {&MVB_DDU_Panto_old, &MVB_DDU_VCB_old, &MVB_DDU_EMG_old, &MVB_DDU_LSDJ_old,
                               &MVB_DDU_LSFI_old, &MVB_DDU_LSP_old, &MVB_DDU_LSVW_old, &MVB_DDU_BPPB_old,
                               &MVB_DDU_BPCS_old, &MVB_DDU_BPFA_old, &MVB_DDU_Loco_Break_old,
                               &MVB_DDU_Auto_Break_old, &MVB_DDU_Loco_ISO_Status_old,
                               &MVB_DDU_Cab_Active_old, &MVB_DDU_MR_old, &MVB_DDU_Direction_old};
    // Each copy is set to 1, a value other than kHomeCopyStart, so the check after the switch can
    // see that every one of them was reset.
    for (int *copy : resetToTen)
        *copy = 1;
    // The string and demand copies also get non-reset values, so that the emptying and the values
    // checked below are visible.
    MVB_DDU_Loco_NO_String_old = QStringLiteral("31028");
    MVB_DDU_Loco2_NO_String_old = QStringLiteral("31029");
    MVB_DDU_BE_Demand_old = 40;
    MVB_DDU_BP_Demand_old = 5.0;
    // Copies the switch has no reason to touch: the message in force is shown again by
    // the switch itself and must not be raised anew.
    MVB_DDU_Speed_old = 77;
    MVB_DDU_Fault_No_old = 1;

    press("hin_lang");
    for (int *copy : resetToTen)
        QCOMPARE(*copy, kHomeCopyStart);
    QVERIFY(MVB_DDU_Loco_NO_String_old.isEmpty());
    QVERIFY(MVB_DDU_Loco2_NO_String_old.isEmpty());
    // The values the retranslation emptied are drawn again too.
    QCOMPARE(MVB_DDU_BE_Demand_old, -1);
    QCOMPARE(MVB_DDU_BP_Demand_old, 10.0);
    QCOMPARE(MVB_DDU_Speed_old, 77);
    QCOMPARE(MVB_DDU_Fault_No_old, 1);
    // Cleared so that the fault copy does not carry into later tests sharing the window.
    MVB_DDU_Fault_No_old = 0;
}

void LanguageTest::switchReturnsHomeEvenInTheSameLanguage()
{
    // Starting in English makes the second English press a switch to the language already in
    // force.
    press("eng_lang");
    QWidget *languagePage = widget("Gmenu_lang");
    // Showing the language page and setting a copy lets the test see that a same-language press
    // still hides the page and resets the copies.
    languagePage->show();
    MVB_DDU_Panto_old = 1;
    press("eng_lang");
    QVERIFY(languagePage->isHidden());
    QCOMPARE(MVB_DDU_Panto_old, kHomeCopyStart);
    QCOMPARE(DDU_Language_Select, 0);
}

void LanguageTest::pixyMirrorLinesOnlyInEnglish()
{
    // The four named lines are hidden in Hindi and shown again in English.
    const char *lines[] = {"line1", "line2", "line3", "line4"};
    press("hin_lang");
    for (const char *line : lines)
        QVERIFY2(widget(QLatin1String(line))->isHidden(), line);
    press("eng_lang");
    for (const char *line : lines)
        QVERIFY2(!widget(QLatin1String(line))->isHidden(), line);
}

void LanguageTest::runningScreenWordsFollowTheLanguage()
{
    {
        // Brake state 0 is set under the lock so the next update draws the released word.
        StoreLock lock;
        MVB_DDU_Loco_Break = 0;
    }
    const auto brakeCylinder = [this] { return widget<QLabel>("lddu_bc_val")->text(); };
    const auto gaugeLabel = [this] { return widget<QGauge>("gaugeddu_speedo")->label(); };
    press("hin_lang");
    // An update is run after each press, so the words checked are the ones it draws in the new
    // language.
    m_window->guiupdate_fun();
    QCOMPARE(brakeCylinder(), QStringLiteral("मुक्त"));
    QCOMPARE(gaugeLabel(), QStringLiteral("गति"));
    // Checked in Hindi only: the second gauge must carry the same word as the speedometer.
    QCOMPARE(widget<QGauge>("gaugeWidget_4")->label(), QStringLiteral("गति"));
    press("eng_lang");
    m_window->guiupdate_fun();
    QCOMPARE(brakeCylinder(), QStringLiteral("RELEASED"));
    QCOMPARE(gaugeLabel(), QStringLiteral("SPEED"));
}

void LanguageTest::faultPopupShownAgainInTheNewLanguage()
{
    // Sets the fault and locomotive numbers under the lock, then runs one update as a bus tick
    // would. Number 0 clears the fault.
    const auto raise = [this](int number) {
        {
            StoreLock lock;
            MVB_DDU_Fault_No = number;
            MVB_DDU_Loco_NO_String = QStringLiteral("30001");
        }
        m_window->guiupdate_fun();
    };
    raise(10101);
    QVERIFY(DDU_Loco_Fault_Present);
    QWidget *popup = widget("Gfault");
    const QListWidget *lines = widget<QListWidget>("faultmsg_listwidget");
    // Row 1 of the list holds the fault text, and the leading space is part of the expected line.
    QCOMPARE(lines->item(1)->text(), QStringLiteral(" VCB STUCK IN ON POSITION"));

    // The switch closes every screen and then shows the message again, in Hindi.
    press("hin_lang");
    QVERIFY(popup->isVisible());
    QCOMPARE(lines->item(1)->text(), QStringLiteral(" VCB ON स्थिति में अटका"));
    QCOMPARE(lines->item(3)->text(), QStringLiteral(" पैंटो नीचे करें F0101P1"));
    // Shown again, not raised again: the next tick leaves it as it is.
    QCOMPARE(MVB_DDU_Fault_No_old, 10101);

    // Clearing the fault keeps later tests from starting with the popup raised.
    raise(0);
    QVERIFY(!DDU_Loco_Fault_Present);
}

// What a person sees of a widget: its place, its look and its words.
struct WidgetLook {
    QRect geometry;
    QString style;
    QString text;
    // All three parts must match. QMap::value returns a default WidgetLook for an absent name, so
    // a widget missing after the round trip counts as changed.
    bool operator==(const WidgetLook &other) const
    {
        return geometry == other.geometry && style == other.style && text == other.text;
    }
};

// Every widget of both home layouts (the header, the classic home screen on the central
// widget, the full-screen home screen), but the clocks.
QMap<QString, WidgetLook> homeLooks(const QWidget &window)
{
    static const QSet<QString> kClocks = {"datetime", "lddu_date", "lddu_time", "maint_date", "maint_time"};
    const QWidget *central = window.findChild<QWidget *>(QStringLiteral("centralWidget"));
    const QWidget *fullScreen = window.findChild<QWidget *>(QStringLiteral("Gmainwindow_ddu"));
    QMap<QString, WidgetLook> looks;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        // Classic widgets are the direct children of the central widget other than group boxes.
        // Full-screen widgets are the page named Gmainwindow_ddu and all its descendants. Unnamed
        // widgets are dropped because the map could not tell them apart.
        const bool classic = w->parentWidget() == central && !qobject_cast<const QGroupBox *>(w);
        if ((!classic && !fullScreen->isAncestorOf(w) && w != fullScreen) || kClocks.contains(w->objectName())
            || w->objectName().isEmpty())
            continue;
        looks.insert(w->objectName(), {w->geometry(), w->styleSheet(), captionOf(w)});
    }
    return looks;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing fault log compares equal
    // before and after.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// With the bus data frozen and a fault in force, English -> Hindi -> English leaves every
// home widget as a single switch to English does, shows the fault again with its own
// time, and adds nothing to the fault log.
void LanguageTest::roundTripChangesNothingElse()
{
    const QDateTime raised(QDate(2026, 3, 1), QTime(10, 0, 0));
    // A fixed clock makes the fault's time stamp known in advance.
    m_window->setClock([raised] { return raised; });
    {
        StoreLock lock;
        MVB_DDU_Fault_No = 10105;
        MVB_DDU_Loco_NO_String = QStringLiteral("30281");
        MVB_DDU_Speed = 72;
        MVB_DDU_Speed_String = QStringLiteral("72");
    }
    m_window->guiupdate_fun();
    QVERIFY(DDU_Loco_Fault_Present);
    // Any new time stamp from here on would show.
    m_window->setClock([raised] { return raised.addSecs(3600); });

    // Runs two update ticks after each press, and each snapshot is taken only after both.
    const auto settle = [this] {
        m_window->guiupdate_fun();
        m_window->guiupdate_fun();
    };
    // The baseline comes after one English switch rather than from the starting state, since the
    // round trip must match what a single switch to English leaves.
    press("eng_lang");
    settle();
    const QMap<QString, WidgetLook> once = homeLooks(*m_window);
    const QByteArray log = fileBytes(faultLogPath());
    const QString header = widget<QLabel>("fault_header")->text();
    // The header must end with the first clock's time, not the later one, so the stamp was made
    // when the fault was raised.
    QVERIFY(header.endsWith(QStringLiteral("01/03/2026 10:00:00")));
    // More than 150 names guards against the snapshot quietly covering too few widgets.
    QVERIFY(once.size() > 150);

    press("hin_lang");
    settle();
    press("eng_lang");
    settle();
    const QMap<QString, WidgetLook> roundTrip = homeLooks(*m_window);
    QStringList changed;
    // Only names in the baseline are looked at, and any name missing from the round-trip map
    // compares against a default look.
    for (auto it = once.cbegin(); it != once.cend(); ++it) {
        if (!(roundTrip.value(it.key()) == it.value()))
            changed << it.key();
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    // Identical bytes mean the switches showed the fault again without writing it to the log a
    // second time.
    QCOMPARE(fileBytes(faultLogPath()), log);
    QVERIFY(widget("Gfault")->isVisible());
    QCOMPARE(widget<QLabel>("fault_header")->text(), header);

    {
        StoreLock lock;
        MVB_DDU_Fault_No = 0;
    }
    m_window->guiupdate_fun();
    // Restores the real clock for the tests that follow on the same window.
    m_window->setClock(&QDateTime::currentDateTime);
}

void LanguageTest::flagSelectsTheLanguageItShows_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("language");
    // The expected language is the one in force after all presses. The flag switches to the
    // language not in force, and a later page press overrides it.
    QTest::newRow("page chose Hindi, flag") << QStringList{"hin_lang", "bddu_lang_icon"} << kEnglish;
    QTest::newRow("page chose English, flag") << QStringList{"eng_lang", "bddu_lang_icon"} << kHindi;
    QTest::newRow("flag twice") << QStringList{"eng_lang", "bddu_lang_icon", "bddu_lang_icon"} << kEnglish;
    QTest::newRow("hidden RMS flag") << QStringList{"eng_lang", "lang_icon"} << kHindi;
    QTest::newRow("page after flag") << QStringList{"bddu_lang_icon", "eng_lang"} << kEnglish;
}

void LanguageTest::flagSelectsTheLanguageItShows()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, language);
    for (const QString &button : presses)
        press(qPrintable(button));
    // Any language value other than kHindi is treated as English.
    const bool hindi = language == kHindi;
    QCOMPARE(DDU_Language_Select, hindi ? 1 : 0);
    // Whichever button made the switch, the flag's toggle must track the selected language.
    QCOMPARE(lang_toggle, DDU_Language_Select);
    // Each flag offers the other language.
    const QString &offered = hindi ? Dir_rms_img_EngIcon : Dir_rms_img_HindiIcon;
    QVERIFY(flagShows("bddu_lang_icon", offered));
    QVERIFY(flagShows("lang_icon", offered));
}

void LanguageTest::hindiCatalogueCoversTheEnglishOne()
{
    // Reads the catalogue sources, not the built file. Keys are pairs of context and source text.
    const Catalogue english = readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/zel_english.ts"));
    const Catalogue hindi = readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/zel_hindi.ts"));
    QVERIFY(english.size() > 200);
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // English entries with a null value are skipped. Every other one must be in the Hindi
        // catalogue with a non-empty translation, and a failure names the context and the source.
        if (it.value().isNull())
            continue;
        const QString where = it.key().first + QStringLiteral(": ") + it.key().second;
        QVERIFY2(hindi.contains(it.key()), qPrintable(where));
        QVERIFY2(!hindi.value(it.key()).isEmpty(), qPrintable(where + QStringLiteral(" untranslated")));
    }
    // Every Hindi entry must be translated, including those absent from the English catalogue.
    for (auto it = hindi.cbegin(); it != hindi.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key().second));
}

void LanguageTest::hindiCatalogueHoldsTheStoreWords()
{
    const Catalogue hindi = readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/zel_hindi.ts"));
    // The store words' source texts under the QObject context, matching the English list in
    // storeWordsFollowTheLanguage.
    for (const char *word : {"ON", "OFF", "UP", "DOWN", "YES", "NO", "Traction", "Braking", "Throttle Zero",
                             "Applied", "Released"}) {
        const QString translation = hindi.value({QStringLiteral("QObject"), QLatin1String(word)});
        QVERIFY2(hasDevanagari(translation), word);
    }
}

void LanguageTest::hindiTranslations_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("devanagari");
    // Abbreviations, units and node names read the same in Hindi; words do not.
    QTest::newRow("UPRIM") << "UPRIM" << false;
    QTest::newRow("VCB") << "VCB" << false;
    QTest::newRow("node") << "FLG1 :" << false;
    QTest::newRow("unit") << "kV" << false;
    QTest::newRow("key") << "7" << false;
    QTest::newRow("lamp") << "LSDJ" << false;
    // Rows marked true need only contain some Devanagari, and their exact words are not pinned
    // here. Rows marked false must equal the source text.
    QTest::newRow("word") << "BATTERY" << true;
    QTest::newRow("header") << "MAINTENANCE" << true;
    QTest::newRow("two lines") << "Reset\nMax" << true;
    QTest::newRow("rich text") << "<html><head/><body><p align=\"center\">Error</p></body></html>" << true;
    QTest::newRow("mixed") << "O/C PRIMARY" << true;
}

void LanguageTest::hindiTranslations()
{
    QFETCH(QString, source);
    QFETCH(bool, devanagari);
    const Catalogue hindi = readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/zel_hindi.ts"));
    // Looked up under the MainWindow context. A missing entry gives an empty string, which fails
    // the first check.
    const QString translation = hindi.value({QStringLiteral("MainWindow"), source});
    QVERIFY(!translation.isEmpty());
    if (devanagari)
        QVERIFY2(hasDevanagari(translation), qPrintable(translation));
    else
        QCOMPARE(translation, source);
    // Markup and line breaks survive translation.
    QCOMPARE(translation.startsWith(QStringLiteral("<html>")), source.startsWith(QStringLiteral("<html>")));
    QCOMPARE(translation.endsWith(QStringLiteral("</html>")), source.endsWith(QStringLiteral("</html>")));
    // For example, "Reset\nMax" has one line break, so its translation must have exactly one.
    QCOMPARE(translation.count(QLatin1Char('\n')), source.count(QLatin1Char('\n')));
}

void LanguageTest::builtHindiCatalogueMatchesItsSource()
{
    // Every source entry must come back unchanged from the built file, so a built catalogue that
    // lags its source fails here.
    const Catalogue hindi = readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/zel_hindi.ts"));
    QTranslator built;
    // Loaded from the lang directory under the data path given by DduSettings.
    QVERIFY(built.load(DduSettings::dataPath(QStringLiteral("lang/zel_hindi.qm"))));
    for (auto it = hindi.cbegin(); it != hindi.cend(); ++it) {
        const QByteArray context = it.key().first.toUtf8();
        const QByteArray source = it.key().second.toUtf8();
        QCOMPARE(built.translate(context.constData(), source.constData()), it.value());
    }
}

DDU_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
