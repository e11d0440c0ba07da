// Makes a map's far models on a thread of their own, so that the player can walk while they load.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class C3dActor;
struct WORLD_MODEL;

class LazyModelLoader {
public:
    using Maker = std::function<std::unique_ptr<C3dActor>(const WORLD_MODEL&)>;

    // Makes them in the order given, at once when no thread is to be had. The placements, and whatever `make` reads,
    // must stay as they are while the loader lives.
    LazyModelLoader(std::vector<const WORLD_MODEL*> placements, Maker make);
    // Waits for the model being made, and drops the rest.
    ~LazyModelLoader();

    std::vector<std::unique_ptr<C3dActor>> TakeFinished();
    // True once every model has been made and taken.
    bool IsDone() const;

private:
    void Run();

    const std::vector<const WORLD_MODEL*> m_placements;
    const Maker m_make;
    std::atomic<bool> m_isCancelled = false;

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<C3dActor>> m_finished;
    bool m_hasEnded = false;

    std::thread m_thread;
};
