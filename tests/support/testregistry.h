#pragma once
// Each test file defines one QObject test class and registers it with TREMLIST_TEST.
// An area's executable runs every class registered in it, or the one named as its first
// argument (ctest runs each class as its own test that way).

#include <QObject>
#include <functional>
#include <vector>

namespace TestRegistry {

struct Entry {
    const char *name;
    std::function<QObject *()> create;
};

std::vector<Entry> &entries();

struct Registrar {
    Registrar(const char *name, std::function<QObject *()> create)
    {
        entries().push_back({name, std::move(create)});
    }
};

} // namespace TestRegistry

#define TREMLIST_TEST(Class) \
    static TestRegistry::Registrar tremlistTestRegistrar##Class(#Class, [] { return new Class; });
