// The value that every SendMsg takes and returns.
#pragma once

#include "base/Colour.h"
#include "base/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

// Holds nothing, an integer, a float, a text or a typed pointer. Asking for the wrong kind gives 0, an empty text or
// null, so a number from a packet or a replay can never turn into a pointer. Texts are copied; pointers are borrowed
// for the length of the call. Booleans, enumerators and colours travel as integers.
class MsgArg {
public:
    enum class Kind : uint8_t { None, Integer, Float, Text, Pointer };

    MsgArg();
    MsgArg(const MsgArg&);
    MsgArg(MsgArg&&) noexcept;
    MsgArg& operator=(const MsgArg&);
    MsgArg& operator=(MsgArg&&) noexcept;
    ~MsgArg();

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> MsgArg(T value)
        : MsgArg(Kind::Integer, static_cast<int64_t>(value))
    {
    }
    MsgArg(float value);
    MsgArg(double value);
    MsgArg(Argb colour);
    MsgArg(Bgr colour);
    MsgArg(std::string_view text);
    MsgArg(const std::string& text);
    MsgArg(const char* text);
    MsgArg(std::nullptr_t);

    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, char>) MsgArg(T* pointer) : MsgArg()
    {
        if constexpr (std::is_base_of_v<Trackable, T>)
            SetPointer(static_cast<const Trackable*>(pointer), typeid(Trackable), std::is_const_v<T>);
        else
            SetPointer(pointer, typeid(T), std::is_const_v<T>);
    }

    Kind GetKind() const { return m_kind; }
    bool IsNone() const { return m_kind == Kind::None; }

    int64_t Int64() const { return m_kind == Kind::Integer ? m_integer : 0; }
    int Int() const { return static_cast<int>(Int64()); }
    uint32_t UInt() const { return static_cast<uint32_t>(Int64()); }
    bool Bool() const { return Int64() != 0; }
    float Float() const { return m_kind == Kind::Float ? m_float : 0.0f; }
    const std::string& Text() const { return m_text; }

    // The integer as an enumerator or a colour: As<WindowId>(), As<Bgr>().
    template <class T> T As() const { return static_cast<T>(UInt()); }

    // A Trackable can be asked for as any class that it is; anything else only as the type it was given as.
    // What was given as const comes back only as const.
    template <class T> T* Ptr() const
    {
        if constexpr (std::is_base_of_v<Trackable, T>)
            return dynamic_cast<T*>(static_cast<Trackable*>(GetPointer(typeid(Trackable), std::is_const_v<T>)));
        else
            return static_cast<T*>(GetPointer(typeid(T), std::is_const_v<T>));
    }

    // A copy of the record pointed to, or a default one.
    template <class T> T Record() const
    {
        const T* record = Ptr<const T>();
        return record ? *record : T{};
    }

    // Writes an answer through the pointer, when the sender gave one of that type.
    template <class T> void Store(const T& value) const
    {
        if (T* target = Ptr<T>())
            *target = value;
    }

private:
    MsgArg(Kind kind, int64_t integer);
    void SetPointer(const void* pointer, const std::type_info& type, bool isConst);
    void* GetPointer(const std::type_info& type, bool asConst) const;

    Kind m_kind = Kind::None;
    bool m_isConst = false;
    union {
        int64_t m_integer = 0;
        float m_float;
        const void* m_pointer;
    };
    const std::type_info* m_type = nullptr;
    std::string m_text;
};

// The default of every SendMsg parameter, so that an argument left out costs the caller nothing.
extern const MsgArg kNoArg;

// The arguments as a handler sees them, counted from 0. It borrows them from the sender.
class MsgArgs {
public:
    static constexpr size_t kMost = 6;

    explicit MsgArgs(const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                     const MsgArg& d = kNoArg, const MsgArg& e = kNoArg, const MsgArg& f = kNoArg)
        : m_args{&a, &b, &c, &d, &e, &f}
    {
    }

    const MsgArg& operator[](size_t index) const { return index < kMost ? *m_args[index] : kNoArg; }

private:
    const MsgArg* m_args[kMost];
};
