/*
 * Builds the overlay's button panels, places them for the current UI mode, and keeps their
 * visibility and enabled state in step with the scene, the task queue and the UI state. The
 * constructor makes every member widget a child, sets the captions, creates the top layout,
 * connects signals, and then applies the current mode, font size and project state. Each mode
 * change empties the top layout, rebuilds it with one of the setup*Layout methods, and shows or
 * hides each widget group. Smaller signals then re-enable single buttons; setBtnEnabled and
 * setBtnVisible always move a caption (found by captionOf) with its button. Auto supports and hole
 * splitting fill in the two static task objects and hand them to TaskMgr::doTask.
 */
#include "OverlayMenu.h"

#include <cmath>

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVector3D>

#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "SupportSlnMgr.h"
#include "TaskGenSupport.h"
#include "TaskMgr.h"
#include "TaskSplitHole.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WrappedLabels.h"

// Each task moves itself to the task thread's object as it is made.
TaskGenSupport* const OverlayMenu::s_supportTask = new TaskGenSupport;
TaskSplitHole* const OverlayMenu::s_splitHoleTask = new TaskSplitHole;

namespace {

GraphMgr* graphMgr() { return GraphMgr::instance(); }
UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }
// True while TaskMgr runs a task; Clear Supports, Split Holes and Clear Holes stay disabled then.
bool busy() { return Singleton<TaskMgr>::instance()->isBusy(); }

// Per font size class: layout top margin, image button side, caption width,
// colour bar size, layer height editor width.
struct FontMetrics {
    int topMargin;
    int button;
    int caption;
    QSize colorBar;
    int editorWidth;
};

// Any size class other than FS_SMALL and FS_MIDDLE gets the largest set; for example, FS_MIDDLE
// gives 72 px buttons, 96 px captions, a 60x300 colour bar and a 60 px editor.
FontMetrics metricsOf(int sizeClass)
{
    switch (sizeClass) {
    case FS_SMALL: return {16, 48, 64, QSize(40, 200), 40};
    case FS_MIDDLE: return {20, 72, 96, QSize(60, 300), 60};
    default: return {24, 96, 128, QSize(80, 400), 120};
    }
}

} // namespace

// The 48x48 passed to each button lasts only until the end of construction, because
// onFontSizeChanged then fixes every listed button to the metric of the current size class.
OverlayMenu::OverlayMenu(QWidget* parent)
    : QWidget(parent),
      m_loadBtn(48, 48, ":/menu-load", ":/menu-loadPress", ":/menu-loadHover", ""),
      m_supportBtn(48, 48, ":/menu-support", ":/menu-supportPress", ":/menu-supportHover", ":/menu-supportDisable"),
      m_printBtn(48, 48, ":/menu-print", ":/menu-printPress", ":/menu-printHover", ":/menu-printDisable"),
      m_supportOptBtn(48, 48, ":/menu-supportOpt", ":/menu-supportOptPress", ":/menu-supportOptHover",
                      ":/menu-supportOptDisable"),
      m_autoSupportBtn(48, 48, ":/menu-autoSupport", ":/menu-autoSupportPress", ":/menu-autoSupportHover",
                       ":/menu-autoSupportDisable"),
      m_clearSupportBtn(48, 48, ":/menu-clear", ":/menu-clearPress", ":/menu-clearHover", ":/menu-clearDisable"),
      m_backBtn(48, 48, ":/menu-back", ":/menu-backPress", ":/menu-backHover", ":/menu-backDisable"),
      m_supportOptDlg(MainWndPtr::s_ptr),
      m_holeOptBtn(48, 48, ":/menu-supportOpt", ":/menu-supportOptPress", ":/menu-supportOptHover",
                   ":/menu-supportOptDisable"),
      m_splitHoleBtn(48, 48, ":/menu-separate", ":/menu-separatePress", ":/menu-separateHover",
                     ":/menu-separateDisable"),
      m_clearHoleBtn(48, 48, ":/menu-clear", ":/menu-clearPress", ":/menu-clearHover", ":/menu-clearDisable"),
      m_makeHoleOptDlg(MainWndPtr::s_ptr),
      m_layerOpBtn(48, 48, ":/menu-autoSupport", ":/menu-autoSupportPress", ":/menu-autoSupportHover", ""),
      m_bracketOptBtn(48, 48, ":/menu-supportOpt", ":/menu-supportOptPress", ":/menu-supportOptHover",
                      ":/menu-supportOptDisable"),
      m_clearPostBtn(48, 48, ":/menu-clear", ":/menu-clearPress", ":/menu-clearHover", ":/menu-clearDisable"),
      m_bracketOptDlg(MainWndPtr::s_ptr),
      m_stackLayerDlg(MainWndPtr::s_ptr),
      m_addDelBtn(48, 48, ":/menu-addDel", ":/menu-addDelPress", ":/menu-addDelHover", ":/menu-addDelDisable"),
      m_doneBtn(48, 48, ":/menu-ok", ":/menu-okPress", ":/menu-okHover", ":/menu-okHoverDisable")
{
    // Every widget is the overlay's from the start: one that no layout of the
    // current mode holds must stay a hidden child, never a window of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{
             &m_loadLbl, &m_loadBtn, &m_supportLbl, &m_supportBtn, &m_printLbl, &m_printBtn, &m_editMenu, &m_supportOptLbl,
             &m_supportOptBtn, &m_autoSupportLbl, &m_autoSupportBtn, &m_clearSupportLbl, &m_clearSupportBtn,
             &m_backLbl, &m_backBtn, &m_supportMenu, &m_hideHeightWgt, &m_holeOptLbl, &m_holeOptBtn,
             &m_splitHoleLbl, &m_splitHoleBtn, &m_clearHoleLbl, &m_clearHoleBtn, &m_makeHoleMenu, &m_layerOpLbl,
             &m_layerOpBtn, &m_bracketOptLbl, &m_bracketOptBtn, &m_clearPostLbl, &m_clearPostBtn, &m_stackMenu,
             &m_addDelLbl, &m_addDelBtn, &m_doneLbl, &m_doneBtn, &m_lHeightColorWgt, &m_lHeightEditWgt,
             &m_mStatusDlg})
        w->setParent(this);
    // The preview panels are dialogs: as the overlay's children they are panels, not windows.
    for (QWidget* w : std::initializer_list<QWidget*>{&m_ginfoDlg, &m_glayerWgt})
        w->setParent(this);
    // Captions are set before the font size step, because each caption's fixed width is measured
    // from its text.
    translate();
    // Creates m_layout, which clearLayout and onFontSizeChanged both dereference, so it must come
    // before them; the normal layout it builds is emptied and rebuilt at once by onUiModeChanged.
    setupLayout();
    connectEvent();
    UiStateMgr* ui = uiState();
    // The widgets of the mode the interface is in; the others hidden.
    onUiModeChanged(ui->getUiMode());
    // Runs after the mode's layout exists, so that a height spacer made by that layout gets the
    // slider's current width.
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    onProjStateUpdated();
}

OverlayMenu::~OverlayMenu()
{
    // The layout's items go before the widgets they point at.
    clearLayout();
}

// Called at construction and on every LanguageChange; each caption gets its text from TextMgr by
// its TextId.
void OverlayMenu::translate()
{
    const struct {
        QLabel* lbl;
        TextId id;
    } captions[] = {
        {&m_loadLbl, TI_85_LOAD},
        {&m_supportLbl, TI_59_SUPPORTS},
        {&m_printLbl, TI_64_PRINT},
        {&m_supportOptLbl, TI_28_SUPPORTS_OPTIONS},
        {&m_autoSupportLbl, TI_108_AUTO_SUPPORTS},
        {&m_clearSupportLbl, TI_109_CLEAR_SUPPORTS},
        {&m_backLbl, TI_102_BACK},
        {&m_holeOptLbl, TI_15_HOLE_OPTIONS},
        {&m_splitHoleLbl, TI_110_SPLIT_HOLES},
        {&m_clearHoleLbl, TI_111_CLEAR_HOLES},
        {&m_layerOpLbl, TI_112_LAYER_OPERATORS},
        {&m_bracketOptLbl, TI_113_BRACKETS_OPTIONS},
        {&m_clearPostLbl, TI_114_CLEAR_POSTS},
        {&m_addDelLbl, TI_115_ADD_DELETE},
        {&m_doneLbl, TI_116_DONE},
    };
    for (const auto& c : captions)
        c.lbl->setText(TextMgr::text(c.id));
}

bool OverlayMenu::event(QEvent* event)
{
    // The base class handles the event first, so the layout request is already processed when the
    // labels are fitted and the size is checked; the base's result is returned unchanged.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        fitWrappedLabels(this);
        // The window resizes the overlay to the view, but a minimum of the
        // larger font size still in force then keeps it taller than the
        // view, its lower panels out of sight, until it follows the view
        // again here.
        const QGraphicsProxyWidget* proxy = graphicsProxyWidget();
        if (proxy && proxy->scene()) {
            const QSize view = proxy->scene()->sceneRect().size().toSize();
            // The check compares against the view grown to the minimum size because resize clamps
            // to that minimum: with a view of 800x600 and a minimum of 0x700 the target is
            // 800x700, and an overlay already 800x700 is left alone rather than resized again on
            // every layout request. An empty scene rect is skipped.
            if (!view.isEmpty() && size() != view.expandedTo(minimumSize()))
                resize(view);
        }
    }
    return handled;
}

void OverlayMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // The captions' widths follow their new words.
        UiStateMgr* ui = uiState();
        // Fixed caption widths were measured from the old words, so the font step runs again to
        // measure the new ones.
        onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    }
    QWidget::changeEvent(event);
}

// Linear search through a fixed table of the 15 button and caption pairs; any other pointer,
// including null, gives nullptr.
QLabel* OverlayMenu::captionOf(const ImgPushBtn* btn)
{
    const struct {
        const ImgPushBtn* btn;
        QLabel* lbl;
    } pairs[] = {
        {&m_loadBtn, &m_loadLbl},
        {&m_supportBtn, &m_supportLbl},
        {&m_printBtn, &m_printLbl},
        {&m_supportOptBtn, &m_supportOptLbl},
        {&m_autoSupportBtn, &m_autoSupportLbl},
        {&m_clearSupportBtn, &m_clearSupportLbl},
        {&m_backBtn, &m_backLbl},
        {&m_holeOptBtn, &m_holeOptLbl},
        {&m_splitHoleBtn, &m_splitHoleLbl},
        {&m_clearHoleBtn, &m_clearHoleLbl},
        {&m_layerOpBtn, &m_layerOpLbl},
        {&m_bracketOptBtn, &m_bracketOptLbl},
        {&m_clearPostBtn, &m_clearPostLbl},
        {&m_addDelBtn, &m_addDelLbl},
        {&m_doneBtn, &m_doneLbl},
    };
    for (const auto& p : pairs)
        if (p.btn == btn)
            return p.lbl;
    return nullptr;
}

void OverlayMenu::setBtnEnabled(ImgPushBtn& btn, bool enabled)
{
    // The caption follows its button, so a disabled button also shows a disabled caption; buttons
    // without a pair in captionOf change alone.
    btn.setEnabled(enabled);
    if (QLabel* lbl = captionOf(&btn))
        lbl->setEnabled(enabled);
}

void OverlayMenu::setBtnVisible(ImgPushBtn& btn, bool visible)
{
    btn.setVisible(visible);
    if (QLabel* lbl = captionOf(&btn))
        lbl->setVisible(visible);
}

// ---- Layouts ----

QVBoxLayout* OverlayMenu::createBtnLblLayout(ImgPushBtn* btn, QLabel* lbl)
{
    // Centres the button over its word-wrapped caption, 8 px apart; the returned layout has no
    // parent until the caller adds it to a row.
    lbl->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lbl->setWordWrap(true);
    auto* box = new QVBoxLayout;
    box->setSpacing(8);
    box->addWidget(btn, 0, Qt::AlignHCenter);
    box->addWidget(lbl);
    return box;
}

void OverlayMenu::setupLayout()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.995);
    // With this as parent, m_layout becomes the overlay's top-level layout for its whole life;
    // only its items are replaced on mode changes.
    m_layout = new QVBoxLayout(this);
    setupNormalLayout();
}

void OverlayMenu::clearLayout()
{
    // Guards calls made before setupLayout has created the layout.
    if (!m_layout)
        return;
    // Deleting a nested layout item also deletes its own items, but never the widgets they hold,
    // so every member widget survives for the next mode's layout.
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
    // The spacer belonged to a row deleted above; clearing the pointer keeps onFontSizeChanged
    // from touching freed memory.
    m_heightSpacer = nullptr;
}

QBoxLayout* OverlayMenu::newTopRow(std::initializer_list<ImgPushBtn*> btns, int spacerWidth)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addStretch(1);
    // The spacer's width equals the slider's, which re-centres the buttons on the whole overlay.
    // For example, with an overlay 1000 px wide and a 40 px slider, the column beside the slider
    // is 960 px and centres at 480, and the 40 px spacer moves the buttons' centre by 20 to 500.
    if (spacerWidth >= 0) {
        m_heightSpacer = new QSpacerItem(spacerWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        row->addSpacerItem(m_heightSpacer);
    }
    for (ImgPushBtn* btn : btns)
        row->addLayout(createBtnLblLayout(btn, captionOf(btn)));
    row->addStretch(1);
    return row;
}

void OverlayMenu::setupNormalLayout()
{
    m_layout->addLayout(newTopRow({&m_loadBtn, &m_supportBtn, &m_printBtn}));
    // In edit mode the lower row holds the edit menu on the left and the status panel on the
    // right.
    addLowerRow(&m_editMenu);
}

// Under the top row: a mode's menu at the left, a third of the way down, and
// the printer status panel in the bottom right corner.
void OverlayMenu::addLowerRow(QWidget* menu)
{
    auto* below = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    left->addStretch(1);
    // A null menu leaves only the two stretches, so the status panel still ends up in the corner.
    if (menu)
        left->addWidget(menu);
    left->addStretch(2);
    below->addLayout(left);
    below->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 2, 2);
    right->addStretch(1);
    // The same status panel object is placed by several layouts; adding it to a new layout moves
    // it there after clearLayout has dropped the old item.
    right->addWidget(&m_mStatusDlg);
    below->addLayout(right);
    m_layout->addLayout(below);
}

void OverlayMenu::setupGcodeLayout()
{
    // In preview the layer widget fills the left edge, and the right column stacks the info panel
    // at the top and the status panel at the bottom; the row keeps 16 px free on the right.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 16, 0);
    row->addWidget(&m_glayerWgt);
    row->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(&m_ginfoDlg);
    right->addStretch(1);
    auto* status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 2, 2);
    status->addStretch();
    status->addWidget(&m_mStatusDlg);
    right->addLayout(status);
    row->addLayout(right);
    m_layout->addLayout(row);
}

int OverlayMenu::heightSliderWidth() const
{
    // Read when a slider layout is built and again on a font change, so the spacer matches the
    // slider's width at those moments.
    return m_hideHeightWgt.width();
}

void OverlayMenu::setupSliderLayout(std::initializer_list<ImgPushBtn*> btns, QWidget* menu)
{
    auto* column = new QVBoxLayout;
    // Only these layouts pass a width, so only support and hole modes have a height spacer; other
    // modes leave m_heightSpacer null after clearLayout.
    column->addLayout(newTopRow(btns, heightSliderWidth()));
    auto* below = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    left->addStretch(1);
    left->addWidget(menu);
    left->addStretch(2);
    below->addLayout(left);
    below->addStretch(1);
    column->addLayout(below);
    auto* row = new QHBoxLayout;
    row->addLayout(column);
    // The slider sits outside the column at the right edge and spans the full height beside both
    // the top row and the menu.
    row->addWidget(&m_hideHeightWgt, 0, Qt::AlignRight);
    m_layout->addLayout(row);
}

void OverlayMenu::setupSupportLayout()
{
    setupSliderLayout({&m_supportOptBtn, &m_autoSupportBtn, &m_clearSupportBtn, &m_backBtn}, &m_supportMenu);
}

void OverlayMenu::setupMakeHoleLayout()
{
    setupSliderLayout({&m_holeOptBtn, &m_splitHoleBtn, &m_clearHoleBtn, &m_backBtn}, &m_makeHoleMenu);
}

void OverlayMenu::setupMultiStackLayout()
{
    m_layout->addLayout(newTopRow({&m_layerOpBtn, &m_bracketOptBtn, &m_clearPostBtn, &m_backBtn}));
    addLowerRow(&m_stackMenu);
}

void OverlayMenu::setupLHeightLayout()
{
    // The colour bar stays at the top left and the editor at the right; the button column sits
    // between two equal stretches with its buttons at the top.
    auto* column = new QVBoxLayout;
    column->addLayout(newTopRow({&m_addDelBtn, &m_doneBtn}));
    column->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(&m_lHeightColorWgt, 0, Qt::AlignTop);
    row->addStretch(1);
    row->addLayout(column);
    row->addStretch(1);
    row->addWidget(&m_lHeightEditWgt);
    m_layout->addLayout(row);
}

QRect OverlayMenu::getLeftBtnsRect() const
{
    // The edit menu reports its buttons in its own coordinates; adding pos() moves them into the
    // parent's coordinates.
    return m_editMenu.getBtnsRect().translated(pos());
}

QRect OverlayMenu::getTopBtnsRect() const
{
    QRect r;
    // The union starts from an empty QRect, which adds nothing, so the result is the bounding box
    // of the three buttons and their captions in overlay coordinates, shifted by pos().
    for (const QWidget* w : std::initializer_list<const QWidget*>{&m_loadBtn, &m_supportBtn, &m_printBtn, &m_loadLbl,
                                                                  &m_supportLbl, &m_printLbl})
        r |= w->frameGeometry();
    return r.translated(pos());
}

// ---- Connections and reactions ----

void OverlayMenu::connectEvent()
{
    connect(&m_loadBtn, &ImgPushBtn::clicked, this,
            [] { Singleton<LoadDlgMgr>::instance()->loadFile(); });
    connect(&m_printBtn, &ImgPushBtn::clicked, this, &OverlayMenu::printClicked);
    // Mode buttons only ask UiStateMgr for the new mode; the actual rebuild arrives through
    // uiModeChanged, connected to onUiModeChanged below.
    connect(&m_supportBtn, &ImgPushBtn::clicked, this, [this] { uiState()->setUiMode(UM_SUPPORT, this); });
    // Option buttons open their dialogs modally through exec, while the layer operator dialog
    // opens with show and does not block.
    connect(&m_supportOptBtn, &ImgPushBtn::clicked, &m_supportOptDlg, &SupportOptDlgDLP::exec);
    connect(&m_autoSupportBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onAutoSupport);
    connect(&m_clearSupportBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onClearSupport);
    connect(&m_backBtn, &ImgPushBtn::clicked, this, [this] { uiState()->setUiMode(UM_EDIT_MODEL, this); });
    connect(&m_holeOptBtn, &ImgPushBtn::clicked, &m_makeHoleOptDlg, &MakeHoleOptDlg::exec);
    connect(&m_splitHoleBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onMakeHole);
    connect(&m_clearHoleBtn, &ImgPushBtn::clicked, this, [] { graphMgr()->removeModelHoles(true); });
    connect(&m_layerOpBtn, &ImgPushBtn::clicked, &m_stackLayerDlg, &StackLayerDlg::show);
    connect(&m_bracketOptBtn, &ImgPushBtn::clicked, &m_bracketOptDlg, &BracketOptDlg::exec);
    connect(&m_clearPostBtn, &ImgPushBtn::clicked, this, [] { graphMgr()->clearBracketSupport(); });
    connect(&m_addDelBtn, &ImgPushBtn::clicked, this, [this] { m_lHeightEditWgt.editLayerHegiht(); });
    connect(&m_doneBtn, &ImgPushBtn::clicked, this, [this] { uiState()->setUiMode(UM_EDIT_MODEL, this); });

    GraphMgr* graph = graphMgr();
    // String-based connections are only checked at run time, so a renamed signal or slot fails
    // silently apart from Qt's warning; slots may take fewer arguments than the signal, as the
    // UiStateMgr ones do.
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onPickedModelChanged()));
    connect(graph, SIGNAL(projStateUpdated()), this, SLOT(onProjStateUpdated()));
    connect(graph, SIGNAL(holeCntChanged()), this, SLOT(onHoleCntChanged()));
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    // Every finished task reaches onSupportFinished, which then filters by task type.
    connect(tasks, SIGNAL(taskFinished(TaskBase*)), this, SLOT(onSupportFinished(TaskBase*)));
    connect(tasks, SIGNAL(taskStarted(TaskBase*)), this, SLOT(onTaskStarted(TaskBase*)));
    connect(tasks, SIGNAL(taskStoped(TaskBase*)), this, SLOT(onTaskStoped(TaskBase*)));
    UiStateMgr* ui = uiState();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    connect(ui, SIGNAL(machineIdChanged(int, QObject*)), this, SLOT(onMachineIdChanged(int)));
    connect(ui, SIGNAL(supportEditModeChanged(int, QObject*)), this, SLOT(onSupportEditModeChanged(int)));
    connect(ui, SIGNAL(uiModeChanged(int, int, QObject*)), this, SLOT(onUiModeChanged(int)));
}

void OverlayMenu::onFontSizeChanged(int sizeClass, int* pixels)
{
    // pixels must point at least at one value, the font size in pixels; the style sheet sets it on
    // every child widget.
    setStyleSheet(QStringLiteral("QWidget{font-size:%1px;}").arg(pixels[0]));
    const FontMetrics m = metricsOf(sizeClass);
    m_layout->setContentsMargins(0, m.topMargin, 0, 0);
    for (ImgPushBtn* btn : {&m_loadBtn, &m_supportBtn, &m_printBtn, &m_supportOptBtn, &m_autoSupportBtn,
                            &m_clearSupportBtn, &m_backBtn, &m_holeOptBtn, &m_splitHoleBtn, &m_clearHoleBtn,
                            &m_layerOpBtn, &m_bracketOptBtn, &m_clearPostBtn, &m_addDelBtn, &m_doneBtn}) {
        btn->setFixedSize(m.button, m.button);
        QLabel* lbl = captionOf(btn);
        // These captions may grow with their words; the others keep the column width.
        if (btn == &m_autoSupportBtn || btn == &m_holeOptBtn || btn == &m_splitHoleBtn) {
            lbl->setMinimumWidth(m.caption);
            lbl->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            // Wider only where a word of the caption would not fit: a
            // wrapped label cuts a word longer than its width.
            QFont font = lbl->font();
            font.setPixelSize(pixels[0]); // the sheet's, which the label takes when polished
            const QFontMetrics fm(font);
            const int flags = int(lbl->alignment()) | Qt::TextWordWrap;
            int width = m.caption;
            // The width is widened until the wrapped text fits, at most four times. For example,
            // with 64 px and a 70 px word the needed width becomes 70; measured again at 70, the
            // lines may be re-broken, and the loop stops once the measured width is no wider than
            // the room.
            for (int step = 0; step < 4; ++step) { // a wider room may wrap the words otherwise
                const int needed = fm.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), flags, lbl->text()).width();
                if (needed <= width)
                    break;
                width = needed;
            }
            lbl->setFixedWidth(width);
        }
    }
    m_lHeightColorWgt.setFixedSize(m.colorBar);
    m_lHeightEditWgt.setFixedWidth(m.editorWidth);
    // Only slider layouts have a spacer; invalidate makes the layout pick up the spacer's new
    // size, which changeSize alone does not trigger.
    if (m_heightSpacer) {
        m_heightSpacer->changeSize(heightSliderWidth(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        m_layout->invalidate();
    }
}

// Uses the same rules that onUiModeChanged and onTaskStoped apply to these two buttons, so all
// three must change together; Print is also enabled with no model when there is more than one
// bracket layer.
void OverlayMenu::updateModelBtns()
{
    GraphMgr* graph = graphMgr();
    const bool modelMode = uiState()->getUiMode() == UM_EDIT_MODEL;
    const bool hasModel = graph->getModelCnt() != 0;
    setBtnEnabled(m_supportBtn, modelMode && hasModel);
    setBtnEnabled(m_printBtn, modelMode && (graph->getBracketLayerCount() > 1 || hasModel));
}

void OverlayMenu::updateSupportBtns(int supportEditMode)
{
    // In SEM_MODEL_SELECT at least one picked model is needed; other edit modes need only the
    // support UI mode.
    const bool on = uiState()->getUiMode() == UM_SUPPORT &&
                    (supportEditMode != SEM_MODEL_SELECT || graphMgr()->getPickedModelCnt() > 0);
    setBtnEnabled(m_autoSupportBtn, on);
    setBtnEnabled(m_clearSupportBtn, on && !busy());
}

void OverlayMenu::onMachineIdChanged(int)
{
    // The machine id is not used; only the model buttons are re-evaluated.
    updateModelBtns();
}

void OverlayMenu::onProjStateUpdated()
{
    updateModelBtns();
    // Hole buttons are refreshed with the model buttons because a project change can alter the
    // hole count and the slice state.
    onHoleCntChanged();
}

void OverlayMenu::onPickedModelChanged()
{
    updateSupportBtns(uiState()->getSupportEditMode());
}

void OverlayMenu::onSupportEditModeChanged(int mode)
{
    updateSupportBtns(mode);
}

void OverlayMenu::onHoleCntChanged()
{
    GraphMgr* graph = graphMgr();
    // Split Holes also needs the scene to have no slice data; Clear Holes does not.
    const bool holes = uiState()->getUiMode() == UM_MAKE_HOLE && !busy() && graph->getHoleCnt() > 0;
    setBtnEnabled(m_splitHoleBtn, holes && !graph->hasSlc());
    setBtnEnabled(m_clearHoleBtn, holes);
}

void OverlayMenu::onUiModeChanged(int mode)
{
    // The old mode's layout items go first, so each setup method starts from an empty top layout.
    clearLayout();
    switch (mode) {
    case UM_EDIT_MODEL: setupNormalLayout(); break;
    case UM_PREVIEW: setupGcodeLayout(); break;
    case UM_SUPPORT: setupSupportLayout(); break;
    case UM_MAKE_HOLE: setupMakeHoleLayout(); break;
    case UM_BRACKET: setupMultiStackLayout(); break;
    // Any mode other than the five named ones gets the layer height layout; lHeightMode below is
    // defined as the same remainder.
    default: setupLHeightLayout(); break;
    }

    GraphMgr* graph = graphMgr();
    const bool isBusy = busy();
    const bool hasModel = graph->getModelCnt() != 0;
    const int supportEditMode = uiState()->getSupportEditMode();
    // Same rule as updateSupportBtns: in SEM_MODEL_SELECT the support buttons need at least one
    // picked model.
    const bool supportsOn = supportEditMode != SEM_MODEL_SELECT || graph->getPickedModelCnt() > 0;
    const int holes = graph->getHoleCnt();
    const bool modelMode = mode == UM_EDIT_MODEL;
    const bool supportMode = mode == UM_SUPPORT;
    const bool holeMode = mode == UM_MAKE_HOLE;
    const bool stackMode = mode == UM_BRACKET;
    const bool lHeightMode = mode != UM_EDIT_MODEL && mode != UM_PREVIEW && !supportMode && !holeMode && !stackMode;

    const bool previewMode = mode == UM_PREVIEW;
    for (QWidget* w : std::initializer_list<QWidget*>{&m_ginfoDlg, &m_glayerWgt}) {
        w->setVisible(previewMode);
        w->setEnabled(previewMode);
    }
    setBtnVisible(m_loadBtn, modelMode);
    setBtnEnabled(m_loadBtn, modelMode);
    setBtnVisible(m_supportBtn, modelMode);
    setBtnEnabled(m_supportBtn, modelMode && hasModel);
    setBtnVisible(m_printBtn, modelMode);
    setBtnEnabled(m_printBtn, modelMode && (graph->getBracketLayerCount() > 1 || hasModel));
    m_editMenu.setVisible(modelMode);
    m_editMenu.setEnabled(modelMode);

    setBtnVisible(m_supportOptBtn, supportMode);
    setBtnEnabled(m_supportOptBtn, supportMode);
    setBtnVisible(m_autoSupportBtn, supportMode);
    setBtnEnabled(m_autoSupportBtn, supportMode && supportsOn);
    setBtnVisible(m_clearSupportBtn, supportMode);
    setBtnEnabled(m_clearSupportBtn, supportMode && supportsOn && !isBusy);
    // Back appears in the support, hole and bracket modes; the layer height mode uses Done
    // instead.
    const bool back = supportMode || holeMode || stackMode;
    setBtnVisible(m_backBtn, back);
    setBtnEnabled(m_backBtn, back);
    m_supportMenu.setVisible(supportMode);
    m_supportMenu.setEnabled(supportMode);
    m_hideHeightWgt.setVisible(supportMode || holeMode);
    m_hideHeightWgt.setEnabled(supportMode || holeMode);

    setBtnVisible(m_holeOptBtn, holeMode);
    setBtnEnabled(m_holeOptBtn, holeMode);
    setBtnVisible(m_splitHoleBtn, holeMode);
    setBtnEnabled(m_splitHoleBtn, holeMode && !isBusy && holes > 0 && !graph->hasSlc());
    setBtnVisible(m_clearHoleBtn, holeMode);
    setBtnEnabled(m_clearHoleBtn, holeMode && holes > 0 && !isBusy);
    m_makeHoleMenu.setVisible(holeMode);
    m_makeHoleMenu.setEnabled(holeMode);

    for (ImgPushBtn* btn : {&m_layerOpBtn, &m_bracketOptBtn, &m_clearPostBtn}) {
        setBtnVisible(*btn, stackMode);
        setBtnEnabled(*btn, stackMode);
    }
    m_stackMenu.setVisible(stackMode);
    m_stackMenu.setEnabled(stackMode);

    for (ImgPushBtn* btn : {&m_addDelBtn, &m_doneBtn}) {
        setBtnVisible(*btn, lHeightMode);
        setBtnEnabled(*btn, lHeightMode);
    }
    m_lHeightColorWgt.setVisible(lHeightMode);
    m_lHeightEditWgt.setVisible(lHeightMode);
    m_lHeightEditWgt.setEnabled(lHeightMode);
    // Passes whether the layer height mode is active, so the editor can set up or reset its
    // preview on both entering and leaving that mode.
    m_lHeightEditWgt.resetModelPreview(lHeightMode);
    // The layer operator dialog is not modal and can stay open, so it is closed explicitly when
    // the mode leaves UM_BRACKET.
    if (!stackMode && m_stackLayerDlg.isVisible())
        m_stackLayerDlg.close();
}

void OverlayMenu::onTaskStarted(TaskBase*)
{
    // Support previews are reset before buttons are disabled. Load, Auto Supports and Layer
    // Operators are left enabled; onAutoSupport itself refuses while a task is running.
    graphMgr()->resetPreviewedSupport();
    for (ImgPushBtn* btn : {&m_supportBtn, &m_printBtn, &m_supportOptBtn, &m_clearSupportBtn, &m_backBtn,
                            &m_holeOptBtn, &m_splitHoleBtn, &m_clearHoleBtn, &m_bracketOptBtn, &m_clearPostBtn,
                            &m_addDelBtn, &m_doneBtn})
        setBtnEnabled(*btn, false);
}

void OverlayMenu::onTaskStoped(TaskBase*)
{
    GraphMgr* graph = graphMgr();
    const int mode = uiState()->getUiMode();
    const bool hasModel = graph->getModelCnt() != 0;
    const bool holes = mode == UM_MAKE_HOLE && graph->getHoleCnt() > 0;
    setBtnEnabled(m_supportBtn, mode == UM_EDIT_MODEL && hasModel);
    setBtnEnabled(m_printBtn, mode == UM_EDIT_MODEL && (graph->getBracketLayerCount() > 1 || hasModel));
    setBtnEnabled(m_supportOptBtn, mode == UM_SUPPORT);
    setBtnEnabled(m_clearSupportBtn,
                  mode == UM_SUPPORT &&
                      (graph->getPickedModelCnt() > 0 || uiState()->getSupportEditMode() != SEM_MODEL_SELECT));
    // Relies on the numeric order of the UI mode values: Back is enabled for every mode from
    // UM_SUPPORT through UM_BRACKET, and the layer height buttons for every mode outside
    // UM_EDIT_MODEL through UM_BRACKET.
    setBtnEnabled(m_backBtn, mode >= UM_SUPPORT && mode <= UM_BRACKET);
    setBtnEnabled(m_holeOptBtn, mode == UM_MAKE_HOLE);
    setBtnEnabled(m_splitHoleBtn, holes && !graph->hasSlc());
    setBtnEnabled(m_clearHoleBtn, holes);
    setBtnEnabled(m_bracketOptBtn, mode == UM_BRACKET);
    setBtnEnabled(m_clearPostBtn, mode == UM_BRACKET);
    const bool lHeightMode = mode < UM_EDIT_MODEL || mode > UM_BRACKET;
    setBtnEnabled(m_addDelBtn, lHeightMode);
    setBtnEnabled(m_doneBtn, lHeightMode);
}

// ---- The tasks of the buttons ----

void OverlayMenu::onAutoSupport()
{
    // Reports instead of queuing, because the one static task object may still be in use.
    if (busy()) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_17_INFORMATION),
                            TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return;
    }
    GraphMgr* graph = graphMgr();
    graph::ModelPtrs models;
    // In SEM_MODEL_SELECT only the picked models get supports; in other edit modes every model
    // does.
    if (uiState()->getSupportEditMode() == SEM_MODEL_SELECT)
        graph->getPickedModelList(models);
    else
        graph->getModelList(models);
    const SupportPref pref = SupportSlnMgr::currentSupportSln();

    bool raiseAsked = false;
    if (pref.raiseHeight != 0) {
        for (const graph::ModelPtr& model : models) {
            QVector3D min, max;
            graph->getModelAabb({model}, min, max, false);
            // A model without supports, or whose lowest z is within 0.001 of the raise height,
            // needs no question. For example, with a raise height of 5, a supported model whose
            // minimum z is 3 triggers the question.
            if (graph->getModelSupportCnt({model}) <= 0 || std::fabs(min.z() - pref.raiseHeight) <= 0.001)
                continue;
            // Supports made with another raise height must go first.
            raiseAsked = true;
            // Any answer other than 0 cancels the whole generation; an answer of 0 removes the
            // supports of every chosen model, and one question is enough.
            if (MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_368_THE_PARAMETER_OF_RAISE)) != 0)
                return;
            graph->removeModelSupport(models, true);
            break;
        }
    }
    // Skipped when the raise question was already asked; here, an answer other than 0 keeps the
    // existing supports and generation still goes ahead.
    if (!raiseAsked && graph->getModelSupportCnt(models) > 0 &&
        MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_347_WHETHER_TO_DELETE_THE)) == 0)
        graph->removeModelSupport(models, true);

    // The same task object is reused, and each call replaces its arguments before it is queued.
    s_supportTask->setArgs(models, pref);
    Singleton<TaskMgr>::instance()->doTask(s_supportTask);
}

void OverlayMenu::onSupportFinished(TaskBase* task)
{
    // Finished tasks of every type arrive here, and only support generation is handled.
    if (!dynamic_cast<TaskGenSupport*>(task))
        return;
    // A nonzero raise height moves the models, so the slider's height range is read again.
    if (SupportSlnMgr::currentSupportSln().raiseHeight != 0)
        m_hideHeightWgt.updateHeightRange();
    // Points left without a pillar are a failure of part of the work: one
    // warning instead of the word that all is done.
    const int left = graphMgr()->getLastUnsupportedCnt();
    if (left > 0)
        MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_424_SUPPORT_STRUCTURES_GENERATION_FINISHED).arg(left));
    else
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_361_SUPPORT_STRUCTURES_GENERATION_FINISHED));
}

void OverlayMenu::onClearSupport()
{
    GraphMgr* graph = graphMgr();
    // Clears only the picked models' supports in SEM_MODEL_SELECT and all supports otherwise,
    // matching the way onAutoSupport picks its models.
    if (uiState()->getSupportEditMode() == SEM_MODEL_SELECT)
        graph->removePickedModelSupport(true);
    else
        graph->removeModelSupport(true);
}

void OverlayMenu::onMakeHole()
{
    graph::ModelPtrs models;
    // No busy check is made here, since Split Holes is disabled while a task runs; the task is
    // given every model that getHoleModelList returns.
    graphMgr()->getHoleModelList(models);
    s_splitHoleTask->setArgs(models);
    Singleton<TaskMgr>::instance()->doTask(s_splitHoleTask);
}
