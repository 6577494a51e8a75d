// Fetches files into the writable folder in the background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Downloader;
struct DownloadTask;
}  // namespace engine

class ZDownloadFile {
public:
    using Callback = std::function<void()>;

    // Ample for an avatar, which is all that the game downloads.
    static constexpr std::size_t kMaxFileBytes = 512 << 10;

    static ZDownloadFile* getInstance();

    ZDownloadFile();
    ZDownloadFile(const ZDownloadFile&) = delete;
    ZDownloadFile& operator=(const ZDownloadFile&) = delete;

    // Calls back once, however it ends; whether the file is there tells how. It calls back at once when
    // the file exists already, or when its name would lead out of the folder.
    void downloadAsynch(const std::string& url, const std::string& fileName, Callback callback);

    std::shared_ptr<engine::Downloader> getDownloader() const { return downloader; }

private:
    void onSuccess(const engine::DownloadTask& task);
    void onError(const engine::DownloadTask& task, const std::string& text);
    // Nothing shows the progress of a download.
    void onProgress(const engine::DownloadTask& /*task*/, std::int64_t /*received*/, std::int64_t /*total*/) {
    }
    void endTask(const std::string& taskId);

    std::shared_ptr<engine::Downloader> downloader;
    std::map<std::string, Callback> callbacks;
    int taskCount = 0;
};
