/*
 * Writes each transcript line to the caller's file; finish() lets the last row through before it
 * flushes.
 */
#include "frontend/transcript_file.hpp"

namespace vantaris {

TranscriptFile::TranscriptFile(std::FILE* file)
    : file_(file), transcript_([file](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), file);
          std::fputc('\n', file);
      }) {}

void TranscriptFile::finish() {
    transcript_.finish();
    flush();
}

}  // namespace vantaris
