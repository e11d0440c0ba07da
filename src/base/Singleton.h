// The base of the managers that exist once. The application owns them and so decides their order.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

template <class T> class Singleton {
public:
    template <class... Args> static std::unique_ptr<T> CreateInstance(Args&&... args)
    {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    static bool Exists() { return s_instance != nullptr; }

    static T& Instance()
    {
        assert(s_instance && "this manager has not been created");
        return static_cast<T&>(*s_instance);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton()
    {
        assert(!s_instance && "this manager exists already");
        s_instance = this;
    }
    ~Singleton() { s_instance = nullptr; }

private:
    static inline Singleton* s_instance = nullptr;
};
