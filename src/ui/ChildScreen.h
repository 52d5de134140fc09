#pragma once

#include "data/Database.h"

#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

// The base of every screen shown inside the main window: it owns the
// screen's own database connection (opened with the screen's alias when the
// screen is made, closed when it is freed), runs the one-time set-up on the
// first activation, and frees itself when closed. A later activation is
// passed on only when another connection may have changed the data since
// the screen last read it. Enter on a focused button of the screen presses it.
//
// A record screen tells the base how to see an edit in progress, save it
// and drop it (askBeforeClosingAnEdit); closing the screen during an edit,
// by its window button or any other way, then asks whether to save, discard
// or stay, so typed data is never dropped unasked.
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
    // Called on a later activation when another connection (another screen,
    // another workstation) may have written since the last one, so that a
    // screen can re-read its data; the screen's own saves re-read themselves.
    virtual void reactivated() {}
    // A screen that could not re-read on this activation (it is being
    // edited) asks to be told again on the next one.
    void rereadOnNextActivation() { m_stamp = QVariant(); }
    bool event(QEvent *event) override;

    // How a record screen's edit is seen, saved (a failed save leaves the
    // screen editing, after its own message) and dropped.
    struct EditHooks
    {
        std::function<bool()> editing;
        std::function<void()> save;
        std::function<void()> discard;
    };
    void askBeforeClosingAnEdit(EditHooks hooks) { m_editHooks = std::move(hooks); }
    // Runs the question of an unsaved edit; false when the screen stays.
    // Screens with closeEvent of their own call the base's, which asks.
    void closeEvent(QCloseEvent *event) override;

public:
    // The question asked when a screen is closed during an edit.
    static QString unsavedEditQuestion();

private:
    QString m_dataFolder;
    std::unique_ptr<Database> m_db;
    bool dataMayHaveChanged();

    bool mayClose();

    EditHooks m_editHooks;
    bool m_activated = false;
    QVariant m_stamp; // the database's change stamp when the screen last read
};
