#include "gui/RecordErrors.h"

#include "common/Prompt.h"
#include "data/DbError.h"

namespace RecordErrors {
namespace {

using Kind = DbError::Kind;

const DbError *asDbError(const std::exception &e)
{
    return dynamic_cast<const DbError *>(&e);
}

QString ownMessage(const std::exception &e)
{
    if (const DbError *db = asDbError(e))
        return db->message();
    if (const auto *input = dynamic_cast<const InputError *>(&e))
        return input->message();
    return QString::fromStdString(e.what());
}

Action showAndAbort(const std::exception &e)
{
    Prompt::current().error(ownMessage(e));
    return Action::Abort;
}

Action askRetry(const QString &question)
{
    return Prompt::current().askYesNo(question, Prompt::Icon::Warning) ? Action::Retry : Action::Abort;
}

Action informRefresh(const QString &text, const std::function<void()> &refresh, Action then)
{
    Prompt::current().information(text);
    if (refresh)
        refresh();
    return then;
}

bool runWith(Action (*handler)(const std::exception &, const std::function<void()> &),
             const std::function<void()> &operation, const std::function<void()> &refresh)
{
    for (;;) {
        try {
            operation();
            return true;
        } catch (const std::exception &e) {
            if (handler(e, refresh) != Action::Retry)
                return false;
        }
    }
}

}

Action onDeleteError(const std::exception &error, const std::function<void()> &refresh)
{
    const DbError *db = asDbError(error);
    if (!db)
        return showAndAbort(error);
    switch (db->kind()) {
    case Kind::TableLocked: return askRetry(QStringLiteral("Table locked. ต้องการจะลบ record นี้ อีกหรือไม่ ?"));
    case Kind::RecordLocked: return askRetry(QStringLiteral("Record locked. ต้องการจะลบ record นี้ อีกหรือไม่ ?"));
    case Kind::DeletedByOther:
        return informRefresh(
            QStringLiteral("Record ที่ต้องการลบ ได้ถูกลบไปแล้วโดยผู้ใช้คนอื่น .ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน ."),
            refresh, Action::Abort);
    case Kind::ChangedByOther:
        return informRefresh(QStringLiteral("Record ที่จะลบถูกเปลี่ยนแปลง แก้ไข โดยผู้ใช้คนอื่น.  ลองอีกครั้ง ."),
                             refresh, Action::Abort);
    default: return showAndAbort(error);
    }
}

// Edit: a row changed by another user is refreshed and the edit tried again
// on the fresh row. A row deleted by another user is refreshed and the edit
// ends: trying again could only fail the same way, over and over.
Action onEditError(const std::exception &error, const std::function<void()> &refresh)
{
    const DbError *db = asDbError(error);
    if (!db)
        return showAndAbort(error);
    switch (db->kind()) {
    case Kind::TableLocked: return askRetry(QStringLiteral("Table locked. ต้องการลองใหม่อีกครั้งหรือไม่ ?"));
    case Kind::RecordLocked: return askRetry(QStringLiteral("Record locked ต้องการลองใหม่อีกครั้งหรือไม่ ?"));
    case Kind::DeletedByOther:
        return informRefresh(QStringLiteral("Record ถูกลบ โดยผู้ใช้คนอื่น . ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน"),
                             refresh, Action::Abort);
    case Kind::ChangedByOther:
        return informRefresh(changedByOtherMessage(), refresh, Action::Retry);
    default: return showAndAbort(error);
    }
}

Action onPostError(const std::exception &error, const std::function<void()> &refresh)
{
    const DbError *db = asDbError(error);
    if (!db)
        return showAndAbort(error);
    switch (db->kind()) {
    case Kind::Constraint:
        Prompt::current().error(db->message() + QStringLiteral(". Please change the record to make the constraint satisfied ")
                                + QStringLiteral("and re-post the record."));
        return Action::Abort;
    case Kind::TableLocked:
        return askRetry(QStringLiteral("The table is locked. Do you want to try to post this record again?"));
    case Kind::RecordLocked: return askRetry(QStringLiteral("Record locked ต้องการลองใหม่อีกครั้งหรือไม่ ?"));
    // Saved meanwhile by another user: read again, and not posted again by itself.
    case Kind::ChangedByOther: return informRefresh(changedByOtherMessage(), refresh, Action::Abort);
    default: return showAndAbort(error);
    }
}

bool runDelete(const std::function<void()> &operation, const std::function<void()> &refresh)
{
    return runWith(&onDeleteError, operation, refresh);
}

bool runTellingRefusal(const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    return false;
}

bool runPost(const std::function<void()> &operation, const std::function<void()> &refresh)
{
    return runWith(&onPostError, operation, refresh);
}

QString lockMessage()
{
    return DbError::lockMessage();
}

QString changedByOtherMessage()
{
    return QStringLiteral("Record  modified โดยผู้ใช้คนอื่น . ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน");
}

bool runTransactionalSave(const std::function<void()> &save, const QString &lockText,
                          const std::function<void()> &refreshDeleted, const std::function<void()> &refreshChanged)
{
    for (;;) {
        try {
            save();
            return true;
        } catch (const InputError &e) {
            Prompt::current().warning(e.message());
        } catch (const DbError &e) {
            // Only a lock is told as one; any other failure of the engine shows
            // its own message, so the user is not sent to wait for nothing. A
            // row that another workstation holds may be free a moment later:
            // the user may try again at once.
            if (e.kind() == Kind::RecordLocked) {
                if (askRetry(QStringLiteral("Record locked ต้องการลองใหม่อีกครั้งหรือไม่ ?")) == Action::Retry)
                    continue;
            } else if (e.isLock()) {
                Prompt::current().warning(lockText);
            } else if (e.kind() == Kind::DeletedByOther && refreshDeleted) {
                onEditError(e, refreshDeleted);
            } else if (e.kind() == Kind::ChangedByOther) {
                // Nothing is saved again by itself: the screen reads the row
                // again and the user, who still sees what was typed, decides.
                informRefresh(changedByOtherMessage(), refreshChanged, Action::Abort);
            } else {
                Prompt::current().error(e.message());
            }
        } catch (const std::exception &e) {
            Prompt::current().error(QString::fromStdString(e.what()));
        }
        return false;
    }
}

}
