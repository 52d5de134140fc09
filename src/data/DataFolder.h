#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class Database;

// Making and checking a data folder: the database with every table and
// index, the settings and office rows, the blank photo and the first
// administrator.
namespace DataFolder {

struct NewFolder
{
    QString folder;
    QString adminName;
    QString adminPassword;
    QByteArray placeholderJpeg; // written as picture/temp.jpg
};

// What the creation of a folder runs besides its tables and first rows.
struct CreationSteps
{
    // Fills the new database once its tables, default rows and administrator
    // are in (the demo firm). On SQLite the file is still under its
    // temporary name, so a folder is never left half filled.
    std::function<void(const Database &)> fill;
    // Runs when everything is written, just before the new database takes
    // its name (SQLite) or its transaction commits (PostgreSQL).
    std::function<void()> beforeCompletion;
};

// Creates the folder's database and files. On SQLite the database is built
// under a temporary name in the folder and renamed to dat_payroll.abs only
// when it is complete: an interrupted creation leaves no dat_payroll.abs.
// An existing database without any table (left by an interrupted older
// creation, or an empty file) is replaced; one with tables, or a file that is
// not a database, is refused (DbError, nothing changed).
void create(const NewFolder &request, const CreationSteps &steps = {});

// Writes a consistent copy of an SQLite data folder's database to a new file,
// under a temporary name beside it that is renamed when the copy is whole, so
// the backup's name never holds a partial copy. Refuses (DbError) an existing
// target and a PostgreSQL folder. beforeCompletion runs just before the rename.
void backup(const Database &db, const QString &targetFile, const std::function<void()> &beforeCompletion = {});

// Differences between the database and the schema (missing tables, columns
// missing or out of order, indexes missing or over other columns); empty
// when the database matches. Meant for a folder at the program's version.
QStringList schemaProblems(const Database &db);

// Builds the described indexes that are missing or cover other columns,
// inside the caller's transaction; the names of those built.
QStringList mendIndexes(const Database &db);

QString pictureFolder(const QString &dataFolder);

}
