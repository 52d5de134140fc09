#pragma once

#include <QString>

// Which database a data folder uses. Without a settings file the folder holds
// the SQLite file "dat_payroll.abs"; with "database.ini" it names a PostgreSQL
// server (host, port, database, user). No password is ever kept here: libpq
// takes it from the user's .pgpass or the PGPASSWORD environment.
struct DatabaseSettings
{
    enum class Backend { Sqlite, Postgres };

    Backend backend = Backend::Sqlite;
    QString sqliteFile;  // full path of dat_payroll.abs
    QString host;
    int port = 5432;
    QString database;
    QString user;
    // How the connection is protected, as libpq takes them: sslmode
    // ("prefer" unless given; "verify-full" checks the server's certificate
    // and name), sslrootcert (the certificate authority's file) and
    // require_auth (for example "scram-sha-256"). Empty ones are not passed.
    QString sslMode = QStringLiteral("prefer");
    QString sslRootCert;
    QString requireAuth;

    // The libpq connection options of the fields above, ";"-separated, as
    // the Qt driver takes them.
    QString postgresOptions() const;

    static QString fileName() { return QStringLiteral("database.ini"); }
    static QString sqliteFileName() { return QStringLiteral("dat_payroll.abs"); }

    // Reads the settings of a data folder (the folder must exist). A
    // "database.ini" that cannot be read, or whose [postgresql] section does
    // not name a host and a database (or gives a port that is not one),
    // throws a DbError naming the file: the folder never silently falls back
    // to some default server.
    static DatabaseSettings forFolder(const QString &dataFolder);
    // Writes a PostgreSQL choice into a data folder.
    void writePostgres(const QString &dataFolder) const;
};
