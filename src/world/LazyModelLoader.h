// Reads and makes a map's models on threads of their own, so that the player can walk while the far ones load.
#pragma once

#include "core/Res.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

class C3dActor;
class C3dModelRes;
struct WORLD_MODEL;

// Reads the files of the placements' models while the ground is being built, so that the models made near the entry
// find them read. It holds on to what it read until it is destroyed, and does nothing when no thread is to be had.
class ModelFileReader {
public:
    explicit ModelFileReader(std::span<const WORLD_MODEL> placements);
    // Waits for the file being read, and leaves the rest.
    ~ModelFileReader();

private:
    void Run();

    std::vector<std::string> m_names; // each once, in the order of the placements
    std::atomic<bool> m_isCancelled = false;
    std::vector<ResRef<C3dModelRes>> m_read; // the thread's until it is joined
    std::thread m_thread;
};

class LazyModelLoader {
public:
    using Maker = std::function<std::unique_ptr<C3dActor>(const WORLD_MODEL&)>;

    // Makes them in the order given, at once when no thread is to be had. The placements, and whatever `make` reads,
    // must stay as they are while the loader lives.
    LazyModelLoader(std::vector<const WORLD_MODEL*> placements, Maker make);
    // Waits for the model being made, and drops the rest.
    ~LazyModelLoader();

    std::vector<std::unique_ptr<C3dActor>> TakeFinished();
    // Blocks until every model has been made; they are still to be taken. A replay or a measurement that must draw the
    // same frames whatever the machine's speed waits here, so that all the models arrive in one known frame.
    void WaitUntilMade();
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
