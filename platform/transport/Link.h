// Frames over TLS over one connected socket: the part that the peer, the server and the load
// generator share. It drives OpenSSL on the socket itself, where Asio's stream would keep some
// 70 KB of buffers for every idle connection.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "transport/Tls.h"
#include "transport/Wire.h"

namespace RoomService::Transport {

class Link : public std::enable_shared_from_this<Link> {
public:
    enum class Ending { HandshakeFailed, ClosedByOther, Broken, FrameTooLong, NotReading };

    // Called from the socket's event loop only, never from inside a call to the link.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onSecured() = 0;
        virtual void onFrame(std::string_view body) = 0;
        // Bytes came in, whether or not they end a frame: a long frame on a slow line is still arriving.
        virtual void onReceiving() {}
        // The last call; there is none after `close` or `abort`.
        virtual void onEnded(Ending ending) = 0;
    };

    // The listener must outlive the link, or close or abort it first.
    Link(asio::ip::tcp::socket connected, const Wire::Limits& incoming, Listener& listener);

    void startTls(Tls::Connection connection);
    bool isSecured() const { return secured; }

    // Queues a frame. What one turn of the event loop queues leaves together.
    void send(std::string_view frame);
    // The same, without a copy: many links may queue one frame. An empty one is dropped.
    void send(const Wire::SharedFrame& frame);
    // Writes now what the socket will take.
    void flush();
    std::size_t queuedBytes() const { return queued; }
    // `watcher` is told the bytes queued of this link's own whenever that changes, and `sharing` of every
    // shared frame as it is queued (true) and as it is written whole or let go (false), from inside `send`
    // and `flush` too, so neither may call the link. Neither is told anything after `abort`.
    void watchQueue(std::function<void(std::size_t)> watcher,
                    std::function<void(const std::string&, bool)> sharing) {
        queueWatcher = std::move(watcher);
        shareWatcher = std::move(sharing);
    }

    // While held, the link reads nothing and delivers no frame, not even one already received, so that the
    // other end's sending is held up by the socket.
    void holdReading(bool held);

    // Goes on in the background, for a few seconds at most, until all that was queued has arrived.
    void close();
    // Ends the connection at once, and lets go of what was queued.
    void abort();

private:
    static BIO_METHOD* socketMethod();
    int transfer(BIO* bio, int direction, const asio::error_code& error, std::size_t count);

    bool makeRoomFor(std::size_t bytes);
    std::string_view firstPiece() const;
    bool firstPieceIsShared() const;
    void dropFirstPiece();
    void forgetQueue();
    void reportQueue() const;
    void advance();
    void shakeHands();
    void receive();
    void deliverFrames();
    void finishClosing();
    void discardUntilEnd();
    bool wouldBlock(int result);
    void awaitSocket(asio::socket_base::wait_type what);
    void end(Ending ending);

    asio::ip::tcp::socket socket;
    Tls::Connection tls;
    Listener* listener;
    Wire::FrameSplitter input;
    // What waits to be written, in order: shared frames and what was gathered before each, then what
    // has been gathered since.
    struct Piece {
        Wire::SharedFrame frame;
        bool isShared = false;  // Or gathered here.
    };
    std::deque<Piece> pieces;
    std::string gathered;
    std::size_t written = 0;  // Of the first piece.
    std::size_t queued = 0;
    std::size_t queuedOwn = 0;  // Of `queued`, what is in no shared frame.
    std::function<void(std::size_t)> queueWatcher;
    std::function<void(const std::string&, bool)> shareWatcher;
    std::unique_ptr<asio::steady_timer> closingDeadline;
    bool secured = false;
    bool sawEndOfStream = false;
    bool saidGoodbye = false;
    bool flushPosted = false;
    bool awaitsReadable = false;
    bool awaitsWritable = false;
    bool readingHeld = false;
};

}  // namespace RoomService::Transport
