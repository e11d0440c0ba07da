// Plays a str animation: steps its layers through their key frames and draws them around a point of the screen.
#pragma once

#include "graphics/Math3d.h"
#include "resource/EZeffectRes.h"

class StrPlayer {
public:
    // False, and nothing to play, when the file is missing. Textures come from `textureFolder` under "effect\".
    bool Load(std::string_view name, std::string_view textureFolder = {});
    void Unload() { *this = {}; }
    bool IsLoaded() const { return static_cast<bool>(m_strRes); }

    // The layers keep their looks until the next step. The caller starts its frames from 0 again.
    void Rewind();
    // Whether every layer has passed its last key. One with fewer than two keys never does.
    bool IsFinished() const { return m_strDoneLayers >= m_strLayersToFinish; }
    // The highest frame number of any key: a caller that must end can end after it, whatever the layers say.
    int LastKeyFrame() const { return m_lastKeyFrame; }
    // Call it with 0, 1, 2 and so on: keys are met by their exact frame.
    void Step(int frame);
    // The middle of the canvas lies on `anchor`, in pixels; `position` in the world gives the scale.
    void Draw(const C3dVector& position, C2dVector anchor, const C3dMatrix& view) const;

private:
    static constexpr int kFinished = -1;

    struct Layer {
        STR_LAYER_STATE state;
        int key = 0;
        bool isVisible = false;
    };

    void StepLayer(Layer& layer, const STR_LAYER& source, int frame);

    ResRef<CEZeffectRes> m_strRes;
    std::string m_textureFolder;
    std::vector<Layer> m_layers;
    int m_strDoneLayers = 0;
    int m_strLayersToFinish = 0;
    int m_lastKeyFrame = 0;
};
