/*
 * Builds the two configurations that let one service and screen serve both the education and the
 * training history. Each accessor passes its table names and texts to make, which derives the
 * opening line of every statement from the table names. The results are static, built on first use
 * and shared by reference, so a service can hold on to one safely.
 */
#include "personnel/CourseHistoryConfig.h"

namespace CourseHistories {
namespace {

// The two histories have the same columns and parameters; only the tables,
// the texts and the help video differ.
CourseHistoryConfig make(const QString &screenClass, const QString &title, const QString &historyTable,
                         const QString &courseTable, const QString &reportTitle, const QString &helpVideo)
{
    CourseHistoryConfig c;
    c.screenClass = screenClass;
    c.title = title;
    c.historyTable = historyTable;
    c.courseTable = courseTable;
    // A table name cannot be a bound parameter, so it is put into the text: edu_his gives " select
    // * from edu_his ". The spaces at both ends keep the words apart when further clauses are
    // appended.
    c.selectLine = QStringLiteral(" select * from %1 ").arg(historyTable);
    c.insertLine = QStringLiteral(" insert into %1 ").arg(historyTable);
    c.updateLine = QStringLiteral(" update %1 ").arg(historyTable);
    c.deleteLine = QStringLiteral(" delete from %1 ").arg(historyTable);
    c.courseListLine = QStringLiteral(" select * from %1 ").arg(courseTable);
    c.reportTitle = reportTitle;
    c.helpVideo = helpVideo;
    return c;
}

}

const CourseHistoryConfig &education()
{
    static const CourseHistoryConfig c =
        make(QStringLiteral("TRef_Edu_His"), QStringLiteral(" ทะเบียนประวัติการศึกษา"), QStringLiteral("edu_his"),
             QStringLiteral("edu_t"), QStringLiteral("รายงานประวัติการศึกษา"),
             QStringLiteral("help_person\\ps_ref_edu_his.mp4"));
    return c;
}

const CourseHistoryConfig &training()
{
    static const CourseHistoryConfig c =
        make(QStringLiteral("TRef_Train_His"), QStringLiteral(" ทะเบียนประวัติการฝึกอบรม"), QStringLiteral("train_his"),
             QStringLiteral("train_t"), QStringLiteral("รายงานประวัติการฝึกอบรม"),
             QStringLiteral("help_person\\ps_ref_train_his.mp4"));
    return c;
}

}
