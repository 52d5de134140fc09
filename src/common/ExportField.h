#pragma once

#include <QString>

// Text fields on their way into a file that another program reads line by
// line, or that a spreadsheet opens.
namespace ExportField {

// A CR or LF inside the field would end the line early: the rest of the
// field becomes a line of its own.
bool hasLineBreak(const QString &text);

// A field that begins with = + - or @ is run as a formula by a spreadsheet
// that opens the file; the character it begins with, or a null QChar.
QChar formulaLead(const QString &text);

}
