/*
 * Keeps a slider and a number field on the same layer of the loaded print file, and passes the
 * chosen layer to GraphMgr. Each loaded file resets both to the top layer. A file without layers
 * shows 0 with signals blocked, so GraphMgr is not told about layer 0. The slider's valueChanged
 * and the field's editingFinished both reach onLayerChanged, which tells them apart by sender.
 */
#include "GlayerWgt.h"

#include <QEvent>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

// Range 0 to 0 until onGCodeLoaded sets it from the file.
GlayerWgt::GlayerWgt() : m_validator(0, 0)
{
    m_layerEdit.setValidator(&m_validator);
    // Called before the layout is built so the widgets already hold the current file's figures.
    onGCodeLoaded();
    m_countLbl.setWordWrap(true);
    m_countLbl.setAlignment(Qt::AlignCenter);
    m_layerEdit.setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Utils::newCenterWgtsLayout(&m_countLbl, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newCenterWgtsLayout(&m_slider, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newCenterWgtsLayout(&m_layerEdit, QBoxLayout::LeftToRight));

    // Both sources share one slot; onLayerChanged uses sender() to decide which one to copy into
    // the other.
    connect(&m_slider, SIGNAL(valueChanged(int)), this, SLOT(onLayerChanged()));
    connect(&m_layerEdit, SIGNAL(editingFinished()), this, SLOT(onLayerChanged()));
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int)));
    connect(GraphMgr::instance(), SIGNAL(gcodeLoaded()), this, SLOT(onGCodeLoaded()));
    onFontSizeChanged(ui->getFontSize());
}

void GlayerWgt::translate()
{
    onGCodeLoaded();
}

void GlayerWgt::changeEvent(QEvent* event)
{
    // Rewrites the count text and also puts the view back to the top layer.
    if (event->type() == QEvent::LanguageChange)
        onGCodeLoaded();
    QWidget::changeEvent(event);
}

void GlayerWgt::onFontSizeChanged(int sizeClass)
{
    switch (sizeClass) {
    case FS_SMALL:
        m_countLbl.setMaximumWidth(60);
        m_layerEdit.setFixedWidth(40);
        break;
    case FS_MIDDLE:
        m_countLbl.setMaximumWidth(90);
        m_layerEdit.setFixedWidth(60);
        break;
    default:
        m_countLbl.setMaximumWidth(120);
        m_layerEdit.setFixedWidth(80);
        break;
    }
}

void GlayerWgt::onGCodeLoaded()
{
    GraphMgr* graph = GraphMgr::instance();
    const int n = graph->getGcodeLayerCnt();
    // A file of one layer is a file with a layer to show: 1 to n for every
    // n of at least 1; only a file without layers keeps 0 to 0.
    if (n >= 1) {
        m_validator.setRange(1, n);
        m_countLbl.setText(QStringLiteral("%1 %2").arg(n).arg(TextMgr::text(TI_299_LAYERS)));
        m_slider.setRange(1, n);
        // A changed value emits valueChanged, so onLayerChanged may already have passed n on; the
        // two lines below cover the case where it did not.
        m_slider.setValue(n);
        // Also when the slider stood at n already and sent nothing.
        m_layerEdit.setText(QString::number(n));
        graph->setGcodeCurLayer(n);
        return;
    }
    m_validator.setRange(0, 0);
    m_countLbl.setText(QStringLiteral("%1 %2").arg(0).arg(TextMgr::text(TI_299_LAYERS)));
    {
        // Blocked so onLayerChanged does not pass layer 0 to GraphMgr.
        const QSignalBlocker block(&m_slider);
        m_slider.setRange(0, 0);
        m_slider.setValue(0);
    }
    const QSignalBlocker block(&m_layerEdit);
    m_layerEdit.setText(QStringLiteral("0"));
}

void GlayerWgt::onLayerChanged()
{
    if (sender() == &m_slider) {
        m_layerEdit.setText(QString::number(m_slider.value()));
    } else {
        // Blocked so setting the slider does not come back through valueChanged and rewrite the
        // field. The slider clamps the number to its range; empty or non-numeric text reads 0 and
        // so lands on the minimum.
        const QSignalBlocker block(&m_slider);
        m_slider.setValue(m_layerEdit.text().toInt());
    }
    // The slider's value, not the field's text, is passed on, so the layer always lies within the
    // slider's range.
    GraphMgr::instance()->setGcodeCurLayer(m_slider.value());
}
