// Decodes the pictures and the sound of a movie file.
#pragma once

#include "base/Image.h"
#include "platform/Audio.h"

#include <memory>
#include <optional>
#include <string>

class MovieDecoder {
public:
    // Null unless the file holds pictures.
    static std::unique_ptr<MovieDecoder> Open(const std::string& diskPath);
    ~MovieDecoder();

    // Decodes the next picture and gives the time at which it is due, in ms from the start; nothing at the end.
    std::optional<uint32_t> Advance();
    // The picture reached by Advance.
    Image Picture();

    // The sound track, read apart from the pictures; empty for a silent movie.
    static PcmSource OpenSound(const std::string& diskPath);

private:
    struct State;
    explicit MovieDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};
