#pragma once

#include <QString>

// Everything by which the education and the training history differ: one
// generic screen, service and report are driven by one of these. The
// statement heads name our own tables, never anything typed.
struct CourseHistoryConfig
{
    QString screenClass;  // the screen's class name
    QString title;        // window title
    QString historyTable; // edu_his / train_his
    QString courseTable;  // edu_t / train_t
    QString selectLine;   // " select * from edu_his "
    QString insertLine;
    QString updateLine;
    QString deleteLine;
    QString courseListLine; // " select * from edu_t "
    QString reportTitle;
    QString helpVideo;
};

namespace CourseHistories {
const CourseHistoryConfig &education();
const CourseHistoryConfig &training();
}
