#ifndef FORMFIXTURE_H
#define FORMFIXTURE_H

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The facts of the form kept in tests/fixtures/form: one row per object in
// creation order, the style sheets by id and the stacking lists.
struct FormRow {
    QString name;
    QString className;
    QString parent;
    QString styleId;        // empty: the form sets no sheet
    bool noFocus = false;   // the form sets focus policy NoFocus
    bool hasRect = false;   // the form gives a real rectangle
    QRect rect;
    bool hasCaption = false;
    QString caption;
};

struct FormFixture {
    QList<FormRow> rows;
    QHash<QString, QString> sheets;            // id -> sheet text
    QList<QPair<QString, QStringList>> stacking; // container -> children, bottom to top

    bool load(const QString &folder, QString *error);
};

// A sheet reduced to its meaning: comments dropped, white space collapsed.
QString normalisedSheet(const QString &sheet);

#endif // FORMFIXTURE_H
