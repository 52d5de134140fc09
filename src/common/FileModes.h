#pragma once

#include <QFileDevice>
#include <QString>

// Files that hold pay or personal data are not for other local users. Both
// programs set a private file-creation mode at start (owner only), so the
// database and its journal files, backups, ".part" files, photos and every
// export are made readable and writable by their owner alone. A data folder
// shared through a group (its group set and the set-group-ID bit on, as
// `chmod 2770` does) makes them owner and group instead, so every member
// of the group can open what another made. On Windows the folder's access
// lists decide and nothing is changed here.
namespace FileModes {

// The process-wide creation mode: owner only.
void usePrivateModes();
// Switches to owner and group when the folder is shared through a group,
// and back to owner only when it is not. Called whenever a data folder is
// opened.
void followDataFolder(const QString &dataFolder);
// Whether the last data folder followed is shared through a group.
bool sharedWithGroup();
// The permissions a file written whole is given explicitly.
QFileDevice::Permissions filePermissions();
// Gives an open (or just written) file those permissions.
bool restrict(QFileDevice &file);
bool restrict(const QString &path);

}
