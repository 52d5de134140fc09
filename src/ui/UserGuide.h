#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class UserGuideWindow;

// The user guide: one Thai HTML page (docs/guide/index.html) in the
// program's resources, with a section for each screen and the month-end
// walkthrough. The help documents and videos that the screens name are not
// shipped; each names its guide section by its file name
// ("help_person/ps_ref_posi.mp4" is the section "ps_ref_posi", a folder's
// "index.html" the folder's name).
namespace UserGuide {

// The page in the resources.
QUrl pageUrl();
// The section that a help document or video path stands for.
QString sectionFor(const QString &helpPath);
// The sections (anchors) the guide holds.
QStringList sections();
bool hasSection(const QString &section);

// Shows the guide at the section (its beginning when the section is empty or
// unknown) in the program's one guide window, and raises it.
UserGuideWindow *show(const QString &section = {});
// The guide window when one is open.
UserGuideWindow *openWindow();

}
