#pragma once

#include <QString>

// Every message box of the program goes through this interface, so that the
// screens and services can be driven by tests with a scripted implementation.
class Prompt
{
public:
    enum class Icon { Information, Warning, Error, Question };
    // What to do with an edit not yet saved when its screen is closed.
    enum class UnsavedEdit { Save, Discard, Stay };

    virtual ~Prompt() = default;

    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString &text, Icon icon = Icon::Question) = 0;
    // Save, discard or stay: the question of a screen closed during an edit.
    virtual UnsavedEdit askUnsavedEdit(const QString &text) = 0;

    // The prompt the program uses; the application installs a message-box
    // prompt at start-up, tests install a scripted one.
    static Prompt &current();
    static void install(Prompt *prompt);
};
