/*
 * Compares the class names found in a room's art with the rows that the code has for them, in both
 * directions. The census walks the symbols and follows their links to other files, so shared art
 * that a room links to is counted too.
 */
#include <algorithm>
#include <map>
#include <set>

#include "episode_test.h"

namespace tarsel {
namespace {

/// The library classes in some files of the art, and in all that those link to.
class ClassCensus {
public:
    std::map<std::string, std::string> fileOfClass;

    void addFile(const std::string& file, const std::string& linkedFrom) {
        // Marked before it is read, so files that link to each other do not recurse forever, and a
        // file that fails is reported once.
        if (!files_.insert(file).second) return;
        try {
            addSymbol(gameArt().symbol(file), file);
        } catch (const ArtError& error) {
            ADD_FAILURE() << "art/" << linkedFrom << ".svg links to " << file << ": " << error.what();
        }
    }

private:
    void addSymbol(const Symbol& symbol, const std::string& file) {
        // emplace keeps the first file found for a class.
        if (!symbol.className.empty()) fileOfClass.emplace(symbol.className, file);
        for (const Placement& child : symbol.children) {
            if (child.symbol) addSymbol(*child.symbol, file);
            if (!child.file.empty()) addFile(child.file, file);
        }
    }

    std::set<std::string> files_;
};

}  // namespace

TEST_P(EveryEpisode, ArtAndCodeAgree) {
    ClassCensus art;
    for (const std::string& file : gameArt().names()) {
        if (file.starts_with("room" + number + "/")) art.addFile(file, file);
    }

    Game game{{episode}};
    game.run("new " + number);
    const std::vector<std::string> own = episode.clips->classNames();
    const std::vector<std::string> common = game.game().commonClips().classNames();

    for (const auto& [name, file] : art.fileOfClass) {
        EXPECT_TRUE(std::ranges::count(own, name) + std::ranges::count(common, name) > 0)
            << "art/" << file << ".svg has the class " << name << ", which has no row";
    }
    // Only the episode's own rows must be used by its art; a common row may belong to other rooms.
    for (const std::string& name : own) {
        EXPECT_TRUE(art.fileOfClass.contains(name)) << "no art of the room uses the row " << name;
    }
}

}  // namespace tarsel
