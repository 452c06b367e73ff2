#pragma once
// Loads shared materials by name from JSON files, for the resource store:
//   <assets>/materials/**/<Name>.json   {"material": "<Name>", "shader": "Lit", "color": "#C81E1E",
//                                        "emission": false, "emissionColor": [1, 0, 0], "smoothness": 0.7}
// Fields: shader (Lit, Unlit, Sky), color, emissionColor, emission, smoothness, doubleSided, texture
// (a generated texture's name) and textureScale (metres per repeat), and for
// skies horizonColor, groundColor, cloudColor, cloudiness. A missing or broken file is reported once
// and the name gets a magenta stand-in, so the game keeps running and the fault is plain to see.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Material.h"

namespace engine {

// A folder material files are looked for in instead of the asset catalog's "materials" (nothing: the catalog's).
void setMaterialFolder(std::optional<std::filesystem::path> folder);
// Reads one material file. Throws ContentError naming the file and the field.
std::shared_ptr<Material> readMaterialFile(const std::filesystem::path& file);

}  // namespace engine
