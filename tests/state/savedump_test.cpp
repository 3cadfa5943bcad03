// The save inspector as players and testers run it: every stream vector printed as one JSON
// line whose record and fields are those of cases.json, and a damaged file refused with a
// message and a failing exit code.

#include <build_settings.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "headless/host.h"

namespace {

namespace fs = std::filesystem;

// The inspector built next to the game's resources; empty when it was not built.
std::string inspector() {
    const fs::path tool =
        fs::path(build_settings::kResourceDir).parent_path() / "tools" / "savedump";
    return fs::exists(tool) ? tool.string() : "";
}

struct ToolRun {
    int exitCode = -1;
    std::string out;
};

ToolRun run(const std::string& command) {
    ToolRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        r.out.append(buffer, n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

TEST(SaveInspect, PrintsEveryVectorAsItsRecordAndFields) {
    const std::string tool = inspector();
    if (tool.empty()) GTEST_SKIP() << "build the savedump target to run this test";
    const std::string data = std::string(MARUBEL_TEST_DATA) + "/nrbf/";
    std::ifstream in(data + "cases.json");
    const auto cases = nlohmann::json::parse(in).at("cases");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        const std::string file = data + c.at("file").get<std::string>();
        const ToolRun r = run(quoted(tool) + " " + quoted(file) + " 2>/dev/null");
        EXPECT_EQ(r.exitCode, 0) << file;
        const auto shown = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(shown.is_discarded()) << file << ": " << r.out;
        EXPECT_EQ(shown.at("file"), file);
        EXPECT_EQ(shown.at("record"), c.at("record")) << file;
        EXPECT_EQ(shown.at("fields"), c.at("fields")) << file;
    }
}

TEST(SaveInspect, RefusesADamagedFileWithAMessage) {
    const std::string tool = inspector();
    if (tool.empty()) GTEST_SKIP() << "build the savedump target to run this test";
    const std::string dir = headless::makeTempDir("marubel-inspect");
    const std::string file = dir + "/coinsave.save";
    std::ofstream(file, std::ios::binary) << "not a save file";
    const ToolRun r = run(quoted(tool) + " " + quoted(file) + " 2>&1");
    fs::remove_all(dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("coinsave.save"), std::string::npos) << r.out;
}

// A roster row's chapter counter set through the tool reads back, the rest of the file as it was.
TEST(SaveInspect, SetsOneTextOfAListField) {
    const std::string tool = inspector();
    if (tool.empty()) GTEST_SKIP() << "build the savedump target to run this test";
    const std::string dir = headless::makeTempDir("marubel-inspect");
    const std::string file = dir + "/charasave.save";
    fs::copy_file(std::string(MARUBEL_TEST_DATA) + "/nrbf/SaveChara_midgame.bin", file);
    const auto before = nlohmann::json::parse(run(quoted(tool) + " " + quoted(file)).out);
    EXPECT_EQ(run(quoted(tool) + " --set " + quoted(file) + " momo 13 11").exitCode, 0);
    EXPECT_EQ(run(quoted(tool) + " --set " + quoted(file) + " momo 99 11 2>/dev/null").exitCode, 1);
    EXPECT_EQ(run(quoted(tool) + " --set " + quoted(file) + " nobody 1 x 2>/dev/null").exitCode, 1);
    auto after = nlohmann::json::parse(run(quoted(tool) + " " + quoted(file)).out);
    fs::remove_all(dir);
    EXPECT_EQ(after["fields"]["momo"][13], "11");
    after["fields"]["momo"][13] = before["fields"]["momo"][13];
    EXPECT_EQ(after["fields"], before["fields"]);
}

}  // namespace
