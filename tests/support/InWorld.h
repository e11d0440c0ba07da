// The fixture for what needs a map but no in-game mode. Each frame steps and draws the world once.
#pragma once

#include "graphics/CRenderer.h"
#include "sample/Landmarks.h"
#include "support/Client.h"
#include "support/WorldStage.h"

// Starts in the yard. Messages to the game go to the stage, which records them.
class InWorld : public Client {
protected:
    InWorld() { m_setup.firstMode = ModeType::Game; }

    void SetUp() override
    {
        Client::SetUp();
        EnterMap(sample::kYard, sample::kYardStart);
    }

    void TearDown() override
    {
        LeaveMap();
        Client::TearDown();
    }

    void EnterMap(std::string_view map, Point entry)
    {
        LeaveMap();
        m_stage = std::make_unique<WorldStage>(map, entry);
    }

    void LeaveMap() { m_stage.reset(); }
    void MoveTo(Point cell) { m_stage->MoveTo(cell); }
    CWorld& World() { return m_stage->m_world; }
    CView& View() { return m_stage->m_view; }

    bool WaitForModels()
    {
        return RunUntil([&] { return !World().IsLoadingModels(); });
    }

    // The pixel on which the middle of a cell is drawn.
    Point ScreenPointOf(Point cell)
    {
        const ScreenVertex vertex = Renderer().ProjectVertex(OnGround(CellToWorld(cell)), View().ViewMatrix());
        return {static_cast<int>(std::lround(vertex.x)), static_cast<int>(std::lround(vertex.y))};
    }

private:
    std::unique_ptr<WorldStage> m_stage;
};
