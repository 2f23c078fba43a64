// A small writer of JSON text that keeps its keys in the order written, with
// numbers in their shortest exact form.
//
// It lives in the engine so that every face writes the same text: the
// command-line exporter's --ops and --state and the browser page's
// kestrava.ops() must agree byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace Json {

// The shortest decimal form that reads back to the same value (the form of
// std::to_chars: fixed or scientific, whichever is shorter, fixed on a tie);
// null for a value JSON cannot hold (infinite, not a number).
std::string number(float value);
std::string number(double value);
std::string number(int value);
// A quoted string, escaped.
std::string string(std::string_view utf8);
std::string boolean(bool value);

// {"key":value,...} built member by member; values are JSON text already.
class Object {
public:
    Object &add(std::string_view key, const std::string &jsonValue);
    std::string text() const { return m_text + '}'; }

private:
    std::string m_text = "{";
};

// [value,...] built element by element.
class Array {
public:
    Array &add(const std::string &jsonValue);
    std::string text() const { return m_text + ']'; }

private:
    std::string m_text = "[";
};

} // namespace Json
