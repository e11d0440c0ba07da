// The base of the managers that exist once. The application owns them and so decides their order.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

template <class T> class Singleton {
public:
    // Null when one exists already, which is then kept as it is.
    template <class... Args> static std::unique_ptr<T> CreateInstance(Args&&... args)
    {
        if (s_instance)
            return nullptr;
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    static bool Exists() { return s_instance != nullptr; }

    static T& GetInstance()
    {
        assert(s_instance && "this manager has not been created");
        return static_cast<T&>(*s_instance);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // A second one made directly is a mistake of the caller; it never takes the place of the first.
    Singleton()
    {
        assert(!s_instance && "this manager exists already");
        if (!s_instance)
            s_instance = this;
    }
    ~Singleton()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline Singleton* s_instance = nullptr;
};
