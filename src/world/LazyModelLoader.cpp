// The loading thread and its hand-over.
#include "world/LazyModelLoader.h"

#include "base/Report.h"
#include "core/ResMgr.h"
#include "world/C3dActor.h"

#include <system_error>
#include <unordered_set>

// Runs two kinds of background work: one thread reads model files ahead of need, the other makes
// models and hands them over through a locked list. Both look at a cancel flag between items, and
// both destructors set it before joining, so they wait for one item at most.
ModelFileReader::ModelFileReader(std::span<const WORLD_MODEL> placements)
{
    std::unordered_set<std::string_view> named;
    for (const WORLD_MODEL& placement : placements) {
        if (named.insert(placement.modelName).second)
            m_names.push_back(placement.modelName);
    }
    try {
        // The names must be complete before the thread starts, as Run walks them without a lock.
        if (!m_names.empty())
            m_thread = std::thread(&ModelFileReader::Run, this);
    } catch (const std::system_error&) {
        // The models are read as they are made.
    }
}

ModelFileReader::~ModelFileReader()
{
    m_isCancelled = true;
    if (m_thread.joinable())
        m_thread.join();
}

void ModelFileReader::Run()
{
    for (const std::string& name : m_names) {
        if (m_isCancelled)
            break;
        m_read.push_back(ResMgr().Acquire<C3dModelRes>(name));
    }
}

// With no placements the loader has ended from the start, and no thread is made.
LazyModelLoader::LazyModelLoader(std::vector<const WORLD_MODEL*> placements, Maker make)
    : m_placements(std::move(placements)), m_make(std::move(make)), m_hasEnded(m_placements.empty())
{
    try {
        if (!m_placements.empty())
            m_thread = std::thread(&LazyModelLoader::Run, this);
    } catch (const std::system_error&) {
        Report("Error Creating Thread.");
        // Makes every model on the caller's thread, so the constructor returns only when they are
        // finished.
        Run();
    }
}

LazyModelLoader::~LazyModelLoader()
{
    m_isCancelled = true;
    if (m_thread.joinable())
        m_thread.join();
}

void LazyModelLoader::Run()
{
    for (const WORLD_MODEL* placement : m_placements) {
        if (m_isCancelled)
            break;
        // Made outside the lock, so that TakeFinished never waits for a model. A null one is
        // skipped.
        if (std::unique_ptr<C3dActor> model = m_make(*placement)) {
            {
                const std::lock_guard lock(m_mutex);
                m_finished.push_back(std::move(model));
            }
            std::this_thread::yield(); // so that one processor still runs the game between two models
        }
    }
    const std::lock_guard lock(m_mutex);
    // Set after the last hand-over, and after a cancelled run too.
    m_hasEnded = true;
}

std::vector<std::unique_ptr<C3dActor>> LazyModelLoader::TakeFinished()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_finished, {});
}

void LazyModelLoader::WaitUntilMade()
{
    // A joined thread is no longer joinable, so a second call and the destructor pass straight on.
    if (m_thread.joinable())
        m_thread.join();
}

bool LazyModelLoader::IsDone() const
{
    const std::lock_guard lock(m_mutex);
    return m_hasEnded && m_finished.empty();
}
