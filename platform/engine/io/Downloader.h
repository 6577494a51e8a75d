// Fetches files in the background from http, https and base64 `data:` addresses. A file takes its
// name only when it is complete, so whatever lies under that name is whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/MainThread.h"
#include "engine/io/Http.h"

namespace engine {

struct DownloadTask {
    std::string url;
    std::string path;
    std::string id;
};

enum class DownloadError { BadAddress = 1, Transfer, Storage };

class Downloader {
public:
    explicit Downloader(TransferLimits limits = {}) : limits(limits) {}

    // Each task ends in exactly one of onSuccess and onError, in a later frame, on the main thread.
    // A downloader that is gone by then reports and stores nothing.
    void download(const DownloadTask& task);

    std::function<void(const DownloadTask&)> onSuccess;
    // `status` is the HTTP status, or 0 when there was none.
    std::function<void(const DownloadTask&, DownloadError, int status, const std::string& text)> onError;
    // Files are small, so progress is reported once, just before onSuccess.
    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t total)> onProgress;

private:
    void store(const DownloadTask& task, const std::string& content) const;
    void fail(const DownloadTask& task, DownloadError error, int status, const std::string& text) const;

    TransferLimits limits;
    Lifetime lifetime;
};

}  // namespace engine
