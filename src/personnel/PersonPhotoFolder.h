#pragma once

#include <QImage>
#include <QString>
#include <optional>

// The employee photos: JPEG files in the "picture" folder of the data folder,
// named after the employee number with ".jpg", and "temp.jpg" there as the
// blank picture. A photo name is a plain file name: one that holds a path
// separator, a drive colon or "..", or is empty, names no file, so a name built
// from an employee number never reaches outside the folder. Nor does one that
// Windows cannot hold (WindowsFileName: "CON.jpg", "a?.jpg", "x.jpg."), since
// a data folder is shared with Windows workstations.
class PersonPhotoFolder
{
public:
    explicit PersonPhotoFolder(const QString &dataFolder);

    static QString blankName() { return QStringLiteral("temp.jpg"); }
    // The photo name of an employee number: the number with ".jpg".
    static QString nameFor(const QString &perNo) { return perNo + QStringLiteral(".jpg"); }
    static bool isPlainName(const QString &photoName);

    QString folder() const { return m_folder; }
    // The full path of a photo in the folder; none for a name that is not plain.
    std::optional<QString> pathOf(const QString &photoName) const;
    // The photo, or "temp.jpg" when the name is not plain or the file cannot
    // be read; a null image when neither can.
    QImage loadOrBlank(const QString &photoName) const;
    // Copies a picture file into the folder under the photo name, replacing a
    // file of that name only when the copy is complete. False when the name
    // is not plain or the copy fails; the file of that name is then unchanged.
    bool copyIn(const QString &sourceFile, const QString &photoName) const;

private:
    QString m_folder;
};
