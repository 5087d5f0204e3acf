#pragma once
// The fonts of an exported page: entries name the faces they were written in, often
// Windows faces ('MS Sans Serif', 'Times New Roman') that a browser elsewhere does not
// have and replaces with its default, a serif face. Each font-family list gets the
// generic family of its first face after the names as stored, so the page keeps the
// kind of face the editor shows.
#include <QString>

namespace velk::exporting {

// "serif", "monospace" or "sans-serif" (the kind when the name tells nothing).
QString genericFamilyOf(const QString& family);

// The CSS text with a generic family at the end of every font-family list that has none.
QString withGenericFamilies(const QString& css);
// The same in every style attribute of an HTML text.
QString withGenericFamiliesInHtml(const QString& html);

}  // namespace velk::exporting
