// Which class runs each type of mode.
#pragma once

#include "core/ModeMgr.h"

std::unique_ptr<CMode> CreateMode(ModeType type);
