#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

// The database backends a test runs on: "sqlite" always, "psql" when the
// environment names a server in QS_TEST_PG ("host=... port=... user=...").
std::vector<std::string> testBackends();
bool postgresAvailable();
// Drops the PostgreSQL database this test program made, if it made one; the
// test programs call it when every test has run.
void dropTestDatabase();
// The names of the databases on the test server.
QStringList postgresDatabaseNames();

// A fresh data folder for one test, on the chosen backend: every table, the
// default rows, temp.jpg and an administrator "admin" / "admin". On
// PostgreSQL each test program uses its own database, emptied per folder.
class TestDataFolder
{
public:
    explicit TestDataFolder(const std::string &backend = "sqlite");
    ~TestDataFolder();

    QString path() const { return m_dir.path(); }
    // A new connection, as a screen opens one.
    std::unique_ptr<Database> open(const QString &alias = QStringLiteral("d_test")) const;
    // The shared connection of the test itself.
    Database &db() { return *m_db; }
    bool isPostgres() const { return m_backend == "psql"; }

    // Writes app_path.txt naming this folder into a working folder.
    void writeAppPath(const QString &workingFolder) const;

private:
    std::string m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
};

// Runs one statement on a database and returns the first column of its rows.
QStringList column(const Database &db, const QString &select);
QString scalar(const Database &db, const QString &select);
