// What the mode keeps floating over the scene.
// TODO(UIBalloonText): all of these show their balloons and the gauge once the controls exist
#include "gamemode/Overlays.h"

#include "gamemode/CGameMode.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/Notices.h"
#include "gamemode/StatusIcons.h"
#include "session/CSession.h"

void UpdateBalloons(CGameMode&) {}
void PlacePlayerGauge(CGameMode&) {}
void UpdateNpcIllustration(CGameMode&) {}
void DrawDragIcon(CGameMode&) {}
void ShowHoverBalloon(CGameMode&, uint32_t) {}
void RefreshTargetBalloon(CGameMode&) {}
void LoadNameBalloonPos(CGameMode&) {}
void SaveNameBalloonPos(const CGameMode&) {}
void UpdateStateTooltip(CGameMode&, Point) {}
void ShowNotice(NoticeBalloon&, std::string_view, Bgr, std::string_view) {}
void CGameMode::MakeEmblemWnd(CGameActor&, uint32_t, int) {}
void CGameMode::MakeWordDisplayWnd(CGameActor&) {}
void CGameMode::RefreshPlayerGauge() {}
void CGameMode::RefreshStatusIcons(uint32_t) {}

bool CGameMode::HasTimeLimit(int statusId)
{
    return statusId != 40 && statusId != 42 && Session().IsStateActive(statusId);
}
