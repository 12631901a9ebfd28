#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/sounds.h"

// A device that does nothing, and remembers what it was asked to do.

namespace tarsel::playtest {

struct SilentSounds : Sounds {
    void play(std::string_view name) override { played.emplace_back(name); }
    void loop(std::string_view name) override { looping = name; }
    void stopAll() override { looping.clear(); }

    std::vector<std::string> played;
    std::string looping;  ///< Empty while no music plays.
};

struct FakeNetwork : Network {
    std::optional<std::vector<NetworkInterface>> interfaces() const override {
        return std::vector<NetworkInterface>{{"virtual", up}};
    }

    bool up = true;
};

struct FakeLifecycle : Lifecycle {
    std::string architecture() const override { return "ARM"; }
    void keepAwake() override { keptAwake = true; }
    void quit() override { hasQuit = true; }

    bool keptAwake = false;
    bool hasQuit = false;
};

struct FakeBrowser : Browser {
    void open(std::string_view link) override { opened.emplace_back(link); }

    std::vector<std::string> opened;
};

struct FakeTrace : Trace {
    void write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

/// As with files, only what has been flushed is found by the next `open`.
struct MemoryStores : LocalStores {
    std::unique_ptr<LocalStore> open(std::string_view name) override;

    std::map<std::string, Record> flushed;
    std::vector<std::string> damage;  ///< Why each store that was set aside was so.
};

}  // namespace tarsel::playtest
