/*
 * Builds a resizable list of the scene's models, each with a check box showing whether the model
 * is picked. syncFiles rebuilds the whole list from GraphMgr, and connectScene ties it to the
 * scene's project and pick signals. show retries that connection when the scene did not exist at
 * construction. A check-box click becomes GraphMgr::toggleModel, and the window rectangle is
 * stored in ConfigMgr on close.
 */
#include "FileListDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStyle>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

constexpr int kPickedRole = Qt::UserRole + 1; // the pick state the item was filled with

// The default size depends on font size: small gives 200x240, middle 300x360, and any other value
// 400x480.
QSize defaultSizeOf(int fontSize)
{
    return fontSize == FS_SMALL ? QSize(200, 240) : fontSize == FS_MIDDLE ? QSize(300, 360) : QSize(400, 480);
}

} // namespace

FileListDlg::FileListDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      m_list(new QListWidget),
      m_grip(new QSizeGrip(this))
{
    m_list->setObjectName("fileList");
    m_grip->setFixedSize(14, 14);
    // The grip and the stored size need a window that is not held at its
    // layout's size, as the other dialogs are.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    initGeometry();
    syncFiles();
    setWindowTitle(TextMgr::text(TI_14_FILE_LIST));

    mainLayout()->setContentsMargins(0, 0, 0, 0);
    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(11, 14, 11, 0);
    listRow->addWidget(m_list);
    auto* gripRow = new QHBoxLayout;
    gripRow->setContentsMargins(0, 0, 2, 3);
    gripRow->addStretch(1);
    gripRow->addWidget(m_grip);
    mainLayout()->addLayout(listRow);
    mainLayout()->addLayout(gripRow);

    connect(m_list, &QListWidget::itemClicked, this, &FileListDlg::activateModels);
    connectScene();
}

void FileListDlg::connectScene()
{
    // The dialog connects at most once, so each scene signal triggers one rebuild, not several.
    if (m_scene)
        return;
    m_scene = Singleton<GraphMgr>::existing();
    if (!m_scene)
        return;
    connect(m_scene, &GraphMgr::projStateUpdated, this, &FileListDlg::syncFiles);
    connect(m_scene, &GraphMgr::pickedModelChanged, this, &FileListDlg::syncFiles);
}

void FileListDlg::initGeometry()
{
    const QRect stored = Singleton<ConfigMgr>::instance()->m_fileListDlgRect;
    // A stored rectangle counts when it has any width or height; an all-zero rectangle means none
    // was saved.
    m_storedRect = stored.width() != 0 || stored.height() != 0;
    if (m_storedRect) {
        setGeometry(stored);
        return;
    }
    QRect rect(QPoint(0, 0), defaultSizeOf(Singleton<ConfigMgr>::instance()->m_fontSize));
    if (QWidget* main = parentWidget()) {
        const QMenuBar* menu = main->findChild<QMenuBar*>();
        const int titleBar = main->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // Example: a main window at x 100 with width 1000, at y 50, with a 30 px title bar and a
        // 20 px menu bar, gives a right edge at 1091 and a top at 50 + 60 + 20 + 8 = 138.
        rect.moveRight(main->x() + main->width() - 9);
        rect.moveTop(main->y() + 2 * titleBar + (menu ? menu->height() : 0) + 8);
    }
    setGeometry(rect);
}

void FileListDlg::show()
{
    // Built with the main window, before it took its place on the screen:
    // a rectangle not stored is placed where the main window now is.
    if (!m_shownOnce && !m_storedRect)
        initGeometry();
    m_shownOnce = true;
    // When the scene appeared after construction, the dialog connects now and fills the list,
    // which was left empty until then.
    if (!m_scene) {
        connectScene();
        syncFiles();
    }
    activateWindow();
    TitleDlg::show();
}

void FileListDlg::syncFiles()
{
    // The list is rebuilt from scratch on every call, so the rows always follow GraphMgr's model
    // order and pick state.
    m_list->clear();
    GraphMgr* scene = Singleton<GraphMgr>::existing();
    if (!scene)
        return;
    graph::ModelPtrs models;
    scene->getModelList(models);
    for (const graph::ModelPtr& model : models) {
        QString name;
        bool picked = false;
        scene->getModelInfo(model, name, picked);
        auto* item = new QListWidgetItem(name, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(picked ? Qt::Checked : Qt::Unchecked);
        // Keeping the state the item was filled with lets activateModels tell a check-box change
        // apart from a plain click.
        item->setData(kPickedRole, picked);
    }
}

void FileListDlg::activateModels(QListWidgetItem* item)
{
    GraphMgr* scene = Singleton<GraphMgr>::existing();
    if (!item || !scene)
        return;
    const bool checked = item->checkState() == Qt::Checked;
    // A click beside the box changes nothing; passed on, it would flip
    // another model of the same name.
    if (checked == item->data(kPickedRole).toBool())
        return;
    scene->toggleModel(item->text(), checked);
}

void FileListDlg::closeEvent(QCloseEvent* event)
{
    // The geometry is saved and m_storedRect is set, so the next show keeps this rectangle instead
    // of computing the default.
    Singleton<ConfigMgr>::instance()->m_fileListDlgRect = geometry();
    m_storedRect = true;
    ConfigMgr::syncHistory();
    TitleDlg::closeEvent(event);
}

void FileListDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(TextMgr::text(TI_14_FILE_LIST));
    QWidget::changeEvent(event);
}
