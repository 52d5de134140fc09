#include "personnel/screens/TRef_Retire.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "ui/EnterChain.h"
#include "ui/LineBox.h"
#include "ui/PrefixSearchPage.h"
#include "gui/RecordErrors.h"
#include "ui/RecordNavigator.h"
#include "ui/ScreenButtons.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

using Field = RetirementService::Refused::Field;

// The position boxes, read-only, in screen order: column, caption, longest
// text, width.
const LineBoxDef kBoxes[] = {
    {"posi_no", "เลขที่ตำแหน่ง", 10, 120},
    {"posi_name", "ชื่อตำแหน่ง", 50, 380},
    {"posi_office1", "สังกัด", 40, 380},
    {"posi_office2", "สังกัด (2)", 40, 380},
    {"posi_range", "ระดับควบ", 5, 80},
    {"type_work", "ประเภทการจ้าง", 1, 40},
    {"posi_status", "สถานะของตำแหน่ง", 1, 40},
};

// The holder of the position shown.
const LineBoxDef kHolderBoxes[] = {
    {"holder_per_no", "รหัสพนักงาน", 10, 120},
    {"holder_per_name", "ชื่อพนักงาน/ผู้ดำรงตำแหน่งปัจจุบัน", 50, 380},
    {"holder_level", "ระดับ", 2, 60},
    {"holder_salary", "เงินเดือน", 0, 140},
};

QLabel *caption(const char *text, QWidget *parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

}

TRef_Retire::TRef_Retire(Shared &shared, QWidget *parent)
    : RecordBrowser(shared.gDataPath, QStringLiteral("d_ref_posi"), parent)
{
    askBeforeClosingAnEdit({[this] { return !isBrowsing(); }, [this] { endSaveClicked(); }, [this] { closeEndPanel(); }});
    if (hasDatabase())
        m_service = std::make_unique<RetirementService>(db());
    setWindowTitle(QStringLiteral(" การสิ้นสุดการเป็นพนักงาน"));

    m_pages = new QStackedWidget(this);
    auto *positionPage = new QWidget(m_pages);
    buildPositionPage(positionPage);
    m_search = new PrefixSearchPage({QStringLiteral("  ค้นหาตำแหน่งโดย  "), QStringLiteral("เลขที่ตำแหน่ง"),
                                      QStringLiteral("ชื่อตำแหน่ง"), 140},
                                     m_pages);
    // The page searches the screen's own list, in its order.
    m_search->setLoader([this](SearchBy) {
        QList<PrefixSearchPage::Row> list;
        for (const Position &p : rows())
            list.append({p.posiNo, p.posiName});
        return list;
    });
    connect(m_search, &PrefixSearchPage::backRequested, this, &TRef_Retire::searchBack);
    // The grid shows the screen's own list: a click moves the list there.
    connect(m_search, &PrefixSearchPage::rowClicked, this, [this](int row) { moveTo(row); });
    auto *takeBackPage = new QWidget(m_pages);
    buildTakeBackPage(takeBackPage);
    m_pages->addWidget(positionPage);
    m_pages->addWidget(m_search);
    m_pages->addWidget(takeBackPage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    m_enter = new EnterChain(this);
    m_enter->add(m_endingType).add(m_endDate, [this] { m_endSave->setFocus(); });
    m_enter->add(m_takeBackPosiNo).add(m_takeBackPerNo, [this] { m_takeBackConfirm->setFocus(); });

    // The panel's room is kept while it is hidden, so opening it never
    // squeezes the position boxes.
    QSizePolicy panelPolicy = m_endPanel->sizePolicy();
    panelPolicy.setRetainSizeWhenHidden(true);
    m_endPanel->setSizePolicy(panelPolicy);
    m_endPanel->hide();
    setEditing(false);
    m_endCancel->setEnabled(false);
    m_endSave->setEnabled(false);
    move(2, 2);
    resize(760, 600);
}

TRef_Retire::~TRef_Retire() = default;

QString TRef_Retire::helpVideo()
{
    return QStringLiteral("help_person/ps_ref_retire.mp4");
}

QWidget *TRef_Retire::endPanel() const
{
    return m_endPanel;
}

QWidget *TRef_Retire::buildToolbar(QWidget *page)
{
    auto *bar = new QWidget(page);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_refresh = ScreenButtons::button(QStringLiteral("Refresh"), "refresh", bar);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", bar);
    m_close->setToolTip(QStringLiteral("เลิกการทำงาน"));
    m_navigator = new RecordNavigator([this] { return currentIndex(); }, [this] { return int(rows().size()); }, bar);
    m_end = ScreenButtons::button(QStringLiteral("กำหนดให้สิ้นสุดการเป็นพนักงาน"), "end_employment", bar);
    m_takeBack = ScreenButtons::button(QStringLiteral("<< แก้ไขให้กลับเข้าเป็นพนักงาน >>"), "take_back", bar);
    row->addWidget(m_refresh);
    row->addWidget(m_close);
    row->addWidget(m_navigator);
    row->addWidget(m_end);
    row->addWidget(m_takeBack);
    row->addStretch();

    connect(m_refresh, &QPushButton::clicked, this, &TRef_Retire::refreshClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_navigator, &RecordNavigator::moveRequested, this, [this](int i) { moveTo(i); });
    connect(m_end, &QPushButton::clicked, this, &TRef_Retire::endClicked);
    connect(m_takeBack, &QPushButton::clicked, this, &TRef_Retire::takeBackClicked);
    return bar;
}

void TRef_Retire::buildPositionPage(QWidget *page)
{
    m_findByNo = ScreenButtons::lookUp("find_by_no", page);
    m_findByName = ScreenButtons::lookUp("find_by_name", page);
    connect(m_findByNo, &QToolButton::clicked, this, [this] { openSearch(SearchBy::Number); });
    connect(m_findByName, &QToolButton::clicked, this, [this] { openSearch(SearchBy::Name); });

    QHash<int, QList<QWidget *>> beside;
    beside[int(Box::No)] = {m_findByNo, caption("( ไม่เกิน 10 หลัก )", page)};
    beside[int(Box::Name)] = {m_findByName};
    beside[int(Box::TypeWork)] = {new QLabel(QStringLiteral("0 รายชิ้น , 1 รายวัน "), page),
                                  new QLabel(QStringLiteral("2 รายกะ , 3 รายเดือน"), page)};
    beside[int(Box::Status)] = {new QLabel(QStringLiteral("0 ว่าง"), page), new QLabel(QStringLiteral("1 มีคนครอง"), page)};

    // Thai marks above and below the letters need more room than a bare line.
    const int boxHeight = fontMetrics().height() + 12;
    auto *form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(4);
    for (int i = 0; i < int(m_boxes.size()); ++i) {
        QLineEdit *edit = LineBox::setUp(new QLineEdit(page), kBoxes[i], boxHeight);
        edit->setReadOnly(true);
        m_boxes[i] = edit;
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(edit);
        for (QWidget *w : beside.value(i))
            row->addWidget(w);
        row->addStretch();
        form->addWidget(new QLabel(QString::fromUtf8(kBoxes[i].caption), page), i, 0, Qt::AlignRight | Qt::AlignVCenter);
        form->addLayout(row, i, 1);
    }
    form->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(buildToolbar(page));
    layout->addLayout(form);
    layout->addWidget(buildHolder(page));
    layout->addWidget(buildEndPanel(page));
    layout->addStretch();
}

QWidget *TRef_Retire::buildHolder(QWidget *page)
{
    auto *frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("holder"));
    frame->setFrameShape(QFrame::StyledPanel);
    const int boxHeight = fontMetrics().height() + 12;
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    for (int i = 0; i < int(m_holderBoxes.size()); ++i) {
        QLineEdit *edit = LineBox::setUp(new QLineEdit(frame), kHolderBoxes[i], boxHeight);
        edit->setReadOnly(true);
        m_holderBoxes[i] = edit;
        grid->addWidget(new QLabel(QString::fromUtf8(kHolderBoxes[i].caption), frame), i, 0,
                        Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(edit, i, 1, Qt::AlignLeft);
    }
    holderBox(HolderBox::Salary)->setAlignment(Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget *TRef_Retire::buildEndPanel(QWidget *page)
{
    m_endPanel = new QFrame(page);
    m_endPanel->setObjectName(QStringLiteral("end_panel"));
    m_endPanel->setFrameShape(QFrame::StyledPanel);
    const int boxHeight = fontMetrics().height() + 12;
    m_endingType = new QComboBox(m_endPanel);
    m_endingType->setObjectName(QStringLiteral("ending_type"));
    m_endingType->setMinimumWidth(300);
    m_endDate = LineBox::setUp(new QLineEdit(m_endPanel),
                               {"end_date", "ว.ด.ป ที่สิ้นสุด", 10, 120}, boxHeight);
    m_endDate->setPlaceholderText(QStringLiteral("วว/ดด/ปปปป"));
    m_endCancel = ScreenButtons::button(QStringLiteral("ยกเลิก"), "end_cancel", m_endPanel);
    m_endSave = ScreenButtons::button(QStringLiteral("บันทึก"), "end_save", m_endPanel);

    auto *grid = new QGridLayout(m_endPanel);
    grid->setHorizontalSpacing(8);
    grid->addWidget(caption("ประเภทการสิ้นสุด", m_endPanel), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_endingType, 0, 1, Qt::AlignLeft);
    grid->addWidget(caption("ว.ด.ป ที่สิ้นสุด", m_endPanel), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_endDate, 1, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_endCancel);
    buttons->addWidget(m_endSave);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->setColumnStretch(1, 1);

    connect(m_endCancel, &QPushButton::clicked, this, &TRef_Retire::endCancelClicked);
    connect(m_endSave, &QPushButton::clicked, this, &TRef_Retire::endSaveClicked);
    return m_endPanel;
}

void TRef_Retire::buildTakeBackPage(QWidget *page)
{
    const int boxHeight = fontMetrics().height() + 12;
    m_takeBackPosiNo = LineBox::setUp(new QLineEdit(page), {"takeback_posi_no", "เลขที่ตำแหน่ง", 10, 120}, boxHeight);
    m_takeBackPerNo =
        LineBox::setUp(new QLineEdit(page), {"takeback_per_no", "เลขที่พนักงาน / เจ้าหน้าที่", 10, 120}, boxHeight);
    m_takeBackCancel = ScreenButtons::button(QStringLiteral("กลับ แต่ยกเลิกการแก้ไขข้อมูล"), "takeback_cancel", page);
    m_takeBackConfirm = ScreenButtons::button(QStringLiteral("กลับ และยืนยันการแก้ไขข้อมูล"), "takeback_confirm", page);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    form->addWidget(caption("เลขที่ตำแหน่งที่ต้องการกำหนดสถานะให้ << กลับเข้าเป็นพนักงาน>>", page), 0, 0,
                    Qt::AlignRight | Qt::AlignVCenter);
    form->addWidget(m_takeBackPosiNo, 0, 1, Qt::AlignLeft);
    form->addWidget(caption("เลขที่พนักงาน / เจ้าหน้าที่", page), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    form->addWidget(m_takeBackPerNo, 1, 1, Qt::AlignLeft);
    form->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ScreenButtons::helpVideo(helpVideo(), page));
    buttons->addWidget(m_takeBackCancel);
    buttons->addWidget(m_takeBackConfirm);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_takeBackCancel, &QPushButton::clicked, this, &TRef_Retire::takeBackCancelClicked);
    connect(m_takeBackConfirm, &QPushButton::clicked, this, &TRef_Retire::takeBackConfirmClicked);
}

void TRef_Retire::firstActivation()
{
    if (!m_service)
        return;
    setMode(RecordMode::Browse);
    m_endDate->clear();
    m_endDate->setReadOnly(true);
    fillEndingTypes();
    reload();
    m_pages->setCurrentIndex(PositionPage);
    moveTo(lastIndex());
    m_search->load();
}

void TRef_Retire::fillEndingTypes()
{
    try {
        m_endingTypes = m_service->endingTypes();
    } catch (const DbError &e) {
        m_endingTypes.clear();
        Prompt::current().error(e.message());
    }
    m_endingType->clear();
    for (const CodeTableRow &t : m_endingTypes)
        m_endingType->addItem(t.name, t.code);
    m_endingType->setCurrentIndex(m_endingTypes.isEmpty() ? -1 : 0);
}

QList<Position> TRef_Retire::readRows()
{
    return m_service->positions();
}

void TRef_Retire::returnTo(int positionId)
{
    RecordBrowser::returnTo(positionId, currentIndex());
}

void TRef_Retire::showCurrent()
{
    for (QLineEdit *edit : m_boxes)
        edit->clear();
    for (QLineEdit *edit : m_holderBoxes)
        edit->clear();
    const Position *p = current();
    if (!p)
        return;
    const QString texts[] = {p->posiNo, p->posiName, p->office1, p->office2, p->range, p->typeWork, p->status};
    for (int i = 0; i < int(m_boxes.size()); ++i)
        m_boxes[i]->setText(texts[i]);
    if (p->status == QLatin1String("0"))
        return;
    try {
        const PositionHolder h = m_service->holder(*p);
        holderBox(HolderBox::PerNo)->setText(h.perNo);
        holderBox(HolderBox::PerName)->setText(h.perName);
        holderBox(HolderBox::Level)->setText(h.level);
        if (!h.perNo.isEmpty())
            holderBox(HolderBox::Salary)->setText(MoneyFormat::money(h.salary));
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

// While the end panel is open the position shown is the one being ended:
// nothing else may move it.
void TRef_Retire::setEditing(bool editing)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_refresh, m_end, m_takeBack, m_findByNo, m_findByName})
        w->setEnabled(!editing);
    m_navigator->setBrowsing(!editing);
}

void TRef_Retire::refreshClicked()
{
    refresh();
    m_search->load();
}

void TRef_Retire::endClicked()
{
    if (box(Box::Status)->text() != QLatin1String("1")) {
        Prompt::current().warning(QStringLiteral("ไม่ใช่ตำแหน่งที่มีคนครอง..."));
        return;
    }
    m_bookmarkId = current() ? current()->id : 0;
    m_endPanel->show();
    setMode(RecordMode::Edit);
    setEditing(true);
    m_endCancel->setEnabled(true);
    m_endSave->setEnabled(true);
    m_endDate->setReadOnly(false);
    m_endDate->setFocus();
}

void TRef_Retire::closeEndPanel()
{
    m_endDate->setReadOnly(true);
    m_endCancel->setEnabled(false);
    m_endSave->setEnabled(false);
    // The panel's room is kept while it is hidden, so opening it never
    // squeezes the position boxes.
    QSizePolicy panelPolicy = m_endPanel->sizePolicy();
    panelPolicy.setRetainSizeWhenHidden(true);
    m_endPanel->setSizePolicy(panelPolicy);
    m_endPanel->hide();
    setMode(RecordMode::Browse);
    setEditing(false);
    m_pages->setCurrentIndex(PositionPage);
}

void TRef_Retire::endCancelClicked()
{
    closeEndPanel();
}

void TRef_Retire::endSaveClicked()
{
    if (!Prompt::current().askYesNo(QStringLiteral("ต้องการให้พนักงานนี้สิ้นสุดการเป็นพนักงาน  หรือไม่ ?")))
        return;
    const RetirementService::Ending ending{box(Box::No)->text(), holderBox(HolderBox::PerNo)->text(),
                                           m_endingType->currentData().toString(), m_endDate->text()};
    std::optional<Field> refused;
    const bool saved = RecordErrors::runTransactionalSave([&] {
        try {
            m_service->end(ending);
        } catch (const RetirementService::Refused &e) {
            refused = e.field();
            throw;
        }
    });
    if (!saved) {
        // A refused date or type is corrected on the open panel; a position
        // that changed meanwhile is shown as it is now.
        if (refused == Field::EndDate) {
            m_endDate->setFocus();
            m_endDate->selectAll();
        } else if (refused == Field::EndingType) {
            m_endingType->setFocus();
        } else if (refused == Field::None) {
            closeEndPanel();
            refreshClicked();
        }
        return;
    }
    const QString perName = holderBox(HolderBox::PerName)->text();
    reload();
    closeEndPanel();
    returnTo(m_bookmarkId);
    m_search->load();
    if (m_finalPayOpener &&
        Prompt::current().askYesNo(QStringLiteral("ต้องการคำนวณเงินที่ต้องจ่ายเมื่อออกจากงาน (ค่าชดเชย "
                                                  "ค่าจ้างแทนการบอกกล่าวล่วงหน้า ค่าจ้างวันหยุดพักผ่อน) หรือไม่ ?")))
        m_finalPayOpener(db(), ending.perNo, perName, TypedDate::read(ending.endDate).value_or(QDate()), this);
}

void TRef_Retire::takeBackClicked()
{
    m_bookmarkId = current() ? current()->id : 0;
    m_takeBackPosiNo->clear();
    m_takeBackPerNo->clear();
    m_pages->setCurrentIndex(TakeBackPage);
    m_takeBackPosiNo->setFocus();
}

void TRef_Retire::takeBackCancelClicked()
{
    Prompt::current().information(QStringLiteral("ไม่มีการแก้ไขข้อมูล ..."));
    m_pages->setCurrentIndex(PositionPage);
}

void TRef_Retire::takeBackConfirmClicked()
{
    if (!Prompt::current().askYesNo(QStringLiteral("ต้องการให้พนักงานนี้ << กลับเข้าเป็นพนักงาน >> อีก หรือไม่ ?")))
        return;
    const QString posiNo = m_takeBackPosiNo->text();
    const QString perNo = m_takeBackPerNo->text();
    std::optional<Field> refused;
    const bool saved = RecordErrors::runTransactionalSave([&] {
        try {
            m_service->takeBack(posiNo, perNo);
        } catch (const RetirementService::Refused &e) {
            refused = e.field();
            throw;
        }
    });
    if (!saved) {
        // What was typed stays on the page, to be corrected or cancelled.
        QLineEdit *wrong = refused == Field::Employee ? m_takeBackPerNo : m_takeBackPosiNo;
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    reload();
    m_pages->setCurrentIndex(PositionPage);
    returnTo(m_bookmarkId);
    m_search->load();
    Prompt::current().information(QStringLiteral("ตำแหน่งเลขที่  ") + posiNo +
                                  QStringLiteral("  เปลี่ยนสถานะเป็น กลับเข้าเป็นพนักงานแล้ว  โดยพนักงานเลขที่  ") + perNo);
}

void TRef_Retire::openSearch(SearchBy by)
{
    m_pages->setCurrentIndex(SearchPage);
    m_search->start(by);
}

// Back on the position page the list stays on the row clicked in the grid
// when it matches what was typed; otherwise it moves to the first row found.
void TRef_Retire::searchBack(SearchBy by, const QString &text, const QString &found)
{
    m_pages->setCurrentIndex(PositionPage);
    if (const Position *p = current()) {
        const QString shown = by == SearchBy::Number ? p->posiNo : p->posiName;
        if (!text.isEmpty() && shown.startsWith(text, Qt::CaseSensitive))
            return;
    }
    for (int i = 0; i < rows().size(); ++i)
        if (!found.isEmpty() && rows()[i].posiNo == found) {
            moveTo(i);
            return;
        }
}
