// One line of the driver's output: a JSON object that begins with "ok".
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Utf8.h"

class Answer {
public:
    explicit Answer(bool ok) {
        writer.StartObject();
        add("ok", ok);
    }

    // A value is a bool, an integer, a text, or a list of values.
    template <typename Value>
    void add(const char* name, const Value& value) {
        writer.Key(name);
        write(value);
    }

    std::string finish() {
        writer.EndObject();
        return buffer.GetString();
    }

private:
    template <typename Value>
    void write(const Value& value) {
        if constexpr (std::is_same_v<Value, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_integral_v<Value>) {
            writer.Int64(value);
        } else if constexpr (std::is_convertible_v<Value, std::string_view>) {
            // A peer may have sent any bytes, and JSON has to be UTF-8.
            writer.String(engine::utf8::encode(engine::utf8::decode(value)));
        } else {
            writer.StartArray();
            for (const auto& item : value) write(item);
            writer.EndArray();
        }
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};
