#pragma once

#include "common/SearchBy.h"

#include "data/Database.h"
#include "data/RowAsRead.h"
#include "personnel/Person.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The statements of the employee register: the list of employees, the code
// look-ups of nationality and religion, the search list, the save (insert,
// or update of the row found by per_id) and the delete with the position,
// education and training histories, the freeing of the position held and
// the rows other subsystems keep of the employee's future pay (their
// EmployeeDeletion hooks), each in one transaction; and the few settings the screen reads (company
// name, card layout, banks).
class PersonService
{
public:
    using SearchBy = ::SearchBy;

    explicit PersonService(const Database &db) : m_db(db) {}

    // Shown for a code that is not in its table, and stored for a name that is not.
    static QString unknownCode() { return QStringLiteral("-----"); }
    static const QStringList &cfgColumns();

    // The first row whose number (or name) begins with the text, exactly as
    // typed (case-sensitive); -1 when none does.
    static int findPrefix(const QList<Person> &rows, SearchBy by, const QString &text);
    // The row of a search page's choice: the row of the employee the page
    // found (its number), or, when it found none, the first row that begins
    // with the text; -1 when none does. The page lists names in Thai order
    // and the screen by number, so the typed text alone could point the
    // screen at another employee than the one the page showed.
    static int rowOfSearch(const QList<Person> &rows, SearchBy by, const QString &text, const QString &found);
    // The per_pass to store: the hash of a typed password, or the one kept
    // from the row when the box was left empty.
    static QString storedPassword(const QString &typed, const QString &kept);
    // A date typed as day/month/year of the Christian era; an empty text is no
    // date. Text that is not such a date throws an InputError naming the box.
    static QDate readDate(const QString &caption, const QString &text);
    // The text a date box shows for a stored date.
    static QString dateText(const QDate &date);

    // Every employee, ascending by number.
    QList<Person> list() const;
    // Which employees a list holds: all of the register, or only those
    // employed now (posi_status "1").
    enum class Employment { All, Employed };
    // Number and name of every employee (or of those employed), in number or
    // in name order (names in Thai order, equal names by number).
    QList<Person> searchList(SearchBy by, Employment which = Employment::All) const;

    // The names of the code tables, in code order.
    QStringList nationNames() const;
    QStringList religionNames() const;
    // The name of a code, or unknownCode() when the table does not hold it.
    QString nationName(const QString &code) const;
    QString religionName(const QString &code) const;
    // The code of a name, or unknownCode() when the table does not hold it.
    QString nationCode(const QString &name) const;
    QString religionCode(const QString &name) const;

    // Writes a new employee; the twelve cfg_ columns and pay_type are "0".
    void insert(const Person &p) const;
    // Writes the row with this per_id: the columns of the register's boxes and
    // pay_type "0". The twelve cfg_ columns keep what they hold now, whatever
    // p carries. A row that is gone fails; so does one whose boxes' columns
    // no longer hold what asRead says (another workstation saved meanwhile).
    void update(int perId, const Person &p, const RowAsRead &asRead = {}) const;
    // The register's columns of a row as the screen showed it for an edit.
    static RowAsRead asRead(const Person &shown);
    // Deletes the employee's position, education and training histories and
    // then the employee, and makes the positions the employee held vacant
    // (empty holder, status "0"), all or nothing.
    void remove(int perId, const QString &perNo) const;

    // of_name of the office row; empty when there is none.
    QString companyName() const;
    // card_type of the settings row; empty when there is none.
    QString cardType() const;
    // The columns of one employee that the identity card prints; empty when
    // no employee has the number.
    QVariantMap cardRow(const QString &perNo) const;
    // bank_code, bank_name, bank_branch of every bank, by name.
    QList<QVariantMap> banks() const;

private:
    bool numberStillUsed(const QString &perNo) const;
    void freePositionsHeldBy(const QString &perNo) const;
    QString lookUp(const QString &statement, const QString &parameter, const QString &value,
                   const QString &column) const;
    QStringList names(const QString &statement, const QString &column) const;

    const Database &m_db;
};
