#pragma once

#include "common/SearchBy.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "personnel/Position.h"

#include <QList>
#include <QString>
#include <QStringList>

// The statements of the position register: the list of positions, the
// holder found through the employees that point to a position, and the
// insert, update and delete of one position. A position number is the key
// by which employees, histories and pay records refer to a position, so no
// two positions may share one.
class PositionService
{
public:
    using SearchBy = ::SearchBy;

    // The typed number belongs to another position; nothing was written.
    class NumberTaken : public InputError
    {
    public:
        explicit NumberTaken(const QString &posiNo);
    };

    explicit PositionService(const Database &db) : m_db(db) {}

    // The allowance columns, in the order of Position::allowances.
    static const QStringList &allowanceColumns();
    // A position can be saved when it has a number and its employment type is
    // one of "0" piece rate, "1" daily, "2" per shift, "3" monthly.
    static bool isValidEntry(const QString &posiNo, const QString &typeWork);
    // The first row whose number (or name) begins with the text, exactly as
    // typed (case-sensitive); -1 when none does.
    static int findPrefix(const QList<Position> &rows, SearchBy by, const QString &text);

    // Every position, ascending by number.
    QList<Position> list() const;
    // Every position in the order the rows were stored.
    QList<Position> inStoredOrder() const;
    // Number and name of every position, in number or in name order.
    QList<Position> searchList(SearchBy by) const;
    // The line under the boxes: empty for a vacant position ("0"); otherwise
    // the first active employee whose current position it is, the captions
    // standing even when nobody is found.
    QString holderLine(const QString &status, const QString &posiNo) const;

    // Each refuses a number that another position has (NumberTaken), checked
    // in the transaction that writes, so two workstations cannot both take it.
    void insert(const Position &p) const;
    // Writes the row that was current when the edit began (found by p.id), so
    // the number itself can be changed; a row that another user deleted
    // meanwhile fails as DeletedByOther. The holder stays as the row has it
    // when the update runs, and so does the status unless it was typed
    // differently from `statusAtEdit`, the one shown when the edit began: an
    // appointment saved meanwhile on another workstation is not undone.
    void update(const Position &p, const QString &statusAtEdit) const;
    // Removes the one row (by its id), never another position of the same number.
    void remove(int posiId) const;

private:
    void refuseTakenNumber(const Position &p) const;
    static Position withTrimmedNumber(Position p);
    Position withPresentHolder(const Position &p, const QString &statusAtEdit) const;

    const Database &m_db;
};
