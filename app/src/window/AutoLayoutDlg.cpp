/*
 * Builds the automatic-arrangement dialog on ConfigDlg, with two labelled fields in a grid inside
 * the base class's center widget and only OK visible. exec loads both fields from ConfigMgr before
 * each showing. onOk passes them to GraphMgr::layoutModel and writes them back to ConfigMgr.
 * Font-size changes resize the content area, and language changes reload the texts.
 */
#include "AutoLayoutDlg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// Small gives 320 px, middle gives 480 px, and any other size value, unknown ones included, gives
// 640 px.
int minimumWidthOf(int fontSize)
{
    return fontSize == FS_SMALL ? 320 : fontSize == FS_MIDDLE ? 480 : 640;
}

} // namespace

AutoLayoutDlg::AutoLayoutDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_spaceLbl(new QLabel),
      m_spaceBox(new QDoubleSpinBox),
      m_middleLbl(new QLabel),
      m_middleBox(new QCheckBox)
{
    translate();
    // The range is 0 to 50 mm in 1 mm steps, shown with one decimal, so a value such as 2.5 mm can
    // still be typed.
    m_spaceBox->setRange(0, 50);
    m_spaceBox->setSingleStep(1);
    m_spaceBox->setDecimals(1);
    m_spaceBox->setSuffix("mm");
    m_spaceLbl->setMinimumWidth(150);
    m_spaceBox->setMinimumWidth(150);
    m_middleLbl->setMinimumWidth(150);
    // Only OK remains, and both the arrangement and the storing happen in onOk.
    m_cancelBtn->hide();
    m_saveBtn->hide();

    auto* grid = new QGridLayout(m_centerWgt);
    grid->addWidget(m_spaceLbl, 0, 0);
    grid->addWidget(m_spaceBox, 0, 1);
    grid->addWidget(m_middleLbl, 1, 0);
    grid->addWidget(m_middleBox, 1, 1);
    connectEvent();
    // On the content: the dialog's own size follows its layout.
    m_centerWgt->setMinimumWidth(minimumWidthOf(Singleton<UiStateMgr>::instance()->getFontSize()));
    m_needAdjust = true;
}

void AutoLayoutDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_53_AUTO_LAYOUT_ALL));
    m_spaceLbl->setText(TextMgr::get_append_colon(TI_305_SPACE_BETWEEN_MODELS));
    m_middleLbl->setText(TextMgr::get_append_colon(TI_306_PLACE_TALLER_MODELS_IN));
}

void AutoLayoutDlg::connectEvent()
{
    connect(m_okBtn, &QPushButton::clicked, this, &AutoLayoutDlg::onOk);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            &AutoLayoutDlg::onFontSizeChanged);
}

int AutoLayoutDlg::exec()
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // The fields are loaded on every exec, so edits from a showing that closed without OK do not
    // come back.
    m_spaceBox->setValue(cfg->m_autoLayoutSpace);
    m_middleBox->setChecked(cfg->m_autoLayoutCenterHighModel);
    return QDialog::exec();
}

void AutoLayoutDlg::onOk()
{
    // Taller models in the middle when checked.
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->layoutModel(float(m_spaceBox->value()),
                           m_middleBox->isChecked() ? graph::LT_HIGH_CENTER : graph::LT_DEFAULT);
    // The settings are stored even when no scene exists and no arrangement took place.
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_autoLayoutSpace = float(m_spaceBox->value());
    cfg->m_autoLayoutCenterHighModel = m_middleBox->isChecked();
    accept();
}

void AutoLayoutDlg::onFontSizeChanged(int size)
{
    m_centerWgt->setMinimumWidth(minimumWidthOf(size));
    m_needAdjust = true;
}

void AutoLayoutDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}
