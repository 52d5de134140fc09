#pragma once

#include <QImage>
#include <QString>

// The company logo: the picture file "my_logo.jpg" in the data folder, which
// the company-data screen shows and the reports print. The file is read by
// its content, so a PNG that was given that name is shown too. When the data
// folder holds only a "my_logo.png", it is converted once into the JPEG file
// "my_logo.jpg" (transparent parts on white), so every reader of the logo
// finds it under the one name.
class CompanyLogo
{
public:
    // dataPath is the data folder with its trailing separator (gDataPath).
    explicit CompanyLogo(const QString &dataPath) : m_dataPath(dataPath) {}

    QString fileName() const;
    QString pngFileName() const;

    // The logo; a null image when there is none or it cannot be read, with
    // the reason in error(): the file name and the platform's file error.
    QImage load();
    QString error() const { return m_error; }

private:
    bool convertPng();

    QString m_dataPath;
    QString m_error;
};
