// The bank-account and per-unit amount commands are enabled by the level
// table exactly as their neighbours: "ตารางธนาคาร" in the pay menu, and the
// reference tables in the reference menu.
#include "app/MenuAccess.h"

#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>

TEST(MenuAccessTable, TheEmployeeBankAndRateCommandsFollowTheirNeighbours)
{
    QMenuBar bar;
    const QList<std::pair<QString, QString>> pairs = {
        {"mm_person_bank", "mm_bank"}, {"mm_person_cfg", "mm_bank"}, {"mm_ref_person_cfg", "mm_ref_nation"}};
    for (const auto &[command, neighbour] : pairs)
        for (const QString &name : {command, neighbour})
            if (!bar.findChild<QAction *>(name))
                bar.addAction(name)->setObjectName(name);
    auto enabled = [&bar](const QString &name) { return bar.findChild<QAction *>(name)->isEnabled(); };
    for (const MenuAccess::Column column : {MenuAccess::Level1, MenuAccess::Level2, MenuAccess::Level3,
                                            MenuAccess::Level4, MenuAccess::Level5, MenuAccess::Other,
                                            MenuAccess::AfterLogout, MenuAccess::AtStart}) {
        MenuAccess::apply(&bar, column);
        for (const auto &[command, neighbour] : pairs)
            EXPECT_EQ(enabled(command), enabled(neighbour)) << command.toStdString() << " column " << int(column);
    }
    MenuAccess::apply(&bar, MenuAccess::Level4);
    EXPECT_FALSE(enabled("mm_person_bank"));
    MenuAccess::apply(&bar, MenuAccess::Level2);
    EXPECT_TRUE(enabled("mm_person_bank"));
}
