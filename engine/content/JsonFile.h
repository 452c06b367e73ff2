#pragma once
// Reading JSON documents from disk with errors that name the file and the place of a syntax fault.
#include <filesystem>

#include "engine/core/FieldCodec.h"

namespace engine {

// Throws ContentError when the file is missing or is not valid JSON.
Json readJsonFile(const std::filesystem::path& file);

// Reads a registered data struct from a JSON object, checking every field.
template <class T>
void readStructFile(const std::filesystem::path& file, T& target) {
    Json document = readJsonFile(file);
    ReadContext context;
    context.file = file.string();
    FieldCodec<T>::read(document, target, context);
}

}  // namespace engine
