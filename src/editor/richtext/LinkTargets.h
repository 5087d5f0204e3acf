#pragma once
// Which link targets the program keeps: web addresses (http, https, with a host) and
// mail addresses (mailto). A link written by another program, or pasted from one, may
// name anything (javascript:, file:, data:, a program), and such a target would act the
// moment someone clicks it in the editor, in an exported page or in a PDF. Opening a link,
// importing one and exporting one all ask here, so the rule exists once.
#include <QString>

class QTextDocument;

namespace velk::rtf {

bool IsSafeLinkTarget(const QString& target);

// Turns every link of the document whose target is not safe into plain text (its words
// stay, the link goes). Returns how many links were dropped.
int DropUnsafeLinks(QTextDocument& document);

}  // namespace velk::rtf
