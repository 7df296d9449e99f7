// Writes the placeholder pictures, sounds, music and clips into the game
// folder; files already there are kept, so real art can replace any of them.
#include <cstdio>

#include "tools/assetgen/generate.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen GAME_DIR\n");
        return 2;
    }
    const qv::assetgen::Report report = qv::assetgen::GenerateContent(argv[1]);
    for (const std::string& error : report.errors) std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    if (report.written > 0) std::printf("assetgen: wrote %d files, kept %d\n", report.written, report.kept);
    return report.errors.empty() ? 0 : 1;
}
