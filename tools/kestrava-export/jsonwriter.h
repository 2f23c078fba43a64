// A small writer of JSON text that keeps its keys in the order written, with
// numbers in their shortest exact form.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace Json {

// The shortest decimal form that reads back to the same value; null for a
// value JSON cannot hold (infinite, not a number).
QByteArray number(float value);
QByteArray number(double value);
QByteArray number(int value);
// A quoted string, escaped.
QByteArray string(std::string_view utf8);
QByteArray string(const QString &text);
QByteArray boolean(bool value);

// {"key":value,...} built member by member; values are JSON text already.
class Object {
public:
    Object &add(const char *key, const QByteArray &jsonValue);
    QByteArray text() const { return m_text + '}'; }

private:
    QByteArray m_text = "{";
};

// [value,...] built element by element.
class Array {
public:
    Array &add(const QByteArray &jsonValue);
    QByteArray text() const { return m_text + ']'; }

private:
    QByteArray m_text = "[";
};

} // namespace Json
