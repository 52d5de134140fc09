#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Creates the folder's database and files. Refuses (DbError, nothing
// changed) when the folder already holds a database.
void create(const NewFolder &request);

// Creates every table and index of the schema on an empty database.
void createTables(const Database &db);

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
