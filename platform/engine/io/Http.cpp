#include "engine/io/Http.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "base/Immortal.h"
#include "base/MainThread.h"

namespace engine::http {
namespace {

using Completion = std::function<void(const HttpResponse&)>;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 8;
constexpr int kIdleWaitMs = 60'000;

// One request on its way.
class Transfer {
public:
    Transfer(HttpRequest wanted, Completion done) : request(std::move(wanted)), done(std::move(done)) {
        const bool isPost = request.method == HttpRequest::Method::Post;
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, isPost ? 0L : 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.time.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (isPost) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.c_str());
            // A request that fails on a reused connection is sent again, and a payment must not be.
            set(CURLOPT_FRESH_CONNECT, 1L);
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return easy.get(); }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        response.tag = request.tag;
        if (result == CURLE_WRITE_ERROR) {
            response.error = "The answer is too large";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (!response.succeeded) {
            response.error = "HTTP status " + std::to_string(status);
        }
        main_thread::post([callback = std::move(done), answer = std::move(response)] { callback(answer); });
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (transfer.response.body.size() + size > transfer.request.limits.bytes) return 0;
        transfer.response.body.append(data, size);
        return size;
    }

    HttpRequest request;
    Completion done;
    HttpResponse response;
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
};

// Runs every transfer on one thread, so that a silent server holds up no other.
class Worker {
public:
    Worker() {
        curl_multi_setopt(multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi.get());
        thread.join();
        for (const auto& entry : running) curl_multi_remove_handle(multi.get(), entry.first);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        curl_multi_wakeup(multi.get());
    }

private:
    void run() {
        while (!stopping) {
            startWaiting();
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            finishEnded();
            curl_multi_poll(multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex);
        for (auto& transfer : waiting) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi.get(), handle) == CURLM_OK) {
                running.emplace(handle, std::move(transfer));
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
        waiting.clear();
    }

    void finishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            const auto ended = running.extract(message->easy_handle);
            ended.mapped()->finish(message->data.result);
            curl_multi_remove_handle(multi.get(), ended.key());
        }
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

std::unique_ptr<Worker>& worker() {
    static Immortal<std::unique_ptr<Worker>> instance;
    return *instance;
}

}  // namespace

void send(HttpRequest request, Completion done) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!worker()) worker() = std::make_unique<Worker>();
    worker()->add(std::make_unique<Transfer>(std::move(request), std::move(done)));
}

std::string formEncode(std::string_view text) {
    if (text.empty()) return "";  // To the library a length of 0 means "up to the terminator".
    const std::unique_ptr<char, void (*)(void*)> encoded{
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free};
    return encoded ? encoded.get() : "";
}

void shutdown() {
    worker().reset();
}

}  // namespace engine::http
