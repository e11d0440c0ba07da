// Weak references to windows, actors and effects, which can go away under any handler. Main thread only.
#pragma once

#include <cstddef>

// What handles share with their target; it outlives the target for as long as a handle does.
struct LifeSign {
    int references = 1;
    bool alive = true;
};

// The untyped half of a handle.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(LifeSign* sign);
    LifeWatch(const LifeWatch& other) : LifeWatch(other.m_sign) {}
    LifeWatch& operator=(const LifeWatch& other);
    ~LifeWatch();

    bool IsAlive() const { return m_sign && m_sign->alive; }

private:
    LifeSign* m_sign = nullptr;
};

// The base of everything that a Handle can refer to.
class Trackable {
public:
    Trackable() = default;
    // A copy is another object: handles to the source do not follow it.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    // Makes every handle read null from now on, while the object waits for its deletion.
    void Retire();
    bool IsRetired() const { return m_retired; }

    // True while one of the object's handlers is on the stack; its owner must not delete it then.
    bool IsBusy() const { return m_busyDepth > 0; }

    LifeWatch Watch() const;

private:
    friend class BusyScope;

    mutable LifeSign* m_sign = nullptr;
    int m_busyDepth = 0;
    bool m_retired = false;
};

// Keeps an object from being deleted while one of its handlers runs.
class BusyScope {
public:
    explicit BusyScope(Trackable& object) : m_object(object) { ++m_object.m_busyDepth; }
    ~BusyScope() { --m_object.m_busyDepth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Trackable& m_object;
};

// A pointer that reads null once its target is retired or gone. T may be incomplete except where one is set.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_watch(target ? target->Trackable::Watch() : LifeWatch{}) {}

    T* Get() const { return m_watch.IsAlive() ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return m_watch.IsAlive(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    LifeWatch m_watch;
};
