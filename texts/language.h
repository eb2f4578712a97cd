#ifndef LANGUAGE_H
#define LANGUAGE_H

#include <QRect>
#include <QString>

// The language as the flag buttons see it: 0 English, 1 Hindi. Every switch sets it, so it
// always equals DDU_Language_Select. GUI thread only.
extern int lang_toggle;

// One caption of a home screen in both languages: its style (an index into the screen's
// style list, -1 leaves the widget's style sheet alone) and its rectangle in its parent.
struct CaptionPlace {
    const char *widget;
    int englishStyle;
    QRect english;
    int hindiStyle;
    QRect hindi;
};

struct CaptionPlaces {
    const CaptionPlace *places;
    int count;
};

// The look of the title of the pages opened from the menu, in English or in Hindi.
QString menuTitleStyle(bool english);
// Gives the freshness page's "Reset Max" button the looks of the language. GUI thread.
void setFreshnessResetStyles(bool english);

// The captions that each home screen restyles at a language switch.
CaptionPlaces rmsCaptionPlaces();
CaptionPlaces dduCaptionPlaces();

#endif // LANGUAGE_H
