#include "ui/PreloadedIconStyle.h"

#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>

// The icons read from Qt's files are Fusion's own, size for size and pixel
// for pixel; an icon not in the table is the style's.
TEST(PreloadedIconStyle, GivesFusionsOwnIcons)
{
    PreloadedIconStyle ours;
    ours.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ComputerIcon, QStyle::SP_MessageBoxQuestion}) {
        const QIcon mine = ours.standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        ASSERT_FALSE(mine.isNull()) << which;
        EXPECT_EQ(mine.availableSizes(), theirs.availableSizes()) << which;
        for (const QSize &size : theirs.availableSizes())
            EXPECT_EQ(mine.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << which << " at " << size.width();
    }
}
