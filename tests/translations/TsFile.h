/*
 * Streams a Qt Linguist .ts XML file once into a TsFile: the language attribute, one TsMessage per
 * message element, and an error text. readTsFile keeps the current context name and one message
 * being filled. A message start resets that message and stamps the context on it, its child
 * elements fill its fields, and the message end appends it. Callers must check error first: a file
 * that cannot be opened yields no messages, and a parse error keeps the messages read before it.
 */
#pragma once
// A Qt Linguist .ts file read into its messages, for the tests of the translations.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace velk::test {

struct TsMessage {
    QString context;
    QString source;
    QString comment;  // the disambiguation, part of the message's identity
    QString type;     // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
    QStringList translations;  // one, or one per plural form

    // Identity used to compare message sets; context "Menu", source "Open" and no comment give
    // "Menu|Open|".
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

struct TsFile {
    QString language;
    QList<TsMessage> messages;
    QString error;
};

inline TsFile readTsFile(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                ts.messages.append(message);
            continue;
        }
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Reset so a field the previous message had, such as a comment, does not carry over.
            message = TsMessage{};
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds numerusform children, and reading it as text would run
            // into them, so the loop is left to meet each numerusform itself.
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (name == u"numerusform") {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

}  // namespace velk::test
