/*
 * Collects log text in pending_ and passes it to the OutputFile when 16 KiB have gathered or the
 * stream is flushed.
 */
#include "platform/host/LogFile.hpp"

namespace host {

namespace {

// Bytes gathered before they are written: a log of many short lines costs few writes.
constexpr std::size_t kChunk = 16 * 1024;

}  // namespace

LogFile::LogFile(const std::filesystem::path& path) : file_(path), buffer_(file_), stream_(&buffer_) {}

LogFile::~LogFile() = default;

bool LogFile::commit() {
    // Must come before the file's commit, which closes the descriptor. A failed flush still shows
    // there, because OutputFile keeps its reason.
    stream_.flush();
    return file_.commit();
}

bool LogFile::Buffer::drain() {
    const bool ok = file_.write(pending_);
    // Emptied even after a failed write, so a full device does not make the log pile up in memory.
    pending_.clear();
    return ok;
}

LogFile::Buffer::int_type LogFile::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (pending_.size() >= kChunk && !drain()) return traits_type::eof();
    return c;
}

std::streamsize LogFile::Buffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, std::size_t(n));
    if (pending_.size() >= kChunk && !drain()) return 0;
    return n;
}

int LogFile::Buffer::sync() { return drain() ? 0 : -1; }

}  // namespace host
