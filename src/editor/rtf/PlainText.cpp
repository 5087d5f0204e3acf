// Plain text straight from RTF: the parser's text stream with each character as
// QTextDocument::toPlainText() would give it, and no document built.
#include "editor/rtf/Parser.h"
#include "editor/rtf/Rtf.h"

namespace velk::rtf {

namespace {

class PlainTextSink {
public:
    explicit PlainTextSink(qsizetype sizeHint) { text_.reserve(sizeHint); }

    template <typename Unit>
    void ascii(const Unit* s, qsizetype n)
    {
        cellIfPending();
        breakIfPending();
        if constexpr (sizeof(Unit) == 1)
            text_.append(QLatin1StringView(reinterpret_cast<const char*>(s), n));
        else
            text_.append(QStringView(s, n));
    }

    void unit(char16_t u)
    {
        cellIfPending();
        breakIfPending();
        if (u == 0x2028)
            u = u'\n';
        else if (u == 0x00A0)
            u = u' ';
        text_.append(QChar(u));
    }

    // The paragraph break is written when more text follows: the \par that ends the
    // last paragraph opens no new one.
    void paragraph()
    {
        cellIfPending();
        breakIfPending();
        pendingBreak_ = true;
    }

    // As QTextDocument gives an image: one object replacement character.
    void picture(const detail::PictureData&)
    {
        cellIfPending();
        breakIfPending();
        text_.append(QChar(0xFFFC));
    }

    // Hidden text is one object character in the document, shown as nothing.
    void hidden(const QString&)
    {
        cellIfPending();
        breakIfPending();
        text_.append(QChar(0xFFFC));
    }

    // A table row is a line with its cells separated by tabs: the tab comes when
    // something follows the cell's end in the row.
    // The line break before a row is there even when the row turns out empty, as the
    // table's start is in the document.
    void rowStarts()
    {
        cellIfPending();
        breakIfPending();
    }
    void cell()
    {
        cellIfPending();
        pendingCell_ = true;
    }
    void row()
    {
        pendingCell_ = false;
        paragraph();
    }

    void formatChanged() {}
    void finish() {}

    QString take() { return std::move(text_); }

private:
    void cellIfPending()
    {
        if (pendingCell_) {
            pendingCell_ = false;
            breakIfPending();
            text_.append(QChar(u'\t'));
        }
    }

    void breakIfPending()
    {
        if (pendingBreak_) {
            pendingBreak_ = false;
            text_.append(QChar(u'\n'));
        }
    }

    QString text_;
    bool pendingBreak_ = false;
    bool pendingCell_ = false;
};

template <typename Unit>
QString extract(const Unit* data, qsizetype size)
{
    PlainTextSink sink(size);  // never more units of text than units of input
    detail::Parser<Unit, PlainTextSink> parser(data, size, sink);
    parser.run();
    return sink.take();
}

}  // namespace

QString plainText(const QByteArray& rtf)
{
    return extract(reinterpret_cast<const unsigned char*>(rtf.constData()), rtf.size());
}

QString plainText(const QString& rtf)
{
    return extract(reinterpret_cast<const char16_t*>(rtf.constData()), rtf.size());
}

}  // namespace velk::rtf
