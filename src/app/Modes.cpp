// The client's modes.
#include "app/Modes.h"

#include "gamemode/CGameMode.h"
#include "net/CLoginMode.h"

// Makes a new CLoginMode for ModeType::Login and a new CGameMode for any other type.
std::unique_ptr<CMode> CreateMode(ModeType type)
{
    if (type == ModeType::Login)
        return std::make_unique<CLoginMode>();
    return std::make_unique<CGameMode>();
}
