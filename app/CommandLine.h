#pragma once
// The options of the laneway executable. Options may stand before or after a subcommand.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::string scene = "StartGame";
    bool headless = false;
    // Draw on OpenGL ES 3.0, as phones do, instead of desktop OpenGL 3.3.
    bool gles = false;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> scenario;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path assetDir;
    // Read the content through SDL's file streams and its asset-index.txt, as from a phone's package.
    bool sdlAssets = false;
    std::uint64_t seed = 5489u;
    bool seedGiven = false;
    bool help = false;
    // A subcommand and its own words, e.g. {"prefs", "get", "Currency"}.
    std::vector<std::string> subcommand;
};

// Returns nullopt after printing the problem to stderr.
std::optional<CommandLine> parseCommandLine(int argc, char** argv);
void printUsage();
