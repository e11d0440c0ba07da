// The minimap's buttons: zoom, facility marks and the world map, and one button for each facility of the map that the
// in-game mode places over the minimap every frame.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <map>

struct TOWN_INFO;

class UIMinimapZoomWnd : public UIFrameWnd {
public:
    static constexpr float kMostZoom = 4;
    static constexpr float kLeastZoom = 1;
    static constexpr int kFirstMarkId = 1000; // a facility's button reports this plus its index

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point) override {} // it neither drags nor takes clicks between its buttons

    const std::map<int, UIBitmapButton*>& Marks() const { return m_marks; }

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void AddTownMarkButton(int index, const TOWN_INFO& facility);
    void ShowMark(int index, std::optional<Point> onScreen);
    void ShowAllMarks(bool show);
    void GuideTo(int index) const;

    std::map<int, UIBitmapButton*> m_marks; // by the facility's index in the town table's list for the map
};
