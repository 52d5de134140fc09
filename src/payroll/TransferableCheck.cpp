#include "payroll/TransferableCheck.h"

#include "common/Prompt.h"
#include "payroll/BankFiles.h"

namespace TransferableCheck {

bool tellBeforeWriting(const QList<PayRecord> &records)
{
    const QString leftOut = BankFiles::notTransferableMessage(records);
    if (BankFiles::notTransferable(records).size() == records.size()) {
        Prompt::current().warning(leftOut + QStringLiteral("\n\nไม่มีรายการที่โอนเงินได้ จึงไม่ได้เขียนแฟ้มส่งธนาคาร"));
        return false;
    }
    if (!leftOut.isEmpty())
        Prompt::current().information(leftOut);
    return true;
}

}
