#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "console/file_layer.hpp"

namespace vantaris::testing {

// A file layer that hands every operation on to another one, except those of
// the kind a test has made fail: these throw the test's error instead, and a
// failed replacement leaves the file as it was.
class FaultyFiles : public FileLayer {
public:
    explicit FaultyFiles(FileLayer& files) : files_(files) {}

    // From now on every operation of the fault's kind fails with it, until
    // told otherwise; a file opened before keeps the fault it was opened with.
    void failEvery(std::optional<FileError> fault) { fault_ = fault; }

    std::unique_ptr<InputFile> openForInput(std::string_view name) override {
        failIf(FileOperation::OpenForInput);
        return std::make_unique<FaultyInput>(files_.openForInput(name), fault_);
    }
    void replaceFile(std::string_view name, std::string_view bytes) override {
        failIf(FileOperation::Replace);
        files_.replaceFile(name, bytes);
    }

private:
    class FaultyInput : public InputFile {
    public:
        FaultyInput(std::unique_ptr<InputFile> file, std::optional<FileError> fault)
            : file_(std::move(file)), fault_(fault) {}
        std::size_t read(char* buffer, std::size_t size) override {
            if (fault_ && fault_->operation == FileOperation::Read) throw *fault_;
            return file_->read(buffer, size);
        }

    private:
        std::unique_ptr<InputFile> file_;
        std::optional<FileError> fault_;
    };

    void failIf(FileOperation operation) const {
        if (fault_ && fault_->operation == operation) throw *fault_;
    }

    FileLayer& files_;
    std::optional<FileError> fault_;
};

}  // namespace vantaris::testing
