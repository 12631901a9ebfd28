/*
 * Saves and loads records in a scratch folder, through a file system that calls a hook before each
 * operation. The hook records the steps of a flush, makes one of them fail, or lets a second store
 * save in between. After each disturbance the tests look at what is on disk, where one whole save
 * must be left and damaged ones must be kept under other names.
 */
#include "host/files/file_stores.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "scratch_folder.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// Real files, with a hook that runs before each operation and halfway through a write.
struct WatchedFiles : FileSystem {
    // Does nothing until a test replaces it. A hook that throws takes the place of the operation,
    // which is then not carried out.
    std::function<void(const std::string&)> before = [](const std::string&) {};

    std::optional<std::string> read(const Path& file) override {
        before("read");
        return FileSystem::read(file);
    }
    void makeFolder(const Path& folder) override {
        before("make folder");
        FileSystem::makeFolder(folder);
    }
    Path createUnique(const Path& prefix) override {
        before("create");
        return FileSystem::createUnique(prefix);
    }
    void write(const Path& file, std::string_view bytes) override {
        // Half the bytes go in before the hook runs, so a hook that throws leaves a file cut
        // short, as a full disk might.
        FileSystem::write(file, bytes.substr(0, bytes.size() / 2));
        before("write");
        FileSystem::write(file, bytes);
    }
    void sync(const Path& path) override {
        before(is_directory(path) ? "sync folder" : "sync file");
        FileSystem::sync(path);
    }
    void rename(const Path& from, const Path& to) override {
        before("rename");
        FileSystem::rename(from, to);
    }
};

class FileStoresTest : public testing::Test {
protected:
    void failAt(const std::string& failing) {
        files->before = [failing](const std::string& operation) {
            // A name that matches no operation, such as "none", lifts the failure again.
            if (operation == failing) throw std::system_error(ENOSPC, std::generic_category());
        };
    }

    /// What each file in the folder holds.
    std::vector<std::string> onDisk() const {
        std::vector<std::string> texts;
        // The order of the files is not specified, so tests that expect several must compare
        // without regard to order.
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            texts.push_back(folder.read(file.path().filename()));
        }
        return texts;
    }

    void expectOneReport() {
        EXPECT_THAT(errors.str(), HasSubstr("game.json"));
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
        // Emptied so that the next report is counted by itself.
        errors.str("");
    }

    const std::string oldSave = "{\"score\":1}\n";
    const std::string newSave = "{\"score\":2}\n";
    ScratchFolder folder;
    std::ostringstream errors;
    // Shared with the stores, so that a test can change the hook while they are in use.
    std::shared_ptr<WatchedFiles> files = std::make_shared<WatchedFiles>();
    FileStores stores{folder.path(), errors, files};
};

TEST_F(FileStoresTest, KeepsEveryKindOfValueFromAFlushUntilAClear) {
    FileStores fresh(folder.path() / "not/there/yet", errors);
    // The text holds a quotation mark, a letter outside ASCII and a line break, and the list holds
    // an empty value and an empty list.
    const Record record{{"nothing", {}},       {"flag", {true}},
                        {"whole", {-7}},       {"real", {2.0}},
                        {"text", {"\"é\"\n"}}, {"list", {StoredValue::List{{1}, {}, {StoredValue::List{}}}}}};
    const auto store = fresh.open("game");
    for (const auto& [key, value] : record) store->write(key, value);
    // Nothing reaches the disk before the flush. A second store shows this, as it reads the file
    // anew.
    EXPECT_TRUE(fresh.open("game")->contents().empty());

    store->flush();
    EXPECT_EQ(fresh.open("game")->contents(), record);
    EXPECT_TRUE(fresh.open("other")->contents().empty());

    // Takes effect on disk without a flush.
    store->clear();
    EXPECT_TRUE(fresh.open("game")->contents().empty());
    EXPECT_EQ(errors.str(), "");
}

TEST_F(FileStoresTest, AFlushThatFailsOrDiesAtAnyStepLeavesOneWholeSave) {
    folder.write("game.json", oldSave);
    const auto store = stores.open("game");
    store->write("score", {2});

    std::vector<std::string> steps;
    files->before = [&](const std::string& step) {
        steps.push_back(step);
        // What a process that died at this point would leave behind. The hook runs before its
        // operation, so at "rename" the old save is still in place, and "sync folder" is the first
        // step to see the new one.
        EXPECT_EQ(folder.read("game.json"), step == "sync folder" ? newSave : oldSave) << "dying at " << step;
    };
    store->flush();
    ASSERT_THAT(steps, ElementsAre("make folder", "create", "write", "sync file", "rename", "sync folder"));

    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        folder.write("game.json", oldSave);
        // This also replaces the recording hook, which would otherwise add to steps while the loop
        // walks through it.
        failAt(step);
        store->flush();
        // A single file: the unfinished one must be gone after a failure. If the folder's sync
        // fails, the rename has already been done and the new save stays.
        EXPECT_THAT(onDisk(), ElementsAre(step == "sync folder" ? newSave : oldSave));
        expectOneReport();

        failAt("none");
        // The failed flush must not have lost the values, since nothing is written to the store
        // again.
        store->flush();
        EXPECT_THAT(onDisk(), ElementsAre(newSave));
    }
}

TEST_F(FileStoresTest, EachDamagedSaveIsSetAsideUnderANameOfItsOwn) {
    // An empty file, one cut short, a list where an object belongs, an object as a value, a whole
    // number of 2^64 - 1, which is too large for 64 bits with a sign, and lists nested 20000 deep.
    std::vector<std::string> texts{"",
                                   "{\"score\":1",
                                   "[1]",
                                   "{\"a\":1,\"b\":{}}",
                                   "{\"a\":18446744073709551615}",
                                   "{\"a\":" + std::string(20000, '[') + std::string(20000, ']') + "}"};
    for (const std::string& text : texts) {
        folder.write("game.json", text);
        EXPECT_TRUE(stores.open("game")->contents().empty());
        expectOneReport();
    }

    folder.write("game.json", oldSave);
    const auto store = stores.open("game");
    store->setAside("the score is out of range");
    EXPECT_TRUE(store->contents().empty());
    EXPECT_THAT(errors.str(), HasSubstr("the score is out of range"));
    store->write("score", {2});
    store->flush();
    texts.insert(texts.end(), {oldSave, newSave});
    // Eight files in all: six damaged saves, the one set aside by hand and the new one. Had two
    // shared a name, a text would be missing.
    EXPECT_THAT(onDisk(), UnorderedElementsAreArray(texts));
}

TEST_F(FileStoresTest, ASaveThatCouldNotBeReadOrMovedIsNeverOverwritten) {
    for (const std::string failing : {"read", "rename"}) {
        SCOPED_TRACE(failing);
        const ScratchFolder own;
        own.write("game.json", "damaged");
        failAt(failing);
        // The FileStores is gone at the end of this statement, so the store has to work without
        // it.
        const auto store = FileStores(own.path(), errors, files).open("game");
        expectOneReport();

        // The disk works again before the flush, which must still keep the old file and not take
        // its place.
        failAt("none");
        store->write("score", {2});
        store->flush();
        std::vector<std::string> texts;
        for (const auto& file : std::filesystem::directory_iterator(own.path())) {
            texts.push_back(own.read(file.path().filename()));
        }
        EXPECT_THAT(texts, UnorderedElementsAre("damaged", newSave));
    }
}

TEST_F(FileStoresTest, OpeningRemovesTheUnfinishedSavesOfACopyThatDiedButNotOneThatIsBeingWritten) {
    // Old enough to count as left behind by a copy that died, unlike the file written just now.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::minutes{2};
    for (const std::string name : {"game.json", "game.json.new-a1b2c3", "game.json.damaged-a1b2c3",
                                   "other.json.new-a1b2c3", "game.json.new-d4e5f6"}) {
        last_write_time(folder.write(name, oldSave), longAgo);
    }
    folder.write("game.json.new-d4e5f6", "{\"sc");  // just now, by a copy that is still saving

    EXPECT_EQ(stores.open("game")->contents(), (Record{{"score", {1}}}));
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(file.path().filename());
    }
    // Of the five, one is removed: the old unfinished save of this very game. The damaged one, the
    // one of another game and the recent one stay.
    EXPECT_THAT(names, UnorderedElementsAre("game.json", "game.json.damaged-a1b2c3", "other.json.new-a1b2c3",
                                            "game.json.new-d4e5f6"));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(FileStoresTest, AnotherCopySavingInTheMiddleOfAFlushCorruptsNothing) {
    const auto mine = stores.open("game");
    const auto theirs = FileStores(folder.path(), errors).open("game");
    mine->write("score", {2});
    theirs->write("score", {1});
    files->before = [&](const std::string& step) {
        // The other copy saves in full before each step, even halfway through the write. It has a
        // file system of its own without the hook, so this does not call itself. After the rename
        // it must keep still, or its save would be the last.
        if (step != "sync folder") theirs->flush();
    };
    mine->flush();
    EXPECT_THAT(onDisk(), ElementsAre(newSave));
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace tarsel
