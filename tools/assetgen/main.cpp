// The asset generator: draws every picture, atlas and font of the game.
//   assetgen --out DIR             the asset tree
//   assetgen --sheet DIR           one contact sheet per atlas, for review
//   assetgen --builtin-source FILE the C++ source of the built-in table
#include <cstdio>
#include <exception>
#include <string>

#include "tools/assetgen/Generator.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetgen --out DIR | --sheet DIR | --builtin-source FILE\n");
        return 2;
    }
    const std::string mode = argv[1];
    const assetgen::Generator generator;
    try {
        if (mode == "--out") generator.writeTree(argv[2]);
        else if (mode == "--sheet") generator.writeSheets(argv[2]);
        else if (mode == "--builtin-source") generator.writeBuiltinSource(argv[2]);
        else {
            std::fprintf(stderr, "assetgen: unknown mode %s\n", mode.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
