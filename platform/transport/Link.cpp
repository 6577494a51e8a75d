#include "transport/Link.h"

#include <array>
#include <utility>

#include <asio/post.hpp>
#include <fcntl.h>
#include <openssl/err.h>

#include "base/Log.h"

namespace RoomService::Transport {
namespace {

constexpr std::size_t kMaxQueuedBytes = 2 * Wire::kToClient.bodyBytes;
constexpr std::size_t kRecordBytes = 16 << 10;
// So that one busy connection cannot keep the event loop from the others.
constexpr int kRecordsPerTurn = 4;
constexpr std::chrono::seconds kLongestClosing{5};

Link& linkOf(BIO* bio) {
    return *static_cast<Link*>(BIO_get_data(bio));
}

}  // namespace

Link::Link(asio::ip::tcp::socket connected, const Wire::Limits& incoming, Listener& listener)
    : socket(std::move(connected)), listener(&listener), input(incoming) {
    // A socket that refuses these is already dead, which its first use reports.
    asio::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    // A program that ours starts must not keep the connection open after we have closed it.
    fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
}

// OpenSSL's own socket method would raise SIGPIPE in a program that embeds us.
BIO_METHOD* Link::socketMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "link");
        BIO_meth_set_read(made, [](BIO* bio, char* data, int size) {
            asio::error_code error;
            const std::size_t count = linkOf(bio).socket.read_some(asio::buffer(data, size), error);
            return linkOf(bio).transfer(bio, BIO_FLAGS_READ, error, count);
        });
        BIO_meth_set_write(made, [](BIO* bio, const char* data, int size) {
            asio::error_code error;
            const std::size_t count = linkOf(bio).socket.write_some(asio::buffer(data, size), error);
            return linkOf(bio).transfer(bio, BIO_FLAGS_WRITE, error, count);
        });
        BIO_meth_set_ctrl(made,
                          [](BIO*, int command, long, void*) { return command == BIO_CTRL_FLUSH ? 1L : 0L; });
        return made;
    }();
    return method;
}

int Link::transfer(BIO* bio, int direction, const asio::error_code& error, std::size_t count) {
    BIO_clear_retry_flags(bio);
    if (error == asio::error::would_block) BIO_set_flags(bio, direction | BIO_FLAGS_SHOULD_RETRY);
    if (error == asio::error::eof) sawEndOfStream = true;
    return error ? -1 : static_cast<int>(count);
}

void Link::startTls(Tls::Connection connection) {
    tls = std::move(connection);
    BIO* bio = tls ? BIO_new(socketMethod()) : nullptr;
    if (bio == nullptr) return end(Ending::HandshakeFailed);
    BIO_set_data(bio, this);
    SSL_set_bio(tls.get(), bio, bio);
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->advance(); });
}

void Link::advance() {
    if (!socket.is_open()) return;
    if (!secured) return shakeHands();
    flush();
    if (closingDeadline) return discardUntilEnd();
    receive();
}

void Link::shakeHands() {
    ERR_clear_error();
    const int result = SSL_do_handshake(tls.get());
    if (result != 1) {
        if (!wouldBlock(result)) end(Ending::HandshakeFailed);
        return;
    }
    secured = true;
    listener->onSecured();
    advance();
}

void Link::holdReading(bool held) {
    if (std::exchange(readingHeld, held) == held || held || !socket.is_open()) return;
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->advance(); });
}

void Link::receive() {
    // What was received before the link was held comes first.
    deliverFrames();
    std::array<char, kRecordBytes> record;
    for (int turn = 0; turn < kRecordsPerTurn; ++turn) {
        if (!socket.is_open() || listener == nullptr || readingHeld) return;
        ERR_clear_error();
        const int count = SSL_read(tls.get(), record.data(), record.size());
        if (count <= 0) {
            if (wouldBlock(count)) return;
            const bool orderly = sawEndOfStream || (SSL_get_shutdown(tls.get()) & SSL_RECEIVED_SHUTDOWN) != 0;
            return end(orderly ? Ending::ClosedByOther : Ending::Broken);
        }
        input.feed({record.data(), static_cast<std::size_t>(count)});
        listener->onReceiving();
        deliverFrames();
        if (SSL_has_pending(tls.get()) == 0) return awaitSocket(asio::socket_base::wait_read);
    }
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->advance(); });
}

void Link::deliverFrames() {
    while (socket.is_open() && listener != nullptr && !readingHeld) {
        const auto body = input.next();
        if (!body) break;
        listener->onFrame(*body);
    }
    if (input.isBroken()) end(Ending::FrameTooLong);
}

void Link::send(std::string_view frame) {
    if (!makeRoomFor(frame.size())) return;
    gathered += frame;
    queuedOwn += frame.size();
    reportQueue();
}

void Link::send(const Wire::SharedFrame& frame) {
    // One whose encoding failed. Written, it would be a write of nothing, which fails and so loses all that
    // is queued.
    if (frame == nullptr || frame->empty()) {
        logging::warning("transport: dropping an empty frame, which could not be encoded");
        return;
    }
    if (!makeRoomFor(frame->size())) return;
    if (!gathered.empty())
        pieces.push_back({std::make_shared<const std::string>(std::exchange(gathered, {}))});
    pieces.push_back({frame, true});
    if (shareWatcher) shareWatcher(*frame, true);
}

// Counts the bytes as queued and arranges for them to be written, unless the other end has stopped reading.
bool Link::makeRoomFor(std::size_t bytes) {
    if (!socket.is_open() || closingDeadline) return false;
    if (queued + bytes > kMaxQueuedBytes) {
        end(Ending::NotReading);
        return false;
    }
    queued += bytes;
    if (awaitsWritable || std::exchange(flushPosted, true)) return true;
    asio::post(socket.get_executor(), [self = shared_from_this()] {
        self->flushPosted = false;
        self->flush();
    });
    return true;
}

std::string_view Link::firstPiece() const {
    return pieces.empty() ? std::string_view(gathered) : std::string_view(*pieces.front().frame);
}

bool Link::firstPieceIsShared() const {
    return !pieces.empty() && pieces.front().isShared;
}

void Link::dropFirstPiece() {
    written = 0;
    if (pieces.empty()) return std::string().swap(gathered);
    const Piece first = std::move(pieces.front());
    pieces.pop_front();
    if (first.isShared && shareWatcher) shareWatcher(*first.frame, false);
}

void Link::forgetQueue() {
    std::deque<Piece> dropped;
    dropped.swap(pieces);
    std::string().swap(gathered);
    written = 0;
    queued = 0;
    queuedOwn = 0;
    for (const Piece& piece : dropped) {
        if (piece.isShared && shareWatcher) shareWatcher(*piece.frame, false);
    }
}

void Link::reportQueue() const {
    if (queueWatcher) queueWatcher(queuedOwn);
}

void Link::flush() {
    if (!socket.is_open() || !secured) return;
    const std::size_t before = queuedOwn;
    while (queued > 0) {
        const std::string_view piece = firstPiece().substr(written);
        ERR_clear_error();
        const int count = SSL_write(tls.get(), piece.data(), static_cast<int>(piece.size()));
        if (count > 0) {
            written += count;
            queued -= count;
            if (!firstPieceIsShared()) queuedOwn -= count;
            if (static_cast<std::size_t>(count) == piece.size()) dropFirstPiece();
        } else if (wouldBlock(count)) {
            if (pieces.empty() && written > gathered.size() - written)
                gathered.erase(0, std::exchange(written, 0));
            if (queuedOwn != before) reportQueue();
            return;
        } else {
            // Reading reports the fault, after whatever the other end sent before it.
            break;
        }
    }
    forgetQueue();
    if (before > 0) reportQueue();
    if (closingDeadline) finishClosing();
}

void Link::close() {
    if (!socket.is_open() || !secured) return abort();
    listener = nullptr;
    closingDeadline = std::make_unique<asio::steady_timer>(socket.get_executor(), kLongestClosing);
    closingDeadline->async_wait([self = shared_from_this()](const asio::error_code&) { self->abort(); });
    flush();
    awaitSocket(asio::socket_base::wait_read);
}

void Link::finishClosing() {
    if (std::exchange(saidGoodbye, true)) return;
    SSL_shutdown(tls.get());
    ERR_clear_error();
    asio::error_code ignored;
    socket.shutdown(asio::socket_base::shutdown_send, ignored);
}

// Closing a socket with unread input resets the connection, and that can lose our last frames.
void Link::discardUntilEnd() {
    std::array<char, kRecordBytes> discarded;
    asio::error_code error;
    socket.read_some(asio::buffer(discarded), error);
    if (error && error != asio::error::would_block) return abort();
    awaitSocket(asio::socket_base::wait_read);
}

void Link::abort() {
    listener = nullptr;
    queueWatcher = nullptr;
    shareWatcher = nullptr;
    forgetQueue();
    asio::error_code ignored;
    socket.close(ignored);
    if (closingDeadline) closingDeadline->cancel();
}

// Whether a failed call only needs to be repeated; that repetition is then arranged.
bool Link::wouldBlock(int result) {
    switch (SSL_get_error(tls.get(), result)) {
        case SSL_ERROR_WANT_READ: awaitSocket(asio::socket_base::wait_read); return true;
        case SSL_ERROR_WANT_WRITE: awaitSocket(asio::socket_base::wait_write); return true;
        default: ERR_clear_error(); return false;
    }
}

void Link::awaitSocket(asio::socket_base::wait_type what) {
    bool& awaits = what == asio::socket_base::wait_read ? awaitsReadable : awaitsWritable;
    if (!socket.is_open() || std::exchange(awaits, true)) return;
    socket.async_wait(what, [self = shared_from_this(), &awaits](const asio::error_code&) {
        awaits = false;
        self->advance();
    });
}

void Link::end(Ending ending) {
    if (!socket.is_open()) return;
    asio::error_code ignored;
    socket.close(ignored);
    // Nothing more can be written.
    const bool hadQueued = queuedOwn > 0;
    forgetQueue();
    if (hadQueued) reportQueue();
    asio::post(socket.get_executor(), [self = shared_from_this(), ending] {
        if (Listener* told = std::exchange(self->listener, nullptr)) told->onEnded(ending);
    });
}

}  // namespace RoomService::Transport
