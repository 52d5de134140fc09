#pragma once

#include "data/Database.h"

#include <QWidget>
#include <memory>

// The base of every screen shown inside the main window: it owns the
// screen's own database connection (opened with the screen's alias when the
// screen is made, closed when it is freed), runs the one-time set-up on the
// first activation, and frees itself when closed. Enter on a focused button
// of the screen presses it.
class ChildScreen : public QWidget
{
    Q_OBJECT
public:
    ChildScreen(const QString &dataFolder, const QString &alias, QWidget *parent = nullptr);
    ~ChildScreen() override;

    // False when the database could not be opened; the error was shown.
    bool hasDatabase() const { return m_db != nullptr; }
    Database &db() const { return *m_db; }
    QString dataFolder() const { return m_dataFolder; }

public slots:
    // Runs the first activation now (tests use it on hidden screens), or
    // tells the screen of a later one.
    void activate();

public:

protected:
    // Called once, on the first activation.
    virtual void firstActivation() {}
    // Called on every later activation (screens that re-read their data).
    virtual void reactivated() {}
    bool event(QEvent *event) override;

private:
    QString m_dataFolder;
    std::unique_ptr<Database> m_db;
    bool m_activated = false;
};
