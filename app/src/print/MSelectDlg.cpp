/*
 * Lists the known machines with their ids as item data, preselects the stored machine id and
 * writes the chosen id to UiStateMgr on OK. The dialog's minimum width and the note's line height
 * follow the font size class, so a font size change resets the width and retranslates.
 */
#include "MSelectDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

int minimumWidthOf(int fontSize)
{
    // The small and middle size classes get 400 and 600 pixels, and any other class gets 800.
    return fontSize == FS_SMALL ? 400 : fontSize == FS_MIDDLE ? 600 : 800;
}

} // namespace

MSelectDlg::MSelectDlg(QWidget* parent)
    : ConfigDlg(parent), m_typeLbl(new QLabel), m_typeBox(new QComboBox), m_noteLbl(new QLabel)
{
    m_typeBox->setObjectName("machineBox");
    m_noteLbl->setWordWrap(true);
    for (const DatMachine& machine : Singleton<DataMgr>::instance()->m_machines)
        m_typeBox->addItem(machine.name, machine.id);
    // An id not in the list leaves the first machine selected, or none when the list is empty.
    const int stored = m_typeBox->findData(Singleton<ConfigMgr>::instance()->m_machineId);
    if (stored >= 0)
        m_typeBox->setCurrentIndex(stored);
    translate();

    auto* layout = new QVBoxLayout(m_centerWgt);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->addLayout(Utils::newWgtsLayout(m_typeLbl, m_typeBox, QBoxLayout::LeftToRight));
    layout->addWidget(m_noteLbl);
    Utils::alignWgts(QVector<QLabel*>{m_typeLbl});
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    m_centerWgt->setMinimumWidth(minimumWidthOf(ui->getFontSize()));
    m_cancelBtn->hide();
    m_saveBtn->hide();
    connect(m_okBtn, &QPushButton::clicked, this, &MSelectDlg::onOk);
    connect(ui, &UiStateMgr::fontSizeChanged, this, &MSelectDlg::onFontSizeChanged);
    m_typeBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_typeBox->adjustSize();
    m_needAdjust = true;
}

void MSelectDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_25_SELECT_TYPE_OF_MACHINE));
    m_typeLbl->setText(TextMgr::get_append_colon(TI_300_MACHINE_TYPE));
    // The line height is one and a half times the first font pixel size, e.g. 14 px gives 21 px.
    const int lineHeight = Singleton<UiStateMgr>::instance()->getFontPixels()[0] * 3 / 2;
    m_noteLbl->setText(QString("<style>p{line-height:%1px}</style><p>%2</p>")
                           .arg(lineHeight)
                           .arg(TextMgr::text(TI_301_PLEASE_SELECT_THE_MACHINE)));
}

void MSelectDlg::onOk()
{
    const QVariant id = m_typeBox->currentData();
    // An empty list gives an invalid id, and OK then only closes the dialog.
    if (id.isValid())
        Singleton<UiStateMgr>::instance()->setMachineId(DMachineId(id.toInt()), this);
    accept();
}

void MSelectDlg::onFontSizeChanged(int size)
{
    m_centerWgt->setMinimumWidth(minimumWidthOf(size));
    translate(); // the note's line height follows the class
    m_needAdjust = true;
}

void MSelectDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}
