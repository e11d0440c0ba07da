// The part of a texture that a frame keeps alive until it has been drawn. Private to graphics/.
#pragma once

#include "graphics/CTexture.h"
#include "platform/GlDevice.h"

struct TextureStore {
    Image pixels;
    TextureKind kind = TextureKind::Picture;
    std::string name;
    int reduction = 1;
    Rect changed; // since the last upload
    GlTexture onDevice;

    // Where the frame with this serial number lists the texture.
    uint64_t frameSerial = 0;
    uint32_t frameSlot = 0;

    // Brings the device's copy up to date; true when that took an upload.
    bool Upload(GlDevice& device);
};
