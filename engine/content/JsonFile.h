#pragma once
// Reading JSON documents from disk or from the content with errors that name the file and the place
// of a syntax fault.
#include <filesystem>
#include <string>

#include "engine/core/AssetFiles.h"
#include "engine/core/FieldCodec.h"

namespace engine {

// Deeper documents are refused (the deepest shipped one has 20 levels).
constexpr int kMaxJsonDepth = 100;

// Throws ContentError when the file is missing, is not valid JSON (numbers beyond a double's range
// included) or is nested deeper than kMaxJsonDepth.
Json readJsonFile(const std::filesystem::path& file);
// The same for a file of the content, by its asset name.
Json readJsonAsset(const AssetFiles& files, const std::string& name);
// The same for a document already in memory; source names it in errors.
Json parseJson(const std::string& text, const std::string& source);

// Runs read, turning a JSON library error that escaped the checks (a value of an unexpected type deep
// in a document) into the ContentError of the file.
template <class Read>
auto readingContent(const std::string& file, Read read) {
    try {
        return read();
    } catch (const Json::exception& e) {
        throw ContentError(file + ": " + e.what());
    }
}

// The text at key of a document object, or fallback when the key is absent; fails naming the file
// and the key when the value is not text.
std::string documentText(const Json& document, const std::string& key, const std::string& file,
                         const std::string& fallback = {});

}  // namespace engine
