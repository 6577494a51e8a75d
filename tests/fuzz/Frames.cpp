// Any bytes, as a frame's body and as a stream of frames.

#include "tests/fuzz/Invariant.h"
#include "transport/Wire.h"

using namespace RoomService;

namespace {

void tryBody(std::string_view body) {
    const auto message = Wire::decode(body, Wire::kToServer);
    if (!message) return;
    const auto frame = Wire::encode(*message, Wire::kToServer);
    // Encoding puts the length in front, which the body lacks, so it is skipped. What remains must
    // match byte for byte, so the decoder may not accept a second spelling.
    invariant(frame && frame->substr(Wire::kLengthBytes) == body, "a message has exactly one encoding");
    if (const auto* event = std::get_if<Transport::EventData>(&*message)) event->toString(true, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tryBody(bytes);

    Wire::FrameSplitter splitter(Wire::kToServer);
    // Cutting the bytes in half can split a frame anywhere, even within its length, and the
    // splitter must hold the first part until the rest arrives.
    for (const std::string_view part : {bytes.substr(0, size / 2), bytes.substr(size / 2)}) {
        splitter.feed(part);
        while (const auto body = splitter.next()) tryBody(*body);
    }
    return 0;
}
