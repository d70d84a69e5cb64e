// Writes the old and the new picture of changed screen references side by side, the changed
// pixels marked, and lists them by the size of the change (largest first):
//   tav-screens-diff [--tolerance N] OUT_DIR NAME OLD.png NEW.png [NAME OLD.png NEW.png]...
// OLD or NEW is "-" for a reference added or removed. Each pair goes to OUT_DIR/NAME.
// A pixel has changed when a channel differs by more than N (default 0; the screenshot
// tests let each channel differ by 8). tools/screens-diff/screens-diff takes the old
// pictures from git and runs it.
#include "engine/render/ImageCodec.h"
#include "tools/screens-diff/ScreenDiff.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: tav-screens-diff [--tolerance N] OUT_DIR NAME OLD.png NEW.png [NAME OLD.png NEW.png]...\n"
                 "       (OLD or NEW \"-\" for a picture added or removed)\n";
    return 2;
}

// The picture at `path`, nothing for "-"; false when the file cannot be read as a picture.
bool Load(const std::string& path, std::optional<tav::RgbaImage>& out) {
    if (path == "-") return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "tav-screens-diff: cannot read " << path << "\n";
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::ImageCodec::Image image;
    std::string error;
    if (!engine::ImageCodec::Decode(bytes.data(), bytes.size(), image, &error)) {
        std::cerr << "tav-screens-diff: " << path << ": " << error << "\n";
        return false;
    }
    out = tav::RgbaImage::From(image);
    return true;
}

struct Row {
    std::string name;
    tav::ScreenChange change;
    std::string note;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int tolerance = 0;
    if (args.size() >= 2 && args[0] == "--tolerance") {
        char* end = nullptr;
        const long value = std::strtol(args[1].c_str(), &end, 10);
        if (*end || value < 0 || value > 255) return Usage();
        tolerance = static_cast<int>(value);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || (args.size() - 1) % 3 != 0) return Usage();
    const std::filesystem::path outDir = args[0];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "tav-screens-diff: cannot make " << outDir << ": " << ec.message() << "\n";
        return 1;
    }

    std::vector<Row> rows;
    int status = 0;
    for (std::size_t i = 1; i + 2 < args.size(); i += 3) {
        const std::string& name = args[i];
        std::optional<tav::RgbaImage> before, after;
        if (name.empty() || name.find('/') != std::string::npos || (args[i + 1] == "-" && args[i + 2] == "-")) {
            std::cerr << "tav-screens-diff: a name without folders and at least one picture: " << name << "\n";
            return Usage();
        }
        if (!Load(args[i + 1], before) || !Load(args[i + 2], after)) {
            status = 1;
            continue;
        }
        const tav::RgbaImage* b = before ? &*before : nullptr;
        const tav::RgbaImage* a = after ? &*after : nullptr;
        Row row{name, tav::ScreenDiff::Compare(b, a, tolerance), ""};
        if (!b)
            row.note = "added";
        else if (!a)
            row.note = "removed";
        else if (row.change.sizeChanged)
            row.note = std::to_string(b->width) + "x" + std::to_string(b->height) + " -> " + std::to_string(a->width) +
                       "x" + std::to_string(a->height);
        else if (row.change.changedPixels)
            row.note = "in " + std::to_string(row.change.left) + "," + std::to_string(row.change.top) + " to " +
                       std::to_string(row.change.right) + "," + std::to_string(row.change.bottom) +
                       ", channels off by up to " + std::to_string(row.change.maxChannelDelta);
        else
            row.note = "same pixels";
        int width = 0, height = 0;
        const std::vector<std::uint8_t> panels = tav::ScreenDiff::SideBySide(b, a, tolerance, width, height);
        const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(panels.data(), width, height, 3);
        std::ofstream out(outDir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (png.empty() || !out) {
            std::cerr << "tav-screens-diff: cannot write " << (outDir / name) << "\n";
            status = 1;
            continue;
        }
        rows.push_back(std::move(row));
    }

    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        if (x.change.changedPixels != y.change.changedPixels) return x.change.changedPixels > y.change.changedPixels;
        return x.change.Percent() > y.change.Percent();
    });
    for (const Row& row : rows) {
        char figures[64];
        std::snprintf(figures, sizeof figures, "%10zu px %7.3f %%  ", row.change.changedPixels, row.change.Percent());
        std::cout << figures << (outDir / row.name).string() << "  (" << row.note << ")\n";
    }
    return status;
}
