#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/file_layer.hpp"

namespace vantaris {

// Files kept in memory: for tests, for fuzzing, and for front ends whose
// storage is not a file system (they copy the bytes to their own storage).
class MemoryFiles : public FileLayer {
public:
    std::unique_ptr<InputFile> openForInput(std::string_view name) override;
    void replaceFile(std::string_view name, std::string_view bytes) override;

    // The file's bytes; nothing when there is no such file.
    std::optional<std::string> contents(std::string_view name) const;
    void setContents(std::string_view name, std::string_view bytes);
    void remove(std::string_view name);

private:
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace vantaris
