/*
 * Turns the bytes of a disk file or a content asset into a JSON tree, with both readers ending in
 * parseJson so that faults carry the same kind of message. documentText then picks single texts
 * out of a parsed document.
 */
#include "engine/content/JsonFile.h"

#include "engine/core/WholeFile.h"

namespace engine {

Json readJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = readWholeFile(file);
    if (!text) throw ContentError(file.string() + ": cannot be read");
    return parseJson(*text, file.string());
}

Json readJsonAsset(const AssetFiles& files, const std::string& name) {
    const std::optional<std::string> text = files.read(name);
    if (!text) throw ContentError(files.describe(name) + ": cannot be read");
    return parseJson(*text, files.describe(name));
}

Json parseJson(const std::string& text, const std::string& source) {
    // Refused while parsing, before a deep tree is built: the readers walk documents recursively.
    const auto depthLimit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth)
            throw ContentError(source + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // True keeps the value just parsed; false would silently drop it from the tree.
        return true;
    };
    try {
        return Json::parse(text, depthLimit);
    } catch (const Json::exception& e) {
        // Syntax faults, and numbers beyond the range of a double (out_of_range).
        throw ContentError(source + ": not valid JSON (" + e.what() + ")");
    }
}

std::string documentText(const Json& document, const std::string& key, const std::string& file,
                         const std::string& fallback) {
    // On a document that is not an object, find gives end() too, so the fallback is returned.
    const auto found = document.find(key);
    if (found == document.end()) return fallback;
    // A key that is present with null is not absent: {"tag": null} fails here instead of giving
    // the fallback.
    if (!found->is_string()) throw ContentError(file + ": \"" + key + "\" must be text, not " + found->dump());
    return found->get<std::string>();
}

}  // namespace engine
