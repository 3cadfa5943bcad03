// The log file of the data folder: lines appended as they come and kept across runs, the same
// lines on the terminal when asked, a bound that turns the file over into marubel.log.1, and an
// entry that is no file (a folder, a link) left alone with one notice.
#include "engine/file_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/host.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

class FileLogTest : public testing::Test {
  protected:
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return fs::path(dir_) / engine::FileLog::kFileName; }
    std::string dir_ = headless::makeTempDir("marubel-log");
    std::ostringstream problems_;
};

TEST_F(FileLogTest, LinesAreAppendedAcrossRunsAndEchoedWhenAsked) {
    {
        engine::FileLog quiet(dir_, nullptr, problems_);
        quiet.line("Setting Loaded");
    }
    std::ostringstream terminal;
    {
        engine::FileLog verbose(dir_, &terminal, problems_);
        verbose.line("PENUH");
        verbose.line("No Coin Data");
    }
    EXPECT_EQ(linesOf(file()),
              (std::vector<std::string>{"Setting Loaded", "PENUH", "No Coin Data"}));
    EXPECT_EQ(terminal.str(), "PENUH\nNo Coin Data\n");
    EXPECT_EQ(problems_.str(), "");
}

TEST_F(FileLogTest, AFullFileTurnsOverAndTheTwoStayWithinTwiceTheBound) {
    constexpr size_t kBound = 200;
    {
        engine::FileLog log(dir_, nullptr, problems_, kBound);
        for (int i = 0; i < 100; ++i)
            log.line("line number " + std::to_string(i));  // 14 or 15 bytes with its newline
    }
    const fs::path older = file().string() + ".1";
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(file()), kBound);
    EXPECT_LE(fs::file_size(older), kBound);
    const auto latest = linesOf(file());
    ASSERT_FALSE(latest.empty());
    EXPECT_EQ(latest.back(), "line number 99");
    EXPECT_EQ(linesOf(older).back(), "line number " + std::to_string(99 - latest.size()));
    // A second run on a full file turns it over before its first line, never past the bound.
    engine::FileLog again(dir_, nullptr, problems_, kBound);
    for (int i = 0; i < 20; ++i)
        again.line("again " + std::to_string(i));
    EXPECT_LE(fs::file_size(file()), kBound);
    EXPECT_EQ(problems_.str(), "");
}

TEST_F(FileLogTest, AnEntryThatIsNoFileIsLeftAloneAndNamedOnce) {
    const fs::path target = fs::path(dir_) / "elsewhere.txt";
    std::ofstream(target) << "keep me\n";
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a folder");
        fs::remove_all(file());
        if (link)
            fs::create_symlink(target, file());
        else
            fs::create_directory(file());
        problems_.str("");
        std::ostringstream terminal;
        engine::FileLog log(dir_, &terminal, problems_);
        log.line("Coin Saved");
        log.line("Coin Saved");
        EXPECT_EQ(terminal.str(), "Coin Saved\nCoin Saved\n");  // the terminal still hears it
        const std::string said = problems_.str();
        EXPECT_NE(said.find(file().string()), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    }
    EXPECT_EQ(linesOf(target), std::vector<std::string>{"keep me"});
}

}  // namespace
