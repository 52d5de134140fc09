#pragma once

#include "data/Database.h"
#include "settings/SystemSettings.h"

#include <QStringList>
#include <optional>

// The statements of the working-system screen: the settings row "1" of
// person_sys and its one update, run in a transaction.
class SystemSettingsService
{
public:
    explicit SystemSettingsService(const Database &db) : m_db(db) {}

    // The columns of SystemSettings::times, in their order.
    static const QStringList &timeColumns();
    // The stored text of the skin choice: "1" stays "1", anything else is "0".
    static QString skinText(const QString &stored);
    // The refusal of a MINUTE_DAY that is missing or not above 0, naming
    // the screen and the box where it is set.
    static QString badMinuteDayMessage();

    // The settings row "1"; none when person_sys lacks it.
    std::optional<SystemSettings> read() const;
    // Writes the row "1" in one transaction; the number of rows written
    // (0 when the row is missing). A failure rolls back and throws DbError.
    int save(const SystemSettings &settings) const;

private:
    const Database &m_db;
};
