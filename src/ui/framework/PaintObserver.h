// Lets a test see the texts and pictures that windows paint.
#pragma once

#include "base/Geometry.h"

#include <string_view>

class UIWindow;

class PaintObserver {
public:
    virtual void OnText(const UIWindow& window, Point at, std::string_view text) = 0;
    virtual void OnPicture(const UIWindow& window, Point at, std::string_view resourceName) = 0;

protected:
    ~PaintObserver() = default;
};

// Null for none. The caller keeps it alive.
void SetPaintObserver(PaintObserver* observer);
