/*
 * Loads symbol libraries, each a JSON file with a `.pictures` file beside it, and keeps them by
 * name. `symbol` reads a library on first use and returns its root. Reading checks the size of the
 * pictures, then builds the symbols in file order, each able to refer only to those before it.
 * `forget` later drops the libraries of which nothing is shown.
 */
#include "timeline/baked_art.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace tarsel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Symbols = std::vector<std::shared_ptr<const Symbol>>;

// `read` catches this error and throws an `ArtError` that names the file.
void require(bool sound, const char* what) {
    if (!sound) throw std::runtime_error(what);
}

Rect readRect(const json& box) {
    return {box.at(0), box.at(1), box.at(2), box.at(3)};
}

Shape readShape(const json& leaf) {
    Shape shape{.box = readRect(leaf.at("box"))};
    if (!leaf.contains("cells")) return shape;
    const json& cells = leaf["cells"];
    shape.columns = cells.at("columns");
    shape.rows = cells.at("rows");
    // Runs alternate between empty and solid, beginning with empty: 2, 3, 1 gives two empty cells,
    // three solid and one empty. A mask that begins solid needs a first run of 0.
    for (bool solid = false; const json& run : cells.at("runs")) {
        shape.cells.insert(shape.cells.end(), run.get<unsigned>(), solid);
        solid = !solid;
    }
    // The product is taken in 64 bits so that it cannot overflow. Eight columns and four rows need
    // runs that add up to exactly 32; too many cells fail as well as too few.
    require(shape.columns > 0 && std::ssize(shape.cells) == std::int64_t{shape.columns} * shape.rows,
            "a hit mask is cut short");
    return shape;
}

Text readText(const json& text) {
    // The cast keeps the low eight bits: 0x3366CC gives 0x33 at shift 16, 0x66 at 8 and 0xCC at 0.
    const auto channel = [&text](int shift) {
        return static_cast<std::uint8_t>(text.at("colour").get<int>() >> shift);
    };
    // A word other than "middle" or "end" counts as the start, so an unknown anchor raises no
    // error.
    const std::string anchor = text.at("anchor");
    return {text.at("words"),
            {.size = text.at("size"),
             .colour = {channel(16), channel(8), channel(0)},
             .align = anchor == "middle" ? Align::Middle
                      : anchor == "end"  ? Align::End
                                         : Align::Start,
             .bold = text.at("bold"),
             .italic = text.at("italic")}};
}

Placement readPlacement(const json& child, const Symbols& earlier) {
    Placement placement{.name = child.value("name", ""),
                        .file = child.value("file", ""),
                        .poses = {},
                        .touchable = child.value("touchable", true)};
    // A child names another file or gives an index among the symbols read so far. `at` throws for
    // its own parent's index or a later one, so a library cannot contain itself through its
    // indices.
    if (placement.file.empty()) placement.symbol = earlier.at(child.at("symbol"));
    for (const json& span : child.at("frames")) placement.frames.push_back({span.at(0), span.at(1)});
    for (const json& pose : child.at("poses")) {
        placement.poses.push_back({{pose.at(0), pose.at(1)}, pose.at(2), pose.at(3), pose.at(4), pose.at(5)});
    }
    require(!placement.poses.empty(), "a child has no pose");
    // `at` rejects a child without frames, just as the check above rejects one without poses.
    placement.firstPoseFrame = placement.frames.at(0).first;
    if (child.contains("mask")) placement.mask = readRect(child["mask"]);
    return placement;
}

Symbol readSymbol(const json& entry, const Symbols& earlier, const fs::path& images) {
    Symbol symbol;
    if (entry.contains("text")) symbol.text = readText(entry["text"]);
    if (entry.contains("box")) symbol.shape = readShape(entry);
    if (entry.contains("picture")) {
        const json& picture = entry["picture"];
        // Only the place of the picture is recorded here; its bytes are not read.
        symbol.picture = Picture{images.string(), picture.at("offset"), picture.at("size"),
                                 readRect(entry.at("box")), picture.at("opaque")};
    }
    // A leaf's entry need not hold the clip fields below, which `at` would insist on.
    if (symbol.isLeaf()) return symbol;

    symbol.className = entry.at("class");
    symbol.frameCount = entry.at("frames");
    symbol.plays = entry.at("plays");
    symbol.loops = entry.at("loops");
    symbol.rate = entry.at("rate");
    require(symbol.frameCount > 0 && symbol.rate > 0, "a clip has no frames");
    for (const json& label : entry.at("labels")) symbol.labels.push_back({label.at(0), label.at(1)});
    for (const json& child : entry.at("children")) symbol.children.push_back(readPlacement(child, earlier));
    return symbol;
}

}  // namespace

bool BakedArt::complete(const fs::path& pictures, std::uintmax_t bytes) const {
    std::error_code missing;
    // With an error code the call does not throw; for a missing file it returns the largest value,
    // which does not match the expected size.
    return fs::file_size(pictures, missing) == bytes;
}

BakedArt::File BakedArt::read(const fs::path& file) const {
    const fs::path images = fs::path{file}.replace_extension(".pictures");
    std::ifstream stream{file};
    if (!stream) throw ArtError(file.string() + " is missing");
    try {
        const json baked = json::parse(stream);
        if (!complete(images, baked.at("imageBytes")))
            throw ArtError(images.string() + " is missing or cut short");
        Symbols symbols;
        for (const json& entry : baked.at("symbols"))
            symbols.push_back(std::make_shared<Symbol>(readSymbol(entry, symbols, images)));
        std::shared_ptr<const Symbol> root = symbols.at(baked.at("root"));
        // All the symbols are kept beside the root, so that `forget` can test each one.
        return {std::move(root), {symbols.begin(), symbols.end()}, images.string()};
    } catch (const ArtError&) {
        // Passed on as it is, so that missing pictures are not reported as a damaged JSON file.
        throw;
    } catch (const std::exception& fault) {
        throw ArtError(file.string() + " is damaged: " + fault.what());
    }
}

const Symbol& BakedArt::symbol(std::string_view name) {
    auto known = symbols_.find(name);
    // The read finishes before anything is stored, so a failed one leaves no entry and the next
    // call tries again.
    if (known == symbols_.end())
        known = symbols_.emplace(name, read(folder_ / (std::string{name} + ".json"))).first;
    // The reference is good while the library is kept; `forget` can end that.
    return *known->second.root;
}

void BakedArt::forget(const std::unordered_set<const Symbol*>& shown) {
    if (!forgetting) return;
    std::vector<std::string> pictures;
    std::vector<std::string> unshown;
    for (const auto& [name, file] : symbols_) {
        const auto isShown = [&shown](const auto& symbol) { return shown.contains(symbol.get()); };
        // One shown symbol is enough to keep its whole library.
        if (std::none_of(file.symbols.begin(), file.symbols.end(), isShown)) {
            pictures.push_back(file.pictures);
            unshown.push_back(name);
        }
    }
    if (unshown.empty()) return;
    // The callback hears of the pictures while their symbols still exist. Erasing waits until the
    // loop over the map is done, since it would invalidate the iterator in use.
    forgetting(pictures);
    for (const std::string& name : unshown) symbols_.erase(name);
}

std::vector<std::string> BakedArt::names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator{folder_}) {
        if (entry.path().extension() != ".json") continue;
        // `shell/house/banner.json` under the folder becomes "shell/house/banner", the form that
        // `symbol` takes.
        names.push_back(entry.path().lexically_relative(folder_).replace_extension().string());
    }
    // Directory iteration has no set order, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tarsel
