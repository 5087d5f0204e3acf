#pragma once
// An INI file in memory: sections of key=value lines, in file order. Section and key
// names match without regard to case, and one name holds one value.
//
// A value is written as its plain text after the '=' (spaces, '=', ';', '#', backslashes
// and non-ASCII included), so the file stays readable and editable. Only a value the
// plain form cannot carry (leading or trailing blanks, line breaks, other control
// characters, or a leading double quote) is written in double quotes with backslash
// escapes. Comment lines (';' or '#' first) and lines outside any section are not kept.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace velk {

class IniDocument {
public:
    // Reads UTF-8 text (a leading byte-order mark is skipped, CR LF accepted). When a
    // name occurs twice the later value wins and the file keeps one.
    static IniDocument parse(QByteArrayView utf8);
    QByteArray serialize() const;

    std::optional<QString> value(QStringView section, QStringView key) const;

    // Sets the value, creating the section and key as needed. An existing key under
    // another case takes the name as given here, so the file keeps one spelling.
    // Returns false, changing nothing, for a name the file form could not hold.
    bool setValue(const QString& section, const QString& key, const QString& value);

    static bool isValidSectionName(QStringView name);
    static bool isValidKeyName(QStringView name);

    static QString encodeValue(const QString& value);
    static QString decodeValue(QStringView stored);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    Section* findSection(QStringView name);
    const Section* findSection(QStringView name) const;
    Section& section(const QString& name);
    static void put(Section& section, const QString& key, const QString& value);

    QList<Section> sections_;
};

}  // namespace velk
