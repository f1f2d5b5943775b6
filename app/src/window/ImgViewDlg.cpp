/*
 * Shows one sliced-layer file at a time, handed over by the scene facade's queued load signal.
 * onZlgLoaded keeps the model, initWidget fills the title, the slider and the validator ranges and
 * sizes the image view, updateLayer(0) shows the stored preview, and exec runs the window modally.
 * The slider and the layer field both lead to onLayerChanged, which brings the other one into step
 * and then calls updateLayer. The label beside the slider is moved again whenever the slider or
 * the window moves or is resized, and done drops the held model when the window closes.
 */
#include "ImgViewDlg.h"

#include <algorithm>
#include <cstdint>
#include <QShowEvent>

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "GripBar.h"
#include "MainWndPtr.h"
#include "TitleDlg.h"

namespace {

GraphMgr* graphMgr() { return GraphMgr::instance(); }

constexpr int kLabelHeight = 15;
constexpr int kFieldWidth = 45;

} // namespace

// The parent argument is ignored, so the dialog is a top-level window with its own frameless title
// bar.
ImgViewDlg::ImgViewDlg(QWidget*)
    : QDialog(nullptr), m_titleBar(false, this), m_infoLabel(this), m_validator(0, 0)
{
    // The title bar filters the dialog's own events.
    installEventFilter(&m_titleBar);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    m_titleBar.updateWindowFlags();

    m_infoLabel.setStyleSheet(QStringLiteral("color: white; font:14px"));
    m_infoLabel.setFixedHeight(kLabelHeight);
    m_infoLabel.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_infoLabel.setMargin(0);
    // The label stays hidden while the preview, value 0, is shown.
    m_infoLabel.hide();
    // The range stays empty until a file arrives, so the slider has nothing to move through.
    m_slider.setRange(0, 0);
    m_layerEdit.setFixedWidth(kFieldWidth);
    m_layerEdit.setAlignment(Qt::AlignCenter);
    m_layerEdit.setValidator(&m_validator);
    m_layerEdit.setText(QStringLiteral("0"));

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(&m_slider, 0, Qt::AlignHCenter);
    column->addWidget(&m_layerEdit, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 12, 10, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addLayout(column);
    row->addStretch();
    row->addWidget(&m_imgView);
    row->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new GripBar(this));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_titleBar);
    layout->addStretch();
    layout->addLayout(row);
    layout->addLayout(bottom);
    setMinimumSize(400, 400);
    // Placed by hand over the layout's widgets.
    m_infoLabel.raise();

    // The slider's resize and move events come back through eventFilter, which keeps the label
    // beside it.
    m_slider.installEventFilter(this);
    connect(&m_slider, SIGNAL(valueChanged(int)), this, SLOT(onLayerChanged()));
    connect(&m_layerEdit, SIGNAL(editingFinished()), this, SLOT(onLayerChanged()));
    // The load task reads the file on its own thread.
    connect(graphMgr(), SIGNAL(_zlgLoaded(graph::ZlgModelPtr, QString)), this,
            SLOT(onZlgLoaded(graph::ZlgModelPtr, QString)), Qt::QueuedConnection);
}

QString ImgViewDlg::toString(float value)
{
    // For example, 8.0f gives "8.000", then "8." once the zeros are chopped, then "8"; 0.5f gives
    // "0.500" and then "0.5".
    QString text = QString::number(double(value), 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QSize ImgViewDlg::imageViewSize(int resX, int resY)
{
    // A 1920 × 1080 picture gives 735 × int(1080·735/1920) = 735 × 413. A 1080 × 1920 picture
    // gives int(1080·560/1920) × 560 = 315 × 560.
    if (resX > resY) {
        const int width = 780 - kFieldWidth;
        return QSize(width, int(double(resY) * width / resX));
    }
    // A header without a resolution gives a square, not a division by zero.
    if (resY <= 0)
        return QSize(560, 560);
    return QSize(int(double(resX) * 560 / resY), 560);
}

void ImgViewDlg::onZlgLoaded(graph::ZlgModelPtr zlg, QString fileName)
{
    // A load that ends into a closing window: the close would wait on the viewer.
    if (!zlg || MainWndPtr::s_closing)
        return;
    // A new file replaces any model that is still held.
    m_zlg = zlg;
    initWidget(fileName);
    updateLayer(0);
    exec();
}

void ImgViewDlg::initWidget(const QString& fileName)
{
    zqmesh::ZlgHeader header{};
    graphMgr()->getZlgModelInfo(m_zlg, header);
    m_layerCount = graphMgr()->getZlgLayerCount(m_zlg);
    setWindowTitle(QStringLiteral("%1 - %2/%3mm/%4s")
                       .arg(QFileInfo(fileName).fileName())
                       .arg(m_layerCount)
                       .arg(toString(header.layerHeight))
                       .arg(header.printTime));
    {
        // With the slider's signals blocked, setRange and setValue do not reach onLayerChanged
        // before the field is reset.
        const QSignalBlocker block(&m_slider);
        m_slider.setRange(0, m_layerCount);
        m_slider.setValue(0);
    }
    m_layerEdit.setText(QStringLiteral("0"));
    // The field accepts the same 0 to n as the slider.
    m_validator.setRange(0, m_layerCount);
    // Header fields are the file's own: negative or huge values as unsigned.
    const QSize size = imageViewSize(int(std::min<uint32_t>(header.resolutionX, INT32_MAX)),
                                     int(std::min<uint32_t>(header.resolutionY, INT32_MAX)));
    // This size holds until the window is shown. The showEvent then calls fitImageView, which
    // sizes the view from the window instead.
    m_imgView.setFixedSize(size);
}

void ImgViewDlg::updateLayer(int layer)
{
    if (!m_zlg)
        return;
    // Values below 1, including 0, show the file's preview image.
    if (layer < 1) {
        QImage preview;
        graphMgr()->getZlgPreviewImage(m_zlg, preview);
        m_imgView.setImage(preview);
        m_infoLabel.hide();
        return;
    }
    graph::ZlgLayerInfo info;
    // Slider value k shows the layer at index k − 1.
    graphMgr()->getZlgLayerInfo(m_zlg, layer - 1, info);
    if (info.image.isNull()) {
        // A layer that does not decode shows black, still with its height and time.
        zqmesh::ZlgLayer record;
        if (m_zlg->layerData(unsigned(layer - 1), record)) {
            info.z = record.z;
            info.exposure = record.exposure;
        }
    }
    // A null image is still set, and the view draws it as black.
    m_imgView.setImage(info.image);
    m_infoLabel.setText(QStringLiteral("%1s/%2mm").arg(toString(info.exposure), toString(info.z)));
    m_infoLabel.adjustSize();
    m_infoLabel.setFixedHeight(kLabelHeight);
    m_infoLabel.show();
    updateInfoLabelPos(layer);
}

void ImgViewDlg::onLayerChanged()
{
    // Without a file, edits are ignored and the two controls are not synced.
    if (!m_zlg)
        return;
    if (sender() == &m_slider) {
        // The field echoes the slider.
        m_layerEdit.setText(QStringLiteral("%1").arg(m_slider.value()));
    } else {
        // Blocking stops setValue from calling this slot again. The slider clamps a typed number
        // to its own 0 to n range, so the slider value is what gets shown.
        const QSignalBlocker block(&m_slider);
        m_slider.setValue(m_layerEdit.text().toInt());
    }
    updateLayer(m_slider.value());
    update();
}

void ImgViewDlg::updateInfoLabelPos(int value)
{
    if (m_infoLabel.isHidden() || m_layerCount < 1)
        return;
    const int x = m_slider.x() + m_slider.width() + 2;
    // Value n puts the label at the top of the slider and value 0 at the bottom. With n = 100,
    // value 50, slider height 415 and y 0: 0.5·400 + 7.5 − 15/2 = 200.5 − 7 gives 200 (the 15/2 is
    // integer division).
    int y = int((1.0 - double(value) / m_layerCount) * (m_slider.height() - kLabelHeight) + m_slider.y() + 7.5 -
                m_infoLabel.height() / 2);
    // The label is kept below the title bar.
    if (y < m_titleBar.height())
        y = m_titleBar.height() + 1;
    m_infoLabel.move(x, y);
}

void ImgViewDlg::fitImageView()
{
    // Whatever the file's aspect, the view takes the window's width less the field and 20 pixels,
    // and its height less the title bar and 24 pixels.
    m_imgView.setFixedSize(width() - m_layerEdit.width() - 20, height() - m_titleBar.height() - 24);
    updateInfoLabelPos(m_slider.value());
}

void ImgViewDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ImgViewDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitImageView();
}

void ImgViewDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitImageView();
    // Focus moves only when the program shows the window, not when the window system does.
    if (!event->spontaneous())
        focusOpeningField(this);
}

void ImgViewDlg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

bool ImgViewDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_slider && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        updateInfoLabelPos(m_slider.value());
    return QDialog::eventFilter(watched, event);
}

void ImgViewDlg::done(int result)
{
    // Nothing here keeps the file's layers alive once the viewer is closed.
    m_zlg.reset();
    // Releasing the model first means a later holdsFile() is false.
    QDialog::done(result);
}
