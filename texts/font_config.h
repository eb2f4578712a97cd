#ifndef FONT_CONFIG_H
#define FONT_CONFIG_H

#include <QString>

// Points fontconfig at the font configuration `path` of the data tree, which maps the
// sheets' font families onto installed fonts, unless the user named one (FONTCONFIG_FILE).
// Fontconfig opens the file without asking what it is: when something other than a
// regular file stands there it is left alone, with one debug line, and the system's
// configuration stays in force, as it does without the file. Before the application
// object is made.
void useFontConfig(const QString &path);

#endif // FONT_CONFIG_H
