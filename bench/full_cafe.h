// A café as full as the game gets: every upgrade bought, coins to spare, every
// story character's visits open, a customer on every seat (they came while the
// player was away), all six counter slots holding food, a long cooking queue,
// the courier on its way and both offers shown; kept busy by a player who cooks
// whatever the kitchen offers and, when asked to, serves and takes the bills.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/file_io.h"
#include "headless/host.h"

namespace bench {

// Counts what goes to the disk on the way through to it.
class CountingWriter : public engine::FileWriter {
  public:
    bool writeAtomic(const std::string& path, std::span<const uint8_t> content) override {
        ++files;
        bytes += content.size();
        ++byFile[path.substr(path.find_last_of('/') + 1)];
        if (path.find("/prefs/") != std::string::npos) {
            ++preferenceFiles;
            preferenceBytes += content.size();
        }
        return disk_.writeAtomic(path, content);
    }
    size_t files = 0, bytes = 0;
    // Writes by file name, to see which records the disk sees most.
    std::map<std::string, size_t> byFile;
    // The preference store's share (where the clock is kept).
    size_t preferenceFiles = 0, preferenceBytes = 0;

  private:
    engine::DiskFileWriter disk_;
};

class FullCafe {
  public:
    // The fully built café, played (cooking, never serving) until its seats have
    // filled.
    explicit FullCafe(engine::FileWriter* writer = nullptr);
    ~FullCafe();
    headless::Host& host() { return *host_; }
    // The player's turn, twice a simulated second: keeps the cooking queue long
    // and, when `serve`, serves every seat that asks for something ready and
    // takes every bill.
    void play(bool serving);
    // One tap of the player's: the next make button while the cooking queue is
    // short, else the next seat that asks for something. False when there was
    // nothing to tap.
    bool tapOnce();
    int seated() const;
    size_t queued() const;
    int counterFilled() const;  // counter slots holding food
    bool courierVisiting() const;
    int offersShown() const;

  private:
    headless::Host& open(engine::FileWriter* writer, int minutesLater);
    bool makeNext();
    bool serve(int seat);
    std::string dataDir_;
    std::unique_ptr<headless::Host> host_;
    size_t nextFood_ = 0;
    int nextSeat_ = 0;
};

}  // namespace bench
