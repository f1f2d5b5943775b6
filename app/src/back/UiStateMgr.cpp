#include "UiStateMgr.h"

#include "ConfigMgr.h"

// Scene effects come with the scene facade (GraphMgr): the render mode of a
// UI mode, the support preparation task on entering the support mode, the
// dragging and rotating modes of the edit tools, facet and support
// highlighting, the picked supports and holes, and the build volume of a new
// machine. Until then the setters change the state and signal it only.

void initFontSize(FontSize size, int* out)
{
    static const int kSmall[kFontPixelCount] = {12, 14, 16, 18, 20};
    static const int kMiddle[kFontPixelCount] = {18, 21, 24, 27, 30};
    static const int kLarge[kFontPixelCount] = {24, 28, 32, 36, 40};
    const int* sizes = size == FS_SMALL ? kSmall : size == FS_MIDDLE ? kMiddle : kLarge;
    for (int i = 0; i < kFontPixelCount; ++i)
        out[i] = sizes[i];
}

UiStateMgr::UiStateMgr()
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // The settings have checked both already: a class of 0 to 2 and a machine
    // of the table.
    m_fontSize = FontSize(cfg->m_fontSize);
    initFontSize(m_fontSize, m_fontPixels);
    m_machineId = DMachineId(cfg->m_machineId);
    m_machine = &DataMgr::machine(m_machineId);
}

void UiStateMgr::setUiMode(UiMode mode, QObject* sender)
{
    if (mode == m_uiMode)
        return;
    const UiMode last = m_uiMode;
    m_uiMode = mode;
    emit uiModeChanged(mode, last, sender);
}

void UiStateMgr::setModelEditMode(ModelEditMode mode, QObject* sender)
{
    if (mode == m_modelEditMode)
        return;
    m_modelEditMode = mode;
    emit modelEditModeChanged(mode, sender);
}

void UiStateMgr::setModelRotateMode(ModelRotateMode mode, QObject* sender)
{
    if (mode == m_modelRotateMode)
        return;
    m_modelRotateMode = mode;
    emit modelRotateModeChanged(mode, sender);
}

void UiStateMgr::setModelRotateSelMode(ModelRotateSelMode mode, QObject* sender)
{
    if (mode == m_modelRotateSelMode)
        return;
    m_modelRotateSelMode = mode;
    emit modelRotateSelModeChanged(mode, sender);
}

void UiStateMgr::setModelCutDir(ModelCutDir dir, QObject* sender)
{
    if (dir == m_modelCutDir)
        return;
    m_modelCutDir = dir;
    emit modelCutModeChanged(dir, sender);
}

void UiStateMgr::setSupportEditMode(SupportEditMode mode, QObject* sender)
{
    if (mode == m_supportEditMode)
        return;
    m_supportEditMode = mode;
    emit supportEditModeChanged(mode, sender);
}

void UiStateMgr::setMakeHoleMode(MakeHoleMode mode, QObject* sender)
{
    if (mode == m_makeHoleMode)
        return;
    m_makeHoleMode = mode;
    emit makeHoleModeChanged(mode, sender);
}

void UiStateMgr::setBracketEditMode(BracketEditMode mode, QObject* sender)
{
    if (mode == m_bracketEditMode)
        return;
    m_bracketEditMode = mode;
    emit bracketEditModeChanged(mode, sender);
}

void UiStateMgr::setMachineId(DMachineId id, QObject* sender)
{
    if (id == m_machineId)
        return;
    const DatMachine& machine = DataMgr::machine(id); // throws before anything changed
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_machineId = id;
    ConfigMgr::syncHistory();
    m_machineId = id;
    m_machine = &machine;
    emit machineIdChanged(id, sender);
}

void UiStateMgr::setFontSize(FontSize size, QObject* sender)
{
    Q_UNUSED(sender);
    if (size == m_fontSize)
        return;
    initFontSize(size, m_fontPixels);
    m_fontSize = size;
    emit fontSizeChanged(size, m_fontPixels, this);
}

void UiStateMgr::setCutKeepPartsPos(bool keep, QObject* sender)
{
    if (keep == m_cutKeepPartsPos)
        return;
    m_cutKeepPartsPos = keep;
    emit cutKeepPartsPosChanged(keep, sender);
}
