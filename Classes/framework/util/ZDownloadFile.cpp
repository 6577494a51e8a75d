#include "framework/util/ZDownloadFile.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Files.h"
#include "engine/io/Downloader.h"

ZDownloadFile* ZDownloadFile::getInstance() {
    static Immortal<ZDownloadFile> instance;
    return instance.get();
}

ZDownloadFile::ZDownloadFile()
    : downloader(std::make_shared<engine::Downloader>(engine::TransferLimits{.bytes = kMaxFileBytes})) {
    downloader->onSuccess = std::bind_front(&ZDownloadFile::onSuccess, this);
    downloader->onProgress = std::bind_front(&ZDownloadFile::onProgress, this);
    downloader->onError = [this](const engine::DownloadTask& task, engine::DownloadError, int,
                                 const std::string& text) { onError(task, text); };
}

void ZDownloadFile::downloadAsynch(const std::string& url, const std::string& fileName, Callback callback) {
    const auto path = engine::files::writablePath(fileName);
    if (!path || engine::files::exists(path->string())) {
        logging::debug("{}", path ? "file already exist" : "file name outside the writable folder");
        if (callback) callback();
        return;
    }

    const std::string taskId = "ZDownloadFile" + std::to_string(++taskCount);
    callbacks[taskId] = std::move(callback);
    downloader->download({url, path->string(), taskId});
    logging::debug("start downloading file {}, fileName {}", taskId, fileName);
}

void ZDownloadFile::onSuccess(const engine::DownloadTask& task) {
    logging::debug("ZDownloadFile::onSuccess path= {}", task.path);
    endTask(task.id);
}

void ZDownloadFile::onError(const engine::DownloadTask& task, const std::string& text) {
    logging::debug("ZDownloadFile::onError error= {}", text);
    endTask(task.id);
}

void ZDownloadFile::endTask(const std::string& taskId) {
    const auto entry = callbacks.extract(taskId);
    if (entry && entry.mapped()) entry.mapped()();
}
