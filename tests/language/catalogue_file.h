/*
 * Parses the XML and walks each context element, then each message directly inside it, recording
 * one entry per message. A file that cannot be opened or parsed ends the process through qFatal,
 * so callers always get a catalogue back.
 */
#ifndef CATALOGUE_FILE_H
#define CATALOGUE_FILE_H

// The messages of a catalogue source (.ts) by context and source text.

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QString>

// Translation of each message, or a null string when it is unfinished or gone.
using Catalogue = QMap<QPair<QString, QString>, QString>;

inline Catalogue readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QDomDocument document;
    if (!document.setContent(&file))
        qFatal("%s is not XML", qPrintable(path));
    Catalogue messages;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.count(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message"));
             !message.isNull(); message = message.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString type = translation.attribute(QStringLiteral("type"));
            // Any type attribute on the translation counts as not finished, whatever its value,
            // and so does a missing translation element.
            const bool done = !translation.isNull() && type.isEmpty();
            // QMap::insert replaces, so when two contexts share a name and source text, the
            // message read last wins.
            messages.insert({name, message.firstChildElement(QStringLiteral("source")).text()},
                            done ? translation.text() : QString());
        }
    }
    return messages;
}

#endif // CATALOGUE_FILE_H
