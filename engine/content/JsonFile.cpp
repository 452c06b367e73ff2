#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

Json readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Refused while parsing, before a deep tree is built: the readers walk documents recursively.
    const auto depthLimit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth)
            throw ContentError(file.string() + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text.str(), depthLimit);
    } catch (const Json::exception& e) {
        // Syntax faults, and numbers beyond the range of a double (out_of_range).
        throw ContentError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
}

std::string documentText(const Json& document, const std::string& key, const std::string& file,
                         const std::string& fallback) {
    const auto found = document.find(key);
    if (found == document.end()) return fallback;
    if (!found->is_string()) throw ContentError(file + ": \"" + key + "\" must be text, not " + found->dump());
    return found->get<std::string>();
}

}  // namespace engine
