// A temporary folder for one test: files written and read by name, and the folder removed with
// everything in it at the end.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace vqtest {

/// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Writes `bytes` as the whole file at `path`.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A fresh folder below the system's temporary folder, removed when the object goes (also
/// when a test made it unreadable). Its name has letters, digits and "-" only, which simulated
/// keys can type.
class TestFolder {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_dir = pattern;
        EXPECT_FALSE(m_dir.empty()) << "no temporary folder";
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_dir, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& Dir() const { return m_dir; }
    /// The path of `name` in the folder.
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    /// Writes the file `name` and returns its path.
    std::string Put(const std::string& name, const std::string& bytes) const {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }

private:
    std::string m_dir;
};

}  // namespace vqtest
