// The routine that advances an effect or a primitive by one tick.
#pragma once

#include <type_traits>

// Made from a function or a lambda without captures. One that returns bool ends its subject by returning false.
template <class Subject> class Step {
public:
    Step() = default;

    template <class Routine>
    requires std::is_invocable_v<Routine, Subject&> Step(Routine routine)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Routine, Subject&>>)
            m_plain = routine;
        else
            m_deciding = routine;
    }

    explicit operator bool() const { return m_plain || m_deciding; }

    bool Run(Subject& subject) const
    {
        if (m_plain)
            m_plain(subject);
        return !m_deciding || m_deciding(subject);
    }

private:
    void (*m_plain)(Subject&) = nullptr;
    bool (*m_deciding)(Subject&) = nullptr;
};
