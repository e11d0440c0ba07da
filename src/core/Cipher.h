// The digest and the block cipher of the log-in requests.
#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

std::array<uint8_t, 16> Md5(std::string_view bytes);

// AES with block chaining. Ciphertext stealing keeps the length of an input that is no whole number of blocks.
class CAES {
public:
    static constexpr size_t kBlockSize = 16;

    // Throws std::invalid_argument: "Empty key", "Incorrect key length" (not 16, 24 or 32), "Incorrect block length".
    CAES(Bytes key, Bytes chain);

    // The cipher of the client information; nothing when its key or chaining block is absent or unusable.
    static std::optional<CAES> FromConfig();

    // Throws "Incorrect block length" for less than one block.
    Bytes Encrypt(ByteView plain) const;

private:
    Bytes m_key;
    Bytes m_chain;
};
