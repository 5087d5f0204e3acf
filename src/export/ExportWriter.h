#pragma once
// One output format of an export: the file is begun, each entry is added under its date
// heading, then it is finished. A writer streams to its device, so a twenty-year diary
// is never held whole in memory.
#include "editor/richtext/OleColor.h"
#include "export/ExportFormat.h"
#include "printing/PageLayout.h"

#include <QString>
#include <memory>

class QIODevice;

namespace velk::exporting {

// How a date heading looks where the format can say it (HTML, PDF): the print job's
// heading, in the user's default font style. The colour is a stored colour value; the
// system text colour leaves the text in the reader's own colour.
struct HeadingStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    qint32 color = qint32(OleSystemColorFlag | OleSystemWindowText);
};

struct ExportStyle {
    HeadingStyle heading;
    print::Margins margins;  // the PDF's page margins, as printing uses them
};

class ExportWriter {
public:
    virtual ~ExportWriter() = default;
    // Starts the output on out (open for writing); title names the diary.
    virtual bool begin(QIODevice& out, const QString& title) = 0;
    // One entry under its heading line ("Velk Diary: January 05, 1997"), from its stored
    // rich text. False when the output failed.
    virtual bool entry(const QString& headingLine, const QString& rtf) = 0;
    // Ends the output; false when it failed.
    virtual bool finish() = 0;
    // How many pictures went into files of their own beside the output.
    virtual int pictures() const { return 0; }
    // The export did not complete: the files written beside the output go.
    virtual void abandon() {}
};

// target: the file the output becomes (a writer may put files beside it).
std::unique_ptr<ExportWriter> makeWriter(ExportFormat format, const ExportStyle& style, const QString& target);

std::unique_ptr<ExportWriter> makeHtmlWriter(const ExportStyle& style);
std::unique_ptr<ExportWriter> makeMarkdownWriter(const QString& target);
std::unique_ptr<ExportWriter> makeTextWriter();
std::unique_ptr<ExportWriter> makePdfWriter(const ExportStyle& style);

}  // namespace velk::exporting
