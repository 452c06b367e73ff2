/*
 * Keeps one table from name to generator for the whole program, filled by registerGenerator and
 * searched by findGenerator.
 */
#include "engine/content/Generators.h"

#include <unordered_map>

#include "engine/core/ContentError.h"

namespace engine {
namespace {
std::unordered_map<std::string, Generator>& generators() {
    // Built on first use, because registrations run during static initialisation, in no fixed
    // order between source files.
    static std::unordered_map<std::string, Generator> table;
    return table;
}
}  // namespace

void GeneratorContext::fail(const std::string& problem) const { throw ContentError(file + ": generator: " + problem); }

bool registerGenerator(std::string name, Generator generator) {
    // A name registered twice keeps the later function.
    generators()[std::move(name)] = std::move(generator);
    return true;
}

const Generator* findGenerator(std::string_view name) {
    auto it = generators().find(std::string(name));
    return it == generators().end() ? nullptr : &it->second;
}

}  // namespace engine
