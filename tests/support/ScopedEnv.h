#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable while the object lives, then gives the
// variable back the value it had before, or unsets it when it had none.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name), m_value(value)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        Apply();
    }
    ~ScopedEnv()
    {
        if (m_previous)
            ::setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Sets the value again, after something else changed the variable.
    void Apply() const { ::setenv(m_name.c_str(), m_value.c_str(), 1); }

private:
    std::string m_name;
    std::string m_value;
    std::optional<std::string> m_previous;
};
