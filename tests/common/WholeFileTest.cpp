#include "common/ProtectedFiles.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A data folder's files, protected as the data layer protects them.
class ProtectedFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProtectedFiles::clear();
        ASSERT_TRUE(QDir().mkpath(dir.filePath("data/picture")));
        writeFile(database(), "SQLite format 3");
        writeFile(dir.filePath("data/my_logo.jpg"), "logo");
        writeFile(dir.filePath("data/picture/001.jpg"), "photo");
        ProtectedFiles::protectFile(database(), QStringLiteral("แฟ้มฐานข้อมูล"));
        for (const char *suffix : {"-wal", "-shm", "-journal"})
            ProtectedFiles::protectFile(database() + QLatin1String(suffix), QStringLiteral("แฟ้มฐานข้อมูล"));
        ProtectedFiles::protectFile(dir.filePath("data/my_logo.jpg"), QStringLiteral("แฟ้มโลโก้"));
        ProtectedFiles::protectFolder(dir.filePath("data/picture"), QStringLiteral("โฟลเดอร์รูปพนักงาน"));
    }
    void TearDown() override { ProtectedFiles::clear(); }

    QString database() const { return dir.filePath("data/dat_payroll.abs"); }

    QTemporaryDir dir;
};

}

// Every spelling of a protected file is refused with a message naming the
// target, and the file keeps its bytes; an ordinary file is written whole.
TEST_F(ProtectedFolder, EveryWayToTheDataIsRefusedAndTheDataKeepsItsBytes)
{
    ASSERT_TRUE(QFile::link(database(), dir.filePath("looks-harmless.csv")));
    ASSERT_TRUE(QFile::link(dir.filePath("data"), dir.filePath("data-link")));
    const struct
    {
        const char *name;
        QString target;
    } refused[] = {
        {"database by its own name", database()},
        {"database by another spelling", dir.filePath("data/picture/../dat_payroll.abs")},
        {"database through a link at the target", dir.filePath("looks-harmless.csv")},
        {"database through a linked folder", dir.filePath("data-link/dat_payroll.abs")},
        {"write-ahead log", database() + "-wal"},
        {"shared memory", database() + "-shm"},
        {"rollback journal", database() + "-journal"},
        {"logo", dir.filePath("data/my_logo.jpg")},
        {"a photo", dir.filePath("data/picture/001.jpg")},
        {"a new file among the photos", dir.filePath("data/picture/slip.pdf")},
    };
    for (const auto &c : refused) {
        const WholeFile::Outcome outcome = WholeFile::write(c.target, "a,b\r\n");
        EXPECT_EQ(outcome.kind, WholeFile::Outcome::Kind::Refused) << c.name;
        EXPECT_TRUE(outcome.message.contains(QDir::toNativeSeparators(c.target))) << c.name << ": "
                                                                                   << outcome.message.toStdString();
    }
    EXPECT_EQ(contentOf(database()), "SQLite format 3");
    EXPECT_EQ(contentOf(dir.filePath("data/my_logo.jpg")), "logo");
    EXPECT_EQ(contentOf(dir.filePath("data/picture/001.jpg")), "photo");
    EXPECT_FALSE(QFile::exists(database() + "-wal"));
    EXPECT_FALSE(QFile::exists(dir.filePath("data/picture/slip.pdf")));

    const QString beside = dir.filePath("data/Report_Bank.csv");
    EXPECT_TRUE(WholeFile::write(beside, "a,b\r\n").written());
    EXPECT_EQ(contentOf(beside), "a,b\r\n");
}

// A link planted at the target's name is refused even when it leads to an
// ordinary file, or to nowhere: nothing is written through it.
TEST_F(ProtectedFolder, APlantedLinkIsRefusedAndItsTargetLeftAlone)
{
    const QString victim = dir.filePath("victim.txt");
    writeFile(victim, "keep");
    const QString toFile = dir.filePath("out.csv");
    const QString toNowhere = dir.filePath("out2.csv");
    ASSERT_TRUE(QFile::link(victim, toFile));
    ASSERT_TRUE(QFile::link(dir.filePath("made-through-link.txt"), toNowhere));
    for (const QString &target : {toFile, toNowhere}) {
        const WholeFile::Outcome outcome = WholeFile::write(target, "x");
        EXPECT_EQ(outcome.kind, WholeFile::Outcome::Kind::Refused) << target.toStdString();
        EXPECT_TRUE(outcome.message.contains("ลิงก์")) << outcome.message.toStdString();
    }
    EXPECT_EQ(contentOf(victim), "keep");
    EXPECT_FALSE(QFile::exists(dir.filePath("made-through-link.txt")));
}

// The rename that gives a finished file its name replaces nothing: not a
// file, not a link, not a link to nowhere, and never copies through one.
TEST_F(ProtectedFolder, RenameWithoutReplacingLeavesWhatStandsAtTheName)
{
    const QString finished = dir.filePath("copy.part");
    const QString existing = dir.filePath("existing.abs");
    const QString dangling = dir.filePath("dangling.abs");
    writeFile(existing, "old");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.abs"), dangling));
    for (const QString &target : {existing, dangling}) {
        writeFile(finished, "new");
        QString reason;
        EXPECT_FALSE(WholeFile::renameWithoutReplacing(finished, target, &reason)) << target.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(contentOf(finished), "new");
    }
    EXPECT_EQ(contentOf(existing), "old");
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere.abs")));

    QString reason;
    EXPECT_TRUE(WholeFile::renameWithoutReplacing(finished, dir.filePath("fresh.abs"), &reason))
        << reason.toStdString();
    EXPECT_EQ(contentOf(dir.filePath("fresh.abs")), "new");
    EXPECT_FALSE(QFile::exists(finished));
}
