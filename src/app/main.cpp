#include <QApplication>

#include "common/widgets/MessageBoxPrompt.h"
#include "common/widgets/ThaiFonts.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Velta QuorviSTAFF 2.0"));
    ThaiFonts::install();
    MessageBoxPrompt prompt;
    Prompt::install(&prompt);
    return 0;
}
