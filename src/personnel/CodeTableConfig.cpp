#include "personnel/CodeTableConfig.h"

namespace CodeTables {
namespace {

const QString CodeGridTitle = QStringLiteral("รหัส");
const QString NameGridTitle = QStringLiteral("ชื่อ");
const QString ForPositionCaption = QStringLiteral("ใช้ในการเข้าสู่ตำแหน่ง หรือไม่  ( 0 = ไม่   1 = ใช่ )  ");

void useGenericSearchLabels(CodeTableConfig &c)
{
    c.searchCodeLabel = QStringLiteral("รหัสที่ต้องการค้นหา");
    c.searchNameLabel = QStringLiteral("ชื่อที่ต้องการค้นหา");
}

// Education and training courses share their columns and statements; only
// the table, caption and position differ.
CodeTableConfig course(const QString &table, const QString &screenClass, const QString &caption, QPoint position)
{
    CodeTableConfig c;
    c.screenClass = screenClass;
    c.caption = caption;
    c.alias = QStringLiteral("d_ref_h_nation");
    c.table = table;
    c.position = position;
    c.code = {QStringLiteral("edu_no"), QStringLiteral("pedu_no"), QStringLiteral("รหัสหลักสูตร"), 3, CodeGridTitle};
    c.name = {QStringLiteral("edu_name"), QStringLiteral("pedu_name"), QStringLiteral("ชื่อหลักสูตร"), 50, NameGridTitle};
    c.third = CodeTableField{QStringLiteral("for_posi"), QStringLiteral("pfor_posi"), ForPositionCaption, 1,
                             QStringLiteral("x")};
    c.codeFixedOnEdit = false;
    c.oldCodeParameter = QStringLiteral("poedu_no");
    useGenericSearchLabels(c);
    // Ordered by the row identifier: PostgreSQL moves an updated row to the
    // end of an unordered scan.
    c.listLines = {QStringLiteral("select * from  ") + table, QStringLiteral(" order by edu_id")};
    c.insertLines = {QStringLiteral(" insert into ") + table + QLatin1Char(' '), QStringLiteral(" (edu_no,edu_name,for_posi) "),
                     QStringLiteral(" values "), QStringLiteral(" (:pedu_no,:pedu_name,:pfor_posi) ")};
    c.updateLines = {QStringLiteral(" update ") + table + QLatin1Char(' '), QStringLiteral(" set "),
                     QStringLiteral(" edu_no=:pedu_no, edu_name=:pedu_name, for_posi=:pfor_posi "),
                     QStringLiteral(" where edu_no =:poedu_no ")};
    c.deleteLines = {QStringLiteral(" delete from ") + table + QLatin1Char(' '), QStringLiteral(" where edu_no =:pedu_no ")};
    return c;
}

CodeTableConfig makeNation()
{
    CodeTableConfig c;
    c.screenClass = QStringLiteral("TRef_Nation");
    c.caption = QStringLiteral(" ทะเบียนเชื้อชาติ - สัญชาติ");
    c.alias = QStringLiteral("d_ref_h_nation");
    c.table = QStringLiteral("nation");
    c.position = {35, 15};
    c.code = {QStringLiteral("nation_no"), QStringLiteral("pnation_no"), QStringLiteral("รหัสสัญชาติ"), 3, CodeGridTitle};
    c.name = {QStringLiteral("nation_name"), QStringLiteral("pnation_name"), QStringLiteral("ชื่อสัญชาติ"), 50,
              NameGridTitle};
    c.searchCodeLabel = QStringLiteral("รหัสสัญชาติที่ต้องการค้นหา");
    c.searchNameLabel = QStringLiteral("ชื่อสัญชาติที่ต้องการค้นหา");
    c.listLines = {QStringLiteral("select * from  nation")};
    c.insertLines = {QStringLiteral(" insert into nation "), QStringLiteral(" (nation_no,nation_name) "),
                     QStringLiteral(" values "), QStringLiteral(" (:pnation_no,:pnation_name) ")};
    c.updateLines = {QStringLiteral(" update nation "), QStringLiteral(" set "),
                     QStringLiteral(" nation_no=:pnation_no, nation_name=:pnation_name "),
                     QStringLiteral(" where nation_no =:pnation_no ")};
    c.deleteLines = {QStringLiteral(" delete from nation "), QStringLiteral(" where nation_no =:pnation_no ")};
    return c;
}

CodeTableConfig makeReligion()
{
    CodeTableConfig c;
    c.screenClass = QStringLiteral("TRef_Religion");
    c.caption = QStringLiteral(" ทะเบียนศาสนา");
    c.alias = QStringLiteral("d_ref_h_Religion");
    c.table = QStringLiteral("religion");
    c.position = {35, 15};
    c.code = {QStringLiteral("relig_no"), QStringLiteral("prelig_no"), QStringLiteral("รหัสศาสนา"), 3, CodeGridTitle};
    c.name = {QStringLiteral("relig_name"), QStringLiteral("prelig_name"), QStringLiteral("ชื่อศาสนา"), 50, NameGridTitle};
    useGenericSearchLabels(c);
    c.listLines = {QStringLiteral("select * from  religion")};
    c.insertLines = {QStringLiteral(" insert into religion "), QStringLiteral(" (relig_no,relig_name) "),
                     QStringLiteral(" values "), QStringLiteral(" (:prelig_no,:prelig_name) ")};
    c.updateLines = {QStringLiteral(" update religion "), QStringLiteral(" set "),
                     QStringLiteral(" relig_no=:prelig_no, relig_name=:prelig_name "),
                     QStringLiteral(" where relig_no =:prelig_no ")};
    c.deleteLines = {QStringLiteral(" delete from religion "), QStringLiteral(" where relig_no =:prelig_no ")};
    return c;
}

CodeTableConfig makeBank()
{
    CodeTableConfig c;
    c.screenClass = QStringLiteral("TRef_Bank");
    c.caption = QStringLiteral(" ทะเบียนธนาคาร - สาขา");
    c.alias = QStringLiteral("d_ref_bank");
    c.table = QStringLiteral("bank");
    c.position = {35, 15};
    c.code = {QStringLiteral("bank_code"), QStringLiteral("pbank_code"), QStringLiteral("รหัสธนาคาร"), 3, CodeGridTitle};
    c.name = {QStringLiteral("bank_name"), QStringLiteral("pbank_name"), QStringLiteral("ชื่อธนาคาร"), 50, NameGridTitle};
    c.third = CodeTableField{QStringLiteral("bank_branch"), QStringLiteral("pbank_branch"), QStringLiteral("สาขา"), 50,
                             QStringLiteral("สาขา")};
    c.codeFixedOnEdit = false;
    c.oldCodeParameter = QStringLiteral("pobank_code");
    useGenericSearchLabels(c);
    // Ordered by the row identifier: PostgreSQL moves an updated row to the
    // end of an unordered scan.
    c.listLines = {QStringLiteral("select * from  bank"), QStringLiteral(" order by bank_id")};
    c.insertLines = {QStringLiteral(" insert into bank "), QStringLiteral(" (bank_code,bank_name,bank_branch) "),
                     QStringLiteral(" values "), QStringLiteral(" (:pbank_code,:pbank_name,:pbank_branch) ")};
    c.updateLines = {QStringLiteral(" update bank "), QStringLiteral(" set "),
                     QStringLiteral(" bank_code=:pbank_code, bank_name=:pbank_name , bank_branch=:pbank_branch"),
                     QStringLiteral(" where bank_code =:pobank_code ")};
    c.deleteLines = {QStringLiteral(" delete from bank "), QStringLiteral(" where bank_code =:pbank_code ")};
    // The employees paid through the bank keep it under its new code, and so
    // do their pay records, so that the transfer file of a period still open
    // is still made per bank.
    c.renameLines = {{QStringLiteral(" update person "), QStringLiteral(" set per_bank_no=:pbank_code "),
                      QStringLiteral(" where per_bank_no =:pobank_code ")},
                     {QStringLiteral(" update process "), QStringLiteral(" set per_bank_no=:pbank_code "),
                      QStringLiteral(" where per_bank_no =:pobank_code ")}};
    return c;
}

CodeTableConfig makeRetirement()
{
    CodeTableConfig c;
    c.screenClass = QStringLiteral("TRef_Retire_T");
    c.caption = QStringLiteral(" ตารางการสิ้นสุดการดำรงตำแหน่ง");
    c.alias = QStringLiteral("d_ref_h_retire");
    c.table = QStringLiteral("retire");
    c.position = {35, 15};
    c.code = {QStringLiteral("retire_no"), QStringLiteral("pRetire_no"), QStringLiteral("รหัส"), 3, CodeGridTitle};
    c.name = {QStringLiteral("retire_name"), QStringLiteral("pRetire_name"), QStringLiteral("ชื่อ"), 50, NameGridTitle};
    useGenericSearchLabels(c);
    c.listLines = {QStringLiteral("select * from  retire")};
    c.insertLines = {QStringLiteral(" insert into Retire "), QStringLiteral(" (Retire_no,Retire_name) "),
                     QStringLiteral(" values "), QStringLiteral(" (:pRetire_no,:pRetire_name) ")};
    c.updateLines = {QStringLiteral(" update Retire "), QStringLiteral(" set "),
                     QStringLiteral(" Retire_no=:pRetire_no, Retire_name=:pRetire_name "),
                     QStringLiteral(" where Retire_no =:pRetire_no ")};
    c.deleteLines = {QStringLiteral(" delete from Retire "), QStringLiteral(" where Retire_no =:pRetire_no ")};
    return c;
}

}

const CodeTableConfig &nation()
{
    static const CodeTableConfig c = makeNation();
    return c;
}

const CodeTableConfig &religion()
{
    static const CodeTableConfig c = makeReligion();
    return c;
}

const CodeTableConfig &trainingCourse()
{
    static const CodeTableConfig c = course(QStringLiteral("train_t"), QStringLiteral("TRef_Train"),
                                            QStringLiteral(" ทะเบียนหลักสูตรการฝึกอบรม"), {55, 35});
    return c;
}

const CodeTableConfig &educationCourse()
{
    static const CodeTableConfig c = course(QStringLiteral("edu_t"), QStringLiteral("TRef_Edu"),
                                            QStringLiteral(" ทะเบียนหลักสูตรการศึกษา"), {35, 15});
    return c;
}

const CodeTableConfig &bank()
{
    static const CodeTableConfig c = makeBank();
    return c;
}

const CodeTableConfig &retirement()
{
    static const CodeTableConfig c = makeRetirement();
    return c;
}

QList<const CodeTableConfig *> all()
{
    return {&nation(), &religion(), &trainingCourse(), &educationCourse(), &bank(), &retirement()};
}

}
