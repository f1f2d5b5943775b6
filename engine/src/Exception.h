#pragma once

#include <string>

namespace engine {

// A failure inside a slicing run: its result code and the text printed for
// it. Caught by the run itself.
class Exception {
public:
    Exception(int code, std::string text) : m_code(code), m_text(std::move(text)) {}

    int code() const { return m_code; }
    const std::string& text() const { return m_text; }

private:
    int m_code;
    std::string m_text;
};

} // namespace engine
