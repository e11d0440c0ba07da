// The calls into libcrypto.
#include "core/Cipher.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <string>

std::array<uint8_t, 16> Md5(std::string_view bytes)
{
    std::array<uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

CAES::CAES(Bytes key, Bytes chain) : m_key(std::move(key)), m_chain(std::move(chain))
{
    if (m_key.empty())
        throw std::invalid_argument("Empty key");
    if (!IsOneOf(CountOf(m_key), 16, 24, 32))
        throw std::invalid_argument("Incorrect key length");
    if (m_chain.size() != kBlockSize)
        throw std::invalid_argument("Incorrect block length");
}

std::optional<CAES> CAES::FromConfig()
{
    try {
        return CAES(Config().cipherKey, Config().cipherChain);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

Bytes CAES::Encrypt(ByteView plain) const
{
    if (plain.Size() < kBlockSize)
        throw std::invalid_argument("Incorrect block length");

    const std::string name = "AES-" + std::to_string(m_key.size() * 8) + "-CBC-CTS";
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr), EVP_CIPHER_free);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes result(plain.Size());
    int written = 0;
    if (!cipher || !context ||
        !EVP_EncryptInit_ex2(context.get(), cipher.get(), m_key.data(), m_chain.data(), nullptr) ||
        !EVP_EncryptUpdate(context.get(), result.data(), &written, plain.Span().data(), CountOf(result)))
        throw std::runtime_error(name + " is not available");
    return result;
}
