#pragma once

#include "common/Prompt.h"

#include <QList>
#include <QStringList>

// A Prompt that records every message and answers questions from a script.
// A question without a scripted answer is answered No; the question of an
// unsaved edit without one is answered Stay.
class ScriptedPrompt : public Prompt
{
public:
    struct Message
    {
        Icon icon;
        bool question;
        QString text;
    };

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool askYesNo(const QString &text, Icon icon = Icon::Question) override;
    UnsavedEdit askUnsavedEdit(const QString &text) override;

    void answer(bool yes) { m_answers.append(yes); }
    void answerUnsavedEdit(UnsavedEdit choice) { m_editAnswers.append(choice); }
    void answers(std::initializer_list<bool> yes) { for (bool a : yes) m_answers.append(a); }

    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    QString lastText() const { return m_messages.isEmpty() ? QString() : m_messages.last().text; }
    bool isEmpty() const { return m_messages.isEmpty(); }
    void clear() { m_messages.clear(); m_answers.clear(); m_editAnswers.clear(); }

private:
    QList<Message> m_messages;
    QList<bool> m_answers;
    QList<UnsavedEdit> m_editAnswers;
};

// Installs a scripted prompt for the lifetime of a test and restores the
// previous one afterwards.
class ScopedScriptedPrompt : public ScriptedPrompt
{
public:
    ScopedScriptedPrompt() : m_previous(&Prompt::current()) { Prompt::install(this); }
    ~ScopedScriptedPrompt() override { Prompt::install(m_previous); }

private:
    Prompt *m_previous;
};
