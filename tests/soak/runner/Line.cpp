/*
 * Carries frames between one device and the room service. Each accepted socket becomes a
 * Connection, which queues what the device's link reads and what the server's session sends, one
 * queue for each direction. Apart from pongs, nothing goes on until `forward` takes it from its
 * queue and delivers it. The end of a stream waits in the same queue, so that end closes after the
 * frames before it. A severed connection queues nothing more, but stays listed until both of its
 * ends are closed.
 */
#include "tests/soak/runner/Line.h"

#include <algorithm>
#include <deque>

#include "transport/Link.h"

namespace soak {
namespace {

using namespace RoomService;
using namespace std::chrono_literals;
using Server::Role;
using Transport::Link;

// A whole frame, or none for the end of the stream.
struct Parcel {
    std::string frame{};
    Topic topic = Topic::Other;
    int actor = 0;
    bool wasOffered = false;
};

}  // namespace

class Line::Connection final : Link::Listener, Server::Outlet {
public:
    Connection(Line& line, Role role, asio::ip::tcp::socket socket)
        : line(line),
          link(std::make_shared<Link>(std::move(socket), Wire::kToServer, static_cast<Listener&>(*this))),
          session(role, *this, line.host) {
        // The session is open before the handshake begins, so the service knows it by the time a
        // frame can arrive.
        line.site.service->open(session, line.site.now());
        link->startTls(Tls::acceptWith(line.site.tls.get()));
    }

    ~Connection() override {
        closeDeviceEnd();
        closeServerEnd();
    }

    std::deque<Parcel>& queue(Direction direction) { return queues[static_cast<int>(direction)]; }

    void deliver(Direction direction, const Parcel& parcel) {
        if (direction == Direction::ToServer) {
            if (parcel.frame.empty()) return closeServerEnd();
            if (reachesServer) line.site.service->receive(session, parcel.frame, line.site.now());
        } else if (parcel.frame.empty()) {
            closeDeviceEnd();
        } else if (link) {
            // The pong goes out first, so the device's service clock is up to date when it takes
            // in this frame.
            tellTime();
            write(parcel.frame);
            line.onFrame(Fate::Delivered, parcel.topic, parcel.actor);
        }
    }

    // A pong with no way to travel sets the device's service clock, by which it ages a board state.
    void tellTime() {
        if (!link || !link->isSecured()) return;
        const auto millis = [](Server::Time time) { return static_cast<int>(time.time_since_epoch() / 1ms); };
        write(Server::frameOf(Wire::Pong{line.deviceClock(), millis(line.site.now())}));
        link->flush();
    }

    // The flag comes first, so that anything queued from here on is lost too. Each queue is
    // emptied before its parcels are reported, and an end mark is reported like a frame, as
    // Topic::Other.
    void sever() {
        isSevered = true;
        for (std::deque<Parcel>& parcels : queues) {
            for (const Parcel& parcel : std::exchange(parcels, {})) {
                line.onFrame(Fate::Lost, parcel.topic, parcel.actor);
            }
        }
    }

    void closeDeviceEnd() {
        if (!link) return;
        link->flush();
        std::exchange(link, nullptr)->abort();
    }

    void closeServerEnd() {
        if (std::exchange(reachesServer, false)) line.site.service->close(session, line.site.now());
    }

    Line& line;
    std::shared_ptr<Link> link;
    bool reachesServer = true;
    bool isSevered = false;
    bool wasDismissed = false;
    std::int64_t bytesRead = 0;
    std::int64_t bytesWritten = 0;

private:
    void write(std::string_view frame) {
        bytesWritten += std::ssize(frame);
        link->send(frame);
    }

    void enqueue(Direction direction, Parcel parcel) {
        if (isSevered) return line.onFrame(Fate::Lost, parcel.topic, parcel.actor);
        queue(direction).push_back(std::move(parcel));
    }

    void onSecured() override {}

    // Pings follow real time, which must decide nothing here, so they are answered whatever the line does.
    void onFrame(std::string_view body) override {
        // The link hands over the body alone, so the length prefix is added back to match the
        // device's count in `isLevelWith`.
        bytesRead += static_cast<std::int64_t>(Wire::kLengthBytes + body.size());
        const Wire::Message message = Wire::decode(body, Wire::kToServer).value();
        if (std::holds_alternative<Wire::Ping>(message)) return tellTime();
        line.onFrame(Fate::Sent, topicOf(message), 0);
        enqueue(Direction::ToServer, {std::string(body), topicOf(message)});
    }

    void onEnded(Link::Ending /*ending*/) override {
        link = nullptr;
        // On a severed connection this mark is lost, and the server end stays open until
        // `tellServer`.
        enqueue(Direction::ToServer, {});
    }

    void send(std::string_view frame) override {
        const auto message = Wire::decode(frame.substr(Wire::kLengthBytes), Wire::kToClient);
        enqueue(Direction::ToDevice,
                {std::string(frame), topicOf(message.value()), actorOf(message.value())});
    }

    void hangUp() override {
        wasDismissed = true;
        enqueue(Direction::ToDevice, {});
    }

    Server::Session session;
    std::array<std::deque<Parcel>, 2> queues;
};

Line::Line(Site& site, int number) : site(site), host(hostOf(number)) {
    if (site.service) return;
    site.service.emplace(site.settings, site.ports.at(static_cast<int>(Role::Master)),
                         site.ports.at(static_cast<int>(Role::GameServer)));
}

void Line::accept(Role role, asio::ip::tcp::socket socket) {
    // A refused socket closes as the parameter is destroyed. The list never moves its elements,
    // which matters because link and session are given references to the connection.
    if (!refusesConnections) connections.emplace_back(*this, role, std::move(socket));
}

Line::~Line() {
    onFrame = [](Fate, Topic, int) {};
    connections.clear();
}

std::string Line::address() const {
    return fmt::format("{}:{}", host, site.ports.at(static_cast<int>(Role::NameServer)));
}

bool Line::isLevelWith(const DeviceTraffic& traffic) {
    // Until the handshake is done this baseline follows the device's running totals. If they stand
    // at 900 bytes sent then and 1,020 later, the open connection must have read 120.
    if (!traffic.secured) earlier = traffic;
    const auto isOpen = [](const Connection& connection) { return connection.link != nullptr; };
    if (traffic.busy || std::ranges::count_if(connections, isOpen) != (traffic.secured ? 1 : 0)) return false;
    if (!traffic.secured) return true;
    const Connection& open = *std::ranges::find_if(connections, isOpen);
    return open.bytesRead == traffic.sent - earlier.sent &&
           open.bytesWritten == traffic.received - earlier.received;
}

bool Line::forward() {
    bool anything = false;
    for (Connection& connection : connections) {
        anything |= forward(connection, Direction::ToServer);
        // The session closes between the two directions: waiting frames that are not held still
        // reach it, and whatever closing makes it send can go out in the same pass.
        if (connection.wasDismissed) connection.closeServerEnd();
        anything |= forward(connection, Direction::ToDevice);
    }
    connections.remove_if([](const Connection& each) { return !each.link && !each.reachesServer; });
    return anything;
}

bool Line::forward(Connection& connection, Direction direction) {
    std::deque<Parcel>& parcels = connection.queue(direction);
    bool anything = false;
    while (!parcels.empty() && !held[static_cast<int>(direction)]) {
        // The first turn only offers the parcel. `onForward` may hold the line or sever it, so the
        // loop then checks the hold and the queue again before it takes anything.
        if (!std::exchange(parcels.front().wasOffered, true)) {
            onForward(direction, parcels.front().topic,
                      std::ranges::count(parcels, Topic::Result, &Parcel::topic) > 0);
            continue;
        }
        // Taken out before delivery, since the service's answer or a callback can change the
        // queues.
        const Parcel parcel = std::move(parcels.front());
        parcels.pop_front();
        connection.deliver(direction, parcel);
        anything = true;
    }
    return anything;
}

void Line::tellTime() {
    for (Connection& connection : connections) connection.tellTime();
}

void Line::sever() {
    for (Connection& connection : connections) connection.sever();
    // With the queues emptied, a hold left standing would only stall the next connection.
    release();
}

void Line::tellDevice() {
    for (Connection& connection : connections) {
        if (connection.isSevered) connection.closeDeviceEnd();
    }
}

void Line::tellServer() {
    for (Connection& connection : connections) {
        if (connection.isSevered) connection.closeServerEnd();
    }
}

bool Line::isSound() const {
    // A server end that has yet to hear of the cut does not count against the line.
    const auto misleadsDevice = [](const Connection& each) { return each.isSevered && each.link; };
    return held == decltype(held){} && std::ranges::none_of(connections, misleadsDevice);
}

}  // namespace soak
