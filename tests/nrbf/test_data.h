#pragma once

// The stream vectors of tests/data/nrbf and their contents (cases.json).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_test {

inline std::string dataPath(const std::string& file) {
    return std::string(MARUBEL_TEST_DATA) + "/nrbf/" + file;
}

inline std::vector<std::uint8_t> loadBytes(const std::string& file) {
    std::ifstream in(dataPath(file), std::ios::binary);
    if (!in) throw std::runtime_error("missing test data " + file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case: name, file, record, strings ("shared"/"distinct"), fields, and optionally lists.
inline nlohmann::ordered_json loadCases() {
    std::ifstream in(dataPath("cases.json"));
    if (!in) throw std::runtime_error("missing test data cases.json");
    return nlohmann::ordered_json::parse(in).at("cases");
}

inline std::vector<nlohmann::ordered_json> caseList() {
    const nlohmann::ordered_json all = loadCases();
    return {all.begin(), all.end()};
}

// A case's stream is the reference writer's output for its contents under the game's rules.
inline bool writtenByGameRules(const nlohmann::ordered_json& testCase) {
    return testCase.at("strings") == "shared" && !testCase.contains("lists");
}

// `bytes` with `count` bytes at `offset` replaced by `insert`.
inline std::vector<std::uint8_t> splice(std::vector<std::uint8_t> bytes, std::size_t offset,
                                        std::size_t count,
                                        const std::vector<std::uint8_t>& insert) {
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset), insert.begin(), insert.end());
    return bytes;
}

// Where two streams first differ, for readable failures; npos if they are equal.
inline std::size_t firstDifference(const std::vector<std::uint8_t>& a,
                                   const std::vector<std::uint8_t>& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) return i;
    }
    return a.size() == b.size() ? std::string::npos : common;
}

// Offset of the first occurrence of `pattern` in `bytes` at or after `from`.
inline std::size_t find(const std::vector<std::uint8_t>& bytes,
                        const std::vector<std::uint8_t>& pattern, std::size_t from = 0) {
    const auto found = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                                   pattern.begin(), pattern.end());
    if (found == bytes.end()) throw std::runtime_error("pattern not found in test stream");
    return static_cast<std::size_t>(found - bytes.begin());
}

inline std::string caseName(const testing::TestParamInfo<nlohmann::ordered_json>& info) {
    return info.param.at("name").get<std::string>();
}

}  // namespace nrbf_test
