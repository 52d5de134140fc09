// The files the programs make are for their owner (or the group of a folder
// shared through a group), whatever file-creation mask they were started
// with; a password typed at a terminal is not shown.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

QString tool()
{
    return qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin");
}

#ifdef Q_OS_UNIX

struct Run
{
    int exitCode;
    QString err;
};

// The tool started as from a shell whose mask lets everybody read and write
// what is made (umask 0).
Run permissive(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.setChildProcessModifier([] { ::umask(0); });
    p.start(tool(), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(180000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// "path mode" for every file and folder under a folder whose mode has any
// bit of `forbidden` set.
QStringList withBits(const QString &folder, mode_t forbidden, int *seen)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        ++*seen;
        if (st.st_mode & forbidden)
            out << QStringLiteral("%1 %2").arg(QDir(folder).relativeFilePath(path)).arg(st.st_mode & 07777, 0, 8);
    }
    return out;
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Every writer of the tool in turn: the database with its journal files and
// .part file, the blank picture and the logo (demo), a backup, the bank file,
// the slips and the payroll list.
void writeEverything(const QString &dir, const QString &out)
{
    ASSERT_EQ(permissive({"demo", dir, "--employees", "3"}, "admin\nadmin\n").exitCode, 0);
    ASSERT_EQ(permissive({"pay-period", dir, "2026-12-01", "2026-12-31"}).exitCode, 0);
    for (const QStringList &args : {QStringList{"backup", dir, out + "/backup.abs"},
                                    QStringList{"bank-file", dir, "1", out + "/Report_Bank.csv"},
                                    QStringList{"slips", dir, "1", out + "/slips"},
                                    QStringList{"payroll-list", dir, "1", out + "/list.pdf"}}) {
        const Run r = permissive(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
}

#endif

}

TEST(PrivateFiles, EveryWriterMakesOwnerOnlyFilesUnderAPermissiveMask)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "file modes are POSIX";
#else
    QTemporaryDir root;
    const QString dir = root.filePath("firm"), out = root.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    ::chmod(QFile::encodeName(out).constData(), 0700);
    writeEverything(dir, out);
    int seen = 0;
    EXPECT_EQ(withBits(root.path(), 077, &seen), QStringList());
    EXPECT_GT(seen, 8);
    for (const char *made : {"firm/dat_payroll.abs", "firm/my_logo.jpg", "firm/picture/temp.jpg", "out/backup.abs",
                             "out/Report_Bank.csv", "out/list.pdf"})
        EXPECT_EQ(modeOf(root.filePath(made)), mode_t(0600)) << made;
    EXPECT_EQ(modeOf(dir), mode_t(0700));
#endif
}

// A data folder shared through a group (set-group-ID bit): owner and group
// may read and write, nobody else.
TEST(PrivateFiles, AFolderSharedThroughAGroupGetsGroupModes)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "file modes are POSIX";
#else
    QTemporaryDir root;
    const QString dir = root.filePath("firm");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 02770), 0);
    struct stat folder {};
    if (::stat(QFile::encodeName(dir).constData(), &folder) != 0 || !(folder.st_mode & S_ISGID))
        GTEST_SKIP() << "the file system keeps no set-group-ID bit";
    ASSERT_EQ(permissive({"demo", dir, "--employees", "2"}, "admin\nadmin\n").exitCode, 0);
    int seen = 0;
    EXPECT_EQ(withBits(dir, 007, &seen), QStringList());
    EXPECT_EQ(modeOf(dir + "/dat_payroll.abs"), mode_t(0660));
    EXPECT_EQ(modeOf(dir + "/picture") & 0770, mode_t(0770));
#endif
}

// init at a terminal: the name is shown as typed, the password is not.
TEST(PrivateFiles, APasswordTypedAtATerminalIsNotShown)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "pseudo-terminals are POSIX";
#else
    QTemporaryDir root;
    const QByteArray program = QFile::encodeName(tool());
    const QByteArray dir = QFile::encodeName(root.filePath("firm"));
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.constData(), program.constData(), "init", dir.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    QByteArray seen;
    const auto readUntil = [&](const QByteArray &text) {
        for (int i = 0; i < 600 && !seen.contains(text); ++i) {
            pollfd p{terminal, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buffer[512];
                const ssize_t n = ::read(terminal, buffer, sizeof buffer);
                if (n <= 0)
                    return;
                seen.append(buffer, int(n));
            }
        }
    };
    readUntil("Administrator name: ");
    ASSERT_EQ(::write(terminal, "chief\n", 6), 6);
    readUntil("Administrator password: ");
    ASSERT_EQ(::write(terminal, "s3cret-pw\n", 10), 10);
    readUntil("Data folder created");
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen.toStdString();
    EXPECT_TRUE(seen.contains("chief")) << seen.toStdString();       // echoed as usual
    EXPECT_FALSE(seen.contains("s3cret-pw")) << seen.toStdString();  // not shown
    // The Enter after the password is not shown either: the tool ends the line.
    EXPECT_TRUE(seen.contains("Administrator password: \r\n")) << seen.toStdString();
    EXPECT_TRUE(seen.contains("Data folder created")) << seen.toStdString();
#endif
}
