#include "engine/io/Downloader.h"

#include <filesystem>
#include <fstream>

#include "engine/io/DataUrl.h"

namespace engine {
namespace {

// Without this check, an address that names no scheme would be taken for http.
bool isWebUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool writeWhole(const std::string& path, const std::string& content) {
    const std::string partial = path + ".part";
    std::ofstream file(partial, std::ios::binary);
    file << content;
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(partial, path, error);
    const bool stored = file && !error;
    if (!stored) std::filesystem::remove(partial, error);
    return stored;
}

}  // namespace

void Downloader::download(const DownloadTask& task) {
    if (isWebUrl(task.url)) {
        HttpRequest request;
        request.url = task.url;
        request.limits = limits;
        http::send(request, lifetime.guard([this, task](const HttpResponse& response) {
            if (response.succeeded) return store(task, response.body);
            fail(task, DownloadError::Transfer, response.status, response.error);
        }));
        return;
    }
    main_thread::post(lifetime.guard([this, task] {
        const auto content = decodeDataUrl(task.url);
        if (content && content->size() <= limits.bytes) return store(task, *content);
        fail(task, DownloadError::BadAddress, 0, "Not an address that can be fetched");
    }));
}

void Downloader::store(const DownloadTask& task, const std::string& content) const {
    if (!writeWhole(task.path, content))
        return fail(task, DownloadError::Storage, 0, "Cannot write " + task.path);
    const auto size = static_cast<std::int64_t>(content.size());
    if (onProgress) onProgress(task, size, size);
    if (onSuccess) onSuccess(task);
}

void Downloader::fail(const DownloadTask& task, DownloadError error, int status,
                      const std::string& text) const {
    if (onError) onError(task, error, status, text);
}

}  // namespace engine
