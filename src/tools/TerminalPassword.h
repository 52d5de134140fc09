#pragma once

#include <memory>

// While it lives, what is typed at the terminal on standard input is not
// shown (a password is being read); nothing changes when standard input is a
// pipe or a file. Made before the question is asked, so that nothing typed
// after the question can be shown.
class TerminalEchoOff
{
public:
    TerminalEchoOff();
    ~TerminalEchoOff();
    TerminalEchoOff(const TerminalEchoOff &) = delete;
    TerminalEchoOff &operator=(const TerminalEchoOff &) = delete;

private:
    struct Saved; // the terminal's settings before, when they were changed
    std::unique_ptr<Saved> m_saved;
};
