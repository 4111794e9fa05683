// Properties in the class library's style: `Edit1->Text = "x"`,
// `AnsiString s = Edit1->Text`, `Edit1->Text.Length()`. A property reads and
// writes through its owner's getter and setter, so the widget always shows
// what the program set. Assigning one property to another copies the value.
#pragma once

#include "ansistring.h"

#include <functional>

template <class T>
class Property {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Property(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
    // A property over a field of its owner; changed runs after every
    // assignment, so that the owner shows the new value.
    Property(T& field, std::function<void()> changed)
        : get_([&field] { return field; }),
          set_([&field, changed = std::move(changed)](const T& value) {
              field = value;
              if (changed) changed();
          }) {}
    Property(const Property&) = delete;
    Property& operator=(const Property& other) { set_(other.get_()); return *this; }
    Property& operator=(const T& value) { set_(value); return *this; }

    operator T() const { return get_(); }
    T Get() const { return get_(); }
    T operator->() const requires std::is_pointer_v<T> { return get_(); }

private:
    Getter get_;
    Setter set_;
};

// A text property with the string operations the handlers call on it.
class TextProperty : public Property<AnsiString> {
public:
    using Property<AnsiString>::Property;
    using Property<AnsiString>::operator=;
    TextProperty& operator=(const TextProperty& other) { Property<AnsiString>::operator=(other.Get()); return *this; }
    TextProperty& operator=(const char* value) { Property<AnsiString>::operator=(AnsiString(value)); return *this; }

    int Length() const { return Get().Length(); }
    bool IsEmpty() const { return Get().IsEmpty(); }
    int ToInt() const { return Get().ToInt(); }
    std::string str() const { return Get(); }

    friend bool operator==(const TextProperty& a, const char* b) { return a.Get() == b; }
    friend bool operator==(const TextProperty& a, const AnsiString& b) { return a.Get() == b; }
    friend bool operator==(const TextProperty& a, const TextProperty& b) { return a.Get() == b.Get(); }
    friend AnsiString operator+(const TextProperty& a, const char* b) { return AnsiString(a.Get() + b); }
    friend AnsiString operator+(const char* a, const TextProperty& b) { return AnsiString(a + b.Get()); }
    friend AnsiString operator+(const TextProperty& a, const AnsiString& b) { return AnsiString(a.Get() + b); }
};
