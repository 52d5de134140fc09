#pragma once

#include "common/Prompt.h"

#include <QPointer>
#include <QWidget>

// The program's Prompt: Qt message boxes with the application's title.
class MessageBoxPrompt : public Prompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool askYesNo(const QString &text, Icon icon = Icon::Question) override;
    UnsavedEdit askUnsavedEdit(const QString &text) override;

private:
    QPointer<QWidget> m_parent;
};
