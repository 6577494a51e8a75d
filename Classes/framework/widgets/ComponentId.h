// The number by which a container knows a component. It is made from, and compares with, an int or a
// value of a screen's own enum:  addImage(file, Button::Back);  switch (image->id.as<Button>())
#pragma once

#include <type_traits>

template <typename T>
concept Enumeration = std::is_enum_v<T>;

class ComponentId {
public:
    constexpr ComponentId(int number = 0) : number(number) {}

    // With an index, one of a run of ids: ComponentId(Button::FirstBet, 2).
    template <Enumeration Id>
    constexpr ComponentId(Id id, int index = 0) : number(static_cast<int>(id) + index) {}

    constexpr int value() const { return number; }
    constexpr int indexFrom(ComponentId first) const { return number - first.number; }

    template <Enumeration Id>
    constexpr Id as() const {
        return static_cast<Id>(number);
    }

    friend constexpr bool operator==(ComponentId, ComponentId) = default;

private:
    int number;
};
