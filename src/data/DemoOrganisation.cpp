#include "data/DemoOrganisation.h"

#include <algorithm>
#include <vector>

namespace DemoData {
namespace {

struct Kind
{
    const char *name;
    const char *section;
    const char *typeWork;
    int level;
    double salary;
    Allowances allowances;
    int weight;        // share among the staff of the department
    int femalePercent;
};

struct Department
{
    const char *name;
    int weight; // share of the firm's staff
    Kind head;
    std::vector<Kind> supervisors;
    std::vector<Kind> staff;
};

// In the order departments appear as the firm grows: a small firm has the
// management office, accounts and production first.
const std::vector<Department> &departments()
{
    static const std::vector<Department> all = {
        {"ฝ่ายบริหาร", 2,
         {"ผู้จัดการทั่วไป", "สำนักงานผู้บริหาร", "3", 8, 85000, {15000, 0, 10000, 8000, 3000, 0}, 1, 35},
         {},
         {{"เลขานุการผู้บริหาร", "สำนักงานผู้บริหาร", "3", 3, 22000, {0, 0, 0, 0, 500, 0}, 1, 90},
          {"พนักงานขับรถผู้บริหาร", "สำนักงานผู้บริหาร", "3", 1, 13000, {}, 1, 5},
          {"พนักงานธุรการ", "งานธุรการ", "3", 2, 14000, {}, 2, 70},
          {"แม่บ้าน", "งานอาคารสถานที่", "1", 1, 11000, {}, 2, 95}}},
        {"ฝ่ายบัญชีและการเงิน", 4,
         {"ผู้จัดการฝ่ายบัญชีและการเงิน", "", "3", 7, 55000, {8000, 0, 0, 3000, 1500, 0}, 1, 60},
         {{"หัวหน้าแผนกบัญชี", "แผนกบัญชี", "3", 5, 30000, {3000, 1000, 0, 0, 500, 0}, 1, 70},
          {"หัวหน้าแผนกการเงิน", "แผนกการเงิน", "3", 5, 28000, {3000, 0, 0, 0, 500, 0}, 1, 65}},
         {{"พนักงานบัญชี", "แผนกบัญชี", "3", 3, 18000, {0, 500, 0, 0, 0, 0}, 3, 80},
          {"เจ้าหน้าที่การเงิน", "แผนกการเงิน", "3", 2, 17000, {}, 2, 75},
          {"พนักงานเก็บเงิน", "แผนกการเงิน", "3", 2, 15000, {0, 0, 0, 1000, 300, 0}, 1, 50}}},
        {"ฝ่ายผลิต", 45,
         {"ผู้จัดการฝ่ายผลิต", "", "3", 7, 60000, {8000, 2000, 0, 3000, 1500, 0}, 1, 20},
         {{"หัวหน้าแผนกผลิต", "แผนกผลิต", "3", 5, 26000, {2500, 0, 0, 0, 300, 0}, 3, 35},
          {"หัวหน้าแผนกซ่อมบำรุง", "แผนกซ่อมบำรุง", "3", 5, 28000, {2500, 1000, 0, 0, 300, 0}, 1, 5},
          {"หัวหน้าแผนกวางแผนการผลิต", "แผนกวางแผนการผลิต", "3", 5, 28000, {2500, 0, 0, 0, 300, 0}, 1, 50}},
         {{"พนักงานฝ่ายผลิต", "แผนกผลิต", "1", 1, 12000, {}, 20, 55},
          {"พนักงานคุมเครื่องจักร", "แผนกผลิต", "1", 2, 13500, {0, 0, 0, 0, 0, 500}, 6, 25},
          {"ช่างซ่อมบำรุง", "แผนกซ่อมบำรุง", "3", 3, 16000, {0, 500, 0, 0, 0, 0}, 3, 3},
          {"ช่างไฟฟ้า", "แผนกซ่อมบำรุง", "3", 3, 17000, {0, 800, 0, 0, 0, 0}, 1, 3},
          {"เจ้าหน้าที่วางแผนการผลิต", "แผนกวางแผนการผลิต", "3", 3, 18000, {}, 1, 55}}},
        {"ฝ่ายขายและการตลาด", 8,
         {"ผู้จัดการฝ่ายขายและการตลาด", "", "3", 7, 60000, {8000, 0, 0, 5000, 2000, 0}, 1, 45},
         {{"หัวหน้าแผนกขายในประเทศ", "แผนกขายในประเทศ", "3", 5, 32000, {3000, 0, 0, 3000, 1000, 0}, 1, 40},
          {"หัวหน้าแผนกการตลาด", "แผนกการตลาด", "3", 5, 30000, {3000, 0, 0, 0, 1000, 0}, 1, 60},
          {"หัวหน้าแผนกบริการลูกค้า", "แผนกบริการลูกค้า", "3", 4, 26000, {2000, 0, 0, 0, 500, 0}, 1, 70}},
         {{"พนักงานขาย", "แผนกขายในประเทศ", "3", 2, 15000, {0, 0, 0, 2000, 800, 0}, 5, 45},
          {"เจ้าหน้าที่การตลาด", "แผนกการตลาด", "3", 3, 18000, {0, 0, 0, 0, 500, 0}, 2, 65},
          {"เจ้าหน้าที่บริการลูกค้า", "แผนกบริการลูกค้า", "3", 2, 15000, {0, 0, 0, 0, 300, 0}, 2, 75}}},
        {"ฝ่ายคลังสินค้าและขนส่ง", 14,
         {"ผู้จัดการฝ่ายคลังสินค้าและขนส่ง", "", "3", 7, 50000, {6000, 0, 0, 3000, 1000, 0}, 1, 15},
         {{"หัวหน้าแผนกคลังสินค้า", "แผนกคลังสินค้า", "3", 4, 25000, {2000, 0, 0, 0, 300, 0}, 1, 20},
          {"หัวหน้าแผนกขนส่ง", "แผนกขนส่ง", "3", 4, 25000, {2000, 0, 0, 1000, 500, 0}, 1, 5}},
         {{"พนักงานคลังสินค้า", "แผนกคลังสินค้า", "1", 1, 12500, {}, 5, 35},
          {"พนักงานขับรถโฟล์คลิฟท์", "แผนกคลังสินค้า", "1", 2, 13500, {0, 0, 0, 0, 0, 500}, 2, 5},
          {"พนักงานขับรถส่งสินค้า", "แผนกขนส่ง", "3", 2, 14000, {0, 0, 0, 0, 300, 800}, 3, 2},
          {"พนักงานติดรถ", "แผนกขนส่ง", "1", 1, 12000, {}, 2, 10}}},
        {"ฝ่ายทรัพยากรบุคคล", 3,
         {"ผู้จัดการฝ่ายทรัพยากรบุคคล", "", "3", 7, 50000, {6000, 0, 0, 3000, 1000, 0}, 1, 70},
         {{"หัวหน้าแผนกบุคคล", "แผนกบุคคล", "3", 5, 28000, {3000, 0, 0, 0, 500, 0}, 1, 75},
          {"หัวหน้าแผนกธุรการ", "แผนกธุรการ", "3", 4, 24000, {2000, 0, 0, 0, 300, 0}, 1, 70}},
         {{"เจ้าหน้าที่บุคคล", "แผนกบุคคล", "3", 2, 17000, {}, 3, 80},
          {"เจ้าหน้าที่ความปลอดภัยในการทำงาน", "แผนกบุคคล", "3", 3, 20000, {0, 1000, 0, 0, 0, 0}, 1, 40},
          {"พนักงานธุรการ", "แผนกธุรการ", "3", 2, 14000, {}, 2, 75}}},
        {"ฝ่ายควบคุมคุณภาพ", 6,
         {"ผู้จัดการฝ่ายควบคุมคุณภาพ", "", "3", 7, 52000, {6000, 2000, 0, 2000, 1000, 0}, 1, 40},
         {{"หัวหน้าแผนกตรวจสอบคุณภาพ", "แผนกตรวจสอบคุณภาพ", "3", 5, 27000, {2500, 500, 0, 0, 300, 0}, 1, 55}},
         {{"พนักงานตรวจสอบคุณภาพ", "แผนกตรวจสอบคุณภาพ", "1", 1, 13000, {}, 4, 70},
          {"เจ้าหน้าที่ห้องปฏิบัติการ", "แผนกตรวจสอบคุณภาพ", "3", 3, 18000, {0, 1000, 0, 0, 0, 0}, 1, 60}}},
        {"ฝ่ายจัดซื้อ", 3,
         {"ผู้จัดการฝ่ายจัดซื้อ", "", "3", 7, 48000, {6000, 0, 0, 3000, 1000, 0}, 1, 55},
         {{"หัวหน้าแผนกจัดซื้อ", "แผนกจัดซื้อ", "3", 5, 27000, {2500, 0, 0, 0, 500, 0}, 1, 60}},
         {{"เจ้าหน้าที่จัดซื้อ", "แผนกจัดซื้อ", "3", 2, 17000, {0, 0, 0, 0, 500, 0}, 1, 65}}},
        {"ฝ่ายเทคโนโลยีสารสนเทศ", 2,
         {"ผู้จัดการฝ่ายเทคโนโลยีสารสนเทศ", "", "3", 7, 55000, {6000, 2000, 0, 2000, 1500, 0}, 1, 25},
         {{"หัวหน้าแผนกระบบงาน", "แผนกระบบงาน", "3", 5, 35000, {3000, 1500, 0, 0, 800, 0}, 1, 30}},
         {{"โปรแกรมเมอร์", "แผนกระบบงาน", "3", 3, 25000, {0, 1500, 0, 0, 0, 0}, 1, 30},
          {"เจ้าหน้าที่สนับสนุนไอที", "แผนกระบบงาน", "3", 2, 18000, {0, 500, 0, 0, 300, 0}, 1, 20}}},
    };
    return all;
}

QString levelRange(Tier tier, int level)
{
    if (level >= 8)
        return QStringLiteral("8-9");
    switch (tier) {
    case Tier::Head: return QStringLiteral("6-7");
    case Tier::Supervisor: return QStringLiteral("4-5");
    case Tier::Staff: break;
    }
    return QStringLiteral("1-3");
}

PositionPlan position(const Department &d, int department, const Kind &k, Tier tier)
{
    PositionPlan p;
    p.name = QString::fromUtf8(k.name);
    p.office1 = QString::fromUtf8(d.name);
    p.office2 = QString::fromUtf8(k.section);
    p.typeWork = QString::fromLatin1(k.typeWork);
    p.level = QString::number(k.level);
    p.range = levelRange(tier, k.level);
    p.salary = k.salary;
    p.allowances = k.allowances;
    p.tier = tier;
    p.department = department;
    p.femalePercent = k.femalePercent;
    return p;
}

// Splits `total` in proportion to the weights, largest remainders first.
std::vector<int> share(int total, const std::vector<int> &weights)
{
    std::vector<int> parts(weights.size(), 0);
    int sum = 0;
    for (int w : weights)
        sum += w;
    if (sum == 0 || total <= 0)
        return parts;
    std::vector<std::pair<double, size_t>> remainders;
    int given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double exact = double(total) * weights[i] / sum;
        parts[i] = int(exact);
        given += parts[i];
        remainders.push_back({exact - parts[i], i});
    }
    std::stable_sort(remainders.begin(), remainders.end(), [](auto a, auto b) { return a.first > b.first; });
    for (size_t i = 0; given < total; ++i, ++given)
        ++parts[remainders[i % remainders.size()].second];
    return parts;
}

// `count` positions of a department, the kinds in proportion to their weights.
QList<PositionPlan> positionsOf(const Department &d, int department, const std::vector<Kind> &kinds, Tier tier, int count)
{
    std::vector<int> weights;
    for (const Kind &k : kinds)
        weights.push_back(k.weight);
    const std::vector<int> perKind = share(count, weights);
    QList<PositionPlan> list;
    for (size_t i = 0; i < kinds.size(); ++i)
        for (int j = 0; j < perKind[i]; ++j)
            list << position(d, department, kinds[i], tier);
    return list;
}

}

Organisation planOrganisation(int held, int vacant, QRandomGenerator &random)
{
    const auto &all = departments();
    Organisation org;
    if (held <= 0)
        return org;
    org.departments = std::clamp(held / 5, 1, int(all.size()));
    std::vector<int> weights;
    for (int i = 0; i < org.departments; ++i)
        weights.push_back(all[i].weight);
    const std::vector<int> heldPerDept = share(held - org.departments, weights);
    const std::vector<int> vacantPerDept = share(vacant, weights);

    // About one supervisor for every dozen people of a department.
    auto supervisorsOf = [&](int i) { return all[i].supervisors.empty() ? 0 : (heldPerDept[i] + 6) / 12; };
    // Position numbers: the department, then a running number of one width
    // throughout the register.
    int largest = 0;
    for (int i = 0; i < org.departments; ++i)
        largest = std::max(largest, 1 + heldPerDept[i] + vacantPerDept[i]);
    const int width = std::max(3, int(QString::number(largest).size()));

    QList<PositionPlan> heldList, vacantList;
    for (int i = 0; i < org.departments; ++i) {
        const Department &d = all[i];
        const int below = heldPerDept[i];
        const int supervisors = supervisorsOf(i);
        const int staff = below - supervisors;
        QList<PositionPlan> dept;
        dept << position(d, i, d.head, Tier::Head);
        dept << positionsOf(d, i, d.supervisors, Tier::Supervisor, supervisors);
        // Staff positions grouped by kind, the vacant ones picked among them.
        const QList<PositionPlan> staffList = positionsOf(d, i, d.staff, Tier::Staff, staff + vacantPerDept[i]);
        dept << staffList;
        for (int k = 0; k < dept.size(); ++k)
            dept[k].no = QStringLiteral("%1-%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(k + 1, width, 10, QLatin1Char('0'));
        QList<bool> vacantAt(dept.size(), false);
        for (int v = 0; v < vacantPerDept[i];) {
            const int k = 1 + supervisors + int(random.bounded(int(staffList.size())));
            if (!vacantAt[k]) {
                vacantAt[k] = true;
                ++v;
            }
        }
        for (int k = 0; k < dept.size(); ++k)
            (vacantAt[k] ? vacantList : heldList) << dept[k];
    }
    org.positions = heldList + vacantList;
    return org;
}

}
