// The client's modes.
#include "app/Modes.h"

#include "core/Input.h"
#include "core/Mouse.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "graphics/ScreenDraw.h"
#include "resource/SoundMgr.h"

namespace {

// TODO(CLoginMode): it takes this mode's place
class TitleMode : public CMode {
public:
    void OnInit(std::string_view) override { SoundMgr().PlayBgm("bgm\\01.mp3"); }

    void OnUpdate() override
    {
        ProcessMessages();
        Mouse().ReadState();
        if (IsDisplayHidden())
            return;

        constexpr std::string_view kTitle = "Vornakel";
        const Rect screen = Rect::Of({}, Renderer().ScreenSize());
        Renderer().Clear(true);
        DrawScreenBox(0, 0, screen.width, screen.height, Argb(0xFF232A45));
        DrawScreenText(screen.Centre().x - GetScreenTextExtent(kTitle).width / 2, screen.Centre().y, kTitle,
                       Bgr(0xFFFFFF));
        DrawMouseCursor();
        DrawFadeIn();
        if (Renderer().DrawScene())
            Renderer().Flip();
        SaveScreenShot();
    }
};

} // namespace

std::unique_ptr<CMode> CreateMode(ModeType type)
{
    switch (type) {
    case ModeType::Login:
        return std::make_unique<TitleMode>();
    case ModeType::Game:
        return std::make_unique<CGameMode>();
    }
    return nullptr;
}
