#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

// One column of a code table as its screen edits it: where the list query
// returns it, the parameter its statements bind it to, and how its box and
// grid column are labelled.
struct CodeTableField
{
    QString column;    // column name in the list query's rows
    QString parameter; // statement parameter, without the colon
    QString caption;   // caption of the edit box
    int maxLength = 0; // characters that can be typed into the box
    QString gridTitle; // title of the grid column
};

// Everything by which the six reference code screens differ: one generic
// screen and service are driven by one of these.
struct CodeTableConfig
{
    QString screenClass; // the screen's class name, for tests and messages
    QString caption;     // window caption
    QString alias;       // the screen's database alias
    QString table;       // the table, as the schema names it
    QPoint position;     // window position inside the main window
    CodeTableField code;
    CodeTableField name;
    std::optional<CodeTableField> third;
    // Nationalities, religions and termination types keep their code when a
    // row is edited; banks and courses may rename it, and their update finds
    // the row by the code it had when editing began.
    bool codeFixedOnEdit = true;
    QString oldCodeParameter; // empty when the code is fixed
    QString searchCodeLabel;
    QString searchNameLabel;
    QStringList listLines;
    QStringList insertLines;
    QStringList updateLines;
    QStringList deleteLines;
    // Statements run with an update that changes the code, in its
    // transaction: they move the rows of other tables that store the old code
    // (bound like the update's, new and old) to the new one.
    QList<QStringList> renameLines;
};

namespace CodeTables {
const CodeTableConfig &nation();
const CodeTableConfig &religion();
const CodeTableConfig &trainingCourse();
const CodeTableConfig &educationCourse();
const CodeTableConfig &bank();
const CodeTableConfig &retirement();
// The six, in menu order.
QList<const CodeTableConfig *> all();
}
