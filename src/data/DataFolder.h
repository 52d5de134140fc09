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

// Creates every table and index of the schema on an empty database.
void createTables(const Database &db);

// Creates the tables of the schema that the database lacks (a data folder
// made by an earlier version of the program), with their first rows, in one
// transaction; the names of the tables added.
QStringList addMissingTables(const Database &db);

// Creates the indexes of the schema that an existing database lacks (a
// folder made by an older version). Best effort: an index that cannot be
// made now (the file is read-only, another workstation holds the lock) is
// tried again at the next opening; only speed depends on it. Returns the
// names of the indexes made.
QStringList addMissingIndexes(const Database &db);

// Differences between the database and the schema (missing tables, columns
// missing or out of order); empty when the database matches.
QStringList schemaProblems(const Database &db);

QString pictureFolder(const QString &dataFolder);

}
