#include "ui/DemoLogo.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int inkedPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

}

// The demo folder's logo is a JPEG the logo readers accept, with the emblem at
// the left and the firm's names written beside it. A copy is left in the build
// folder to be looked at.
TEST(DemoLogo, WritesAJpegWithTheEmblemAndTheNames)
{
    QTemporaryDir dir;
    DemoLogo::write(dir.path(), QStringLiteral("สยามรุ่งเรือง"), QStringLiteral("SIAM RUNGRUENG INDUSTRY"));
    QImage logo;
    ASSERT_TRUE(logo.load(dir.filePath("my_logo.jpg"), "JPG"));
    EXPECT_EQ(logo.size(), QSize(720, 240));
    EXPECT_GT(inkedPixels(logo, QRect(20, 20, 200, 200)), 10000) << "emblem";
    EXPECT_GT(inkedPixels(logo, QRect(245, 30, 455, 110)), 2000) << "Thai name";
    EXPECT_GT(inkedPixels(logo, QRect(245, 164, 455, 46)), 500) << "Latin name";
    QDir().mkpath(QStringLiteral("shots"));
    logo.save(QStringLiteral("shots/demo_logo.png"));

    EXPECT_THROW(DemoLogo::write(dir.filePath("missing/folder"), "x", "y"), std::exception);
}
