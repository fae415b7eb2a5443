#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>

#include "platform/host/OutputFile.hpp"

namespace host {

// The debug log written to a file (--log): a stream over an OutputFile, so the log is
// under its name once the run ends whole, and a write that failed on the way is known.
// Lines gather in the stream until it is flushed (the frame loop does so once a frame) or
// a chunk is full, so that "NAME.part" holds them when the run is killed.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();

    std::ostream& stream() { return stream_; }

    // Writes what is buffered and puts the file under its name; false (with the reason)
    // when any write failed.
    bool commit();
    bool ok() const { return file_.ok(); }
    const std::string& reason() const { return file_.reason(); }

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(OutputFile& file) : file_(file) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        bool drain();

        OutputFile& file_;
        std::string pending_;
    };

    OutputFile file_;
    Buffer buffer_;
    std::ostream stream_;
};

}  // namespace host
