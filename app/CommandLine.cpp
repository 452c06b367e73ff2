/*
 * Turns the process's arguments into one CommandLine value and prints the usage text. A single
 * pass from left to right sorts the words into flags, options that consume the word after them,
 * and words of a subcommand. The first problem met is printed to the error stream and ends the
 * parse with an empty optional.
 */
#include "app/CommandLine.h"

#include <iostream>

namespace {
// Moves i on to the value, so the caller's loop does not read that word again as an option. On
// failure i stays put and argv[i] still names the option for the message.
bool takeValue(int argc, char** argv, int& i, std::string& value) {
    if (i + 1 >= argc) {
        std::cerr << "laneway: " << argv[i] << " needs a value\n";
        return false;
    }
    value = argv[++i];
    return true;
}
}  // namespace

void printUsage() {
    std::cout << "usage: laneway [--scene NAME] [--data-dir DIR] [--seed N]\n"
                 "       laneway --headless [--scene NAME] [--seconds S] [--scenario FILE]\n"
                 "       laneway prefs list | get KEY | set KEY int|float|string VALUE | export FILE | import FILE\n"
                 "       laneway race [--track Race1] [--cars 5] [--laps 3] [--difficulty 2] [--seed N] [--car K] [--json]\n"
                 "                    [--races M [--jobs J]]\n"
                 "       laneway ghost list | export FILE | import FILE | clear\n"
                 "options: --assets DIR (content folder), --sdl-assets (read it through SDL with its asset-index.txt),\n"
                 "         --gles (draw on OpenGL ES 3.0), --help\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv) {
    CommandLine line;
#ifdef __ANDROID__
    // The package's assets, which only SDL's streams can read.
    line.assetDir = "assets";
    line.sdlAssets = true;
#else
    // Set before the loop, so that --assets can replace it.
    line.assetDir = LANEWAY_ASSET_DIR;
#endif
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        std::string value;
        // Has to stand before the option checks: in "race --seed 7" both --seed and 7 are kept for
        // the race command, and line.seed stays at its default.
        if (!line.subcommand.empty() && line.subcommand[0] == "race") {
            line.subcommand.push_back(word);  // the race command reads its own options
            continue;
        }
        if (word == "--headless") line.headless = true;
        else if (word == "--gles") line.gles = true;
        else if (word == "--sdl-assets") line.sdlAssets = true;
        else if (word == "--help" || word == "-h") line.help = true;
        else if (word == "--scene" || word == "--seconds" || word == "--scenario" || word == "--data-dir" ||
                 word == "--seed" || word == "--assets") {
            if (!takeValue(argc, argv, i, value)) return std::nullopt;
            // std::stod and std::stoull throw when the text does not start with a number or the
            // number is out of range; both cases end in the message below.
            try {
                if (word == "--scene") line.scene = value;
                else if (word == "--seconds") line.seconds = std::stod(value);
                else if (word == "--scenario") line.scenario = value;
                else if (word == "--data-dir") line.dataDir = value;
                else if (word == "--assets") line.assetDir = value;
                else {
                    line.seed = std::stoull(value);
                    // The seed has a default, so this flag is what tells "--seed 5489" from no
                    // seed at all.
                    line.seedGiven = true;
                }
            } catch (...) {
                std::cerr << "laneway: " << word << " needs a number, not \"" << value << "\"\n";
                return std::nullopt;
            }
        } else if (word.rfind("--", 0) == 0) {
            std::cerr << "laneway: unknown option " << word << "\n";
            return std::nullopt;
        } else {
            // A word with a single dash lands here too, so the -5 in "prefs set KEY int -5"
            // reaches the subcommand.
            line.subcommand.push_back(word);
        }
    }
    return line;
}
