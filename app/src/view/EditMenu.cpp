/*
 * Lays out a column of five tool buttons with captions beside a slot holding the open panel. It
 * keeps three things in step. First, the checked button and UiStateMgr's model edit mode, where
 * each side skips changes it sent itself. Second, the tools that are enabled, against the scene's
 * picked models and any running task. Third, the panel slot, against each button's expanded state.
 * The m_tools table ties each button, caption, spacer, panel, mode and pair of stretches together,
 * and all lookups go through it. Its order must match the caption list in translate, the expand
 * slot list in connectEvent and the onExpand indices.
 */
#include "EditMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "GraphMgr.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

GraphMgr* graphMgr() { return GraphMgr::instance(); }
UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }
bool busy() { return Singleton<TaskMgr>::instance()->isBusy(); }

// Per font size class: column spacing, button size, hit area side, caption
// width and the width of the spacer left of each button.
struct MenuMetrics {
    int spacing;
    QSize button;
    int hit;
    int caption;
    int spacer;
};

// The middle values are 1.5 times the small ones, and the large values are twice the small ones.
MenuMetrics metricsOf(int sizeClass)
{
    switch (sizeClass) {
    case FS_SMALL: return {8, QSize(56, 48), 48, 64, 8};
    case FS_MIDDLE: return {12, QSize(84, 72), 72, 96, 12};
    default: return {16, QSize(112, 96), 96, 128, 16};
    }
}

} // namespace

EditMenu::EditMenu()
    : m_viewBtn(56, 48, 48, 48, ":/menu-view", ":/menu-viewPress", ":/menu-viewHover", ":/menu-viewExpand", ""),
      m_moveBtn(56, 48, 48, 48, ":/menu-move", ":/menu-movePress", ":/menu-moveHover", ":/menu-moveExpand",
                ":/menu-moveDisable"),
      m_rotateBtn(56, 48, 48, 48, ":/menu-rotate", ":/menu-rotatePress", ":/menu-rotateHover", ":/menu-rotateExpand",
                  ":/menu-rotateDisable"),
      m_scaleBtn(56, 48, 48, 48, ":/menu-scale", ":/menu-scalePress", ":/menu-scaleHover", ":/menu-scaleExpand",
                 ":/menu-scaleDisable"),
      m_cutBtn(56, 48, 48, 48, ":/menu-cut", ":/menu-cutPress", ":/menu-cutHover", ":/menu-cutExpand",
               ":/menu-cutDisable")
{
    // The stretches before and after each panel always add up to 5, and lower buttons get more
    // room above. The View panel sits at the top of the slot, while the Cut panel gets 4 parts
    // above and 1 below, which keeps each panel near its own button.
    m_tools = {
        {&m_viewBtn, &m_viewLbl, &m_viewSpacer, &m_viewDlg, MEM_VIEW, 0, 5},
        {&m_moveBtn, &m_moveLbl, &m_moveSpacer, &m_moveDlg, MEM_MOVE, 1, 4},
        {&m_rotateBtn, &m_rotateLbl, &m_rotateSpacer, &m_rotateDlg, MEM_ROTATE, 2, 3},
        {&m_scaleBtn, &m_scaleLbl, &m_scaleSpacer, &m_scaleDlg, MEM_SCALE, 3, 2},
        {&m_cutBtn, &m_cutLbl, &m_cutSpacer, &m_cutDlg, MEM_CUT, 4, 1},
    };
    // The panels are the menu's from the start, hidden until opened: never
    // windows of their own.
    for (Tool& t : m_tools) {
        if (t.dlg) {
            t.dlg->setParent(this);
            t.dlg->hide();
        }
    }

    m_viewBtn.setChecked(true);
    m_viewBtn.setShortcut(QKeySequence(Qt::Key_V));
    m_moveBtn.setShortcut(QKeySequence(Qt::Key_M));
    m_rotateBtn.setShortcut(QKeySequence(Qt::Key_R));
    m_scaleBtn.setShortcut(QKeySequence(Qt::Key_S));
    m_cutBtn.setShortcut(QKeySequence(Qt::Key_C));
    // A QButtonGroup is exclusive by default, so checking one tool unchecks the one checked
    // before.
    for (Tool& t : m_tools)
        m_btnGrp.addButton(t.btn);

    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(uiState()->getFontSize());
    updateEditEnableState();
}

EditMenu::~EditMenu()
{
    // The column's items go before the panels they point at.
    clearDlgLayout();
}

void EditMenu::translate()
{
    const TextId captions[] = {TI_86_VIEW, TI_87_MOVE, TI_88_ROTATE, TI_89_SCALE, TI_90_CUT};
    for (size_t i = 0; i < m_tools.size(); ++i)
        m_tools[i].lbl->setText(TextMgr::text(captions[i]));
}

void EditMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

EditMenu::Tool* EditMenu::toolOf(const QObject* btnOrDlg)
{
    // The null check matters: tools without a panel have a null dlg, which would otherwise match a
    // null sender.
    for (Tool& t : m_tools)
        if (btnOrDlg && (t.btn == btnOrDlg || t.dlg == btnOrDlg))
            return &t;
    return nullptr;
}

EditMenu::Tool* EditMenu::toolOfMode(int mode)
{
    for (Tool& t : m_tools)
        if (t.mode == mode)
            return &t;
    return nullptr;
}

QLabel* EditMenu::captionOf(const ImgExpandBtn* btn)
{
    Tool* t = toolOf(btn);
    return t ? t->lbl : nullptr;
}

EditDlg* EditMenu::panelOf(const ImgExpandBtn* btn)
{
    Tool* t = toolOf(btn);
    return t ? t->dlg : nullptr;
}

EditDlg* EditMenu::openPanel() const
{
    // Stretch items have no widget, and qobject_cast of a null pointer gives null, so only the
    // panel is found.
    for (int i = 0; i < m_dlgLayout->count(); ++i)
        if (auto* dlg = qobject_cast<EditDlg*>(m_dlgLayout->itemAt(i)->widget()))
            return dlg;
    return nullptr;
}

int EditMenu::checkedMode()
{
    Tool* t = toolOf(m_btnGrp.checkedButton());
    // With no button checked, this gives MEM_NONE.
    return t ? t->mode : MEM_NONE;
}

QRect EditMenu::getBtnsRect() const
{
    QRect r;
    for (const Tool& t : m_tools)
        r |= t.btn->frameGeometry() | t.lbl->frameGeometry();
    // The union is taken in the menu's coordinates, then shifted by pos() into the parent's
    // coordinates.
    return r.translated(pos());
}

// ---- Layout ----

void EditMenu::setupLayout()
{
    m_btnLayout = new QVBoxLayout;
    for (Tool& t : m_tools) {
        *t.spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addSpacerItem(*t.spacer);
        row->addWidget(t.btn);
        row->addStretch(1);
        t.lbl->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        auto* block = new QVBoxLayout;
        block->setSpacing(4);
        block->addLayout(row);
        block->addWidget(t.lbl, 0, Qt::AlignHCenter | Qt::AlignVCenter);
        m_btnLayout->addLayout(block);
    }
    m_dlgLayout = new QVBoxLayout;
    auto* menu = new QHBoxLayout(this);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->addLayout(m_btnLayout);
    menu->addLayout(m_dlgLayout);
    menu->addStretch(1);
}

void EditMenu::clearDlgLayout()
{
    // Nothing is cleared before setupLayout has made the slot.
    if (!m_dlgLayout)
        return;
    while (QLayoutItem* item = m_dlgLayout->takeAt(0))
        delete item; // a widget's item only, never the panel
}

void EditMenu::onFontSizeChanged(int sizeClass)
{
    const MenuMetrics m = metricsOf(sizeClass);
    m_btnLayout->setSpacing(m.spacing);
    for (Tool& t : m_tools) {
        t.btn->setFixedSize(m.button);
        t.btn->setHitSize(m.hit, m.hit);
        t.lbl->setFixedWidth(m.caption);
        (*t.spacer)->changeSize(m.spacer, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    // Changing a spacer's size after it is in a layout does not notify that layout, so the layout
    // is invalidated explicitly.
    layout()->invalidate();
}

// ---- Connections ----

void EditMenu::connectEvent()
{
    GraphMgr* graph = graphMgr();
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(updateEditEnableState()));
    connect(graph, SIGNAL(projStateUpdated()), this, SLOT(updateEditEnableState()));
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    connect(tasks, SIGNAL(taskStarted(TaskBase*)), this, SLOT(onTaskStarted()));
    connect(tasks, SIGNAL(taskStoped(TaskBase*)), this, SLOT(onTaskStoped()));
    UiStateMgr* ui = uiState();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int)));
    connect(ui, SIGNAL(uiModeChanged(int, int, QObject*)), this, SLOT(onUiModeChanged(int, int)));
    connect(ui, SIGNAL(modelEditModeChanged(int, QObject*)), this, SLOT(onModeBeChanged(int, QObject*)));
    // The order must match m_tools, since index i connects tool i.
    const char* expandSlots[] = {SLOT(onExpandView(bool)), SLOT(onExpandMove(bool)), SLOT(onExpandRotate(bool)),
                                 SLOT(onExpandScale(bool)), SLOT(onExpandCut(bool))};
    for (size_t i = 0; i < m_tools.size(); ++i) {
        Tool& t = m_tools[i];
        connect(t.btn, SIGNAL(toggled(bool)), this, SLOT(onChangeMode(bool)));
        connect(t.btn, SIGNAL(expanded(bool)), this, expandSlots[i]);
        if (t.dlg)
            connect(t.dlg, SIGNAL(accepted()), this, SLOT(onDlgAccept()));
    }
}

// ---- Tools and panels ----

void EditMenu::onChangeMode(bool checked)
{
    // Within the exclusive group, the button losing its check also emits toggled, and that call is
    // skipped here.
    if (!checked)
        return;
    Tool* t = toolOf(sender());
    // The mode is tagged with this menu as its source, so onModeBeChanged ignores the echo.
    uiState()->setModelEditMode(static_cast<ModelEditMode>(t ? t->mode : MEM_NONE), this);
}

void EditMenu::onModeBeChanged(int mode, QObject* source)
{
    if (source == this)
        return;
    // Checking the button emits toggled, so onChangeMode sends the same mode back, tagged with
    // this menu.
    if (Tool* t = toolOfMode(mode))
        t->btn->setChecked(true);
}

void EditMenu::expand(Tool& tool, bool expanded)
{
    if (expanded) {
        // The slot is emptied first, so only the new tool's panel and its stretches are in it.
        clearDlgLayout();
        if (tool.dlg) {
            if (tool.stretchBefore > 0)
                m_dlgLayout->addStretch(tool.stretchBefore);
            m_dlgLayout->addWidget(tool.dlg);
            if (tool.stretchAfter > 0)
                m_dlgLayout->addStretch(tool.stretchAfter);
        }
    } else {
        clearDlgLayout();
        tool.btn->updateExpandPix();
    }
    if (tool.dlg)
        tool.dlg->setVisible(expanded);
}

void EditMenu::onExpandView(bool expanded) { expand(m_tools[0], expanded); }
void EditMenu::onExpandMove(bool expanded) { expand(m_tools[1], expanded); }
void EditMenu::onExpandRotate(bool expanded) { expand(m_tools[2], expanded); }
void EditMenu::onExpandScale(bool expanded) { expand(m_tools[3], expanded); }
void EditMenu::onExpandCut(bool expanded) { expand(m_tools[4], expanded); }

void EditMenu::onDlgAccept()
{
    Tool* t = toolOf(sender());
    if (!t)
        return;
    // The sender is the panel. Collapsing its button removes it from the slot.
    t->btn->setExpanded(false);
    clearDlgLayout();
}

// ---- Modes, scene and tasks ----

void EditMenu::onUiModeChanged(int mode, int)
{
    // Leaving model editing always falls back to View. On entering, the checked tool's mode is
    // announced again.
    if (mode != UM_EDIT_MODEL) {
        m_viewBtn.setChecked(true);
        return;
    }
    uiState()->setModelEditMode(static_cast<ModelEditMode>(checkedMode()), this);
    // After every other receiver of the mode change has run.
    QMetaObject::invokeMethod(this, "updateEditEnableState", Qt::QueuedConnection);
}

void EditMenu::updateEditEnableState()
{
    // Nothing changes outside model editing or while a task runs, since onTaskStarted has already
    // disabled the tools then.
    if (uiState()->getUiMode() != UM_EDIT_MODEL || busy())
        return;
    GraphMgr* graph = graphMgr();
    const int n = graph->getModelCnt();
    const int s = graph->getPickedSlcCnt();
    const int p = graph->getPickedModelSupportCnt();
    const int h = graph->getPickedModelHoleCnt();
    const bool rotate = m_rotateBtn.isChecked();
    const bool scale = m_scaleBtn.isChecked();
    const bool cut = m_cutBtn.isChecked();
    // Worked example: a picked model with supports (p > 0) while Rotate is checked returns to View
    // and disables Rotate, Scale and Cut. With holes only, Rotate stays enabled. Picked slices
    // block only Cut.
    if ((n == 0 && !m_viewBtn.isChecked()) || (s > 0 && cut) || (p > 0 && (rotate || scale || cut)) ||
        (h > 0 && (scale || cut)))
        m_viewBtn.setChecked(true);
    m_cutBtn.setToolTip(n > 0 && s > 0 ? TextMgr::text(TI_382_UNSUPPORTED_FILE_TYPE) : QString());
    m_moveBtn.setEnabled(n > 0);
    m_rotateBtn.setEnabled(n > 0 && p == 0);
    m_scaleBtn.setEnabled(n > 0 && p == 0 && h == 0);
    m_cutBtn.setEnabled(n > 0 && s == 0 && p == 0 && h == 0);
    m_viewBtn.setEnabled(true);
}

void EditMenu::onTaskStarted()
{
    // Remembered so that onTaskStoped can return to this tool.
    m_lastEditMode = uiState()->getModelEditMode();
    uiState()->setModelEditMode(MEM_VIEW, this);
    m_viewBtn.setChecked(true);
    for (ImgExpandBtn* b : {&m_moveBtn, &m_rotateBtn, &m_scaleBtn, &m_cutBtn})
        b->setEnabled(false);
}

void EditMenu::onTaskStoped()
{
    // The stored tool is checked again only if the refreshed state left it enabled, and otherwise
    // View is checked.
    if (uiState()->getUiMode() != UM_EDIT_MODEL || busy())
        return;
    updateEditEnableState();
    // The tool of before only while the scene still allows it: a task may
    // have put supports or holes on the picked models.
    if (Tool* t = toolOfMode(m_lastEditMode))
        (t->btn->isEnabled() ? t->btn : &m_viewBtn)->setChecked(true);
}
