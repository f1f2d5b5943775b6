/*
 * Draws the variable layer height column and turns control points into ratios, colours and 3D
 * colouring stops. The points live in VarLHeightMgr::s_zHeights as (height, ratio) pairs.
 * getPercent interpolates between them, getZColor blends the two legend colours around the ratio,
 * and gradualStops turns them into fractions of the models' top. Painting, hover and the context
 * menu all measure against m_scene.top(). The menu hands the height under the mouse to the edit
 * dialog, and a confirmed edit rewrites s_zHeights and refreshes the models' colouring.
 */
#include "LHeightEditWgt.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "MainWndPtr.h"
#include "TextMgr.h"
#include "VarLHeightMgr.h"

float LHeightScene::top() const
{
    // Without a top function the result is -FLT_MAX, below kMinTop, so callers treat the scene as
    // having no usable top.
    return modelTop ? modelTop() : -FLT_MAX;
}

LHeightEditWgt::LHeightEditWgt(QWidget* parent)
    : QWidget(parent),
      m_editAction(new QAction(TextMgr::text(TI_263_ADD_DELETE_LAYER_HEIGHT), this)),
      m_menu(new QMenu(this)),
      m_editDlg(new LHeightEditDlg(MainWndPtr::s_ptr))
{
    // Mouse tracking delivers mouseMoveEvent without a pressed button, which the hover band and
    // the models' highlight rely on.
    setAttribute(Qt::WA_MouseTracking);
    // The action reads m_contextHeight when triggered; contextMenuEvent sets it just before
    // showing the menu.
    connect(m_editAction, &QAction::triggered, this, [this] { editLayerHegiht(m_contextHeight); });
    setScene(LHeightScene::ofFacade());
}

LHeightEditWgt::~LHeightEditWgt()
{
    // A dialog with a parent is left to that parent; an unparented one is deleted here, and the
    // QPointer is null if the dialog is already gone.
    if (m_editDlg && !m_editDlg->parent())
        delete m_editDlg;
}

void LHeightEditWgt::setScene(const LHeightScene& scene)
{
    m_scene = scene;
    // Both share one scene so the dialog's height bound matches the column.
    m_editDlg->setScene(scene);
}

double LHeightEditWgt::getPercent(const Points& points, double z, double top)
{
    // No points means the base layer height everywhere.
    if (points.empty())
        return 100;
    // above is the first point strictly higher than z; the segment holding z runs from the point
    // below it (or the plate at 100 %) up to it (or the top at 100 %).
    const auto above = std::find_if(points.begin(), points.end(), [z](const auto& p) { return p.first > z; });
    double t, m, c, o; // lower end (t, m) and upper end (c, o): height, ratio
    // At or above the last point the ratio blends to 100 % at the top: last point (5, 50), top 10
    // and z 7.5 give (2.5·100 + 2.5·50)/5 = 75.
    if (above == points.end()) {
        t = points.back().first;
        m = points.back().second;
        c = top;
        o = 100;
    } else if (VarLHeightMgr::isZOverRange(float(above->first), float(top))) {
        // Points above the models' top play no part.
        if (above == points.begin())
            return 100;
        t = std::prev(above)->first;
        m = std::prev(above)->second;
        c = top;
        o = 100;
    } else if (above == points.begin()) {
        t = 0;
        m = 100;
        c = above->first;
        o = above->second;
    } else {
        t = std::prev(above)->first;
        m = std::prev(above)->second;
        c = above->first;
        o = above->second;
    }
    double ratio;
    // Ends closer than 0.001 mm would divide by almost nothing; the ratio is then the lower end's,
    // or the upper end's when the lower one is 100.
    if (c - t >= 0.001)
        ratio = ((z - t) * o + (c - z) * m) / (c - t);
    else
        ratio = m == 100 ? o : m;
    return std::min(ratio, 100.0);
}

QColor LHeightEditWgt::getZColor(const Points& points, double z, double top)
{
    if (points.empty())
        return VarLHeightMgr::getLayerHeightColor(10);
    // v is the ratio in tenths, matching legend indices 1 to 10: 65 % gives v 6.5 and blends
    // colours 6 and 7 half and half, while 70 % takes colour 7 unmixed.
    const double v = getPercent(points, z, top) / 10;
    const double lo = std::floor(v);
    const double hi = std::ceil(v);
    if (lo == hi)
        return VarLHeightMgr::getLayerHeightColor(int(lo));
    const QColor a = VarLHeightMgr::getLayerHeightColor(int(lo));
    const QColor b = VarLHeightMgr::getLayerHeightColor(int(hi));
    // Each channel is a linear blend weighted by the distance to the other neighbour, rounded to
    // the nearest integer; alpha is always opaque.
    const auto mix = [&](int cLo, int cHi) { return int(std::lround((cHi * (v - lo) + cLo * (hi - v)) / (hi - lo))); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), 255);
}

std::vector<LHeightStop> LHeightEditWgt::gradualStops(const Points& points, double top)
{
    std::vector<LHeightStop> stops;
    // Written with ! so a NaN top also yields no stops.
    if (!(top >= kMinTop))
        return stops;
    // When the first point sits above the plate, a stop at height 0 with ratio 1 starts the
    // colouring at the base height.
    if (!points.empty() && points.front().first > 0)
        stops.push_back({1.0f, 0.0f});
    for (const auto& p : points) {
        // Points are ascending, so the first one beyond the top ends the loop.
        if (VarLHeightMgr::isZOverRange(float(p.first), float(top)))
            break;
        // Ratio and height become fractions: point (5, 50) under a top of 20 gives ratio 0.5 at
        // height 0.25, and the height is capped at 1.
        stops.push_back({float(p.second / 100), float(std::min(p.first / top, 1.0))});
    }
    // Closes the colouring at the top with ratio 1, matching getPercent's 100 % there; an empty
    // point list sends no stops at all.
    if (!stops.empty() && stops.back().height < 1.0f)
        stops.push_back({1.0f, 1.0f});
    return stops;
}

double LHeightEditWgt::getPercent(double z, double top) const
{
    return getPercent(VarLHeightMgr::s_zHeights, z, top);
}

QColor LHeightEditWgt::getZColor(double z, double top) const
{
    return getZColor(VarLHeightMgr::s_zHeights, z, top);
}

void LHeightEditWgt::resetModelPreview(bool on)
{
    if (m_scene.setGradualColorFlag)
        m_scene.setGradualColorFlag(on);
    if (!on)
        return;
    if (m_scene.setGradualLayers)
        m_scene.setGradualLayers(gradualStops(VarLHeightMgr::s_zHeights, m_scene.top()));
}

// Copies the pairs into the dialog's array form; a confirmed change is copied back in the same
// ascending order before the models and the column are refreshed.
void LHeightEditWgt::editLayerHegiht(float z)
{
    LHeightPoints points;
    points.reserve(int(VarLHeightMgr::s_zHeights.size()));
    for (const auto& p : VarLHeightMgr::s_zHeights)
        points.append({p.first, p.second});
    if (!m_editDlg->doEdit(points, z))
        return;
    VarLHeightMgr::s_zHeights.clear();
    for (const auto& p : points)
        VarLHeightMgr::s_zHeights.emplace_back(p[0], p[1]);
    resetModelPreview(true);
    update();
}

void LHeightEditWgt::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    if (h <= 0)
        return;
    const double top = m_scene.top();
    QPainter p(this);
    // With no usable top the whole column takes the 100 % colour and nothing else is drawn.
    if (!usableTop(top)) {
        p.fillRect(rect(), VarLHeightMgr::getLayerHeightColor(10));
        return;
    }
    // Row j stands for height (h - j)·top/h, so row 0 is the top: with h 200, top 50 and j 100 the
    // height is 25 mm.
    for (int j = 0; j < h; ++j) {
        p.setPen(getZColor(double(h - j) * top / h, top));
        p.drawLine(0, j, w, j);
    }
    // The band also stays while the context menu is open, at the position the menu was opened for.
    if (m_hover || m_menu->isVisible()) {
        const int y = m_mousePos.y();
        p.fillRect(QRect(QPoint(0, y - 1), QPoint(w - 1, y + 1)), VarLHeightMgr::getLayerHeightColor(0));
    }
    // Marks are inset by a tenth of the width on each side.
    const int inset = int(std::lround(w * 0.1));
    for (const auto& pt : VarLHeightMgr::s_zHeights) {
        if (VarLHeightMgr::isZOverRange(float(pt.first), float(top)))
            break;
        // This inverts the row mapping above: a point at top/2 on a 200-pixel column lands on row
        // 100.
        const int y = int(std::lround(h - pt.first / top * h));
        p.fillRect(QRect(QPoint(inset, y - 1), QPoint(w - inset - 1, y + 1)), Qt::white);
    }
}

void LHeightEditWgt::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePos = event->pos();
    m_hover = true;
    const double top = m_scene.top();
    // The models' highlight gets the height of the row under the mouse, in the hover band's colour
    // given as fractions.
    if (usableTop(top) && height() > 0 && m_scene.setCurrentHeightColor) {
        const QColor c = VarLHeightMgr::getLayerHeightColor(0);
        m_scene.setCurrentHeightColor(float(double(height() - m_mousePos.y()) * top / height()), float(c.redF()),
                                      float(c.greenF()), float(c.blueF()));
    }
    update();
    QWidget::mouseMoveEvent(event);
}

void LHeightEditWgt::leaveEvent(QEvent* event)
{
    m_hover = false;
    // -FLT_MAX removes the highlight from the models.
    if (m_scene.setCurrentHeightColor)
        m_scene.setCurrentHeightColor(-FLT_MAX, 0, 0, 0);
    update();
    QWidget::leaveEvent(event);
}

void LHeightEditWgt::contextMenuEvent(QContextMenuEvent* event)
{
    const double top = m_scene.top();
    if (usableTop(top) && height() > 0) {
        // A menu opened from the keyboard keeps the last mouse position, so the height is that of
        // the last hover.
        if (event->reason() == QContextMenuEvent::Mouse)
            m_mousePos = event->pos();
        // This is the same mapping as the painted rows.
        m_contextHeight = float(top * (height() - m_mousePos.y()) / height());
        m_menu->clear();
        m_menu->addAction(m_editAction);
        m_menu->exec(mapToGlobal(m_mousePos));
    }
    // The event is accepted even without a usable top, and the hover band is cleared once the menu
    // has closed.
    event->accept();
    m_hover = false;
    update();
}

void LHeightEditWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_editAction->setText(TextMgr::text(TI_263_ADD_DELETE_LAYER_HEIGHT));
    QWidget::changeEvent(event);
}
