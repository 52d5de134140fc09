#pragma once

#include <QString>

// The first start of an installed program: its working folder (the home
// folder, when started from the desktop menu) has no "app_path.txt" yet. The
// program then offers to make a demo data folder and to name it in a new
// "app_path.txt", so that a new user meets a firm with data instead of an
// error; a "no" leaves everything as it was.
class DemoFolderOffer
{
public:
    // `demoFolder` is where the demo goes; it must not hold a database yet.
    DemoFolderOffer(QString workingFolder, QString demoFolder);

    // The demo's place for the user running the program: the application's
    // data location (~/.local/share/QuorviSTAFF/demo on Linux).
    static QString defaultDemoFolder();

    // True when the working folder has no "app_path.txt".
    bool applies() const;
    // Asks (Yes/No) and on Yes makes the folder and writes "app_path.txt".
    // Returns true when the folder was made; a failure is shown and leaves no
    // "app_path.txt" behind.
    bool offer();

    static QString question(const QString &demoFolder);

private:
    bool make();

    QString m_workingFolder;
    QString m_demoFolder;
};
