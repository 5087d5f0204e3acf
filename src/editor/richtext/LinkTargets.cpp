/*
 * Decides which link targets are kept and strips the others from a document. IsSafeLinkTarget
 * parses the trimmed target strictly and accepts mailto with a path, or http and https with a
 * host. DropUnsafeLinks first collects the range and anchor-free format of each fragment that
 * fails that test, then applies those formats in a second pass.
 */
#include "editor/richtext/LinkTargets.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace velk::rtf {

bool IsSafeLinkTarget(const QString& target)
{
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // The scheme is compared lower-cased, so HTTPS and https are the same; a target such as
    // http:page with no host is refused.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

int DropUnsafeLinks(QTextDocument& document)
{
    // The ranges are gathered first: changing a format merges fragments under the walk.
    struct Range {
        int from;
        int to;
        QTextCharFormat plain;
    };
    QList<Range> ranges;
    int dropped = 0;
    QString previous;  // one link split over fragments (a bold word inside it) counts once
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.anchorHref();
            // Fragments that are neither anchors nor carry an href are left alone, as are those
            // whose target passes.
            if ((!format.isAnchor() && href.isEmpty()) || IsSafeLinkTarget(href)) {
                previous.clear();
                continue;
            }
            // One unsafe link split into three fragments counts once, and two adjacent links with
            // different targets count twice.
            if (href != previous)
                ++dropped;
            previous = href;
            QTextCharFormat plain = format;
            plain.clearProperty(QTextFormat::AnchorHref);
            plain.clearProperty(QTextFormat::AnchorName);
            plain.clearProperty(QTextFormat::IsAnchor);
            ranges.append({fragment.position(), fragment.position() + fragment.length(), plain});
        }
        // Cleared at each block end, so a link that runs across two paragraphs counts twice.
        previous.clear();
    }
    for (const Range& range : ranges) {
        QTextCursor cursor(&document);
        cursor.setPosition(range.from);
        cursor.setPosition(range.to, QTextCursor::KeepAnchor);
        // Each stored format is the fragment's own without its anchor properties, so only the link
        // is lost; changing formats moves no text, so the stored positions stay valid.
        cursor.setCharFormat(range.plain);
    }
    return dropped;
}

}  // namespace velk::rtf
