#include "BackendTest.h"
#include "ThaiNames.h"

#include "data/Sql.h"

#include <QProcess>

namespace {

struct Listing
{
    int exitCode;
    QStringList lines;
    QString err;
};

Listing employees(const QStringList &args)
{
    QProcess p;
    p.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"), QStringList{"employees"} + args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList lines(const QList<ThaiName> &names)
{
    QStringList out;
    for (const ThaiName &n : names)
        out << n.perNo + '\t' + n.name;
    return out;
}

}

// `employees` prints the register as its search list reads it, in the
// program's order on every backend.
class EmployeesToolTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Sql ins(db());
        ins << "insert into person (per_no, per_name, posi_status) values (:pno, :pname, :pstatus)";
        for (const ThaiName &n : thaiNamesByNumber())
            ins.bind("pno", n.perNo).bind("pname", n.name).bind("pstatus", "1").exec();
        // Left out unless --all: one whose employment has ended.
        ins.bind("pno", "T00").bind("pname", "เกษียณ").bind("pstatus", "0").exec();
    }
};
QS_INSTANTIATE_BACKENDS(EmployeesToolTest);

TEST_P(EmployeesToolTest, PrintsTheEmployedByNumberOrInThaiNameOrder)
{
    const Listing byNumber = employees({folder->path()});
    EXPECT_EQ(byNumber.exitCode, 0) << byNumber.err.toStdString();
    EXPECT_EQ(byNumber.lines, lines(thaiNamesByNumber()));
    EXPECT_EQ(employees({folder->path(), "--order", "number"}).lines, lines(thaiNamesByNumber()));

    const Listing byName = employees({folder->path(), "--order", "name"});
    EXPECT_EQ(byName.exitCode, 0) << byName.err.toStdString();
    EXPECT_EQ(byName.lines, lines(thaiNamesInOrder()));

    // "เกษียณ" sorts between "เกศินี" and "แก้ว".
    QStringList all = lines(thaiNamesInOrder());
    all.insert(6, "T00\tเกษียณ");
    EXPECT_EQ(employees({folder->path(), "--all", "--order", "name"}).lines, all);
    EXPECT_EQ(employees({folder->path(), "--all"}).lines.first(), "T00\tเกษียณ");
}

TEST_P(EmployeesToolTest, AnUnknownOptionPrintsTheUsage)
{
    for (const QStringList &bad : {QStringList{"--order"}, QStringList{"--order", "age"}, QStringList{"--al"}}) {
        const Listing r = employees(QStringList{folder->path()} + bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.lines.isEmpty());
        EXPECT_TRUE(r.err.contains("employees DIR")) << r.err.toStdString();
    }
}
