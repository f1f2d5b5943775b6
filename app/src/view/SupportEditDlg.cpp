/*
 * Edits the parameters of the picked supports through six spin fields and a tristate tip-ball box.
 * exec reads the values the picked supports share and shows the profile value plus a "different
 * values" marker where they differ. It locks every field but the post when the pick type is
 * PSM_PICKED. onSpinValueChanged drops the marker on the first edit. onOk uses valueOf to turn
 * each field into a value or kLeaveAlone and sends them to the scene. Each Field keeps the scene's
 * exact value beside the one shown.
 */
#include "SupportEditDlg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include "EditManager.h"
#include "GraphMgr.h"
#include "SupportSlnMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// Tip kinds as exec reads them and onOk sends them: 1 ball, 2 plain, 0 a mix of both.
constexpr int kTipKindBall = 1;
constexpr int kTipKindPlain = 2;
constexpr int kTipKindMixed = 0;
// Sent for a field that must not change. It has the same negative sign that exec reads as
// "supports differ".
constexpr float kLeaveAlone = -1.0f;

int minimumWidthOf(int fontSize)
{
    // Width floors are 320, 480 or 640 px by font size.
    return fontSize == FS_SMALL ? 320 : fontSize == FS_MIDDLE ? 480 : 640;
}

QDoubleSpinBox* makeSpin(const char* name, double min, double max, double step, int decimals)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    spin->setDecimals(decimals); // before the range, which is rounded to it
    spin->setRange(min, max);
    spin->setSingleStep(step);
    return spin;
}

QString differentValues()
{
    // Appended to a suffix to mark a field as mixed. It is found again by substring search, so the
    // suffix is its only record.
    return TextMgr::text(TI_233_DIFFERENT_VALUES);
}

} // namespace

SupportEditDlg::SupportEditDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_tabWgt(new QTabWidget),
      m_postPage(new QWidget),
      m_othersPage(new QWidget),
      m_fields{
          {new QLabel, makeSpin("tipSpin", 0.25, 2, 0.25, 2)},
          {new QLabel, makeSpin("tipAngleSpin", 1, 60, 5, 0)},
          {new QLabel, makeSpin("postSpin", 0.25, 2, 0.25, 2)},
          {new QLabel, makeSpin("baseSpin", 0.25, 3, 0.25, 2)},
          {new QLabel, makeSpin("baseHeightSpin", 0, 5, 0.5, 1)},
          {new QLabel, makeSpin("tipBallSizeSpin", 0.25, 3, 0.25, 2)},
      },
      m_tipBallLbl(new QLabel),
      m_tipBallChk(new QCheckBox)
{
    // The post field stays editable even when the pick type locks the others.
    m_fields[kPost].lockable = false;
    m_tabWgt->setObjectName("tabs");
    m_tipBallChk->setObjectName("tipBallChk");
    // Tristate, so a mix of tip kinds can show as partially checked.
    m_tipBallChk->setTristate(true);
    m_saveBtn->hide();
    setupLayout();
    translate();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void SupportEditDlg::setupLayout()
{
    auto* post = new QGridLayout(m_postPage);
    // Each field goes to the next free row of the first tab.
    for (int i : {kTip, kTipAngle, kPost, kBase, kBaseHeight}) {
        const int row = post->rowCount();
        post->addWidget(m_fields[i].label, row, 0);
        post->addWidget(m_fields[i].spin, row, 1);
    }
    auto* others = new QGridLayout(m_othersPage);
    others->addWidget(m_tipBallLbl, 0, 0);
    others->addWidget(m_tipBallChk, 0, 1);
    others->addWidget(m_fields[kTipBall].label, 1, 0);
    others->addWidget(m_fields[kTipBall].spin, 1, 1);
    // The stretch below the rows keeps them at the top of the tab.
    others->setRowStretch(2, 1);

    m_tabWgt->addTab(m_postPage, QString());
    m_tabWgt->addTab(m_othersPage, QString());
    auto* content = new QVBoxLayout(m_centerWgt);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_tabWgt);
}

void SupportEditDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_12_EDIT_SUPPORT));
    m_tabWgt->setTabText(0, TextMgr::text(TI_215_POST_SIZE));
    m_tabWgt->setTabText(1, TextMgr::text(TI_204_OTHERS));
    const struct {
        QLabel* label;
        QWidget* field;
        TextId text;
        TextId tip;
    } rows[] = {
        {m_fields[kTip].label, m_fields[kTip].spin, TI_216_TIP_DIAMETER, TI_388_THE_DIAMETER_SIZE_OF},
        {m_fields[kTipAngle].label, m_fields[kTipAngle].spin, TI_217_TIP_ANGLE, TI_389_THE_ANGLE_BETWEEN_TIP},
        {m_fields[kPost].label, m_fields[kPost].spin, TI_218_POST_DIAMETER, TI_390_THE_DIAMETER_OF_SUPPORT},
        {m_fields[kBase].label, m_fields[kBase].spin, TI_220_BASE_DIAMETER, TI_391_THE_DIAMETER_OF_THE},
        {m_fields[kBaseHeight].label, m_fields[kBaseHeight].spin, TI_221_BASE_HEIGHT, TI_392_THE_HEIGHT_OF_THE},
        {m_tipBallLbl, m_tipBallChk, TI_226_ENABLE_TIP_BALL, TI_397_ADD_A_SPHERE_BALL},
        {m_fields[kTipBall].label, m_fields[kTipBall].spin, TI_229_TIP_BALL_DIAMETER, TI_398_BIGGER_SIZE_IN_BALL},
    };
    // Each tip goes on both the label and its field, so hovering over either shows it.
    for (const auto& r : rows) {
        r.label->setText(TextMgr::get_append_colon(r.text));
        r.label->setToolTip(TextMgr::text(r.tip));
        r.field->setToolTip(TextMgr::text(r.tip));
    }
}

void SupportEditDlg::connectEvent()
{
    connect(m_cancelBtn, &QPushButton::clicked, this, &SupportEditDlg::reject);
    connect(m_okBtn, &QPushButton::clicked, this, &SupportEditDlg::onOk);
    // All fields report to one slot, which finds the changed field through sender().
    for (const Field& f : m_fields)
        connect(f.spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &SupportEditDlg::onSpinValueChanged);
    // clicked comes only from the user, not from setCheckState in exec or onChkClicked.
    connect(m_tipBallChk, &QCheckBox::clicked, this, &SupportEditDlg::onChkClicked);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

SupportPref SupportEditDlg::getSupportOpt() const
{
    // The current profile; its values fill the fields whose supports differ.
    return SupportSlnMgr::currentSupportSln();
}

int SupportEditDlg::exec()
{
    support::SupportStructureParam common;
    unsigned type = 0;
    // With no scene, common keeps its defaults and type stays 0.
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->getPickedSupportParam(common, type);
    // Picked, but none of them rests on a model: no tip or base to edit.
    m_editable = type != graph::PSM_PICKED;
    const SupportPref profile = getSupportOpt();

    const double values[kFieldCount] = {common.tipSize,     common.tipAngle, common.postSize,
                                        common.baseSize,    common.baseHeight, common.tipBallSize};
    const double fallbacks[kFieldCount] = {profile.tipSize,  profile.tipAngle,   profile.postSize,
                                           profile.baseSize, profile.baseHeight, profile.tipBallSize};
    for (int i = 0; i < kFieldCount; ++i) {
        Field& f = m_fields[i];
        // A negative value means the picked supports do not share it.
        const bool differs = values[i] < 0;
        const bool enabled = m_editable || !f.lockable;
        f.exact = differs ? fallbacks[i] : values[i];
        QString suffix = i == kTipAngle ? TextMgr::text(TI_2_DEGREE) : QString("mm");
        // A locked field gets no marker, since valueOf leaves it alone anyway.
        if (differs && enabled)
            suffix += differentValues();
        // Signals are blocked so that filling the field is not taken as an edit by
        // onSpinValueChanged.
        f.spin->blockSignals(true);
        f.spin->setValue(f.exact);
        f.spin->setSuffix(suffix);
        f.spin->blockSignals(false);
        // Read back after the spin box rounds and clamps. Example: a scene tip of 2.6 mm in a
        // field capped at 2 shows 2, so shown is 2 and exact stays 2.6.
        f.shown = f.spin->value();
        f.spin->setEnabled(enabled);
        f.label->setEnabled(enabled);
    }
    // 1 gives checked, 2 unchecked, and anything else partially checked.
    m_tipBallChk->setCheckState(common.tipKind == kTipKindBall    ? Qt::Checked
                                : common.tipKind == kTipKindPlain ? Qt::Unchecked
                                                                  : Qt::PartiallyChecked);
    m_tipBallChk->setEnabled(m_editable);
    m_tipBallLbl->setEnabled(m_editable);
    // Each opening starts on the first tab.
    m_tabWgt->setCurrentIndex(0);
    return ConfigDlg::exec();
}

void SupportEditDlg::onSpinValueChanged()
{
    auto* spin = qobject_cast<QDoubleSpinBox*>(sender());
    // Fields without the marker need nothing, so this acts only on a mixed field's first change.
    if (!spin || !spin->suffix().contains(differentValues()))
        return;
    // A new suffix makes the spin box write its value anew, which would
    // break into the number being typed: the text and the cursor are kept.
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    const QString oldSuffix = spin->suffix();
    QString suffix = oldSuffix;
    suffix.remove(differentValues());
    // If the text does not end with the old suffix, the spin box is left to write its own text.
    const bool keepText = edit && edit->text().endsWith(oldSuffix);
    const QString typed = keepText ? edit->text().chopped(oldSuffix.size()) : QString();
    // The cursor may stand inside the removed marker, so it is clamped to the end of the number.
    const int cursor = keepText ? std::min(edit->cursorPosition(), int(typed.size())) : 0;
    spin->setSuffix(suffix);
    if (keepText) {
        edit->setText(typed + suffix);
        edit->setCursorPosition(cursor);
    }
}

void SupportEditDlg::onChkClicked()
{
    // Mixed is only what the supports had; a click chooses one kind for all.
    if (m_tipBallChk->checkState() == Qt::PartiallyChecked)
        m_tipBallChk->setCheckState(Qt::Checked);
}

float SupportEditDlg::valueOf(const Field& f) const
{
    // A disabled field, or a mixed one never edited, lets the scene keep each support's own value.
    if (!f.spin->isEnabled() || f.spin->suffix().contains(differentValues(), Qt::CaseSensitive))
        return kLeaveAlone;
    // Untouched, the value goes back as the scene gave it, not as the spin
    // box rounded or clamped it.
    return float(f.spin->value() == f.shown ? f.exact : f.spin->value());
}

void SupportEditDlg::onOk()
{
    support::SupportStructureParam param;
    param.tipSize = valueOf(m_fields[kTip]);
    param.tipAngle = valueOf(m_fields[kTipAngle]);
    param.postSize = valueOf(m_fields[kPost]);
    param.baseSize = valueOf(m_fields[kBase]);
    param.baseHeight = valueOf(m_fields[kBaseHeight]);
    param.tipBallSize = valueOf(m_fields[kTipBall]);
    const Qt::CheckState state = m_tipBallChk->checkState();
    // A locked box sends the mixed kind, as an untouched partial one does.
    param.tipKind = !m_tipBallChk->isEnabled()  ? kTipKindMixed
                    : state == Qt::Checked      ? kTipKindBall
                    : state == Qt::Unchecked    ? kTipKindPlain
                                                : kTipKindMixed;
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->updateSupportParam(param);
    accept();
}

void SupportEditDlg::onFontSizeChanged(int size)
{
    // The dialog takes its content's size.
    m_centerWgt->setMinimumWidth(minimumWidthOf(size));
    m_needAdjust = true;
}

void SupportEditDlg::changeEvent(QEvent* event)
{
    // Base handling runs first, then the texts are set again.
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translate();
}
