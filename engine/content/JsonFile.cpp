#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

Json readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw ContentError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
}

}  // namespace engine
