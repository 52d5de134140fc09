#include "common/ScriptedPrompt.h"

void ScriptedPrompt::information(const QString &text)
{
    m_messages.append({Icon::Information, false, text});
}

void ScriptedPrompt::warning(const QString &text)
{
    m_messages.append({Icon::Warning, false, text});
}

void ScriptedPrompt::error(const QString &text)
{
    m_messages.append({Icon::Error, false, text});
}

bool ScriptedPrompt::askYesNo(const QString &text, Icon icon)
{
    m_messages.append({icon, true, text});
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

Prompt::UnsavedEdit ScriptedPrompt::askUnsavedEdit(const QString &text)
{
    m_messages.append({Icon::Question, true, text});
    return m_editAnswers.isEmpty() ? UnsavedEdit::Stay : m_editAnswers.takeFirst();
}

QStringList ScriptedPrompt::texts() const
{
    QStringList all;
    for (const Message &m : m_messages)
        all << m.text;
    return all;
}
