// The part of a texture that a frame keeps alive until it has been drawn. Private to graphics/.
#pragma once

#include "graphics/CTexture.h"
#include "platform/GlDevice.h"

#include <utility>
#include <vector>

struct TextureStore {
    Image pixels; // empty once a texture that keeps no copy has been uploaded
    Size extent;
    TextureKind kind = TextureKind::Picture;
    std::string name;
    int reduction = 1;
    Rect changed; // since the last upload
    GlTexture onDevice;

    // A texture that keeps no copy of what the device holds: what is written after the upload waits here for the next.
    bool keepsNoCopy = false;
    struct Block {
        Point at;                            // where its area goes
        std::shared_ptr<const Image> pixels; // as the device holds them
        Rect area;
    };
    std::vector<Block> blocks;
    uint64_t blockSendings = 0;

    // Where the frame with this serial number lists the texture.
    uint64_t frameSerial = 0;
    uint32_t frameSlot = 0;

    // Brings the device's copy up to date; true when that took an upload.
    bool Upload(GlDevice& device);
    // Whether Upload would send nothing.
    bool IsCurrentOn(const GlDevice& device) const;
    bool UploadBlocks(GlDevice& device);
};
