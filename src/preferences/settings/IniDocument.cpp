/*
 * Reads and writes a small INI format held in memory as ordered sections of ordered key/value
 * entries, matching section and key names without regard to case. parse() skips comments, blank
 * lines, malformed lines and entries outside a valid section, and merges repeated sections and
 * keys. serialize() writes sections and entries in insertion order, quoting values through
 * encodeValue() in a form that decodeValue() reads back. parse() and setValue() both go through
 * section() and put(), so a later value for a key replaces the earlier one in place.
 */
#include "preferences/settings/IniDocument.h"

#include <QStringList>

namespace velk {
namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isControl(QChar c)
{
    // Covers the C0 control characters and DEL; every character from 0x80 up passes.
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool isBlank(QChar c)
{
    return c.isSpace();
}

// A name the line form can hold: not empty, no surrounding blanks, no control
// characters, and nothing that would read as a section header or comment.
bool isValidName(QStringView name, QStringView forbidden)
{
    // Names that parse() could not read back are refused: blanks at either end would be trimmed
    // away, and a leading '[', ';' or '#' would turn the line into a header or a comment.
    if (name.isEmpty() || isBlank(name.front()) || isBlank(name.back()))
        return false;
    if (name.front() == u'[' || name.front() == u';' || name.front() == u'#')
        return false;
    for (QChar c : name) {
        if (isControl(c) || forbidden.contains(c))
            return false;
    }
    return true;
}

bool needsQuotes(const QString& value)
{
    if (value.isEmpty())
        return false;
    // A value is quoted when decodeValue() would otherwise change it: unquoted values are trimmed,
    // and a value that opens with '"' might read as quoted. An empty value stays empty and
    // unquoted.
    if (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"')
        return true;
    for (QChar c : value) {
        if (isControl(c))
            return true;
    }
    return false;
}

}  // namespace

bool IniDocument::isValidSectionName(QStringView name)
{
    return isValidName(name, u"[]");
}

bool IniDocument::isValidKeyName(QStringView name)
{
    return isValidName(name, u"=");
}

QString IniDocument::encodeValue(const QString& value)
{
    if (!needsQuotes(value))
        return value;
    QString out;
    out.reserve(value.size() + 8);
    out += u'"';
    for (QChar c : value) {
        switch (c.unicode()) {
        case '"': out += u"\\\""; break;
        case '\\': out += u"\\\\"; break;
        case '\n': out += u"\\n"; break;
        case '\r': out += u"\\r"; break;
        case '\t': out += u"\\t"; break;
        default:
            if (isControl(c))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString IniDocument::decodeValue(QStringView stored)
{
    stored = stored.trimmed();
    // Anything not enclosed in a pair of quotes is taken as it stands after trimming; a lone '"'
    // is too short to count as quoted.
    if (stored.size() < 2 || stored.front() != u'"' || stored.back() != u'"')
        return stored.toString();
    const QStringView inner = stored.mid(1, stored.size() - 2);
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        // A backslash as the last inner character has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == inner.size()) {
            out += c;
            continue;
        }
        const QChar next = inner[++i];
        switch (next.unicode()) {
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case '"': out += u'"'; break;
        case '\\': out += u'\\'; break;
        case 'u': {
            bool ok = false;
            // Four more characters must follow the 'u', which is exactly what i + 4 < size checks.
            // On success i skips the digits; otherwise the backslash and the 'u' stay as text.
            const ushort code = i + 4 < inner.size() ? inner.mid(i + 1, 4).toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(code);
                i += 4;
            } else {
                out += u'\\';
                out += next;
            }
            break;
        }
        default:
            // Not an escape we write: keep it as it stands.
            out += u'\\';
            out += next;
        }
    }
    return out;
}

IniDocument IniDocument::parse(QByteArrayView utf8)
{
    // A UTF-8 byte order mark at the start would otherwise stick to the first line.
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);
    IniDocument doc;
    Section* current = nullptr;
    const QString text = QString::fromUtf8(utf8);
    // Lines are split on '\n' only; the trimming below removes the '\r' of CRLF files.
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            // A missing ']' or an empty name gives an invalid name, so current becomes null and
            // the entries under it are skipped until the next valid header. Text after ']' is
            // ignored, and a repeated header returns to the existing section.
            const QStringView name = close > 0 ? line.mid(1, close - 1).trimmed() : QStringView();
            current = isValidSectionName(name) ? &doc.section(name.toString()) : nullptr;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq 0 means an empty key and -1 means no '=' at all; both lines are skipped.
        if (!current || eq <= 0)
            continue;
        const QStringView key = line.left(eq).trimmed();
        if (!isValidKeyName(key))
            continue;
        // The line splits at the first '=', so a value may itself contain '='; a repeated key
        // overwrites the earlier value.
        put(*current, key.toString(), decodeValue(line.mid(eq + 1)));
    }
    return doc;
}

QByteArray IniDocument::serialize() const
{
    QString out;
    bool first = true;
    for (const Section& s : sections_) {
        // A blank line goes between sections, with none before the first section or after the
        // last.
        if (!first)
            out += u'\n';
        first = false;
        out += u'[' + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            out += e.key + u'=' + encodeValue(e.value) + u'\n';
    }
    return out.toUtf8();
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries) {
            if (sameName(e.key, key))
                return e.value;
        }
    }
    return std::nullopt;
}

bool IniDocument::setValue(const QString& sectionName, const QString& key, const QString& value)
{
    if (!isValidSectionName(sectionName) || !isValidKeyName(key))
        return false;
    put(section(sectionName), key, value);
    return true;
}

IniDocument::Section* IniDocument::findSection(QStringView name)
{
    for (Section& s : sections_) {
        if (sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

const IniDocument::Section* IniDocument::findSection(QStringView name) const
{
    // Reuses the non-const search; nothing is changed through the cast pointer.
    return const_cast<IniDocument*>(this)->findSection(name);
}

IniDocument::Section& IniDocument::section(const QString& name)
{
    if (Section* s = findSection(name))
        return *s;
    // New sections go at the end, so sections keep the order in which they first appeared.
    sections_.append(Section{name, {}});
    return sections_.back();
}

void IniDocument::put(Section& section, const QString& key, const QString& value)
{
    for (Entry& e : section.entries) {
        if (sameName(e.key, key)) {
            // The key takes its latest spelling: "Font" followed by "FONT" leaves one entry, named
            // FONT.
            e.key = key;
            e.value = value;
            return;
        }
    }
    section.entries.append(Entry{key, value});
}

}  // namespace velk
