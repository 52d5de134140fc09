#pragma once

#include <QMenuBar>

// Which menu commands a user level may use. Columns: levels 1 to 5, any
// other level (0), and after a logout.
namespace MenuAccess {

// AtStart is the level-0 column with nothing left as it was: the program
// starts with no rights at all.
enum Column { Level1, Level2, Level3, Level4, Level5, Other, AfterLogout, AtStart };

Column columnFor(int level);
// Whether the table enables a command for a user of this level (a command
// left unchanged at a level counts as disabled there).
bool enables(const QString &command, int level);
// Enables and disables the named items of the menu bar for a column. Items
// marked unavailable (their screen is not part of this build) stay disabled.
void apply(QMenuBar *menuBar, Column column);

// The property that marks an action whose screen does not exist yet.
inline const char *UnavailableProperty = "qs_unavailable";

}
