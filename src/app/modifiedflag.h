#pragma once
// A modified flag that reports every change to its owner, so that what shows the flag
// (the main window's title) follows each part of the program that sets or clears it.
// It reads and is assigned as a bool.

#include <functional>
#include <utility>

class ModifiedFlag
{
public:
    explicit ModifiedFlag(std::function<void()> changed) : changed(std::move(changed)) { }
    ModifiedFlag(const ModifiedFlag &) = delete;

    ModifiedFlag &operator=(bool value)
    {
        if (value != set) {
            set = value;
            changed();
        }
        return *this;
    }
    ModifiedFlag &operator=(const ModifiedFlag &other) { return *this = bool(other); }
    operator bool() const { return set; }

private:
    bool set = false;
    std::function<void()> changed;
};
