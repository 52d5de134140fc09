#pragma once

#include "data/Database.h"
#include "data/RowAsRead.h"
#include "settings/OfficeRecord.h"

// The statements of the company-data screen: the kastosys row it shows and
// the update of its eleven company columns.
class OfficeService
{
public:
    explicit OfficeService(const Database &db) : m_db(db) {}

    // The first row of kastosys; an empty record when the table has none.
    OfficeRecord read() const;
    // Writes the company columns of the row named by record.ofId and the
    // employer's filing account and branch, both or neither. Returns the
    // number of company rows written: 0 when no row has that identifier (an
    // empty table leaves nothing to update, the filing account included).
    // Company columns no longer as asRead holds them (another workstation
    // saved them meanwhile) fail as changed by another user, nothing written.
    int update(const OfficeRecord &record, const RowAsRead &asRead = {}) const;
    // The company columns of a record as the screen showed it.
    static RowAsRead asRead(const OfficeRecord &shown);

private:
    const Database &m_db;
};
