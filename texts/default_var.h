#ifndef DEFAULT_VAR_H
#define DEFAULT_VAR_H

#include <QString>

// Fonts, picture paths and shared style sheets of every screen. All of them hold their
// value before main runs and never change; the GUI thread reads them.

// Fonts of the table items of the driver menu pages, by DDU_Language_Select.
extern const QString English_Font;
extern const QString Hindi_Font;
extern int English_Font_Size_20;
extern int Hindi_Font_Size_23;

// Absolute paths of the pictures under the data root (img/rms/ and img/ddu/).
#define DDU_PICTURE(name, folder, file) extern const QString name;
#include "picture_paths.def"
#undef DDU_PICTURE

// Every picture global by its name, in the order of picture_paths.def.
struct PictureGlobal {
    const char *name;
    const QString *path;
};
extern const PictureGlobal pictureGlobals[];
extern const int pictureGlobalCount;

// Security-code pad.
extern const QString Password_Button_Style;
extern const QString Password_Button_Style_Border;
extern const QString Password_Text_Style;
extern const QString Password_Error_Style;
extern const QString Password_Line_Style;
extern const QString Password_Box_Style;
extern const QString Password_Header_Style;
// Processor radio buttons of the diagnosis menu.
extern const QString Menu_Processor_Radio_Style;
extern const QString Menu_Processor_Radio_Style_Border;
// Message line of the software update and file transfer.
extern const QString Soft_Update_Style2;
extern const QString Soft_Update_Style3;

#endif // DEFAULT_VAR_H
