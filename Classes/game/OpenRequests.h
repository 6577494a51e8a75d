// The take-back requests and draw offers that still wait for their answer.
// Each gets exactly one, however late, so they are counted and never time out here: a device that
// ignored a late yes would part ways with the one that gave it.
#pragma once

#include <map>
#include <utility>

enum class Request { TakeBack, Draw };

class OpenRequests {
public:
    void open(Request request, int asker) { ++counts[{request, asker}]; }

    // False when there was none to answer.
    bool close(Request request, int asker) {
        int& count = counts[{request, asker}];
        if (count == 0) return false;
        --count;
        return true;
    }

    int count(Request request, int asker) const {
        const auto found = counts.find({request, asker});
        return found == counts.end() ? 0 : found->second;
    }
    // For a device that has just heard how many there are.
    void set(Request request, int asker, int count) { counts[{request, asker}] = count; }
    bool isOpen(Request request, int asker) const { return count(request, asker) > 0; }

    void clear() { counts.clear(); }

private:
    std::map<std::pair<Request, int>, int> counts;
};
