#pragma once

#include <QString>
#include <exception>
#include <functional>

// The standard reactions to a failed delete, edit or post of a record: lock
// errors ask whether to try again, changes by another user refresh the data,
// a violated constraint and everything else show the error. Every message goes
// through Prompt.
namespace RecordErrors {

enum class Action { Abort, Retry };

Action onDeleteError(const std::exception &error, const std::function<void()> &refresh);
Action onEditError(const std::exception &error, const std::function<void()> &refresh);
Action onPostError(const std::exception &error, const std::function<void()> &refresh);

// Runs an operation and consults the handler on failure, again while it
// answers Retry. Returns true when the operation succeeded.
bool runDelete(const std::function<void()> &operation, const std::function<void()> &refresh);
bool runPost(const std::function<void()> &operation, const std::function<void()> &refresh);

// Runs a read or a write whose refusal (InputError) is shown as a warning and
// whose database failure as an error. Returns true when it succeeded.
bool runTellingRefusal(const std::function<void()> &operation);

// The message of a transactional save that failed and was rolled back.
QString lockMessage();

// The message of a save whose row another user changed since it was read.
QString changedByOtherMessage();

// Runs a save in the given function (which opens its own Transaction). A
// typed value that cannot be stored shows its own message naming the field; a
// table lock shows the lock message; a row lock asks whether to try again
// (and does so on Yes); any other database failure shows the engine's
// message. Returns true on success. A screen whose own wording of the lock
// message differs passes it. A screen that passes `refreshDeleted` answers a
// row deleted by another user as the edit handler does: the standard message,
// then the refresh; without it the failure shows its own message. A row that
// another user changed since the screen read it (RowAsRead) shows the
// "modified" message and calls `refreshChanged`, which reads the row again
// and leaves what was typed in view; nothing is saved again by itself.
bool runTransactionalSave(const std::function<void()> &save, const QString &lockText = lockMessage(),
                          const std::function<void()> &refreshDeleted = {},
                          const std::function<void()> &refreshChanged = {});

}
