/*
 * Preferences dialog with two tabs of combo boxes, where each item carries its setting value as
 * item data: language codes from DataMgr, the three font size classes, and true or false for the
 * update check and automatic layout. exec() selects the stored settings before each showing, so
 * edits dropped by Cancel never come back. onOk() writes only boxes that have a selection, calls
 * retranslate or setFontSize only on a real change, and then syncs the general settings.
 * translate() relies on the item and tab order built in the constructor and setupLayout().
 */
#include "PrefDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// The smallest content width of a settings dialog by font size class.
int minimumWidthOf(int fontSize)
{
    // FS_LARGE, and any value other than FS_SMALL or FS_MIDDLE, gives 640.
    return fontSize == FS_SMALL ? 320 : fontSize == FS_MIDDLE ? 480 : 640;
}

// Selects the item holding `value`, or none when no item does.
void selectData(QComboBox* box, const QVariant& value)
{
    // findData() gives -1 for an unknown value, which leaves the box with no selection; onOk()
    // then keeps that setting as it is stored.
    box->setCurrentIndex(box->findData(value));
}

} // namespace

PrefDlg::PrefDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_tabWgt(new QTabWidget),
      m_generalPage(new QWidget),
      m_languageLbl(new QLabel),
      m_languageBox(new QComboBox),
      m_fontSizeLbl(new QLabel),
      m_fontSizeBox(new QComboBox),
      m_updateLbl(new QLabel),
      m_updateBox(new QComboBox),
      m_printPage(new QWidget),
      m_layoutLbl(new QLabel),
      m_layoutBox(new QComboBox)
{
    for (const DatLanguage& language : Singleton<DataMgr>::instance()->m_languages)
        m_languageBox->addItem(language.name, language.code);
    for (int size : {FS_SMALL, FS_MIDDLE, FS_LARGE})
        m_fontSizeBox->addItem(QString(), size);
    // Item 0 carries true and item 1 carries false; translate() labels them Yes and No in that
    // same order.
    for (QComboBox* box : {m_updateBox, m_layoutBox}) {
        box->addItem(QString(), true);
        box->addItem(QString(), false);
    }
    // Named for the tests that drive the dialog.
    m_languageBox->setObjectName("languageBox");
    m_fontSizeBox->setObjectName("fontSizeBox");
    m_updateBox->setObjectName("updateBox");
    m_layoutBox->setObjectName("layoutBox");
    // This runs before setupLayout(), when the tabs do not exist yet, so setTabText() on indexes 0
    // and 1 does nothing this time; addTab() supplies the first tab texts.
    translate();
    setupLayout();
    connectEvent();
    m_centerWgt->setMinimumWidth(minimumWidthOf(Singleton<UiStateMgr>::instance()->getFontSize()));
    for (QComboBox* box : {m_languageBox, m_fontSizeBox, m_updateBox, m_layoutBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->adjustSize();
    }
}

void PrefDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_19_PREFERENCES));
    m_tabWgt->setTabText(0, TextMgr::text(TI_210_GENERAL));
    m_tabWgt->setTabText(1, TextMgr::text(TI_64_PRINT));
    m_languageLbl->setText(TextMgr::get_append_colon(TI_271_LANGUAGE));
    m_fontSizeLbl->setText(TextMgr::get_append_colon(TI_270_FONT_SIZE));
    m_updateLbl->setText(TextMgr::get_append_colon(TI_267_CHECK_FOR_UPDATES_AFTER));
    m_layoutLbl->setText(TextMgr::get_append_colon(TI_266_AUTO_LAYOUT_NEWLY_IMPORTED));
    m_fontSizeBox->setItemText(0, TextMgr::text(TI_274_SMALL));
    m_fontSizeBox->setItemText(1, TextMgr::text(TI_273_MIDDLE));
    m_fontSizeBox->setItemText(2, TextMgr::text(TI_272_LARGE));
    for (QComboBox* box : {m_updateBox, m_layoutBox}) {
        box->setItemText(0, TextMgr::text(TI_268_YES));
        box->setItemText(1, TextMgr::text(TI_269_NO));
    }
}

void PrefDlg::setupLayout()
{
    m_saveBtn->hide();
    m_tabWgt->addTab(m_generalPage, TextMgr::text(TI_210_GENERAL));
    m_tabWgt->addTab(m_printPage, TextMgr::text(TI_64_PRINT));

    auto* general = new QVBoxLayout(m_generalPage);
    general->addLayout(Utils::newWgtsLayout(m_languageLbl, m_languageBox, QBoxLayout::LeftToRight));
    general->addLayout(Utils::newWgtsLayout(m_fontSizeLbl, m_fontSizeBox, QBoxLayout::LeftToRight));
    general->addLayout(Utils::newWgtsLayout(m_updateLbl, m_updateBox, QBoxLayout::LeftToRight));
    general->addStretch(1);

    auto* print = new QVBoxLayout(m_printPage);
    print->addLayout(Utils::newWgtsLayout(m_layoutLbl, m_layoutBox, QBoxLayout::LeftToRight));
    print->addStretch(1);

    auto* content = new QVBoxLayout(m_centerWgt);
    content->addWidget(m_tabWgt);
}

void PrefDlg::connectEvent()
{
    connect(m_cancelBtn, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_okBtn, SIGNAL(clicked()), this, SLOT(onOk()));
    // String-based connections are checked only at run time. The slot may take fewer arguments
    // than the signal, so onFontSizeChanged receives only the size.
    connect(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this,
            SLOT(onFontSizeChanged(int)));
}

int PrefDlg::exec()
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // The stored settings are reloaded on every exec(), so a cancelled earlier showing leaves no
    // trace in the boxes.
    selectData(m_languageBox, cfg->m_language);
    selectData(m_fontSizeBox, cfg->m_fontSize);
    selectData(m_updateBox, cfg->m_autoCheckUpdate);
    selectData(m_layoutBox, cfg->m_autoLayout);
    // The null pointer ends the list. Labels on both tabs get one fixed common width, so the boxes
    // on both pages line up.
    Utils::alignWgts(m_languageLbl, m_fontSizeLbl, m_updateLbl, m_layoutLbl, nullptr);
    return QDialog::exec();
}

void PrefDlg::onOk()
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    const QVariant language = m_languageBox->currentData();
    // An invalid value means no item is selected. An unchanged code skips the costly
    // retranslate().
    if (language.isValid() && language.toString() != cfg->m_language) {
        cfg->m_language = language.toString();
        TextMgr::retranslate();
    }
    const QVariant fontSize = m_fontSizeBox->currentData();
    if (fontSize.isValid() && fontSize.toInt() != cfg->m_fontSize) {
        cfg->m_fontSize = fontSize.toInt();
        // The value is cast to FontSize; it can only be one of the three classes the constructor
        // added as item data.
        Singleton<UiStateMgr>::instance()->setFontSize(FontSize(cfg->m_fontSize), this);
    }
    // currentIndex() is -1 only when exec() found no item matching the stored flag.
    if (m_updateBox->currentIndex() >= 0)
        cfg->m_autoCheckUpdate = m_updateBox->currentData().toBool();
    if (m_layoutBox->currentIndex() >= 0)
        cfg->m_autoLayout = m_layoutBox->currentData().toBool();
    // The settings group is written whether or not anything changed.
    ConfigMgr::syncGeneral();
    accept();
}

void PrefDlg::onFontSizeChanged(int size)
{
    m_centerWgt->setMinimumWidth(minimumWidthOf(size));
}

void PrefDlg::showEvent(QShowEvent* event)
{
    for (QComboBox* box : {m_languageBox, m_fontSizeBox, m_updateBox, m_layoutBox})
        Utils::fitComboBox(box);
    // The boxes are fitted to the current item texts first, so that adjustSize() sizes the dialog
    // for the language now in use.
    adjustSize();
    ConfigDlg::showEvent(event);
}

void PrefDlg::changeEvent(QEvent* event)
{
    // A language switch relabels every text, including the Yes/No and font size items.
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}
