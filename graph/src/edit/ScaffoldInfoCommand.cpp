/*
 * Plate and column commands act through the global scene on whichever level is on top. Add and
 * remove mirror each other. The update command swaps a stored height with the columns' current
 * one, so one routine serves both directions.
 */
#include "ScaffoldInfoCommand.h"

#include "GraphSingleton.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "Scene.h"

namespace graph {

namespace {

Scene* theScene()
{
    return Singleton<Scene>::instance();
}

} // namespace

ScaffoldInfoAddCommand::ScaffoldInfoAddCommand(const ScaffoldPlanePtr& plate)
    : ScaffoldInfoAddCommand(plate, ScaffoldSupportPtrs())
{
}

ScaffoldInfoAddCommand::ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldSupport>& column)
    : ScaffoldInfoAddCommand(nullptr, ScaffoldSupportPtrs{column})
{
}

// The top level's plate is read now, not at start, so undo restores the plate from before the
// command was made.
ScaffoldInfoAddCommand::ScaffoldInfoAddCommand(const ScaffoldPlanePtr& plate, const ScaffoldSupportPtrs& columns)
    : m_plate(plate), m_previousPlate(theScene()->scaffoldPlane()), m_columns(withoutNull(columns))
{
}

void ScaffoldInfoAddCommand::start()
{
    Scene* scene = theScene();
    // A null plate means a command for columns only, which leaves the plate untouched.
    if (m_plate)
        scene->setScaffoldPlane(m_plate);
    for (const auto& column : m_columns)
        scene->addScaffoldSupport(column);
}

void ScaffoldInfoAddCommand::cancel()
{
    Scene* scene = theScene();
    if (m_plate)
        scene->setScaffoldPlane(m_previousPlate);
    for (const auto& column : m_columns)
        scene->removeScaffoldSupport(column);
}

ScaffoldInfoRemoveCommand::ScaffoldInfoRemoveCommand(const ScaffoldPlanePtr& plate)
    : ScaffoldInfoRemoveCommand(plate, ScaffoldSupportPtrs())
{
}

ScaffoldInfoRemoveCommand::ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldSupport>& column)
    : ScaffoldInfoRemoveCommand(nullptr, ScaffoldSupportPtrs{column})
{
}

ScaffoldInfoRemoveCommand::ScaffoldInfoRemoveCommand(const ScaffoldPlanePtr& plate,
                                                     const ScaffoldSupportPtrs& columns)
    : m_plate(plate), m_columns(withoutNull(columns))
{
}

void ScaffoldInfoRemoveCommand::start()
{
    Scene* scene = theScene();
    // Passing nullptr clears the top level's plate; cancel puts the held one back.
    if (m_plate)
        scene->setScaffoldPlane(nullptr);
    for (const auto& column : m_columns)
        scene->removeScaffoldSupport(column);
}

void ScaffoldInfoRemoveCommand::cancel()
{
    Scene* scene = theScene();
    if (m_plate)
        scene->setScaffoldPlane(m_plate);
    for (const auto& column : m_columns)
        scene->addScaffoldSupport(column);
}

ScaffoldInfoUpdateCommand::ScaffoldInfoUpdateCommand(const ScaffoldSupportPtrs& columns, float height)
    : m_height(height), m_columns(withoutNull(columns))
{
}

void ScaffoldInfoUpdateCommand::start()
{
    exchangeHeight();
}

void ScaffoldInfoUpdateCommand::cancel()
{
    exchangeHeight();
}

void ScaffoldInfoUpdateCommand::exchangeHeight()
{
    // With no column there is nothing to exchange with: the height stays, so
    // undo and redo leave the preview plate where the first step put it.
    float previous = m_height;
    // Each column receives m_height, and previous ends up holding the last column's old height.
    for (const auto& column : m_columns) {
        ScaffoldSupportParam param = column->supportParam();
        previous = param.height;
        param.height = m_height;
        column->setSupportParam(param);
    }
    // The preview plate's height is set to the column height plus its thickness: columns at 8 with
    // a thickness of 1.5 give 9.5.
    if (const ScaffoldPlanePtr& preview = theScene()->previewScaffoldPlane()) {
        ScaffoldPlaneParam param = preview->planeParam();
        param.height = m_height + param.thickness;
        preview->setPlaneParam(param);
    }
    // Swapping makes the step undo itself: columns at 5 with m_height 8 leave the columns at 8 and
    // m_height at 5, and the next call reverses that.
    m_height = previous;
}

} // namespace graph
