// MsgArg's special members are kept out of line because thousands of call sites make one.
#include "base/MsgArg.h"

// Tags each value with its kind as it is built; for pointers, SetPointer also records the type and
// constness, and GetPointer gives the address back only to a request that fits both.
const MsgArg kNoArg;

MsgArg::MsgArg() = default;
MsgArg::MsgArg(const MsgArg&) = default;
MsgArg::MsgArg(MsgArg&&) noexcept = default;
MsgArg& MsgArg::operator=(const MsgArg&) = default;
MsgArg& MsgArg::operator=(MsgArg&&) noexcept = default;
MsgArg::~MsgArg() = default;

MsgArg::MsgArg(Kind kind, int64_t integer) : m_kind(kind), m_integer(integer) {}
MsgArg::MsgArg(float value) : m_kind(Kind::Float), m_float(value) {}
MsgArg::MsgArg(double value) : MsgArg(static_cast<float>(value)) {}
MsgArg::MsgArg(Argb colour) : MsgArg(colour.value) {}
MsgArg::MsgArg(Bgr colour) : MsgArg(colour.value) {}
MsgArg::MsgArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
MsgArg::MsgArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
MsgArg::MsgArg(const char* text) : m_kind(text ? Kind::Text : Kind::None), m_text(text ? text : "") {}
MsgArg::MsgArg(std::nullptr_t) {}

void MsgArg::SetPointer(const void* pointer, const std::type_info& type, bool isConst)
{
    // A null pointer leaves the value at None, so m_type is set whenever the kind is Pointer.
    if (!pointer)
        return;
    m_kind = Kind::Pointer;
    m_pointer = pointer;
    m_type = &type;
    m_isConst = isConst;
}

void* MsgArg::GetPointer(const std::type_info& type, bool asConst) const
{
    // The kind is tested first, because m_type is null for every other kind and must not be
    // dereferenced.
    if (m_kind != Kind::Pointer || *m_type != type || (m_isConst && !asConst))
        return nullptr;
    return const_cast<void*>(m_pointer);
}
