#include "common/transcript_file.hpp"

#include <cerrno>

namespace vantaris {

TranscriptFile::TranscriptFile(std::FILE* file)
    : file_(file), transcript_([file](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), file);
          std::fputc('\n', file);
      }) {}

void TranscriptFile::flush() {
    if (error_ != 0) return;
    errno = 0;
    // A write that failed inside fwrite leaves only the stream's error mark.
    if (std::fflush(file_) != 0 || std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
}

void TranscriptFile::finish() {
    transcript_.finish();
    flush();
}

}  // namespace vantaris
