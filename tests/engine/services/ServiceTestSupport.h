/*
 * Gives tests a throwaway folder and small helpers that read or write a whole file at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test {

/// A fresh temporary folder, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vendel-services-XXXXXX").string();
        // Replaces the X's inside the string's own buffer, so pattern cannot be const. The path is
        // kept only if the folder was made.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TempFolder() {
        std::error_code error;
        // The form with an error code does not throw, as a destructor must not.
        std::filesystem::remove_all(path_, error);
    }
    // A copy would remove the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened reads as empty text.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A newline at the end adds no empty line: "a\nb\n" and "a\nb" both give two.
inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::istringstream in(ReadText(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace engine::test
