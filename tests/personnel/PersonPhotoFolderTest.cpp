#include "personnel/PersonPhotoFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

class PersonPhotoFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(photos.folder()));
        write(photo, "old photo");
    }

    // Nothing but the employee's photo in the folder: no copy left behind
    // under a temporary name.
    QStringList folderFiles() const { return QDir(photos.folder()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir data;
    QTemporaryDir elsewhere;
    PersonPhotoFolder photos{data.path()};
    QString photo = QDir(photos.folder()).filePath("E001.jpg");
};

}

TEST_F(PersonPhotoFolderTest, ACopyReplacesThePhotoOnlyWhenItIsWhole)
{
    const QString source = elsewhere.filePath("new.jpg");
    write(source, "new photo");
    EXPECT_TRUE(photos.copyIn(source, "E001.jpg"));
    EXPECT_EQ(contents(photo), "new photo");
    EXPECT_EQ(folderFiles(), QStringList({"E001.jpg"}));
}

// A source that vanished or cannot be read, or a target that cannot be
// written, used to cost the employee the old photo: it was removed first.
TEST_F(PersonPhotoFolderTest, AFailedCopyLeavesTheOldPhotoInPlace)
{
    EXPECT_FALSE(photos.copyIn(elsewhere.filePath("gone.jpg"), "E001.jpg"));
    EXPECT_FALSE(photos.copyIn(elsewhere.path(), "E001.jpg")); // a folder, not a file
    EXPECT_EQ(contents(photo), "old photo");
    EXPECT_EQ(folderFiles(), QStringList({"E001.jpg"}));

    // The photo's place is taken by a folder: nothing can be written there.
    const QString source = elsewhere.filePath("new.jpg");
    write(source, "new photo");
    ASSERT_TRUE(QDir(photos.folder()).mkdir("E002.jpg"));
    EXPECT_FALSE(photos.copyIn(source, "E002.jpg"));
    EXPECT_EQ(folderFiles(), QStringList({"E001.jpg"}));
}

TEST_F(PersonPhotoFolderTest, ChoosingThePhotoItselfKeepsIt)
{
    EXPECT_TRUE(photos.copyIn(photo, "E001.jpg"));
    EXPECT_EQ(contents(photo), "old photo");
}

// A photo name must be one every workstation can hold, Windows included:
// no path, none of Windows' forbidden characters, no trailing dot or space,
// no device name, whatever system the folder is used from.
TEST(PersonPhotoName, FollowsWindowsNamingOnEverySystem)
{
    const struct
    {
        const char *name;
        bool plain;
    } cases[] = {{"E001.jpg", true},   {"สมชาย.jpg", true},  {"CONSOLE.jpg", true}, {"COM0.jpg", true},
                 {"COM10.jpg", true},  {"a b.jpg", true},    {"", false},           {" ", false},
                 {"../x.jpg", false},  {"a/b.jpg", false},   {"a\\b.jpg", false},   {"C:x.jpg", false},
                 {"a*.jpg", false},    {"a?.jpg", false},    {"a\".jpg", false},    {"a<b.jpg", false},
                 {"a>b.jpg", false},   {"a|b.jpg", false},   {"x.jpg.", false},     {"x.jpg ", false},
                 {"CON.jpg", false},   {"con.jpg", false},   {"NUL", false},        {"Aux.jpg", false},
                 {"prn.tar.gz", false}, {"COM1.jpg", false}, {"lpt9.jpg", false},   {"CON .jpg", false},
                 {"tab\t.jpg", false}};
    for (const auto &c : cases)
        EXPECT_EQ(PersonPhotoFolder::isPlainName(QString::fromUtf8(c.name)), c.plain) << c.name;
}
