// A running engine with the layer stack, stored values in memory, and English as the language.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/text/ZLanguageMgr.h"
#include "framework/widgets/ZLayerMgr.h"
#include "services/JNIConnection.h"
#include "tests/support/EngineFixture.h"

class FrameworkFixture : public EngineFixture {
protected:
    static constexpr const char* kIcon = "Icon.png";

    FrameworkFixture() {
        // The contains check keeps operator[] from inserting an empty entry for an unknown key,
        // which a test comparing the whole map would notice.
        JNIConnection::provide(bridge::getDataInCloud, [this](bridge::Text key, bridge::Text fallback) {
            return stored.contains(key) ? stored[key] : fallback;
        });
        JNIConnection::provide(bridge::storeDataInCloud,
                               [this](bridge::Text key, bridge::Text value) { stored[key] = value; });
        // Setting a language can write its code to the store, so the map is cleared only
        // afterwards and a test body starts with nothing stored.
        speak(LanguageId::English);
        stored.clear();

        ZLayerMgr::getInstance()->build(device.getScene());
        writePicture("WhiteBlank1x1.png", {0.5F, 0.5F});
        writePicture(kIcon, {100, 100});
    }

    // Both provided functions capture this, so they are withdrawn before the map they use is
    // destroyed.
    ~FrameworkFixture() override { JNIConnection::withdrawAll(); }

    static void speak(LanguageId language) { ZLanguageMgr::getInstance()->setCurLanguage(language); }
    static ZLayer* layer(int index) { return ZLayerMgr::getInstance()->getLayer(index); }

    std::map<std::string, std::string> stored;
};
