/*
 * Defines the fonts, picture paths and style sheets that default_var.h declares. picture_paths.def
 * is expanded twice through DDU_PICTURE. The first pass defines one QString per entry from its
 * folder and file under the data root. The second builds pictureGlobals, a table pairing each
 * global's name with its address in the same order, and pictureGlobalCount follows the array's
 * size. Everything is set during static initialisation.
 */
#include "default_var.h"

#include "settings.h"

#include <iterator>

namespace {

// Paths follow the data root (DDU_HOME), read from the environment the first time a
// global is initialised, so they are complete before main runs.
QString picturePath(const char *folder, const char *file)
{
    return DduSettings::dataPath(QStringLiteral("img/%1/%2")
                                     .arg(QLatin1String(folder), QLatin1String(file)));
}

} // namespace

const QString English_Font = QStringLiteral("DejaVu Sans");
const QString Hindi_Font = QStringLiteral("Lohit-Devanagari");
// Unlike the font families, the two sizes are not const.
int English_Font_Size_20 = 20;
int Hindi_Font_Size_23 = 23;

// Namespace-scope definitions in one file are initialised in the order they appear, so every path
// is set before the table below is built.
#define DDU_PICTURE(name, folder, file) const QString name = picturePath(folder, file);
#include "picture_paths.def"
#undef DDU_PICTURE

// #name turns each identifier into its string, so each entry holds the global's own name beside
// its address.
const PictureGlobal pictureGlobals[] = {
#define DDU_PICTURE(name, folder, file) {#name, &name},
#include "picture_paths.def"
#undef DDU_PICTURE
};
// Taken from the array, so adding an entry to the .def file keeps the count right without further
// edits.
const int pictureGlobalCount = int(std::size(pictureGlobals));

// Style sheets exactly as the screens apply them, spacing and punctuation included.
const QString Password_Button_Style = QStringLiteral(
    "font: 26pt DejaVu Serif;font-weight:500;background-color: rgb(94,93,88);color: rgb(0,0,0);border: 2px solid #070707;background: qradialgradient(cx: 0.3, cy: -0.4,fx: 0.3, fy: -0.4,radius: 1.35, stop: 0 #6d6e68, stop: 1 #53544f);");
// Same as the plain button style except for a grey border in place of the dark one.
const QString Password_Button_Style_Border = QStringLiteral(
    "font: 26pt DejaVu Serif;font-weight:500;background-color: rgb(94,93,88);color: rgb(0,0,0);border:2px solid rgb(122, 122, 122);background: qradialgradient(cx: 0.3, cy: -0.4,fx: 0.3, fy: -0.4,radius: 1.35, stop: 0 #6d6e68, stop: 1 #53544f);");
const QString Password_Text_Style = QStringLiteral(
    "font: 22pt DejaVu Serif;border: 2px solid #070707;color: #070707;background-color: rgb(135, 133, 121);");
// Same as the text style but with red text.
const QString Password_Error_Style = QStringLiteral(
    "font: 22pt DejaVu Serif;border: 2px solid #070707;color: #ff0000;background-color: rgb(135, 133, 121);");
const QString Password_Line_Style = QStringLiteral(
    "color #070707;border:2px solid #070707;");
const QString Password_Box_Style = QStringLiteral(
    "background-color: rgb(94,93,88);border:2px solid #070707;");
const QString Password_Header_Style = QStringLiteral(
    "font: 75 22pt Sans;border:1px solid #070707;");
const QString Menu_Processor_Radio_Style = QStringLiteral(
    "QRadioButton{color: #666666;font: 22pt Ubuntu;background-color: rgba(255, 255, 255,0);}QRadioButton::indicator {border: 2px solid;border-color: #666666;border-radius:10px;width: 16px;height: 16px;}QRadioButton::indicator::checked{border: 2px solid;border-color: #666666;border-radius:10px;background-color: rgb(170, 79, 6);width: 16px;height: 16px;}");
// Adds a grey border to the radio button itself; the indicator styles match the plain version.
const QString Menu_Processor_Radio_Style_Border = QStringLiteral(
    "QRadioButton{color: #666666;font: 22pt Ubuntu;background-color: rgba(255, 255, 255,0);border:2px solid rgb(122, 122, 122);}QRadioButton::indicator {border: 2px solid;border-color: #666666;border-radius:10px;width: 16px;height: 16px;}QRadioButton::indicator::checked{border: 2px solid;border-color: #666666;border-radius:10px;background-color: rgb(170, 79, 6);width: 16px;height: 16px;}");
const QString Soft_Update_Style2 = QStringLiteral(
    "font: 24pt DejaVu Serif;border: 2px solid Grey;color: Orange;");
// Same as Style2 but with red text instead of orange.
const QString Soft_Update_Style3 = QStringLiteral(
    "font: 24pt DejaVu Serif;border: 2px solid Grey;color: Red;");
