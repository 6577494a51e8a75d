// The components of one kind that a container owns, in the order in which they were added.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/widgets/ComponentId.h"

template <typename Component>
class ComponentList {
public:
    using Pointer = std::shared_ptr<Component>;

    void add(Pointer component) { components.push_back(std::move(component)); }

    // The first with that id, or null.
    Component* find(ComponentId id) const {
        const auto found =
            std::ranges::find_if(components, [id](const Pointer& each) { return each->id == id; });
        return found == components.end() ? nullptr : found->get();
    }

    template <typename Predicate>
    Component* findLast(Predicate matches) const {
        const auto found = std::find_if(components.rbegin(), components.rend(),
                                        [&](const Pointer& each) { return matches(*each); });
        return found == components.rend() ? nullptr : found->get();
    }

    // Hands the matching components over, so that the list is whole again before any of them reacts.
    template <typename Predicate>
    std::vector<Pointer> extract(Predicate matches) {
        const auto first = std::stable_partition(components.begin(), components.end(),
                                                 [&](const Pointer& each) { return !matches(*each); });
        std::vector<Pointer> extracted(first, components.end());
        components.erase(first, components.end());
        return extracted;
    }

    auto begin() const { return components.begin(); }
    auto end() const { return components.end(); }

private:
    std::vector<Pointer> components;
};
