/*
 * Keeps one program-wide list of named hooks, filled by registerHook() and called by runHooks().
 */
#include "personnel/EmployeeDeletion.h"

#include <QList>
#include <QPair>

namespace EmployeeDeletion {
namespace {

QList<QPair<QString, Hook>> &hooks()
{
    static QList<QPair<QString, Hook>> registered;
    return registered;
}

}

void registerHook(const QString &name, Hook hook)
{
    for (auto &h : hooks())
        if (h.first == name) {
            // A replaced hook keeps its place in the running order.
            h.second = std::move(hook);
            return;
        }
    hooks().append({name, std::move(hook)});
}

void runHooks(const Database &db, const QString &perNo)
{
    // An exception from a hook skips the remaining ones.
    for (const auto &h : hooks())
        h.second(db, perNo);
}

}
