#include "common/Prompt.h"

#include "common/ScriptedPrompt.h"

namespace {
Prompt *installedPrompt = nullptr;
}

Prompt &Prompt::current()
{
    // Without an installed prompt (a command-line tool, say) nothing is shown
    // and every question is answered No.
    static ScriptedPrompt silent;
    return installedPrompt ? *installedPrompt : silent;
}

void Prompt::install(Prompt *prompt)
{
    installedPrompt = prompt;
}
