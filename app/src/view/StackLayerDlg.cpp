/*
 * Keeps the layer window's buttons in step with the scene, and places and sizes the window. The
 * scene is looked up through Singleton<GraphMgr>::existing. connectScene hooks its bracket, model
 * count and undo signals to onUpdateBtnState, and each showing retries that hook and refreshes the
 * buttons. Each button acts on whatever scene exists at that moment, always on the top layer. The
 * width never drops below a floor set by font size, and fitWidth raises it to the layout's hint.
 */
#include "StackLayerDlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "BracketOptDlg.h"
#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "TextMgr.h"
#include "TitleDlg.h"
#include "UiStateMgr.h"

namespace {

int minimumWidthOf(int fontSize)
{
    // Width floors are 300, 450 or 600 px for the small, middle and any other font size.
    return fontSize == FS_SMALL ? 300 : fontSize == FS_MIDDLE ? 450 : 600;
}

// The point of the main window whose left the window's right edge meets.
QPoint anchorOf(int fontSize, int mainWidth)
{
    // Offsets grow with the font size: 41 and 64 px for small, 61 and 96 for middle, 81 and 128
    // otherwise.
    if (fontSize == FS_SMALL)
        return QPoint(mainWidth - 41, 64);
    if (fontSize == FS_MIDDLE)
        return QPoint(mainWidth - 61, 96);
    return QPoint(mainWidth - 81, 128);
}

} // namespace

StackLayerDlg::StackLayerDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_addBtn(new QPushButton),
      m_deleteBtn(new QPushButton),
      m_copyBtn(new QPushButton)
{
    m_addBtn->setObjectName("addLayerBtn");
    m_deleteBtn->setObjectName("deleteLayerBtn");
    m_copyBtn->setObjectName("copyLayerBtn");
    translate();
    setupLayout();
    connectEvent();
    // The first width comes from the current font size, before any signal.
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void StackLayerDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_112_LAYER_OPERATORS));
    m_addBtn->setText(TextMgr::text(TI_260_ADD_NEW_LAYER));
    m_deleteBtn->setText(TextMgr::text(TI_261_DELETE_CURRENT_LAYER));
    m_copyBtn->setText(TextMgr::text(TI_262_COPY_CURRENT_LAYER));
}

void StackLayerDlg::setupLayout()
{
    QBoxLayout* panel = Utils::makeFrame(this, QBoxLayout::TopToBottom);
    auto* grid = new QGridLayout;
    // Add and delete sit side by side, and copy spans the frame below them.
    grid->addWidget(m_addBtn, 0, 0);
    grid->addWidget(m_deleteBtn, 0, 1);
    panel->addLayout(grid);
    panel->addWidget(m_copyBtn);
}

void StackLayerDlg::connectEvent()
{
    connect(m_addBtn, &QPushButton::clicked, this, &StackLayerDlg::onAddLayer);
    connect(m_deleteBtn, &QPushButton::clicked, this, &StackLayerDlg::onDeleteLayer);
    connect(m_copyBtn, &QPushButton::clicked, this, &StackLayerDlg::onCopyLayer);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
    connectScene();
}

void StackLayerDlg::connectScene()
{
    // m_scene is a QPointer, so it turns null if its scene is destroyed, and the next call
    // connects the new one.
    if (m_scene)
        return;
    m_scene = Singleton<GraphMgr>::existing();
    // With no scene yet, the hook is tried again on each showing.
    if (!m_scene)
        return;
    connect(m_scene, &GraphMgr::bracketChanged, this, &StackLayerDlg::onUpdateBtnState);
    connect(m_scene, &GraphMgr::modelCntChanged, this, &StackLayerDlg::onUpdateBtnState);
    connect(m_scene, &GraphMgr::undoRedoEdit, this, &StackLayerDlg::onUpdateBtnState);
}

void StackLayerDlg::onAddLayer()
{
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->addBracketLayer(BracketOptDlg::platformOf(Singleton<ConfigMgr>::instance()->m_bracket));
}

void StackLayerDlg::onDeleteLayer()
{
    // Example: with 3 layers, index 2 is deleted, which is the top one.
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->removeBracketLayer(scene->getBracketLayerCount() - 1);
}

void StackLayerDlg::onCopyLayer()
{
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->duplicateBracketLayer(scene->getBracketLayerCount() - 1);
}

void StackLayerDlg::onUpdateBtnState()
{
    GraphMgr* scene = Singleton<GraphMgr>::existing();
    // Adding or copying needs at least one model and a ready scaffold. With no scene, all three
    // buttons are disabled.
    const bool addable = scene && scene->getModelCnt() > 0 && scene->isCurrentScaffoldReady();
    m_addBtn->setEnabled(addable);
    m_copyBtn->setEnabled(addable);
    // Delete needs two or more layers, so this button never removes the last one.
    m_deleteBtn->setEnabled(scene && scene->getBracketLayerCount() > 1);
}

void StackLayerDlg::onFontSizeChanged(int size)
{
    m_fontSize = size;
    fitWidth();
}

void StackLayerDlg::fitWidth()
{
    // A minimum width set by hand would keep the layout from widening the
    // window for longer words. The buttons' minimum under the style sheet
    // is narrower than their words: their hints count.
    const int words = layout() ? layout()->totalSizeHint().width() : 0;
    // Example: small font with a hint of 340 px gives 340; a hint of 250 gives the floor of 300.
    const int width = std::max(minimumWidthOf(m_fontSize), words);
    // The width is set only when it differs, since this runs on every layout request.
    if (width != minimumWidth())
        setMinimumWidth(width);
}

bool StackLayerDlg::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // After the base handling, a layout request, such as one from new button words, can widen the
    // window.
    if (event->type() == QEvent::LayoutRequest)
        fitWidth();
    return handled;
}

void StackLayerDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

void StackLayerDlg::showEvent(QShowEvent* event)
{
    // The scene may have changed before any of its signals reached this
    // window: the buttons follow it from the first showing on.
    connectScene();
    onUpdateBtnState();
    // Falls back to the global main window when no parent was given.
    QWidget* main = parentWidget() ? parentWidget() : MainWndPtr::s_ptr;
    if (!m_placed && main) {
        const QPoint anchor =
            main->mapToGlobal(anchorOf(Singleton<UiStateMgr>::instance()->getFontSize(), main->width()));
        // Example: a main window 1000 px wide with the small font gives the anchor (959, 64) in
        // its coordinates, so a 300 px window starts 659 px from its left edge.
        move(anchor.x() - width(), anchor.y());
    }
    // The flag is set even when no main window was found, so only the first showing ever places
    // the window.
    m_placed = true;
    QDialog::showEvent(event);
    // Only a show made from code, not one from the window system, moves the focus.
    if (!event->spontaneous())
        focusOpeningField(this);
}
