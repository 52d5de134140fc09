#pragma once

#include <QString>

// The two kinds of the conduct history and the texts by which their screens
// differ: kind 1 good deeds and awards, kind 2 offences and penalties.
struct ConductKind
{
    int kind;
    QString flag; // good_fg: "1" or "2"
    QString windowTitle;
    QString heading;
    QString nameCaption;
    QString reportTitle;
    QString helpVideo;

    // The kind of gConductKind: 2 is misconduct, anything else good conduct.
    static const ConductKind &of(int kind);
};
