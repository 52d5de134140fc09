#pragma once

#include <QList>
#include <QString>

// How a register is searched: by its number or by its name.
enum class SearchBy { Number, Name };

// The first row whose number (or name) begins with the text, exactly as
// typed (case-sensitive); -1 when none does. The two members name the
// row's number and name.
template<typename Row>
int findPrefix(const QList<Row> &rows, SearchBy by, const QString &text, QString Row::*number, QString Row::*name)
{
    QString Row::*column = by == SearchBy::Number ? number : name;
    for (int i = 0; i < rows.size(); ++i)
        if ((rows[i].*column).startsWith(text, Qt::CaseSensitive))
            return i;
    return -1;
}
