/*
 * Builds the hollowing-settings dialog on ConfigDlg: a thickness field and a precision field in a
 * grid, with OK and Cancel. The precision field's maximum follows the thickness, both when exec
 * loads the values and whenever the thickness changes, so precision is never shown above the
 * thickness. onOk writes both values into ConfigMgr's extractShell group and syncs it before
 * accepting.
 */
#include "ExtractShellDlg.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// These are the same widths per font size as the auto-layout dialog: 320, 480, and otherwise 640.
int contentWidthOf(int fontSize)
{
    return fontSize == FS_SMALL ? 320 : fontSize == FS_MIDDLE ? 480 : 640;
}

} // namespace

ExtractShellDlg::ExtractShellDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_thicknessLbl(new QLabel),
      m_thicknessSpin(new QDoubleSpinBox),
      m_precisionLbl(new QLabel),
      m_precisionSpin(new QDoubleSpinBox)
{
    m_thicknessSpin->setObjectName("thicknessSpin");
    m_precisionSpin->setObjectName("precisionSpin");
    // Thickness runs from 0.1 to 10 mm in 0.5 mm steps. Precision runs from 0.1 to 5 mm in 0.1 mm
    // steps with two decimals, so finer values can be typed.
    m_thicknessSpin->setRange(0.1, 10);
    m_thicknessSpin->setSingleStep(0.5);
    m_thicknessSpin->setDecimals(1);
    m_thicknessSpin->setSuffix("mm");
    m_precisionSpin->setRange(0.1, 5);
    m_precisionSpin->setSingleStep(0.1);
    m_precisionSpin->setDecimals(2);
    m_precisionSpin->setSuffix("mm");
    translate();
    setupLayout();
    connectEvent();
    m_centerWgt->setMinimumWidth(contentWidthOf(Singleton<UiStateMgr>::instance()->getFontSize()));
    m_needAdjust = true;
}

void ExtractShellDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_16_EXTRACT_SHELL_OPTIONS));
    m_thicknessLbl->setText(TextMgr::text(TI_191_SHELL_THICKNESS));
    m_precisionLbl->setText(TextMgr::text(TI_259_PRECISION));
}

void ExtractShellDlg::setupLayout()
{
    m_saveBtn->hide();
    mainLayout()->setContentsMargins(18, 11, 18, 11);
    auto* grid = new QGridLayout(m_centerWgt);
    grid->addWidget(m_thicknessLbl, 0, 0);
    grid->addWidget(m_thicknessSpin, 0, 1);
    grid->addWidget(m_precisionLbl, 1, 0);
    grid->addWidget(m_precisionSpin, 1, 1);
}

void ExtractShellDlg::connectEvent()
{
    connect(m_okBtn, &QPushButton::clicked, this, &ExtractShellDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_thicknessSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ExtractShellDlg::onShellThicknessChanged);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

int ExtractShellDlg::exec()
{
    const CfgExtractShell& stored = Singleton<ConfigMgr>::instance()->m_extractShell;
    // Thickness is set before precision, so the precision maximum already matches it when the
    // precision value is clamped.
    m_thicknessSpin->setValue(stored.shellThickness);
    // The shown thickness: a stored value outside the field's range is clamped.
    m_precisionSpin->setMaximum(m_thicknessSpin->value());
    m_precisionSpin->setValue(stored.precision);
    return QDialog::exec();
}

void ExtractShellDlg::onShellThicknessChanged(double thickness)
{
    // The spin box lowers a larger precision to the new maximum.
    m_precisionSpin->setMaximum(thickness);
}

void ExtractShellDlg::onOk()
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_extractShell.shellThickness = m_thicknessSpin->value();
    cfg->m_extractShell.precision = m_precisionSpin->value();
    // The values are written and synced before accept, because accept emits accepted, and the
    // manager's handler then reads m_extractShell.
    ConfigMgr::syncExtractShell();
    accept();
}

void ExtractShellDlg::onFontSizeChanged(int size)
{
    m_centerWgt->setMinimumWidth(contentWidthOf(size));
    m_needAdjust = true;
}

void ExtractShellDlg::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translate();
}
