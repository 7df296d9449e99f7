/*
 * Builds each catalogue file the game folder lacks. GenerateContentPart walks every asset and each
 * of its numbers, skips paths outside the requested part or already on disk, and hands the rest to
 * MakeFile, which picks an encoder by kind. Pictures, sounds and music are encoded in memory and
 * written by WriteFile, while clips are streamed by EncodeClip to a .part file; both routes rename
 * to the real name only on success. Failures go into the report's error list and the run carries
 * on.
 */
#include "tools/assetgen/generate.h"

#include <fstream>
#include <system_error>

#include "tools/assetgen/bmp_writer.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/clip_encoder.h"
#include "tools/assetgen/clip_frames.h"
#include "tools/assetgen/painters.h"
#include "tools/assetgen/wav_writer.h"

namespace qv::assetgen {

namespace fs = std::filesystem;

namespace {

// Writes the whole file under a temporary name first, so an interrupted run
// never leaves a half file that a later run would take for real content.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    fs::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also lands here, since writing to an unopened stream sets its fail state.
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    if (ec) {
        error = "cannot rename " + part.string() + ": " + ec.message();
        fs::remove(part, ec);
        return false;
    }
    return true;
}

bool MakeFile(const Asset& asset, int number, const fs::path& path, TextRenderer& text, std::string& error) {
    switch (asset.kind) {
        case Kind::Picture: {
            const Canvas canvas = PaintPicture(asset, number, text);
            return WriteFile(path, asset.indexed ? EncodeIndexedBmp(canvas) : EncodeBmp(canvas), error);
        }
        case Kind::Sound:
            // The seed hashes the unexpanded catalogue path, so every numbered file of one sound
            // row gets the same tone.
            return WriteFile(path, EncodeWav(SynthTone(asset.tone, HashText(asset.path))), error);
        case Kind::Music: return WriteFile(path, EncodeWav(SynthMelody(asset.melody, asset.tempo, asset.wave)), error);
        case Kind::Clip: {
            fs::path part = path;
            part += ".part";
            // EncodeClip writes the file itself, so the .part handling is repeated here rather
            // than going through WriteFile; each of the kClipFrames frames is painted by
            // PaintClipFrame.
            const bool ok = EncodeClip(part.string(), kClipFrames,
                                       [&](Canvas& frame, int i, int count) { PaintClipFrame(frame, asset, i, count, text); },
                                       error);
            std::error_code ec;
            if (ok) fs::rename(part, path, ec);
            // On an encode failure the encoder's own message stands; on a rename failure it is
            // replaced. Either way the partial file is removed.
            if (!ok || ec) {
                if (ec) error = "cannot rename " + part.string() + ": " + ec.message();
                fs::remove(part, ec);
                return false;
            }
            return true;
        }
    }
    return false;
}

// Whether a catalogue path is the part asked for or lies in that folder; an
// empty part is the whole catalogue.
bool InPart(std::string_view path, std::string_view part) {
    // For example, part "gfx/main" matches "gfx/main" and "gfx/main/0.bmp" but not
    // "gfx/mainmenu.bmp", because the character right after the prefix must be a slash.
    if (part.empty() || path == part) return true;
    return path.starts_with(part) && path.size() > part.size() && path[part.size()] == '/';
}

}  // namespace

// Paths come in catalogue order, each asset expanded over its range first..last; a row whose last
// is below its first adds nothing.
std::vector<std::string> CataloguePaths() {
    std::vector<std::string> paths;
    for (const Asset& asset : Catalogue())
        for (int n = asset.first; n <= asset.last; ++n) paths.push_back(Expand(asset.path, n));
    return paths;
}

Report GenerateContentPart(const fs::path& gameDir, std::string_view part, const std::string& fontFile) {
    Report report;
    TextRenderer text(fontFile);
    for (const Asset& asset : Catalogue())
        for (int n = asset.first; n <= asset.last; ++n) {
            const std::string relative = Expand(asset.path, n);
            if (!InPart(relative, part)) continue;
            const fs::path path = gameDir / relative;
            std::error_code ec;
            // Whatever is there already, placeholder or real art, stays.
            if (fs::exists(path, ec)) {
                ++report.kept;
                continue;
            }
            // Its error is ignored; a folder that cannot be made surfaces when the file is
            // written.
            fs::create_directories(path.parent_path(), ec);
            std::string error;
            if (MakeFile(asset, n, path, text, error)) ++report.written;
            else report.errors.push_back(error);
        }
    return report;
}

Report GenerateContent(const fs::path& gameDir, const std::string& fontFile) {
    return GenerateContentPart(gameDir, {}, fontFile);
}

}  // namespace qv::assetgen
