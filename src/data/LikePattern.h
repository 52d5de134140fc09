#pragma once

#include <QString>

// Patterns for LIKE built from a user's search text, which is matched
// literally: its % and _ (and the escape character itself) are escaped, so
// "%" finds the names that hold a per cent sign, not everyone. The
// statement writes `like :p` followed by clause().
namespace LikePattern {

// The ESCAPE clause that goes with every pattern made here (both backends).
inline QString clause() { return QStringLiteral(" escape '\\' "); }

inline QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

inline QString startingWith(const QString &text) { return escaped(text) + QLatin1Char('%'); }
inline QString containing(const QString &text) { return QLatin1Char('%') + escaped(text) + QLatin1Char('%'); }

}
