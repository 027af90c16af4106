// Helpers of the data-file library tests: a temporary folder and whole-file reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/pexa/pexa.h"
#include "libs/pexa/VilkWriter.h"

namespace pexatest {

// Each test gets a fresh folder of its own under the system temporary directory; TearDown deletes
// it with everything the test left in it.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing X characters in place, so the pattern is kept in a
        // writable string and its buffer is handed over; after success the string holds the real
        // folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "vq_pexa_XXXXXX").string();
        // A failed mkdtemp ends the test here, before m_dir is set.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner rights on the folder are restored before remove_all runs, and errors from both
        // calls are ignored, so cleanup never fails a test.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // Writes desc to a file in the folder and records a failure together with the writer's
    // message, but still returns the path so the test goes on.
    std::string Write(const std::string& name, const vilk::FileDesc& desc) {
        std::string error;
        EXPECT_TRUE(vilk::WriteFile(Path(name), desc, &error)) << error;
        return Path(name);
    }
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path m_dir;
};

/// An open file, closed at the end of the scope.
struct Opened {
    explicit Opened(const std::string& path) {
        result = vilkFileRead(path.c_str(), &header, &file);
    }
    // Close and destroy run whatever the read returned; the malformed tests expect a failed read
    // to leave both handles null.
    ~Opened() {
        vilkFileClose(header, &file);
        vilkHeaderDestroy(&header);
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    int result = -1;
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
};

// The type, unit and ramp range are fixed, so tests vary only the name and the grid.
inline vilk::ItemDesc Item(const std::string& name, vilk::AxisDesc axis) {
    vilk::ItemDesc item;
    item.name = name;
    item.type = 100001;
    item.unit = 1000;
    item.axis = std::move(axis);
    item.rampMin = -1.0;
    item.rampMax = 2.0;
    return item;
}

}  // namespace pexatest
