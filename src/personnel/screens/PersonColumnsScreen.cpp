#include "personnel/screens/PersonColumnsScreen.h"

#include "common/Prompt.h"
#include "data/DbError.h"
#include "personnel/screens/PersonPhotoBox.h"
#include "personnel/PersonService.h"
#include "ui/PrefixSearchPage.h"
#include "gui/RecordErrors.h"
#include "ui/RecordNavigator.h"
#include "ui/ScreenButtons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kNormal = QStringLiteral("normal");
const QString kEdit = QStringLiteral("edit");

}

PersonColumnsScreen::PersonColumnsScreen(Shared &shared, const Setup &setup, QWidget *parent)
    : ChildScreen(shared.gDataPath, setup.alias, parent), m_shared(shared), m_searchList(setup.search),
      m_photos(shared.gDataPath), m_mode(kNormal)
{
    askBeforeClosingAnEdit({[this] { return m_mode != kNormal; }, [this] { saveClicked(); }, [this] { cancelClicked(); }});
    if (hasDatabase())
        m_people = std::make_unique<PersonService>(db());
    setWindowTitle(setup.title);

    m_pages = new QStackedWidget(this);
    auto *record = new QWidget(m_pages);
    m_recordLayout = new QVBoxLayout(record);
    m_recordLayout->setContentsMargins(6, 4, 6, 4);
    m_recordLayout->setSpacing(6);
    m_recordLayout->addWidget(buildToolbar());

    m_findByNo = ScreenButtons::lookUp("find_by_no", record);
    m_findByName = ScreenButtons::lookUp("find_by_name", record);
    connect(m_findByNo, &QToolButton::clicked, this, [this] { openSearch(SearchBy::Number); });
    connect(m_findByName, &QToolButton::clicked, this, [this] { openSearch(SearchBy::Name); });
    m_photo = new PersonPhotoBox(m_photos, QSize(104, 130), record);

    m_search = new PrefixSearchPage({QStringLiteral("  ค้นหาโดย  "), QStringLiteral("รหัสพนักงาน"),
                                      QStringLiteral("ชื่อพนักงาน"), 160},
                                     m_pages);
    m_search->setLoader([this](SearchBy by) {
        QList<PrefixSearchPage::Row> rows;
        if (m_searchList == SearchList::ScreenList) {
            for (const Person &p : m_rows)
                rows.append({p.perNo, p.name});
        } else if (m_people) {
            for (const Person &p : m_people->searchList(by))
                rows.append({p.perNo, p.name});
        }
        return rows;
    });
    connect(m_search, &PrefixSearchPage::backRequested, this,
            [this](SearchBy by, const QString &text, const QString &found) { searchBack(by, text, found); });
    if (m_searchList == SearchList::ScreenList) {
        connect(m_search, &PrefixSearchPage::rowClicked, this, [this](int row) { searchRowChosen(row); });
        connect(m_search, &PrefixSearchPage::currentRowChanged, this, [this](int row) { searchRowChosen(row); });
    }
    m_pages->addWidget(record);
    m_pages->addWidget(m_search);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    move(2, 2);
    m_size = setup.size;
}

PersonColumnsScreen::~PersonColumnsScreen() = default;

void PersonColumnsScreen::setRecordBody(QWidget *body)
{
    m_recordLayout->addWidget(body);
    m_recordLayout->addStretch(1);
    setEditing(false);
    resize(m_size);
}

const Person *PersonColumnsScreen::current() const
{
    return m_index >= 0 && m_index < m_rows.size() ? &m_rows[m_index] : nullptr;
}

QWidget *PersonColumnsScreen::buildToolbar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_edit = ScreenButtons::button(QStringLiteral("แ&ก้ไข"), "edit", bar);
    m_refresh = ScreenButtons::button(QStringLiteral("Refresh"), "refresh", bar);
    m_cancel = ScreenButtons::button(QStringLiteral("&ยกเลิก"), "cancel", bar);
    m_save = ScreenButtons::button(QStringLiteral("&บันทึก"), "save", bar);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", bar);
    m_close->setToolTip(QStringLiteral("เลิกการทำงาน"));
    for (QPushButton *b : {m_edit, m_refresh, m_cancel, m_save, m_close})
        row->addWidget(b);
    row->addSpacing(16);
    m_navigator = new RecordNavigator([this] { return m_index; }, [this] { return int(m_rows.size()); }, bar);
    connect(m_navigator, &RecordNavigator::moveRequested, this, [this](int row) { moveTo(row); });
    row->addWidget(m_navigator);
    row->addStretch();

    connect(m_edit, &QPushButton::clicked, this, &PersonColumnsScreen::editClicked);
    connect(m_refresh, &QPushButton::clicked, this, &PersonColumnsScreen::refreshClicked);
    connect(m_cancel, &QPushButton::clicked, this, &PersonColumnsScreen::cancelClicked);
    connect(m_save, &QPushButton::clicked, this, &PersonColumnsScreen::saveClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    return bar;
}

void PersonColumnsScreen::firstActivation()
{
    m_mode = kNormal;
    showPerson(nullptr);
    m_photo->showPhoto(PersonPhotoFolder::blankName());
    if (!m_people) {
        setEditing(false);
        return;
    }
    // The search page reads its list each time it is opened.
    loadChoices();
    reload();
    moveTo(int(m_rows.size()) - 1);
}

// What another screen or workstation wrote shows when the operator comes
// back, on the employee shown. Not while an edit is open (what is typed stays
// as it is) nor while the search page lists the rows it was opened with.
void PersonColumnsScreen::reactivated()
{
    if (!m_people)
        return;
    if (m_mode != kNormal || m_pages->currentWidget() == m_search) {
        rereadOnNextActivation();
        return;
    }
    rereadAndReturn();
}

void PersonColumnsScreen::rereadAndReturn()
{
    const int id = current() ? current()->id : 0;
    const int before = m_index;
    loadChoices();
    reload();
    const int found = indexOfId(id);
    moveTo(found >= 0 ? found : before);
}

void PersonColumnsScreen::setEditing(bool editing)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_edit, m_refresh, m_close, m_findByNo, m_findByName})
        w->setEnabled(!editing);
    m_edit->setEnabled(!editing && current());
    for (QWidget *w : std::initializer_list<QWidget *>{m_cancel, m_save})
        w->setEnabled(editing);
    m_photo->setEditing(editing);
    m_navigator->setBrowsing(!editing);
    setBoxesEditable(editing);
}

void PersonColumnsScreen::reload()
{
    try {
        m_rows = m_people->list();
    } catch (const DbError &e) {
        m_rows.clear();
        Prompt::current().error(e.message());
    }
}

void PersonColumnsScreen::moveTo(int index)
{
    m_index = m_rows.isEmpty() ? -1 : std::clamp(index, 0, int(m_rows.size()) - 1);
    if (m_mode == kNormal)
        showCurrent();
    setEditing(m_mode != kNormal);
}

int PersonColumnsScreen::indexOfId(int perId) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == perId)
            return i;
    return -1;
}

void PersonColumnsScreen::showCurrent()
{
    const Person *p = current();
    if (p)
        m_shared.gCurrentPerNo = p->perNo;
    m_photo->showPhoto(p ? PersonPhotoFolder::nameFor(p->perNo) : PersonPhotoFolder::blankName());
    showPerson(p);
}

void PersonColumnsScreen::editClicked()
{
    const Person *p = current();
    if (!p || m_mode != kNormal)
        return;
    m_mode = kEdit;
    m_editId = p->id;
    m_editAsRead = *p;
    setEditing(true);
    editStarted();
}

void PersonColumnsScreen::saveClicked()
{
    if (m_mode != kEdit)
        return;
    // A row that another user deleted meanwhile cannot be stored: the edit
    // ends and the list shows what is there now.
    const auto refreshDeleted = [this] {
        m_mode = kNormal;
        reload();
        moveTo(m_index);
    };
    // Another user saved the employee meanwhile: the row is read again and
    // becomes what this edit starts from; the boxes keep what was typed.
    const auto reread = [this] {
        reload();
        if (const int at = indexOfId(m_editId); at >= 0)
            m_editAsRead = m_rows[at];
    };
    if (!RecordErrors::runTransactionalSave([this] { saveRow(m_editId, m_editAsRead); }, RecordErrors::lockMessage(),
                                            refreshDeleted, reread))
        return;
    m_mode = kNormal;
    const int before = m_index;
    reload();
    const int edited = indexOfId(m_editId);
    moveTo(edited >= 0 ? edited : before);
}

void PersonColumnsScreen::cancelClicked()
{
    m_mode = kNormal;
    moveTo(m_index);
}

void PersonColumnsScreen::refreshClicked()
{
    if (m_mode == kNormal && m_people)
        rereadAndReturn();
}

void PersonColumnsScreen::openSearch(SearchBy by)
{
    m_pages->setCurrentWidget(m_search);
    // Filling the grid moves its cursor; only the operator's moves choose an
    // employee. The grid starts on the employee shown, so moving in it moves
    // from there.
    m_syncingSearch = true;
    m_search->start(by);
    const bool ownList = m_searchList == SearchList::ScreenList;
    if (ownList && m_index >= 0) {
        m_search->selectRow(m_index);
    }
    m_syncingSearch = false;
    if (ownList)
        m_search->searchBox()->setFocus();
}

void PersonColumnsScreen::searchRowChosen(int row)
{
    if (m_syncingSearch || m_pages->currentWidget() != m_search || row < 0 || row >= m_rows.size())
        return;
    moveTo(row);
}

void PersonColumnsScreen::searchBack(SearchBy by, const QString &text, const QString &foundNo)
{
    m_pages->setCurrentIndex(0);
    if (m_searchList == SearchList::ScreenList)
        return;
    if (const int found = PersonService::rowOfSearch(m_rows, by, text, foundNo); found >= 0)
        moveTo(found);
}

QFrame *PersonColumnsScreen::boxBlock(QWidget *parent, QGridLayout **grid)
{
    auto *block = new QFrame(parent);
    block->setFrameShape(QFrame::StyledPanel);
    *grid = new QGridLayout(block);
    (*grid)->setContentsMargins(8, 6, 8, 6);
    (*grid)->setHorizontalSpacing(8);
    (*grid)->setVerticalSpacing(4);
    return block;
}
