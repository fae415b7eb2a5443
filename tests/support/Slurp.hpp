#pragma once
// The whole of a file read into a string or a byte vector, for tests that compare what a
// program wrote; empty when the file cannot be read.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

template <class Bytes = std::string>
Bytes slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
